#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QUrl>

// The frame of a graph node: a rounded box of `color` with a 1 px border and a title bar of
// `barColor` across its top `barHeight`, the bar's lower corners square where content follows it
// (`squareBarCorners`), else rounded. It draws as a rounded rectangle, its border and a rounded
// bar over it would, in few pieces made for batching: the straight parts are opaque flat colour,
// drawn by the renderer in one pass for every node, and only the four corners blend (their edges
// are smoothed), each in its own small piece so the nodes' texts and icons still batch across
// nodes. The `icon` (a file or resource image) lies at the bar's left, `iconSize` square and
// fitted; every frame of a window draws one icon from one texture, so the icons batch too. GUI
// thread only, but for the paint node, which the render thread makes while the GUI thread waits.
class GraphNodeFrame : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor barColor READ barColor WRITE setBarColor NOTIFY barColorChanged)
    Q_PROPERTY(qreal barHeight READ barHeight WRITE setBarHeight NOTIFY barHeightChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool squareBarCorners READ squareBarCorners WRITE setSquareBarCorners NOTIFY squareBarCornersChanged)
    Q_PROPERTY(QUrl icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(qreal iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    // Whether an icon is set and could be read.
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY iconChanged)
public:
    explicit GraphNodeFrame(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    QColor barColor() const { return m_barColor; }
    qreal barHeight() const { return m_barHeight; }
    qreal radius() const { return m_radius; }
    bool squareBarCorners() const { return m_squareBarCorners; }
    void setColor(const QColor &color);
    void setBarColor(const QColor &color);
    void setBarHeight(qreal height);
    void setRadius(qreal radius);
    void setSquareBarCorners(bool square);
    QUrl icon() const { return m_icon; }
    qreal iconSize() const { return m_iconSize; }
    bool hasIcon() const { return !m_iconImage.isNull(); }
    void setIcon(const QUrl &icon);
    void setIconSize(qreal size);

signals:
    void colorChanged();
    void barColorChanged();
    void barHeightChanged();
    void radiusChanged();
    void squareBarCornersChanged();
    void iconChanged();
    void iconSizeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // Sets a drawn value; false when it already had it.
    template <typename T>
    bool change(T &member, const T &value);

    QColor m_color = Qt::white;
    QColor m_barColor = Qt::black;
    qreal m_barHeight = 30;
    qreal m_radius = 8;
    bool m_squareBarCorners = true;
    QUrl m_icon;
    QImage m_iconImage;
    // The part of the icon that is not transparent, a pixel wider: the icon is drawn over that
    // alone, so it lies clear of the smoothed corner beneath it and batches with the others.
    QRect m_iconContent;
    qreal m_iconSize = 30;
};
