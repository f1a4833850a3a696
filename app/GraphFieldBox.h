#pragma once

#include <QColor>
#include <QQuickItem>

// The 1 px outline of a graph node's text field, its corners cut round by a pixel as a small
// rounded rectangle's are. It is drawn opaque, unsmoothed, so the renderer draws the boxes of
// every node in one pass beneath the texts, which then batch across nodes. GUI thread only.
class GraphFieldBox : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit GraphFieldBox(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

signals:
    void colorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QColor m_color = Qt::gray;
};
