#include "GraphFieldBox.h"

#include "SceneGraphPieces.h"
#include "ThreadHandover.h"

GraphFieldBox::GraphFieldBox(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    zem::handoverRelease(this);
}

void GraphFieldBox::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    zem::handoverRelease(this);
    update();
    emit colorChanged();
}

void GraphFieldBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *GraphFieldBox::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The render thread reads the state the GUI thread wrote before it waited for the sync.
    zem::handoverAcquire(this);
    auto *node = old ? static_cast<QSGGeometryNode *>(old) : zem::sg::flatColorNode(m_color);
    zem::sg::setFlatColor(node, m_color);
    const qreal w = width();
    const qreal h = height();
    zem::sg::FlatTriangles outline;
    if (w >= 4 && h >= 4) {
        // The four sides short of the corners, and one pixel inside each corner.
        for (const QRectF &r : {QRectF(2, 0, w - 4, 1), QRectF(2, h - 1, w - 4, 1), QRectF(0, 2, 1, h - 4),
                                QRectF(w - 1, 2, 1, h - 4), QRectF(1, 1, 1, 1), QRectF(w - 2, 1, 1, 1),
                                QRectF(1, h - 2, 1, 1), QRectF(w - 2, h - 2, 1, 1)})
            outline.rect(r);
    }
    outline.fill(node);
    return node;
}
