#pragma once

#include <QColor>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include "GraphCurveItem.h"

// The graph editor's connection: the two ports, the curve's ends and the curve itself. The item
// covers the editor; its `surface` (objectName "connectionSurface") draws the curve over the
// curve's box alone.
// - `startPoint` is `fromPort`'s `globalCenter` and `endPoint` `toPort`'s (window coordinates),
//   read when asked; without the port, the point last set (the preview sets its end to the
//   pointer), else (0, 0).
// - `localStart` and `localEnd` are the ends in this item's coordinates. A port's centre is summed
//   only up to the nearest ancestor the port shares with this item, and the curve follows just
//   those positions: a connection that lies in the node layer keeps its ends while the layer
//   pans. An end without a port is its set point less this item's place in the window.
// - The ids are read from the ports when asked; `idsChanged` follows the ports' and nodes' ids
//   only while something listens to it.
// - With a `drawnArea` (in this item's parent's coordinates) the curve is drawn only while its
//   box meets the area (`drawn`); without one, always.
// A connection is visible only while it has a `fromPort`. GUI thread only.
class GraphConnectionItem : public QQuickItem
{
    Q_OBJECT
    // Any port object, or null.
    Q_PROPERTY(QVariant fromPort READ fromPort WRITE setFromPort NOTIFY fromPortChanged)
    Q_PROPERTY(QVariant toPort READ toPort WRITE setToPort NOTIFY toPortChanged)
    Q_PROPERTY(QPointF startPoint READ startPoint WRITE setStartPoint NOTIFY startPointChanged)
    Q_PROPERTY(QPointF endPoint READ endPoint WRITE setEndPoint NOTIFY endPointChanged)
    Q_PROPERTY(QString fromNodeId READ fromNodeId NOTIFY idsChanged)
    Q_PROPERTY(QString fromPortId READ fromPortId NOTIFY idsChanged)
    Q_PROPERTY(QString toNodeId READ toNodeId NOTIFY idsChanged)
    Q_PROPERTY(QString toPortId READ toPortId NOTIFY idsChanged)
    Q_PROPERTY(QPointF localStart READ localStart NOTIFY localStartChanged)
    Q_PROPERTY(QPointF localEnd READ localEnd NOTIFY localEndChanged)
    Q_PROPERTY(qreal controlOffset READ controlOffset WRITE setControlOffset NOTIFY controlOffsetChanged)
    Q_PROPERTY(qreal arrowSize READ arrowSize WRITE setArrowSize NOTIFY arrowSizeChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    // True: the surface is the curve's box clamped to this item. False for a connection in the
    // node layer, which has no edge: the surface is the whole box.
    Q_PROPERTY(bool bounded READ bounded WRITE setBounded NOTIFY boundedChanged)
    Q_PROPERTY(QRectF drawnArea READ drawnArea WRITE setDrawnArea NOTIFY drawnAreaChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)
    Q_PROPERTY(GraphCurveItem *surface READ surface CONSTANT)
public:
    explicit GraphConnectionItem(QQuickItem *parent = nullptr);
    ~GraphConnectionItem() override;

    QVariant fromPort() const { return QVariant::fromValue(m_from.data()); }
    QVariant toPort() const { return QVariant::fromValue(m_to.data()); }
    void setFromPort(const QVariant &port);
    void setToPort(const QVariant &port);
    QPointF startPoint() const;
    QPointF endPoint() const;
    void setStartPoint(const QPointF &point);
    void setEndPoint(const QPointF &point);
    QString fromNodeId() const;
    QString fromPortId() const;
    QString toNodeId() const;
    QString toPortId() const;
    QPointF localStart() const { return m_localStart; }
    QPointF localEnd() const { return m_localEnd; }
    qreal controlOffset() const;
    qreal arrowSize() const;
    QColor lineColor() const;
    bool bounded() const;
    void setControlOffset(qreal offset);
    void setArrowSize(qreal size);
    void setLineColor(const QColor &color);
    void setBounded(bool bounded);
    QRectF drawnArea() const { return m_drawnArea; }
    void setDrawnArea(const QRectF &area);
    bool drawn() const { return m_drawn; }
    GraphCurveItem *surface() const { return m_curve; }

    // The stored record: {fromNodeId, fromPortId, toNodeId, toPortId}.
    Q_INVOKABLE QVariantMap serialize() const;
    // Redraws the curve.
    Q_INVOKABLE void update();

signals:
    void fromPortChanged();
    void toPortChanged();
    void startPointChanged();
    void endPointChanged();
    void idsChanged();
    void localStartChanged();
    void localEndChanged();
    void controlOffsetChanged();
    void arrowSizeChanged();
    void lineColorChanged();
    void boundedChanged();
    void drawnAreaChanged();
    void drawnChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    // One end: its port, the point set by hand, and the watch on the port's centre.
    struct End
    {
        QPointer<QObject> *port;
        QPointF *point;
        QMetaObject::Connection watch;
        QMetaObject::Connection gone;
    };
    void setPort(End &end, QObject *port, void (GraphConnectionItem::*portChanged)(),
                 void (GraphConnectionItem::*pointChanged)());
    void watch(End &end, void (GraphConnectionItem::*pointChanged)());
    // The positions the local ends depend on, watched anew; then the ends recomputed.
    void follow();
    void followSoon();
    void watchChain(QQuickItem *from, const QQuickItem *upTo);
    void placeEnds();
    QPointF localOf(QObject *port, QPointF scenePoint) const;
    void updateDrawn();
private slots:
    void watchIds();
private:

    QPointer<QObject> m_from;
    QPointer<QObject> m_to;
    QPointF m_start;
    QPointF m_end;
    End m_startEnd{&m_from, &m_start, {}, {}};
    End m_endEnd{&m_to, &m_end, {}, {}};
    QPointF m_localStart;
    QPointF m_localEnd;
    QRectF m_drawnArea;
    bool m_drawn = true;
    bool m_idsWatched = false;
    bool m_followPending = false;
    GraphCurveItem *m_curve = nullptr; // child
    QVector<QMetaObject::Connection> m_chainWatches;
    QVector<QMetaObject::Connection> m_idWatches;
};
