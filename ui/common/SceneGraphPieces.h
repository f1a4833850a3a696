#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <vector>

// The scene-graph pieces the graph editor's items draw with: nodes of plain triangles in one flat
// colour, and nodes of indexed triangles whose vertices carry their colour. Render thread (the
// items' paint nodes).
namespace zem::sg {

inline QSGGeometryNode *flatColorNode(const QColor &color)
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

inline void setFlatColor(QSGGeometryNode *node, const QColor &color)
{
    auto *material = static_cast<QSGFlatColorMaterial *>(node->material());
    if (material->color() != color) {
        material->setColor(color);
        node->markDirty(QSGNode::DirtyMaterial);
    }
}

inline QSGGeometryNode *vertexColorNode()
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

// A vertex of `color` at `alpha` of its own opacity, premultiplied as the vertex colour material
// takes it.
inline QSGGeometry::ColoredPoint2D colouredVertex(QPointF p, const QColor &color, qreal alpha = 1)
{
    const qreal a = color.alphaF() * alpha;
    return {float(p.x()), float(p.y()), uchar(qRound(color.red() * a)), uchar(qRound(color.green() * a)),
            uchar(qRound(color.blue() * a)), uchar(qRound(255 * a))};
}

// Triangles of one flat colour, gathered and then written into a flat colour node.
class FlatTriangles
{
public:
    void triangle(QPointF a, QPointF b, QPointF c) { m_points.insert(m_points.end(), {a, b, c}); }
    void rect(const QRectF &r)
    {
        if (r.width() <= 0 || r.height() <= 0)
            return;
        triangle(r.topLeft(), r.topRight(), r.bottomLeft());
        triangle(r.bottomLeft(), r.topRight(), r.bottomRight());
    }
    void fill(QSGGeometryNode *node) const
    {
        QSGGeometry *g = node->geometry();
        g->allocate(int(m_points.size()));
        auto *v = g->vertexDataAsPoint2D();
        for (const QPointF &p : m_points)
            (v++)->set(float(p.x()), float(p.y()));
        node->markDirty(QSGNode::DirtyGeometry);
    }

private:
    std::vector<QPointF> m_points;
};

// Whether a box meets the part of the layer that is drawn, edges included: the graph editor draws
// its nodes and curves only there.
inline bool meetsDrawnArea(const QRectF &box, const QRectF &area)
{
    return box.x() + box.width() >= area.x() && box.x() <= area.x() + area.width()
           && box.y() + box.height() >= area.y() && box.y() <= area.y() + area.height();
}

} // namespace zem::sg
