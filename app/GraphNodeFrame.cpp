/*
 * Paints a box with a coloured bar across its top, rounded corners and an optional icon, as one
 * scene graph subtree per item. The setters store a value on the GUI thread and ask for a repaint;
 * updatePaintNode later turns the stored values into geometry on the render thread, while the GUI
 * thread waits for the sync. Straight parts go into two flat-coloured nodes, the corners into four
 * vertex-coloured nodes and the icon into an image node. Icon images are cached per URL and
 * textures per window and URL, so frames showing the same icon share them.
 */
#include "GraphNodeFrame.h"

#include <QHash>
#include <QMutex>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGImageNode>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <QtMath>
#include <algorithm>
#include <vector>

GraphNodeFrame::GraphNodeFrame(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode, and nothing is drawn.
    setFlag(ItemHasContents);
}

void GraphNodeFrame::setColor(const QColor &color)
{
    // An unchanged value returns before the repaint and the signal, so a binding that writes the
    // same colour back cannot loop. The other setters follow the same pattern.
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void GraphNodeFrame::setBarColor(const QColor &color)
{
    if (m_barColor == color)
        return;
    m_barColor = color;
    update();
    emit barColorChanged();
}

void GraphNodeFrame::setBarHeight(qreal height)
{
    if (m_barHeight == height)
        return;
    // Kept as given and clamped when painting: a bar height of 40 in a frame 30 high paints as 30,
    // and as 40 once the frame has grown. The radius is treated alike.
    m_barHeight = height;
    update();
    emit barHeightChanged();
}

void GraphNodeFrame::setRadius(qreal radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

void GraphNodeFrame::setSquareBarCorners(bool square)
{
    if (m_squareBarCorners == square)
        return;
    m_squareBarCorners = square;
    update();
    emit squareBarCornersChanged();
}

namespace {

// Each icon file read once (GUI thread).
QImage iconImage(const QUrl &url)
{
    // A file that changes on disk keeps its first image. One that fails to load is stored as a
    // null image and is not tried again.
    static QHash<QUrl, QImage> images;
    const auto it = images.constFind(url);
    if (it != images.constEnd())
        return *it;
    QImage image(QQmlFile::urlToLocalFileOrQrc(url));
    images.insert(url, image);
    return image;
}

// One texture an icon and window, made and deleted on the window's render thread; the lock
// guards the map of windows, which several render threads share.
class IconTextures
{
public:
    static QSGTexture *texture(QQuickWindow *window, const QUrl &url, const QImage &image)
    {
        // Held until the return, because the reference taken below points into the hash, and an
        // insert by another render thread could move the entry.
        QMutexLocker lock(&s_lock);
        auto windowIt = s_textures.find(window);
        if (windowIt == s_textures.end()) {
            windowIt = s_textures.insert(window, {});
            // The direct connection runs drop on the thread that emits the signal, the render
            // thread, while textures can still be released there. A queued call would run too late
            // and on the GUI thread.
            QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window, [window] { drop(window); },
                             Qt::DirectConnection);
        }
        QSGTexture *&texture = (*windowIt)[url];
        // The image is used only for the first request of a URL in this window; later requests get
        // the stored texture, which this table keeps owning.
        if (!texture)
            texture = window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
        return texture;
    }

private:
    static void drop(QQuickWindow *window)
    {
        QMutexLocker lock(&s_lock);
        // The window's entry is taken out whole, so a scene graph built again for the same window
        // starts with no textures instead of finding deleted ones.
        const QHash<QUrl, QSGTexture *> textures = s_textures.take(window);
        for (QSGTexture *texture : textures)
            delete texture;
    }

    static inline QMutex s_lock;
    static inline QHash<QQuickWindow *, QHash<QUrl, QSGTexture *>> s_textures;
};

} // namespace

void GraphNodeFrame::setIcon(const QUrl &icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    // The file is read here, on the GUI thread, so painting does not wait for the disk. An empty
    // URL leaves a null image, which makes updatePaintNode remove the icon node.
    m_iconImage = icon.isEmpty() ? QImage() : iconImage(icon);
    update();
    emit iconChanged();
}

void GraphNodeFrame::setIconSize(qreal size)
{
    if (m_iconSize == size)
        return;
    m_iconSize = size;
    update();
    emit iconSizeChanged();
}

void GraphNodeFrame::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The vertices are in item coordinates, so a mere move leaves them valid.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

namespace {

using Vertex = QSGGeometry::ColoredPoint2D;

// Premultiplied, as the vertex colour material takes it.
Vertex vertex(QPointF p, const QColor &c, qreal alpha = 1)
{
    // The colour's own alpha and the edge's alpha multiply: red 200 of an opaque colour at alpha
    // 0.5 is stored as 100, with alpha 128.
    const qreal a = c.alphaF() * alpha;
    return {float(p.x()), float(p.y()), uchar(qRound(c.red() * a)), uchar(qRound(c.green() * a)),
            uchar(qRound(c.blue() * a)), uchar(qRound(255 * a))};
}

// Rectangles of one opaque colour as plain triangles.
void fillRects(QSGGeometryNode *node, const std::vector<QRectF> &rects)
{
    QSGGeometry *g = node->geometry();
    // Two triangles of three vertices each per rectangle, without indices. An empty list allocates
    // nothing, and the node then draws nothing.
    g->allocate(int(rects.size()) * 6);
    auto *v = g->vertexDataAsPoint2D();
    for (const QRectF &r : rects) {
        // The vertices for this rectangle are already allocated, so an empty or negative one must
        // still fill its six; collapsed to one point they cover no pixels. The layout in
        // updatePaintNode relies on this instead of testing sizes itself.
        if (r.width() <= 0 || r.height() <= 0) {
            for (int i = 0; i < 6; ++i)
                (v++)->set(0, 0);
            continue;
        }
        const float l = float(r.left()), t = float(r.top()), ri = float(r.right()), b = float(r.bottom());
        (v++)->set(l, t);
        (v++)->set(ri, t);
        (v++)->set(l, b);
        (v++)->set(l, b);
        (v++)->set(ri, t);
        (v++)->set(ri, b);
    }
    node->markDirty(QSGNode::DirtyGeometry);
}

QSGGeometryNode *flatNode(const QColor &color)
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    // Geometry starts out as a triangle strip, which would join separate rectangles together.
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void setFlatColor(QSGGeometryNode *node, const QColor &color)
{
    auto *material = static_cast<QSGFlatColorMaterial *>(node->material());
    if (material->color() != color) {
        material->setColor(color);
        node->markDirty(QSGNode::DirtyMaterial);
    }
}

// One rounded corner: the quarter disc of `radius` about `centre` towards `direction` (signs of
// x and y), smoothed over the last pixel as a smoothed rectangle's edge is. With a `ring`
// colour, the outer pixel is a border of that colour around `fill`.
void cornerGeometry(QSGGeometryNode *node, QPointF centre, QPointF direction, qreal radius, const QColor &fill,
                    const QColor *ring)
{
    // Each step is 11.25 degrees. With a ring there are 1 + 3 * 9 = 28 vertices and 24 + 2 * 48 =
    // 120 indices, which is the 8 * 15 reserved below.
    constexpr int kSteps = 8;
    std::vector<Vertex> vertices;
    std::vector<quint16> indices;
    vertices.reserve(4 * (kSteps + 1) + 1);
    indices.reserve(kSteps * 15);
    const auto at = [&](qreal r, int i) {
        // Step 0 lies on the horizontal axis and step 8 on the vertical one. The signs in
        // `direction` mirror the arc: y grows downwards, so (-1, -1) gives the top left corner.
        const qreal angle = M_PI_2 * i / kSteps;
        return centre + QPointF(direction.x() * r * std::cos(angle), direction.y() * r * std::sin(angle));
    };
    // Circles of radius: [inner edge of the solid part, ...], with the colour and alpha on each.
    struct Band { qreal r; QColor c; qreal a; };
    std::vector<Band> bands;
    const QColor outer = ring ? *ring : fill;
    if (ring) {
        // For radius 6 the fill is solid up to 4.5, blends into the ring colour by 5.5 and fades
        // out by 6.5.
        bands = {{radius - 1.5, fill, 1}, {radius - 0.5, outer, 1}, {radius + 0.5, outer, 0}};
    } else {
        bands = {{radius - 0.5, fill, 1}, {radius + 0.5, fill, 0}};
    }
    vertices.push_back(vertex(centre, fill));
    // A radius below the band's offset would give a negative circle on the far side of the centre;
    // it is collapsed onto the centre instead.
    for (const Band &band : bands)
        for (int i = 0; i <= kSteps; ++i)
            vertices.push_back(vertex(at(std::max(0.0, band.r), i), band.c, band.a));
    for (int i = 0; i < kSteps; ++i)
        indices.insert(indices.end(), {0, quint16(1 + i), quint16(2 + i)});
    for (size_t b = 0; b + 1 < bands.size(); ++b) {
        // Vertex 0 is the centre, so the circles start at 1, 10 and 19. Each pair of neighbouring
        // circles is joined by two triangles per step.
        const quint16 inner = quint16(1 + b * (kSteps + 1));
        const quint16 next = quint16(inner + kSteps + 1);
        for (int i = 0; i < kSteps; ++i)
            indices.insert(indices.end(), {quint16(inner + i), quint16(next + i), quint16(inner + i + 1),
                                           quint16(inner + i + 1), quint16(next + i), quint16(next + i + 1)});
    }
    QSGGeometry *g = node->geometry();
    g->allocate(int(vertices.size()), int(indices.size()));
    std::copy(vertices.begin(), vertices.end(), g->vertexDataAsColoredPoint2D());
    std::copy(indices.begin(), indices.end(), g->indexDataAsUShort());
    node->markDirty(QSGNode::DirtyGeometry);
}

QSGGeometryNode *cornerNode()
{
    auto *node = new QSGGeometryNode;
    // The index type must match the quint16 indices that cornerGeometry copies in; the sizes start
    // at zero because it allocates them on each call.
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

} // namespace

// The children: the bar's colour, the box's colour, the four corners (top left, top right,
// bottom left, bottom right), then the icon while there is one.
QSGNode *GraphNodeFrame::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    QSGNode *root = old;
    // The order of these appends fixes both the child indices used below and what is painted over
    // what.
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(flatNode(m_barColor));
        root->appendChildNode(flatNode(m_color));
        for (int i = 0; i < 4; ++i)
            root->appendChildNode(cornerNode());
    }
    auto *bar = static_cast<QSGGeometryNode *>(root->childAtIndex(0));
    auto *box = static_cast<QSGGeometryNode *>(root->childAtIndex(1));
    setFlatColor(bar, m_barColor);
    setFlatColor(box, m_color);

    const qreal w = width();
    const qreal h = height();
    // At most half the shorter side, so opposite corners cannot overlap: radius 8 in a 40 by 10
    // frame becomes 5.
    const qreal r = std::clamp(m_radius, 0.0, std::min(w, h) / 2);
    const qreal barH = std::clamp(m_barHeight, 0.0, h);
    // The bar reaches the bottom, or its lower corners are rounded: then it is all the frame shows
    // of the box there, and the box below it carries the border.
    const bool boxBelow = h > barH;
    const bool barRoundedBelow = !m_squareBarCorners || !boxBelow;
    std::vector<QRectF> barRects{QRectF(r, 0, w - 2 * r, r)};
    std::vector<QRectF> boxRects;
    if (barRoundedBelow) {
        barRects.push_back(QRectF(0, r, w, std::max(0.0, barH - 2 * r)));
        // With radius 6, a bar of 24 fills y 6 to 18 at full width and 18 to 24 between the
        // corners. A bar of 8 leaves the full-width part empty, and this part covers y 6 to 8.
        barRects.push_back(QRectF(r, std::max(r, barH - r), w - 2 * r, std::min(r, barH - r)));
    } else {
        barRects.push_back(QRectF(0, r, w, barH - r));
    }
    if (boxBelow) {
        const qreal top = barRoundedBelow ? std::max(r, barH) : barH;
        // The border's sides and bottom, in the bar's colour, around the box.
        barRects.push_back(QRectF(0, top, 1, h - r - top));
        barRects.push_back(QRectF(w - 1, top, 1, h - r - top));
        barRects.push_back(QRectF(r, h - 1, w - 2 * r, 1));
        boxRects.push_back(QRectF(1, top, w - 2, h - r - top));
        // One pixel short of the bottom, where the border row lies. In a 200 by 100 frame with
        // radius 6 it covers y 94 to 99, and the border 99 to 100.
        boxRects.push_back(QRectF(r, h - r, w - 2 * r, r - 1));
        if (barRoundedBelow && barH > r) {
            // Beside the bar's rounded lower corners (no kind has them over content) the box
            // shows, bordered; the bar's corner there is left square.
            barRects.push_back(QRectF(0, barH - r, 1, r));
            barRects.push_back(QRectF(w - 1, barH - r, 1, r));
            boxRects.push_back(QRectF(1, barH - r, r - 1, r));
            boxRects.push_back(QRectF(w - r, barH - r, r - 1, r));
        }
    }
    fillRects(bar, barRects);
    fillRects(box, boxRects);

    const QColor ring = m_barColor;
    cornerGeometry(static_cast<QSGGeometryNode *>(root->childAtIndex(2)), QPointF(r, r), QPointF(-1, -1), r, m_barColor, nullptr);
    cornerGeometry(static_cast<QSGGeometryNode *>(root->childAtIndex(3)), QPointF(w - r, r), QPointF(1, -1), r, m_barColor, nullptr);
    // When the bar fills the whole height, the lower corners are plain bar colour. Otherwise they
    // have the box's colour, with a ring that continues the border of the sides and bottom.
    const bool barCornersBelow = !boxBelow;
    cornerGeometry(static_cast<QSGGeometryNode *>(root->childAtIndex(4)), QPointF(r, h - r), QPointF(-1, 1), r,
                   barCornersBelow ? m_barColor : m_color, barCornersBelow ? nullptr : &ring);
    cornerGeometry(static_cast<QSGGeometryNode *>(root->childAtIndex(5)), QPointF(w - r, h - r), QPointF(1, 1), r,
                   barCornersBelow ? m_barColor : m_color, barCornersBelow ? nullptr : &ring);

    auto *iconNode = root->childCount() > 6 ? static_cast<QSGImageNode *>(root->childAtIndex(6)) : nullptr;
    if (m_iconImage.isNull() || !window()) {
        if (iconNode) {
            root->removeChildNode(iconNode);
            delete iconNode;
        }
        return root;
    }
    if (!iconNode) {
        iconNode = window()->createImageNode();
        iconNode->setFiltering(QSGTexture::Linear);
        // The texture is shared by the window's frames and belongs to IconTextures; a node that
        // deleted it would leave the others with a dangling pointer.
        iconNode->setOwnsTexture(false);
        root->appendChildNode(iconNode);
    }
    QSGTexture *texture = IconTextures::texture(window(), m_icon, m_iconImage);
    if (iconNode->texture() != texture)
        iconNode->setTexture(texture);
    // Fitted into the square, centred, as a fitted image is.
    const QSizeF fitted = QSizeF(m_iconImage.size()).scaled(m_iconSize, m_iconSize, Qt::KeepAspectRatio);
    // A 64 by 32 image at icon size 16 becomes 16 by 8, placed at (0, 4) in the item.
    iconNode->setRect(QRectF(QPointF((m_iconSize - fitted.width()) / 2, (m_iconSize - fitted.height()) / 2), fitted));
    return root;
}
