/*
 * Turns pointer events on a port into a connection drag and keeps the port's place and centre
 * current. A press sets m_dragging; moves then ask targetUnder for an input, mark it as snap
 * target and send the preview point through guide. The release ends the preview and calls request,
 * while a lost grab ends it without one. Hover and snap flags both lead to showDot. Apart from the
 * drag, watchNodeSize keeps the port on its node's edge, and follow watches the ancestors once
 * globalCenterChanged has a listener.
 */
#include "GraphPortItem.h"

#include "SharedComponents.h"
#include "UiLog.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <utility>

namespace {

// A variant holding nullptr reaches script as null, where an invalid variant would arrive as
// undefined; guide also recognises the end of a preview by this type.
QVariant nullValue()
{
    return QVariant::fromValue(nullptr);
}

QVariant portValue(QObject *port)
{
    return port ? QVariant::fromValue(port) : nullValue();
}

} // namespace

GraphPortItem::GraphPortItem(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

// The watches go before the base destructor runs: that one takes the item out of its parent, and
// the parentChanged it emits would otherwise call refollow on a port already half destroyed.
GraphPortItem::~GraphPortItem()
{
    unfollow();
    disconnect(m_nodeWidthWatch);
    disconnect(m_nodeHeightWatch);
}

void GraphPortItem::setEdgePlaced(bool placed)
{
    if (m_edgePlaced == placed)
        return;
    m_edgePlaced = placed;
    watchNodeSize();
    placeOnEdge();
    emit edgePlacedChanged();
}

// The old connections go first, so the port follows one node at a time and repeated calls do not
// stack up.
void GraphPortItem::watchNodeSize()
{
    disconnect(m_nodeWidthWatch);
    disconnect(m_nodeHeightWatch);
    if (!m_edgePlaced || !m_parentNode)
        return;
    m_nodeWidthWatch = connect(m_parentNode, &QQuickItem::widthChanged, this, &GraphPortItem::placeOnEdge);
    m_nodeHeightWatch = connect(m_parentNode, &QQuickItem::heightChanged, this, &GraphPortItem::placeOnEdge);
}

// With a node of 200 by 80 and a port of 16 by 16, an output goes to (192, 32) and an input to
// (-8, 32), half of it outside the node. A type other than Output, Undefined included, takes the
// left edge.
void GraphPortItem::placeOnEdge()
{
    if (!m_edgePlaced || !m_parentNode)
        return;
    const qreal x = m_portType == Output ? m_parentNode->width() - width() / 2 : -width() / 2;
    setPosition(QPointF(x, (m_parentNode->height() - height()) / 2));
}

void GraphPortItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // placeOnEdge moves the port and so leads back here; testing the size alone stops that round.
    if (newGeometry.size() != oldGeometry.size())
        placeOnEdge();
}

QPointF GraphPortItem::globalCenter() const
{
    return mapPosToScreen(width() / 2, height() / 2);
}

void GraphPortItem::setPortType(int type)
{
    if (m_portType == type)
        return;
    m_portType = type;
    placeOnEdge();
    emit portTypeChanged();
}

void GraphPortItem::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void GraphPortItem::setPortId(const QString &id)
{
    if (m_portId == id)
        return;
    m_portId = id;
    emit portIdChanged();
}

void GraphPortItem::setParentNode(QQuickItem *node)
{
    if (m_parentNode == node)
        return;
    m_parentNode = node;
    watchNodeSize();
    placeOnEdge();
    emit parentNodeChanged();
}

void GraphPortItem::setIsSnapTarget(bool target)
{
    if (m_isSnapTarget == target)
        return;
    m_isSnapTarget = target;
    showDot();
    emit isSnapTargetChanged();
}

void GraphPortItem::setDotSource(const QUrl &source)
{
    if (m_dotSource == source)
        return;
    m_dotSource = source;
    emit dotSourceChanged();
}

// Hides QQuickItem::setVisible, which is not virtual: a call on a GraphPortItem changes the snap
// flag, while one through a QQuickItem pointer still shows or hides the item.
void GraphPortItem::setVisible(bool isVisble)
{
    setIsSnapTarget(isVisble);
}

QPointF GraphPortItem::mapPosToScreen(qreal positionX, qreal positionY) const
{
    return sceneOrigin(this) + QPointF(positionX, positionY);
}

