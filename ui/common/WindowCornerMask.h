#pragma once

#include <QQuickItem>

// Gives a frameless window whose inside is the window's clear colour its transparent corners back:
// it writes transparency, unblended, over the squares of its four corners (side `radius` and two
// pixels) and a two-pixel frame along its edges, where the window's rounded rim is drawn over it.
// The window then needs no full-window rectangle under its contents, which a software renderer
// fills again every frame. It keeps the window's surface with an alpha channel, which an opaque
// clear colour alone would drop. GUI thread only (the paint node on the render thread).
class WindowCornerMask : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit WindowCornerMask(QQuickItem *parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // The squares and the frame the mask covers, in item pixels.
    static QList<QRectF> coveredRects(const QSizeF &size, qreal radius);

signals:
    void radiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void keepAlphaChannel();

    qreal m_radius = 0;
    QMetaObject::Connection m_colorWatch;
};
