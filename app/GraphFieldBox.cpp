#include "GraphFieldBox.h"

#include "ThreadHandover.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <array>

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
    auto *node = static_cast<QSGGeometryNode *>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGFlatColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    auto *material = static_cast<QSGFlatColorMaterial *>(node->material());
    if (material->color() != m_color) {
        material->setColor(m_color);
        node->markDirty(QSGNode::DirtyMaterial);
    }
    const float w = float(width());
    const float h = float(height());
    QSGGeometry *geometry = node->geometry();
    if (w < 4 || h < 4) {
        geometry->allocate(0);
        node->markDirty(QSGNode::DirtyGeometry);
        return node;
    }
    // The four sides short of the corners, and one pixel inside each corner.
    const std::array<QRectF, 8> rects{QRectF(2, 0, w - 4, 1), QRectF(2, h - 1, w - 4, 1), QRectF(0, 2, 1, h - 4),
                                      QRectF(w - 1, 2, 1, h - 4), QRectF(1, 1, 1, 1), QRectF(w - 2, 1, 1, 1),
                                      QRectF(1, h - 2, 1, 1), QRectF(w - 2, h - 2, 1, 1)};
    geometry->allocate(int(rects.size()) * 6);
    auto *v = geometry->vertexDataAsPoint2D();
    for (const QRectF &r : rects) {
        const float l = float(r.left()), t = float(r.top()), ri = float(r.right()), b = float(r.bottom());
        (v++)->set(l, t);
        (v++)->set(ri, t);
        (v++)->set(l, b);
        (v++)->set(l, b);
        (v++)->set(ri, t);
        (v++)->set(ri, b);
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
