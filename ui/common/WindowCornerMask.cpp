/*
 * Covers a window's corner squares and edge strips with transparent pixels that replace the clear
 * colour instead of blending with it. coveredRects() works out the rectangles from size and radius
 * alone, and updatePaintNode() packs them into one node; a new radius or size asks for a repaint.
 * Apart from the painting, the item follows the window it is in and requests an alpha channel,
 * which must happen before the native window exists.
 */
#include "WindowCornerMask.h"

#include "SceneGraphPieces.h"

#include <QQuickWindow>
#include <QSurfaceFormat>
#include <cmath>

namespace {
constexpr qreal kFrame = 2; // the rim's outer edge shading lies within it
}

WindowCornerMask::WindowCornerMask(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The scene graph calls updatePaintNode() only for items with this flag.
    setFlag(ItemHasContents);
}

void WindowCornerMask::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

QList<QRectF> WindowCornerMask::coveredRects(const QSizeF &size, qreal radius)
{
    const qreal w = size.width(), h = size.height();
    if (w <= 0 || h <= 0)
        return {};
    // Half of each side is the limit, so opposite corners cannot overlap: radius 8 gives 10 on a
    // 100 x 60 item, but 6 on 100 x 12.
    const qreal c = std::min({std::ceil(std::max<qreal>(radius, 0)) + kFrame, w / 2, h / 2});
    const qreal f = std::min({kFrame, w / 2, h / 2});
    // The strips run between the squares, so no pixel is covered twice: with c = 10 on 100 x 60
    // the top strip is 80 x 2, starting at x = 10.
    QList<QRectF> rects{
        QRectF(0, 0, c, c), QRectF(w - c, 0, c, c), QRectF(0, h - c, c, c), QRectF(w - c, h - c, c, c),
        QRectF(c, 0, w - 2 * c, f), QRectF(c, h - f, w - 2 * c, f),
        QRectF(0, c, f, h - 2 * c), QRectF(w - f, c, f, h - 2 * c),
    };
    // Where two corner squares meet, the strip between them has no length and is dropped.
    rects.removeIf([](const QRectF &r) { return r.isEmpty(); });
    return rects;
}

QSGNode *WindowCornerMask::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGGeometryNode *>(old);
    if (!node) {
        node = zem::sg::flatColorNode(Qt::transparent);
        // Unblended, in the opaque pass: what it writes replaces the clear colour.
        node->material()->setFlag(QSGMaterial::Blending, false);
    }
    zem::sg::FlatTriangles triangles;
    for (const QRectF &r : coveredRects(size(), m_radius))
        triangles.rect(r);
    triangles.fill(node);
    return node;
}

void WindowCornerMask::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void WindowCornerMask::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // The window that was left must no longer trigger keepAlphaChannel() here.
    disconnect(m_colorWatch);
    if (!value.window)
        return;
    // A change of the clear colour's alpha sets the window's alpha channel anew.
    m_colorWatch = connect(value.window, &QQuickWindow::colorChanged, this, &WindowCornerMask::keepAlphaChannel);
    // The colour may have been set before the item entered this window, and no signal comes for
    // that.
    keepAlphaChannel();
}

void WindowCornerMask::keepAlphaChannel()
{
    QQuickWindow *w = window();
    // The surface's format is fixed once the window has been shown.
    if (!w || w->handle())
        return;
    QSurfaceFormat format = w->requestedFormat();
    if (format.alphaBufferSize() >= 8)
        return;
    format.setAlphaBufferSize(8);
    w->setFormat(format);
}
