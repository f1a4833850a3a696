#include "GraphGridItem.h"

#include "ThreadHandover.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QtMath>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr qreal kStep = 20;
constexpr int kDashOn = 2;
constexpr int kDashPeriod = 5;

// The dashes of a line `length` pixels long in `color`, once for every share of the second pixel:
// for share q, two pixels across, the first covered by 1 - q/16 of the line, the second by q/16.
// Across is x for a vertical line, y for a horizontal one.
QImage dashStrips(int length, bool vertical, const QColor &color)
{
    const int across = 2 * GraphGridItem::kShares;
    QImage image(vertical ? across : length, vertical ? length : across, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto premultiplied = [&](qreal coverage) {
        const qreal a = color.alphaF() * coverage;
        return qRgba(qRound(color.red() * a), qRound(color.green() * a), qRound(color.blue() * a), qRound(255 * a));
    };
    for (int q = 0; q < GraphGridItem::kShares; ++q) {
        const qreal second = qreal(q) / GraphGridItem::kShares;
        const QRgb first = premultiplied(1 - second);
        const QRgb next = premultiplied(second);
        for (int along = 0; along < length; ++along) {
            if (along % kDashPeriod >= kDashOn)
                continue;
            if (vertical) {
                image.setPixel(2 * q, along, first);
                image.setPixel(2 * q + 1, along, next);
            } else {
                image.setPixel(along, 2 * q, first);
                image.setPixel(along, 2 * q + 1, next);
            }
        }
    }
    return image;
}

// One set of lines (the vertical grid lines, the horizontal ones, or an axis): its texture, made
// again when the length or colour changes, and its strips.
struct LineSet {
    QSGNode *group = nullptr;
    std::unique_ptr<QSGTexture> texture;
    int length = -1;
    QColor color;

    void update(QQuickWindow *window, bool vertical, const QColor &lineColor, int extent,
                const QList<qreal> &centres)
    {
        if (!texture || length != extent || color != lineColor) {
            std::unique_ptr<QSGTexture> made(window->createTextureFromImage(dashStrips(extent, vertical, lineColor)));
            made->setFiltering(QSGTexture::Nearest);
            for (QSGNode *child = group->firstChild(); child; child = child->nextSibling())
                static_cast<QSGImageNode *>(child)->setTexture(made.get());
            texture = std::move(made); // the strips no longer use the old one
            length = extent;
            color = lineColor;
        }
        int count = group->childCount();
        while (count < centres.size()) {
            QSGImageNode *strip = window->createImageNode();
            strip->setOwnsTexture(false);
            strip->setFiltering(QSGTexture::Nearest);
            strip->setTexture(texture.get());
            group->appendChildNode(strip);
            ++count;
        }
        while (count > centres.size()) {
            QSGNode *last = group->lastChild();
            group->removeChildNode(last);
            delete last;
            --count;
        }
        QSGNode *child = group->firstChild();
        for (qreal centre : centres) {
            auto *strip = static_cast<QSGImageNode *>(child);
            const GraphGridItem::Strip s = GraphGridItem::stripAt(centre);
            if (vertical) {
                strip->setRect(QRectF(s.firstPixel, 0, 2, extent));
                strip->setSourceRect(QRectF(2 * s.share, 0, 2, extent));
            } else {
                strip->setRect(QRectF(0, s.firstPixel, extent, 2));
                strip->setSourceRect(QRectF(0, 2 * s.share, extent, 2));
            }
            child = child->nextSibling();
        }
    }
};

// The grid's paint node: vertical lines, horizontal lines, then the x and y axes, drawn in that
// order. Its textures die with it, on the render thread.
class GridNode : public QSGNode
{
public:
    GridNode()
    {
        for (LineSet &set : sets) {
            set.group = new QSGNode;
            appendChildNode(set.group);
        }
    }
    ~GridNode() override
    {
        // The strips (the groups' children) go before the textures they draw.
        removeAllChildNodes();
        for (LineSet &set : sets)
            delete set.group;
    }
    std::array<LineSet, 4> sets;
};

} // namespace

GraphGridItem::GraphGridItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    zem::handoverRelease(this);
}

void GraphGridItem::changed()
{
    zem::handoverRelease(this);
    update();
}

void GraphGridItem::setOffsetX(qreal offset)
{
    if (m_offsetX == offset)
        return;
    m_offsetX = offset;
    changed();
    emit offsetXChanged();
}

void GraphGridItem::setOffsetY(qreal offset)
{
    if (m_offsetY == offset)
        return;
    m_offsetY = offset;
    changed();
    emit offsetYChanged();
}

void GraphGridItem::setCanvasScale(qreal scale)
{
    if (m_scale == scale)
        return;
    m_scale = scale;
    changed();
    emit canvasScaleChanged();
}

void GraphGridItem::setShowXYAxis(bool show)
{
    if (m_showAxes == show)
        return;
    m_showAxes = show;
    changed();
    emit showXYAxisChanged();
}

void GraphGridItem::setLineColor(const QColor &color)
{
    if (m_lineColor == color)
        return;
    m_lineColor = color;
    changed();
    emit lineColorChanged();
}

void GraphGridItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

GraphGridItem::Strip GraphGridItem::stripAt(qreal centre)
{
    // A line one pixel wide centred at c covers [c - 0.5, c + 0.5].
    const qreal left = centre - 0.5;
    Strip s;
    s.firstPixel = int(std::floor(left));
    s.share = qRound((left - s.firstPixel) * kShares);
    if (s.share == kShares) {
        ++s.firstPixel;
        s.share = 0;
    }
    return s;
}

QList<qreal> GraphGridItem::lineCentres(qreal phase, qreal step, qreal extent)
{
    QList<qreal> centres;
    if (!(step >= 1) || !std::isfinite(phase) || !(extent > 0))
        return centres;
    for (qreal k = std::ceil((-1 - phase) / step), c = phase + k * step; c <= extent + 1; c = phase + (++k) * step)
        centres.append(c);
    return centres;
}

QSGNode *GraphGridItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The render thread reads the state the GUI thread wrote before it waited for the sync.
    zem::handoverAcquire(this);
    auto *node = old ? static_cast<GridNode *>(old) : new GridNode;
    const int w = int(std::ceil(width()));
    const int h = int(std::ceil(height()));
    QQuickWindow *win = window();
    if (w <= 0 || h <= 0 || !win)
        return node;
    const qreal step = kStep * m_scale;
    // The remainder keeps the sign of the offset, so a negative offset starts left of the edge.
    const qreal phaseX = step > 0 ? std::fmod(m_offsetX * m_scale, step) : 0;
    const qreal phaseY = step > 0 ? std::fmod(m_offsetY * m_scale, step) : 0;
    node->sets[0].update(win, true, m_lineColor, h, lineCentres(phaseX, step, w));
    node->sets[1].update(win, false, m_lineColor, w, lineCentres(phaseY, step, h));
    const auto axis = [](bool shown, qreal at, int extent) {
        return shown && at >= -1 && at <= extent + 1 ? QList<qreal>{at} : QList<qreal>{};
    };
    node->sets[2].update(win, false, QColor(Qt::red), w, axis(m_showAxes, m_offsetY, h));
    node->sets[3].update(win, true, QColor(Qt::darkGreen), h, axis(m_showAxes, m_offsetX, w));
    return node;
}
