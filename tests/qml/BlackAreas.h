#pragma once

#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QVariantMap>
#include <algorithm>
#include <vector>

// Finds solid #000000 areas in a window as drawn. Neither theme has a black surface: its darkest
// is "#1E1E1E", and black text or strokes are too thin to hold a square of `side` pixels. A
// rectangle that should show what lies under it but draws black is found this way.
namespace zem::test {

// The bounding box of every square of at least `side` x `side` black pixels inside `region` of
// `shot`, leaving out the `skipped` rectangles; an empty rectangle when there is none.
inline QRect solidBlackArea(const QImage &shot, const QRect &region, const QList<QRect> &skipped, int side)
{
    const QRect area = region & shot.rect();
    if (area.isEmpty() || side < 1)
        return {};
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    // row[i]: the side of the largest black square whose lower right corner is (x, y).
    std::vector<int> above(size_t(area.width()) + 1, 0), row(size_t(area.width()) + 1, 0);
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        row[0] = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            const size_t i = size_t(x - area.left()) + 1;
            const bool skip = std::any_of(skipped.begin(), skipped.end(),
                                          [&](const QRect &r) { return r.contains(x, y); });
            if (skip || qRed(line[x]) != 0 || qGreen(line[x]) != 0 || qBlue(line[x]) != 0) {
                row[i] = 0;
                continue;
            }
            row[i] = 1 + std::min({row[i - 1], above[i], above[i - 1]});
            if (row[i] >= side)
                found |= QRect(x - row[i] + 1, y - row[i] + 1, row[i], row[i]);
        }
        std::swap(above, row);
    }
    return found;
}

// The scene rectangles of the 3D views under `item` (their models may be drawn in black).
inline void collect3DViews(QQuickItem *item, QList<QRect> &out)
{
    if (!item || !item->isVisible())
        return;
    if (QByteArray(item->metaObject()->className()).startsWith("QQuick3DViewport")) {
        out.append(item->mapRectToScene(item->boundingRect()).toAlignedRect());
        return;
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect3DViews(child, out);
}

// The black area `item` shows in its window, in the item's coordinates, as {x, y, width, height};
// an empty map when there is none.
inline QVariantMap blackAreaOf(QQuickItem *item, int side)
{
    if (!item || !item->window())
        return {};
    QQuickWindow *window = item->window();
    const qreal ratio = window->devicePixelRatio();
    const auto toShot = [ratio](const QRectF &r) {
        return QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect();
    };
    QList<QRect> views;
    collect3DViews(window->contentItem(), views);
    for (QRect &v : views)
        v = toShot(v);
    const QRect region = toShot(item->mapRectToScene(item->boundingRect()));
    const QRect found = solidBlackArea(window->grabWindow(), region, views, int(side * ratio));
    if (found.isEmpty())
        return {};
    const QRectF local = item->mapRectFromScene(QRectF(found.topLeft() / ratio, found.size() / ratio));
    return {{"x", qRound(local.x())}, {"y", qRound(local.y())}, {"width", qRound(local.width())},
            {"height", qRound(local.height())}};
}

} // namespace zem::test
