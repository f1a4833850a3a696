/*
 * Draws a cubic curve with an arrow head as one scene graph node of coloured triangles. The
 * setters for the ends, offset, arrow size and bounds go through place, which works out the item's
 * box and marks the geometry dirty; a new colour leaves the box alone and only sets the mark. The
 * next updatePaintNode rebuilds the triangles if the mark is set. GUI and render thread share
 * these fields, and the handover calls bracket the work on both sides.
 */
#include "GraphCurveItem.h"

#include "SceneGraphPieces.h"
#include "ThreadHandover.h"

#include <QtMath>
#include <algorithm>
#include <vector>

GraphCurveItem::GraphCurveItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // The base constructor sets the parent before this class's itemChange can be reached, so the
    // first parent is watched by hand.
    watchParent(parent);
    place();
}

void GraphCurveItem::setStart(const QPointF &point)
{
    if (m_start == point)
        return;
    m_start = point;
    place();
    emit startChanged();
}

void GraphCurveItem::setEnd(const QPointF &point)
{
    if (m_end == point)
        return;
    m_end = point;
    place();
    emit endChanged();
}

void GraphCurveItem::setControlOffset(qreal offset)
{
    if (m_controlOffset == offset)
        return;
    m_controlOffset = offset;
    place();
    emit shapeChanged();
}

void GraphCurveItem::setArrowSize(qreal size)
{
    if (m_arrowSize == size)
        return;
    m_arrowSize = size;
    place();
    emit shapeChanged();
}

void GraphCurveItem::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    zem::handoverAcquire(this);
    m_color = color;
    // The colour is written into each vertex, so a new one needs the geometry rebuilt although the
    // shape is unchanged.
    m_geometryDirty = true;
    zem::handoverRelease(this);
    update();
    emit colorChanged();
    emit paint();
}

void GraphCurveItem::setBounded(bool bounded)
{
    if (m_bounded == bounded)
        return;
    m_bounded = bounded;
    place();
    emit shapeChanged();
}

void GraphCurveItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemParentHasChanged) {
        // The item passed is the new parent, or null when the curve was taken out; watchParent
        // then only drops the old connections.
        watchParent(value.item);
        place();
    }
    QQuickItem::itemChange(change, value);
}

void GraphCurveItem::watchParent(QQuickItem *parent)
{
    QObject::disconnect(m_parentWidth);
    QObject::disconnect(m_parentHeight);
    if (!parent)
        return;
    // The flag is tested when the signal comes, so setBounded needs no new connections.
    m_parentWidth = connect(parent, &QQuickItem::widthChanged, this, [this] { if (m_bounded) place(); });
    m_parentHeight = connect(parent, &QQuickItem::heightChanged, this, [this] { if (m_bounded) place(); });
}

// The box, and the geometry redone at the next frame whenever the curve or the box changes.
void GraphCurveItem::place()
{
    // The render thread clears the dirty mark in its sync: the GUI thread waited for it.
    zem::handoverAcquire(this);
    // Each side gets a margin of the control offset, top and bottom half the arrow size. Ends (0,
    // 0) and (100, 50) with offset 40 and arrow 10 give left -40, top -5, width 180 and height 60.
    const qreal left = std::min(m_start.x(), m_end.x()) - m_controlOffset;
    const qreal top = std::min(m_start.y(), m_end.y()) - m_arrowSize / 2;
    const qreal boxWidth = std::abs(m_end.x() - m_start.x()) + 2 * m_controlOffset;
    const qreal boxHeight = std::abs(m_end.y() - m_start.y()) + m_arrowSize;
    QRectF box(left, top, boxWidth, boxHeight);
    if (m_bounded && parentItem()) {
        // setX and setY keep the far edges and so change the size; the width and height must be
        // set after them. In a parent 120 wide and 200 high, the box of -40, -5, 180, 60 becomes
        // 0, 0, 120, 60.
        box.setX(std::max(left, 0.0));
        box.setY(std::max(top, 0.0));
        box.setWidth(std::min(boxWidth, parentItem()->width()));
        box.setHeight(std::min(boxHeight, parentItem()->height()));
    }
    setPosition(box.topLeft());
    setSize(box.size());
    m_geometryDirty = true;
    zem::handoverRelease(this);
    update();
    emit paint();
}

namespace {

QPointF bezier(QPointF p0, QPointF p1, QPointF p2, QPointF p3, qreal t)
{
    const qreal u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

QPointF unit(QPointF v)
{
    const qreal length = std::hypot(v.x(), v.y());
    // Two points that coincide have no direction; +x stands in and avoids a division by zero.
    return length > 0 ? v / length : QPointF(1, 0);
}

} // namespace

QSGNode *GraphCurveItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The render thread reads what the GUI thread wrote before it waited for the sync, and hands
    // back the dirty mark it clears.
    zem::handoverAcquire(this);
    QSGNode *node = paintNode(old);
    zem::handoverRelease(this);
    return node;
}