bool GraphPortItem::pointInRect(const QRectF &rect, qreal px, qreal py)
{
    return px >= rect.x() && px <= rect.x() + rect.width() && py >= rect.y() && py <= rect.y() + rect.height();
}

// Looks at direct children of the nodes, so a port nested deeper is not found, and where two areas
// overlap the first in child order wins, even if the other is drawn on top.
QObject *GraphPortItem::findPortAt(qreal x, qreal y, int portType) const
{
    QQuickItem *node = m_parentNode;
    if (!node || !node->parentItem())
        return nullptr;
    const QList<QQuickItem *> nodes = node->parentItem()->childItems();
    for (QQuickItem *n : nodes) {
        const QList<QQuickItem *> children = n->childItems();
        for (QQuickItem *child : children) {
            auto *port = qobject_cast<GraphPortItem *>(child);
            if (!port || port->m_portType != portType)
                continue;
            const QPointF corner = port->mapPosToScreen(0, 0);
            if (pointInRect(QRectF(corner, port->size()), x, y))
                return port;
        }
    }
    return nullptr;
}

void GraphPortItem::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    showDot();
    emit hoveredChanged();
}

void GraphPortItem::setDragging(bool dragging)
{
    if (m_dragging == dragging)
        return;
    m_dragging = dragging;
    emit draggingChanged();
}

// The dot while the pointer is over the port or the port is a snap target; it grows in as it
// appears and goes at once.
void GraphPortItem::showDot()
{
    const bool shown = m_hovered || m_isSnapTarget;
    if (shown && !m_dot && !m_dotSource.isEmpty()) {
        QQmlContext *context = qmlContext(this);
        if (!context && qmlEngine(this))
            context = qmlEngine(this)->rootContext();
        m_dot = qobject_cast<QQuickItem *>(
            makeShared(context, resolvedInDeclaringFile(this, m_dotSource), this, this, {{QStringLiteral("port"), QVariant::fromValue<QObject *>(this)}}));
        if (m_dot)
            emit dotChanged();
    } else if (!shown && m_dot) {
        // m_dot is emptied before the discard, so a call back into showDot finds nothing left to
        // discard.
        discardShown(std::exchange(m_dot, nullptr));
        emit dotChanged();
    }
}

GraphPortItem *GraphPortItem::targetUnder(QPointF local) const
{
    const QPointF screen = mapPosToScreen(local.x(), local.y());
    auto *found = static_cast<GraphPortItem *>(findPortAt(screen.x(), screen.y(), Input));
    // Only an output snaps: a drag from an Undefined port sends its preview but finds no target.
    if (found && found != this && m_portType == Output)
        return found;
    return nullptr;
}

// Each signal goes out from the port, then from its node. A null position ends the preview.
void GraphPortItem::guide(const QVariant &globalPos)
{
    const QVariant from = globalPos.metaType().id() == QMetaType::Nullptr ? nullValue() : portValue(this);
    emit connectionGuid(from, globalPos);
    // Looked up first because invokeMethod warns about a missing method; a node without this exact
    // signature is passed over. The handlers of the signal above have run by now, so the guarded
    // node pointer is tested after it.
    if (m_parentNode && m_parentNode->metaObject()->indexOfMethod("portConnGuid(QVariant,QVariant)") >= 0)
        QMetaObject::invokeMethod(m_parentNode, "portConnGuid", Q_ARG(QVariant, from), Q_ARG(QVariant, globalPos));
}

// The preview ends before the request goes out. A null target is sent on as null, so a drop off
// every input is reported too.
void GraphPortItem::request(GraphPortItem *target)
{
    guide(nullValue());
    const QVariant from = portValue(this);
    const QVariant to = portValue(target);
    emit connectionRequested(from, to);
    if (m_parentNode && m_parentNode->metaObject()->indexOfMethod("portConnected(QVariant,QVariant)") >= 0)
        QMetaObject::invokeMethod(m_parentNode, "portConnected", Q_ARG(QVariant, from), Q_ARG(QVariant, to));
}

void GraphPortItem::hoverEnterEvent(QHoverEvent *event)
{
    setHovered(true);
    event->accept();
}

void GraphPortItem::hoverLeaveEvent(QHoverEvent *event)
{
    setHovered(false);
    event->accept();
}

