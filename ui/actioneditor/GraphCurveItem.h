#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>

// The drawn curve of a graph connection: a cubic Bézier from `start` to `end` (in the parent's
// coordinates) that leaves to the right and enters from the left, `controlOffset` away, 2 px
// wide, with a filled arrow head of `arrowSize` at the end. The item places itself over the
// curve's box (the ends widened by the offset across and half the arrow down); with `bounded`
// the box is clamped to the parent's size. The curve is one geometry node of plain triangles,
// so every connection of one colour draws in the same batch. `paint` tells each time the
// geometry is redone. GUI thread only.
class GraphCurveItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(QPointF end READ end WRITE setEnd NOTIFY endChanged)
    Q_PROPERTY(qreal controlOffset READ controlOffset WRITE setControlOffset NOTIFY shapeChanged)
    Q_PROPERTY(qreal arrowSize READ arrowSize WRITE setArrowSize NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool bounded READ bounded WRITE setBounded NOTIFY shapeChanged)
public:
    explicit GraphCurveItem(QQuickItem *parent = nullptr);

    QPointF start() const { return m_start; }
    QPointF end() const { return m_end; }
    qreal controlOffset() const { return m_controlOffset; }
    qreal arrowSize() const { return m_arrowSize; }
    QColor color() const { return m_color; }
    bool bounded() const { return m_bounded; }
    void setStart(const QPointF &point);
    void setEnd(const QPointF &point);
    void setControlOffset(qreal offset);
    void setArrowSize(qreal size);
    void setColor(const QColor &color);
    void setBounded(bool bounded);
    // The geometry redone at the next frame.
    void repaint() { place(); }

    static constexpr qreal kLineWidth = 2;

signals:
    void startChanged();
    void endChanged();
    void shapeChanged();
    void colorChanged();
    void paint();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void place();
    QSGNode *paintNode(QSGNode *old);
    void watchParent(QQuickItem *parent);

    QPointF m_start;
    QPointF m_end;
    qreal m_controlOffset = 60;
    qreal m_arrowSize = 10;
    QColor m_color = QColor(0x4e, 0xc9, 0xb0);
    bool m_bounded = true;
    bool m_geometryDirty = true;
    QMetaObject::Connection m_parentWidth;
    QMetaObject::Connection m_parentHeight;
};