QSGNode *GraphCurveItem::paintNode(QSGNode *old)
{
    auto *node = static_cast<QSGGeometryNode *>(old);
    // Without an old node there is no geometry to keep, so the mark is forced even if an earlier
    // frame cleared it.
    if (!node) {
        node = zem::sg::vertexColorNode();
        m_geometryDirty = true;
    }
    if (!m_geometryDirty)
        return node;
    m_geometryDirty = false;

    // In this item's coordinates.
    const QPointF s = m_start - position();
    const QPointF e = m_end - position();
    // Both control points lie level with their ends, so with a positive offset the curve leaves
    // and enters along +x.
    const QPointF c1 = s + QPointF(m_controlOffset, 0);
    const QPointF c2 = e - QPointF(m_controlOffset, 0);

    // The stroke: the curve cut into pieces of about 10 px (the control polygon bounds its length),
    // a strip of the line's width along them with the joints mitred; the ends carry square caps.
    const qreal polygon = std::hypot(c1.x() - s.x(), c1.y() - s.y()) + std::hypot(c2.x() - c1.x(), c2.y() - c1.y())
                          + std::hypot(e.x() - c2.x(), e.y() - c2.y());
    // A polygon of 305 px gives 30 pieces, one of 40 px the least, 8, and one of 5000 px the most,
    // 96. At 96 there are 197 vertices, well within 16-bit indices.
    const int pieces = std::clamp(int(polygon / 10), 8, 96);
    std::vector<QPointF> points;
    points.reserve(pieces + 1);
    for (int i = 0; i <= pieces; ++i)
        points.push_back(bezier(s, c1, c2, e, qreal(i) / pieces));
    const qreal half = kLineWidth / 2;
    std::vector<QSGGeometry::ColoredPoint2D> vertices;
    vertices.reserve(size_t(pieces + 1) * 2 + 3);
    const auto vertexAt = [this](QPointF p) { return zem::sg::colouredVertex(p, m_color); };
    for (int i = 0; i <= pieces; ++i) {
        // `before` is the direction of the piece that leaves point i and `after` that of the piece
        // arriving there. The clamps make both the same piece at the first and last point, so no
        // mitre widens the ends.
        const QPointF before = unit(points[std::min(i, pieces - 1) + 1] - points[std::min(i, pieces - 1)]);
        const QPointF after = unit(points[std::max(i, 1)] - points[std::max(i, 1) - 1]);
        QPointF along = unit(before + after);
        // The miter: the half width across the mean direction, widened by the joint's angle.
        const qreal cosine = std::max(0.5, along.x() * before.x() + along.y() * before.y());
        // A 90 degree turn has a cosine of about 0.707 and widens the joint 1.41 times. The floor
        // of 0.5 holds a sharper one to twice the half width.
        const QPointF across = QPointF(-along.y(), along.x()) * (half / cosine);
        QPointF p = points[i];
        if (i == 0)
            p -= before * half;
        if (i == pieces)
            p += after * half;
        // Point i owns vertices 2i and 2i + 1, one on each side of the curve; the indices below
        // rely on this order.
        vertices.push_back(vertexAt(p + across));
        vertices.push_back(vertexAt(p - across));
    }
    std::vector<quint16> indices;
    indices.reserve(size_t(pieces) * 6 + 3);
    for (int i = 0; i < pieces; ++i) {
        // Piece 1 spans vertices 2 to 5 and becomes the triangles 2, 3, 4 and 4, 3, 5.
        const quint16 a0 = quint16(2 * i), a1 = quint16(2 * i + 1), b0 = quint16(2 * i + 2), b1 = quint16(2 * i + 3);
        indices.insert(indices.end(), {a0, a1, b0, b0, a1, b1});
    }
    // The arrow head points along +x, as the curve enters.
    const qreal back = m_arrowSize * std::cos(M_PI / 6);
    // For a size of 12, `back` is about 10.39 and `spread` 6, a triangle with three sides of 12.
    const qreal spread = m_arrowSize * std::sin(M_PI / 6);
    // Taken before the head's vertices are added, so it is the index of the first one: 18 after 8
    // pieces.
    const quint16 tip = quint16(vertices.size());
    vertices.push_back(vertexAt(e));
    vertices.push_back(vertexAt(QPointF(e.x() - back, e.y() - spread)));
    vertices.push_back(vertexAt(QPointF(e.x() - back, e.y() + spread)));
    indices.insert(indices.end(), {tip, quint16(tip + 1), quint16(tip + 2)});

    QSGGeometry *geometry = node->geometry();
    // The piece count varies with the curve, so the buffers are sized anew, and allocate leaves
    // their contents to be filled in full.
    geometry->allocate(int(vertices.size()), int(indices.size()));
    std::copy(vertices.begin(), vertices.end(), geometry->vertexDataAsColoredPoint2D());
    std::copy(indices.begin(), indices.end(), geometry->indexDataAsUShort());
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
