/*
 * Computes label positions that keep labels from covering one another, as plain geometry with no
 * state kept between calls. The forms taking QVariant lists unpack them, call the static versions
 * and pack the results in input order. Both static placers are greedy: topDown() gives the order,
 * clearTop() finds the free height, and each placed box joins `taken`, so a later label yields to
 * an earlier one.
 */
#include "LabelSpread.h"

#include <QPointF>
#include <QSizeF>
#include <QVariantMap>
#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <numeric>

LabelSpread::LabelSpread(QObject *parent)
    : QObject(parent)
{
}

std::vector<qreal> LabelSpread::offsets(const std::vector<Anchor> &anchors, qreal labelWidth, qreal labelHeight)
{
    // Each label a box ending at its point and centred on it in height.
    std::vector<QRectF> boxes;
    boxes.reserve(anchors.size());
    for (const Anchor &a : anchors) {
        // A label 40 wide and 20 high at point (100, 50) gets the box from (60, 40) to (100, 60).
        // A hidden anchor still adds an empty box, so indexes stay in step with the input.
        boxes.push_back(a.shown ? QRectF(a.point.x() - labelWidth, a.point.y() - labelHeight / 2, labelWidth, labelHeight)
                                : QRectF());
    }
    return offsets(boxes);
}

namespace {

// Strict comparisons let boxes share an edge: a label set exactly at another's bottom, or ending
// at its ring's left side, counts as clear.
bool overlaps(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// The top at which `box` (moved only downwards) covers none of `others`: past one it may land on
// another, so it is tried again until it is clear. A move only counts when the box really goes
// down: at a coordinate so large that adding a height changes nothing (a point projected from just
// beside the camera), it stays.
qreal clearTop(const QRectF &box, const std::vector<QRectF> &others)
{
    qreal top = box.top();
    // Each move sets top to a strictly lower bottom edge, so no box causes two moves and the loop
    // ends. Another pass follows a move because the new place may hit a box tested earlier in the
    // list.
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRectF &other : others) {
            if (other.isEmpty())
                continue;
            const bool across = box.left() < other.right() && other.left() < box.right();
            if (across && top < other.bottom() && other.top() < top + box.height() && other.bottom() > top) {
                top = other.bottom();
                moved = true;
            }
        }
    }
    return top;
}

std::vector<size_t> topDown(const std::vector<QRectF> &boxes)
{
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Stable, so of boxes with equal tops the one earlier in the input is placed first.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].top() < boxes[b].top(); });
    return order;
}

} // namespace

std::vector<qreal> LabelSpread::offsets(const std::vector<QRectF> &boxes)
{
    std::vector<qreal> result(boxes.size(), 0.0);
    std::vector<QRectF> taken;
    // Three boxes 20 high in one column with tops 0, 10 and 15 get offsets 0, 10 and 25: the
    // second lands at 20, the third is pushed to 20 and then to 40. Empty boxes keep offset 0.
    for (size_t i : topDown(boxes)) {
        const QRectF box = boxes[i];
        if (box.isEmpty())
            continue;
        result[i] = clearTop(box, taken) - box.top();
        taken.push_back(box.translated(0, result[i]));
    }
    return result;
}

std::vector<LabelSpread::Placement> LabelSpread::placeBeside(const std::vector<QSizeF> &labels,
                                                             const std::vector<QRectF> &rings)
{
    const size_t n = std::min(labels.size(), rings.size());
    std::vector<Placement> result(labels.size());
    std::vector<QRectF> lefts(n);
    for (size_t i = 0; i < n; ++i) {
        const QRectF &ring = rings[i];
        if (!ring.isEmpty() && !labels[i].isEmpty())
            lefts[i] = QRectF(ring.left() - labels[i].width(), ring.center().y() - labels[i].height() / 2,
                              labels[i].width(), labels[i].height());
    }
    // These rings are obstacles from the start, so a label also avoids rings further down whose
    // own labels are not placed yet.
    std::vector<QRectF> taken(rings.begin(), rings.begin() + qsizetype(n));
    const auto clear = [&](const QRectF &box) {
        return std::none_of(taken.begin(), taken.end(),
                            [&](const QRectF &other) { return !other.isEmpty() && overlaps(box, other); });
    };
    for (size_t i : topDown(lefts)) {
        const QRectF left = lefts[i];
        if (left.isEmpty())
            continue;
        // The shift makes the label start at the ring's right edge: a ring from 100 to 130 with a
        // label 40 wide gives a left box starting at 60 and a right one at 130.
        const QRectF right = left.translated(rings[i].width() + left.width(), 0);
        QRectF chosen = left;
        if (!clear(left) && clear(right)) {
            chosen = right;
            result[i].right = true;
        } else if (!clear(left)) {
            chosen = left.translated(0, clearTop(left, taken) - left.top());
            result[i].offset = chosen.top() - left.top();
        }
        taken.push_back(chosen);
    }
    return result;
}

QVariantList LabelSpread::placeBeside(const QVariantList &labelSizes, const QVariantList &rings) const
{
    std::vector<QSizeF> sizes;
    sizes.reserve(size_t(labelSizes.size()));
    for (const QVariant &v : labelSizes)
        sizes.push_back(v.toSizeF());
    std::vector<QRectF> ringBoxes;
    ringBoxes.reserve(size_t(rings.size()));
    for (const QVariant &v : rings)
        ringBoxes.push_back(v.toRectF());
    QVariantList out;
    for (const Placement &p : placeBeside(sizes, ringBoxes))
        out.append(QVariantMap{{QStringLiteral("offset"), p.offset}, {QStringLiteral("right"), p.right}});
    return out;
}

QVariantList LabelSpread::spread(const QVariantList &points, qreal labelWidth, qreal labelHeight) const
{
    std::vector<Anchor> anchors;
    anchors.reserve(size_t(points.size()));
    for (const QVariant &v : points) {
        if (v.canConvert<QVector3D>() && v.typeId() == QMetaType::QVector3D) {
            const QVector3D p = v.value<QVector3D>();
            // A 3D point counts as shown only when x, y and z are all above zero; a plain 2D point
            // is always shown.
            anchors.push_back({QPointF(p.x(), p.y()), p.z() > 0 && p.x() > 0 && p.y() > 0});
        } else {
            anchors.push_back({v.toPointF(), true});
        }
    }
    QVariantList out;
    for (qreal o : offsets(anchors, labelWidth, labelHeight))
        out.append(o);
    return out;
}

QVariantList LabelSpread::spreadBoxes(const QVariantList &boxes) const
{
    std::vector<QRectF> rects;
    rects.reserve(size_t(boxes.size()));
    for (const QVariant &v : boxes)
        rects.push_back(v.toRectF());
    QVariantList out;
    for (qreal o : offsets(rects))
        out.append(o);
    return out;
}
