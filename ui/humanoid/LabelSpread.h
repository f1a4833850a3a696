#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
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
    // Labels beside rings (the joints' own, which stay where they are): each label of its size
    // stands left of its ring, centred on it in height; one that would cover another label or any
    // ring stands right of its ring instead, and where both sides are taken it moves down on the
    // left just below what it would cover. From the topmost ring down; an empty ring or size is
    // not shown and takes no place.
    struct Placement {
        qreal offset = 0; // below the ring's centre
        bool right = false;
    };
    static std::vector<Placement> placeBeside(const std::vector<QSizeF> &labels, const std::vector<QRectF> &rings);
    // The same for QML: sizes and rect values; each placement {offset, right}.
    Q_INVOKABLE QVariantList placeBeside(const QVariantList &labelSizes, const QVariantList &rings) const;
};
