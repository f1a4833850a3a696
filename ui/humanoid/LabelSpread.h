#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QVariantList>
#include <vector>

// Keeps labels that stand left of their points from covering one another: a label is a box
// `labelWidth` wide ending at its point and `labelHeight` high centred on it; from the topmost
// down, a label that would overlap one already placed moves down just below it. Points that are
// not shown take no place. GUI thread only.
class LabelSpread : public QObject
{
    Q_OBJECT
public:
    struct Anchor {
        QPointF point;
        bool shown = true;
    };

    explicit LabelSpread(QObject *parent = nullptr);

    // The vertical offset of each label from its point, in the order given.
    static std::vector<qreal> offsets(const std::vector<Anchor> &anchors, qreal labelWidth, qreal labelHeight);
    // The same for labels of their own sizes: each box where its label stands unmoved (an empty
    // box is not shown); from the topmost down, a box that would overlap one already placed moves
    // down just below it.
    static std::vector<qreal> offsets(const std::vector<QRectF> &boxes);
    // The same for QML: each point a vector3d or point (x, y; a z of 0 or less is not shown).
    Q_INVOKABLE QVariantList spread(const QVariantList &points, qreal labelWidth, qreal labelHeight) const;
    // The same for QML boxes (rect values).
    Q_INVOKABLE QVariantList spreadBoxes(const QVariantList &boxes) const;
};
