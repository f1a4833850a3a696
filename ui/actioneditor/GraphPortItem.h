#pragma once

#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QUrl>
#include <QVariant>
#include <QVector>

// The graph editor's port: a connection point on a node's edge, with the pointer handling of a
// connection drag. Outputs start drags; an input under the pointer becomes the snap target; the
// release asks for a connection to it, or, off every input, for none. Both requests go out as the
// port's signals and again as its node's `portConnGuid` and `portConnected`.
// - `globalCenter` is the port's centre as the sum of the positions of the port and its
//   ancestors. It is computed when read; the port follows the positions above it only while
//   something listens to `globalCenterChanged`, so a pan of the node layer costs nothing per port
//   that no binding watches.
// - The dot and tooltip (the component at `dotSource`, given the port as `port`) exist only while
//   the pointer is over the port or the port is a drag's snap target. A relative `dotSource` is
//   taken from the file that declares the port's type.
// - With `edgePlaced` the port places itself, centred on its node's left edge (an input) or right
//   edge (an output), and follows the node's size: a kind's ports need no binding of their own.
// GUI thread only.
class GraphPortItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF globalCenter READ globalCenter NOTIFY globalCenterChanged)
    // Input 0, Output 1, Undefined 2.
    Q_PROPERTY(int portType READ portType WRITE setPortType NOTIFY portTypeChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString portId READ portId WRITE setPortId NOTIFY portIdChanged)
    Q_PROPERTY(QQuickItem *parentNode READ parentNode WRITE setParentNode NOTIFY parentNodeChanged)
    Q_PROPERTY(bool isSnapTarget READ isSnapTarget WRITE setIsSnapTarget NOTIFY isSnapTargetChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    // The pointer is over the port.
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(QUrl dotSource READ dotSource WRITE setDotSource NOTIFY dotSourceChanged)
    Q_PROPERTY(QQuickItem *dot READ dot NOTIFY dotChanged)
    Q_PROPERTY(bool edgePlaced READ edgePlaced WRITE setEdgePlaced NOTIFY edgePlacedChanged)
public:
    enum PortType { Input, Output, Undefined };

    explicit GraphPortItem(QQuickItem *parent = nullptr);
    ~GraphPortItem() override;

    QPointF globalCenter() const;
    // Whether the port follows its ancestors now (a listener is connected): for tests.
    bool isFollowing() const { return m_following; }

    int portType() const { return m_portType; }
    QString label() const { return m_label; }
    QString portId() const { return m_portId; }
    QQuickItem *parentNode() const { return m_parentNode; }
    bool isSnapTarget() const { return m_isSnapTarget; }
    bool dragging() const { return m_dragging; }
    bool hovered() const { return m_hovered; }
    QUrl dotSource() const { return m_dotSource; }
    QQuickItem *dot() const { return m_dot; }
    bool edgePlaced() const { return m_edgePlaced; }
    void setEdgePlaced(bool placed);
    void setPortType(int type);
    void setLabel(const QString &label);
    void setPortId(const QString &id);
    void setParentNode(QQuickItem *node);
    void setIsSnapTarget(bool target);
    void setDotSource(const QUrl &source);

    // Shows the dot enlarged as the current snap target (true) or ends that (false).
    Q_INVOKABLE void setVisible(bool isVisble);
    // The point plus the positions of the port and of every ancestor up to the scene.
    Q_INVOKABLE QPointF mapPosToScreen(qreal positionX, qreal positionY) const;
    // Bounds included.
    Q_INVOKABLE static bool pointInRect(const QRectF &rect, qreal px, qreal py);
    // The first port of `portType` whose area, in scene coordinates, holds (x, y): the nodes are
    // the children of this port's node's parent, in child order, each with its ports in order.
    Q_INVOKABLE QObject *findPortAt(qreal x, qreal y, int portType = Input) const;

signals:
    void globalCenterChanged();
    void portTypeChanged();
    void labelChanged();
    void portIdChanged();
    void parentNodeChanged();
    void edgePlacedChanged();
    void isSnapTargetChanged();
    void draggingChanged();
    void hoveredChanged();
    void dotSourceChanged();
    void dotChanged();
    void connectionGuid(const QVariant &fromPort, const QVariant &globalPos);
    void connectionRequested(const QVariant &fromPort, const QVariant &toPort);

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void watchNodeSize();
    void placeOnEdge();
    void follow();
    void unfollow();
    void refollow();
    void setHovered(bool hovered);
    void setDragging(bool dragging);
    // The input under a point of this port that a drag from here may snap to, else null.
    GraphPortItem *targetUnder(QPointF local) const;
    void guide(const QVariant &globalPos);
    void request(GraphPortItem *target);
    void showDot();

    bool m_following = false;
    QVector<QMetaObject::Connection> m_watches;
    int m_portType = Undefined;
    QString m_label = QStringLiteral("port");
    QString m_portId;
    QPointer<QQuickItem> m_parentNode;
    bool m_edgePlaced = false;
    QMetaObject::Connection m_nodeWidthWatch;
    QMetaObject::Connection m_nodeHeightWatch;
    bool m_isSnapTarget = false;
    bool m_dragging = false;
    bool m_hovered = false;
    QPointer<GraphPortItem> m_snapTarget;
    QUrl m_dotSource;
    QPointer<QQuickItem> m_dot; // child
};

// The editor's scene coordinates of `item`'s origin: the sum of the positions up to the window's
// root, as ports, connections and the editor's script place things.
QPointF sceneOrigin(const QQuickItem *item);

// `globalCenter` of any port object: the C++ port's directly, another object's through its property.
QPointF graphPortCenter(const QObject *port);