// A press on an output or an undefined port starts a drag; a press on an input is taken and
// starts nothing.
void GraphPortItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Keeps an ancestor that filters mouse events, such as a Flickable, from taking the drag over.
    setKeepMouseGrab(true);
    setHovered(contains(event->position()));
    setDragging(m_portType != Input);
    event->accept();
}

void GraphPortItem::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(contains(event->position()));
    if (!m_dragging)
        return;
    GraphPortItem *target = targetUnder(event->position());
    // Going straight from input A to input B clears A before B is marked. The pointer is guarded,
    // as a port can be destroyed in mid-drag.
    if (m_snapTarget && m_snapTarget != target)
        m_snapTarget->setIsSnapTarget(false);
    m_snapTarget = target;
    if (target) {
        target->setIsSnapTarget(true);
        guide(target->globalCenter());
    } else {
        guide(mapPosToScreen(event->position().x(), event->position().y()));
    }
}

void GraphPortItem::mouseReleaseEvent(QMouseEvent *event)
{
    setKeepMouseGrab(false);
    setHovered(contains(event->position()));
    if (!m_dragging)
        return;
    // Cleared before the request; the ungrab that follows a release then finds no drag and sends
    // no second end of the preview.
    setDragging(false);
    GraphPortItem *target = targetUnder(event->position());
    if (m_snapTarget && m_snapTarget != target)
        m_snapTarget->setIsSnapTarget(false);
    m_snapTarget = nullptr;
    if (target) {
        qCInfo(lcUi) << "Ports about to connect!";
        target->setIsSnapTarget(false);
    }
    request(target);
}

// The grab went elsewhere: the drag ends without a request.
void GraphPortItem::mouseUngrabEvent()
{
    setKeepMouseGrab(false);
    if (!m_dragging)
        return;
    setDragging(false);
    if (m_snapTarget)
        m_snapTarget->setIsSnapTarget(false);
    m_snapTarget = nullptr;
    guide(nullValue());
}

void GraphPortItem::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&GraphPortItem::globalCenterChanged) && !m_following)
        follow();
    QQuickItem::connectNotify(signal);
}

// A port keeps following once a listener came: disconnectNotify runs under the lock that
// isSignalConnected takes, so the last listener's going cannot be told there.
void GraphPortItem::disconnectNotify(const QMetaMethod &signal)
{
    QQuickItem::disconnectNotify(signal);
}

// m_watches must be empty on entry, or moves would be reported twice. For a port in a node in a
// layer under the root this makes 2 + 4 * 3 = 14 connections: two for the port's size, three for
// each item of the chain.
void GraphPortItem::follow()
{
    m_following = true;
    auto moved = [this] { emit globalCenterChanged(); };
    m_watches.append(connect(this, &QQuickItem::widthChanged, this, moved));
    m_watches.append(connect(this, &QQuickItem::heightChanged, this, moved));
    for (QQuickItem *item = this; item; item = item->parentItem()) {
        m_watches.append(connect(item, &QQuickItem::xChanged, this, moved));
        m_watches.append(connect(item, &QQuickItem::yChanged, this, moved));
        // A new parent anywhere above changes the chain to watch.
        m_watches.append(connect(item, &QQuickItem::parentChanged, this, [this] { refollow(); }));
    }
}

void GraphPortItem::unfollow()
{
    // Each disconnection below calls disconnectNotify again: the list is taken out first.
    m_following = false;
    const QVector<QMetaObject::Connection> watches = std::exchange(m_watches, {});
    for (const QMetaObject::Connection &c : watches)
        QObject::disconnect(c);
}

// Runs from within one of the connections it removes; Qt keeps the running functor alive until it
// returns. The signal is sent even if no position changed, since a new parent alone can move the
// centre.
void GraphPortItem::refollow()
{
    unfollow();
    follow();
    emit globalCenterChanged();
}

// A port at (192, 32) in a node at (100, 50) in a layer at (10, 0) gives (302, 82); a null item
// gives (0, 0).
QPointF sceneOrigin(const QQuickItem *item)
{
    QPointF sum;
    for (; item; item = item->parentItem())
        sum += item->position();
    return sum;
}

QPointF graphPortCenter(const QObject *port)
{
    if (!port)
        return {};
    if (const auto *own = qobject_cast<const GraphPortItem *>(port))
        return own->globalCenter();
    // An object without this property gives (0, 0), just as a null port does.
    return port->property("globalCenter").toPointF();
}
