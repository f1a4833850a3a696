#include "LabelSpread.h"

#include <QPointF>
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
        boxes.push_back(a.shown ? QRectF(a.point.x() - labelWidth, a.point.y() - labelHeight / 2, labelWidth, labelHeight)
                                : QRectF());
    }
    return offsets(boxes);
}

std::vector<qreal> LabelSpread::offsets(const std::vector<QRectF> &boxes)
{
    std::vector<qreal> result(boxes.size(), 0.0);
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].top() < boxes[b].top(); });
    std::vector<size_t> placed;
    for (size_t i : order) {
        const QRectF box = boxes[i];
        if (box.isEmpty())
            continue;
        qreal top = box.top();
        // Moving down past one label may bring it onto another: repeat until it is clear. A move
        // only counts when the label really goes down: at a coordinate so large that adding the
        // height changes nothing (a point projected from just beside the camera), it stays.
        for (bool moved = true; moved;) {
            moved = false;
            for (size_t j : placed) {
                const QRectF other = boxes[j].translated(0, result[j]);
                const bool across = box.left() < other.right() && other.left() < box.right();
                if (across && top < other.bottom() && other.top() < top + box.height() && other.bottom() > top) {
                    top = other.bottom();
                    moved = true;
                }
            }
        }
        result[i] = top - box.top();
        placed.push_back(i);
    }
    return result;
}

QVariantList LabelSpread::spread(const QVariantList &points, qreal labelWidth, qreal labelHeight) const
{
    std::vector<Anchor> anchors;
    anchors.reserve(size_t(points.size()));
    for (const QVariant &v : points) {
        if (v.canConvert<QVector3D>() && v.typeId() == QMetaType::QVector3D) {
            const QVector3D p = v.value<QVector3D>();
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
