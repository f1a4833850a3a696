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
    std::vector<qreal> result(anchors.size(), 0.0);
    std::vector<size_t> order(anchors.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return anchors[a].point.y() < anchors[b].point.y(); });
    std::vector<size_t> placed;
    for (size_t i : order) {
        if (!anchors[i].shown)
            continue;
        const QPointF p = anchors[i].point;
        qreal centre = p.y();
        // Moving down past one label may bring it onto another: repeat until it is clear. A move
        // only counts when the label really goes down: at a coordinate so large that adding the
        // height changes nothing (a point projected from just beside the camera), it stays.
        for (bool moved = true; moved;) {
            moved = false;
            for (size_t j : placed) {
                const QPointF q = anchors[j].point;
                const qreal other = q.y() + result[j];
                if (std::abs(p.x() - q.x()) < labelWidth && std::abs(centre - other) < labelHeight
                    && other + labelHeight > centre) {
                    centre = other + labelHeight;
                    moved = true;
                }
            }
        }
        result[i] = centre - p.y();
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
