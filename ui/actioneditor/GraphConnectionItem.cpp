/*
 * Ties a curve to two ports and keeps its ends on the ports' centres as items move. A new port or
 * parent leads to follow, which renews the position watches and calls placeEnds; a watched move
 * calls placeEnds alone, which converts both ends to local coordinates and hands them to the
 * curve. The curve's new box comes back through updateDrawn, which checks it against the drawn
 * area. Watches for the window-coordinate points and the ids start only once something connects to
 * their signals.
 */
#include "GraphConnectionItem.h"

#include "GraphCurveItem.h"
#include "GraphPortItem.h"
#include "PropertyWatch.h"
#include "SceneGraphPieces.h"

#include <QVarLengthArray>

namespace {

// The nearest item that is `item` or one of its ancestors and also `other` or one of its ancestors.
const QQuickItem *commonAncestor(const QQuickItem *item, const QQuickItem *other)
{
    // The ancestors of `other` are collected first; the walk up from `item` then stops at its
    // first hit, which is therefore the nearest. Items in separate trees give null.
    QVarLengthArray<const QQuickItem *, 16> chain;
    for (const QQuickItem *a = other; a; a = a->parentItem())
        chain.append(a);
    for (const QQuickItem *a = item; a; a = a->parentItem()) {
        if (std::find(chain.begin(), chain.end(), a) != chain.end())
            return a;
    }
    return nullptr;
}

QString stringProperty(const QObject *object, const char *name)
{
    return object ? object->property(name).toString() : QString();
}

QObject *nodeOf(const QObject *port)
{
    // An absent property yields an invalid QVariant, which converts to null, so a port without a
    // node simply gives empty ids.
    return port ? port->property("parentNode").value<QObject *>() : nullptr;
}

} // namespace

GraphConnectionItem::GraphConnectionItem(QQuickItem *parent) : QQuickItem(parent)
{
    m_curve = new GraphCurveItem(this);
    m_curve->setObjectName(QStringLiteral("connectionSurface"));
    const auto boxMoved = [this] { updateDrawn(); };
    connect(m_curve, &QQuickItem::xChanged, this, boxMoved);
    connect(m_curve, &QQuickItem::yChanged, this, boxMoved);
    connect(m_curve, &QQuickItem::widthChanged, this, boxMoved);
    connect(m_curve, &QQuickItem::heightChanged, this, boxMoved);
    // Hidden until setPort is given a start port.
    setVisible(false);
}

GraphConnectionItem::~GraphConnectionItem()
{
    // The curve is unparented, and so moves, after this part of the item is gone.
    disconnect(m_curve, nullptr, this, nullptr);
    // QObject would drop these connections only in its own destructor, after QQuickItem's has run.
    // A parent change in between would call follow on members that are already destroyed.
    for (const QMetaObject::Connection &c : std::as_const(m_chainWatches))
        QObject::disconnect(c);
    for (const QMetaObject::Connection &c : std::as_const(m_idWatches))
        QObject::disconnect(c);
}

void GraphConnectionItem::setFromPort(const QVariant &port)
{
    setPort(m_startEnd, port.value<QObject *>(), &GraphConnectionItem::fromPortChanged, &GraphConnectionItem::startPointChanged);
}

void GraphConnectionItem::setToPort(const QVariant &port)
{
    setPort(m_endEnd, port.value<QObject *>(), &GraphConnectionItem::toPortChanged, &GraphConnectionItem::endPointChanged);
}

QPointF GraphConnectionItem::startPoint() const
{
    return m_from ? graphPortCenter(m_from) : m_start;
}

QPointF GraphConnectionItem::endPoint() const
{
    return m_to ? graphPortCenter(m_to) : m_end;
}

void GraphConnectionItem::setStartPoint(const QPointF &point)
{
    if (m_start == point)
        return;
    // The point is kept even while a port rules this end, and takes effect once the port is gone.
    // Only an end without a port moves now.
    m_start = point;
    if (!m_from) {
        placeEnds();
        emit startPointChanged();
    }
}

void GraphConnectionItem::setEndPoint(const QPointF &point)
{
    if (m_end == point)
        return;
    m_end = point;
    if (!m_to) {
        placeEnds();
        emit endPointChanged();
    }
}

QString GraphConnectionItem::fromNodeId() const
{
    return stringProperty(nodeOf(m_from), "nodeId");
}

QString GraphConnectionItem::fromPortId() const
{
    return stringProperty(m_from, "portId");
}

QString GraphConnectionItem::toNodeId() const
{
    return stringProperty(nodeOf(m_to), "nodeId");
}

QString GraphConnectionItem::toPortId() const
{
    return stringProperty(m_to, "portId");
}

qreal GraphConnectionItem::controlOffset() const
{
    // The curve is the one store for this value, the arrow size, the colour and the bounded flag.
    // The setters compare against it and then emit this item's own signals.
    return m_curve->controlOffset();
}

qreal GraphConnectionItem::arrowSize() const
{
    return m_curve->arrowSize();
}

QColor GraphConnectionItem::lineColor() const
{
    return m_curve->color();
}

bool GraphConnectionItem::bounded() const
{
    return m_curve->bounded();
}

void GraphConnectionItem::setControlOffset(qreal offset)
{
    if (m_curve->controlOffset() == offset)
        return;
    m_curve->setControlOffset(offset);
    emit controlOffsetChanged();
}

void GraphConnectionItem::setArrowSize(qreal size)
{
    if (m_curve->arrowSize() == size)
        return;
    m_curve->setArrowSize(size);
    emit arrowSizeChanged();
}

void GraphConnectionItem::setLineColor(const QColor &color)
{
    if (m_curve->color() == color)
        return;
    m_curve->setColor(color);
    emit lineColorChanged();
}

void GraphConnectionItem::setBounded(bool bounded)
{
    if (m_curve->bounded() == bounded)
        return;
    m_curve->setBounded(bounded);
    emit boundedChanged();
}

void GraphConnectionItem::setDrawnArea(const QRectF &area)
{
    if (m_drawnArea == area)
        return;
    m_drawnArea = area;
    updateDrawn();
    emit drawnAreaChanged();
}

void GraphConnectionItem::updateDrawn()
{
    bool drawn = true;
    // QRectF::isValid needs a width and height above zero, so a default or empty area counts as no
    // area and the curve stays drawn.
    if (m_drawnArea.isValid())
        drawn = zem::sg::meetsDrawnArea(QRectF(m_curve->position(), m_curve->size()), m_drawnArea);
    // Only the curve is hidden, not this item, so the watches go on and the curve can return when
    // its box moves into the area.
    m_curve->setVisible(drawn);
    if (drawn == m_drawn)
        return;
    m_drawn = drawn;
    emit drawnChanged();
}

QVariantMap GraphConnectionItem::serialize() const
{
    return {{QStringLiteral("fromNodeId"), fromNodeId()},
            {QStringLiteral("fromPortId"), fromPortId()},
            {QStringLiteral("toNodeId"), toNodeId()},
            {QStringLiteral("toPortId"), toPortId()}};
}

void GraphConnectionItem::update()
{
    // This method hides QQuickItem::update, so a call on the connection redraws the child that
    // does the painting.
    m_curve->repaint();
}

void GraphConnectionItem::setPort(End &end, QObject *port, void (GraphConnectionItem::*portChanged)(),
                                  void (GraphConnectionItem::*pointChanged)())
{
    if (end.port->data() == port)
        return;
    // Both old connections go first, or the old port could still move this end, or reset it on its
    // later destruction. The disconnect also empties end.watch, which `watch` needs before it will
    // connect again.
    QObject::disconnect(end.watch);
    QObject::disconnect(end.gone);
    *end.port = port;
    const auto changed = [this, portChanged, pointChanged](bool gone) {
        // Visibility hangs on the start port alone. A QPointer already reads null when `destroyed`
        // is emitted, so losing the start port hides the connection here.
        setVisible(!m_from.isNull());
        if (gone)
            followSoon();
        else
            follow();
        // The id watches hang on the port objects, so a new or lost port needs them made afresh.
        if (m_idsWatched)
            watchIds();
        emit (this->*portChanged)();
        emit (this->*pointChanged)();
        emit idsChanged();
    };
    if (port) {
        // A port that goes takes the end back to its set point, as a null port would.
        end.gone = connect(port, &QObject::destroyed, this, [&end, changed] {
            QObject::disconnect(end.watch);
            changed(true);
        });
        // With no listener yet, the watch is left to connectNotify, which makes it when the first
        // one connects.
        if (isSignalConnected(QMetaMethod::fromSignal(pointChanged)))
            watch(end, pointChanged);
    }
    changed(false);
}

// The ends at once, the watches at the next pass of the event loop: when a whole graph goes, its
// nodes' ports go before the connections between them, which go in the same pass.
void GraphConnectionItem::followSoon()
{
    // The lost port now reads as null, so localOf falls back to the set point without waiting for
    // the watches.
    placeEnds();
    if (m_followPending)
        return;
    // If the second port goes before the queued call runs, it finds the flag set, and one pass
    // renews the watches for both. Qt drops the queued call if this item dies first.
    m_followPending = true;
    QMetaObject::invokeMethod(this, [this] {
        m_followPending = false;
        follow();
    }, Qt::QueuedConnection);
}

void GraphConnectionItem::watch(End &end, void (GraphConnectionItem::*pointChanged)())
{
    QObject *port = end.port->data();
    // A live watch already relays to every listener, and a second one would emit the signal twice
    // for each move.
    if (!port || end.watch)
        return;
    // The known port type is connected directly; any other object is followed through its
    // globalCenter property.
    if (auto *own = qobject_cast<GraphPortItem *>(port)) {
        end.watch = connect(own, &GraphPortItem::globalCenterChanged, this, pointChanged);
        return;
    }
    end.watch = connectToNotify(port, "globalCenter", this, QMetaMethod::fromSignal(pointChanged));
}

void GraphConnectionItem::componentComplete()
{
    QQuickItem::componentComplete();
    // For an item created by QML, follow returns early until the base call marks it complete, so
    // the watches are first made here, when the properties set in QML are in place.
    follow();
}

void GraphConnectionItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemParentHasChanged && isComponentComplete())
        follow();
    QQuickItem::itemChange(change, value);
}

void GraphConnectionItem::follow()
{
    for (const QMetaObject::Connection &c : std::as_const(m_chainWatches))
        QObject::disconnect(c);
    m_chainWatches.clear();
    // The old watches are dropped even when this returns early, so none is left on a former chain.
    if (!isComponentComplete())
        return;
    // This item's own chain up to the farther of the ends' common ancestors; to the window's
    // root when an end has no port item (its point is in window coordinates).
    const QQuickItem *stops[2] = {nullptr, nullptr};
    int ends = 0;
    for (QObject *port : {m_from.data(), m_to.data()}) {
        auto *item = qobject_cast<QQuickItem *>(port);
        const QQuickItem *common = item ? commonAncestor(item, this) : nullptr;
        // The end lies at half the port's width and height, so a resize moves it even when no
        // position changes.
        if (item) {
            m_chainWatches.append(connect(item, &QQuickItem::widthChanged, this, &GraphConnectionItem::placeEnds));
            m_chainWatches.append(connect(item, &QQuickItem::heightChanged, this, &GraphConnectionItem::placeEnds));
            watchChain(item, common);
        }
        stops[ends++] = common;
    }
    const QQuickItem *upTo = stops[0];
    // Both stops lie on this item's own chain, so one is above the other. With this item in a
    // layer L inside an editor E, stops L and E walk up from L and pick E; stops E and L never
    // meet L on the way up and keep E.
    if (upTo && stops[1] && upTo != stops[1]) {
        for (const QQuickItem *a = stops[0]; a; a = a->parentItem()) {
            if (a == stops[1]) {
                upTo = stops[1];
                break;
            }
        }
    } else if (!stops[1]) {
        // A null first stop is already null in upTo. A null second stop must give the same, since
        // null makes watchChain run up to the root.
        upTo = nullptr;
    }
    watchChain(this, upTo);
    placeEnds();
}

void GraphConnectionItem::watchChain(QQuickItem *from, const QQuickItem *upTo)
{
    // The stop itself is not watched: when it moves, the port and this item move together and
    // their offset stays the same.
    for (QQuickItem *item = from; item && item != upTo; item = item->parentItem()) {
        m_chainWatches.append(connect(item, &QQuickItem::xChanged, this, &GraphConnectionItem::placeEnds));
        m_chainWatches.append(connect(item, &QQuickItem::yChanged, this, &GraphConnectionItem::placeEnds));
        // A new parent anywhere on the way changes the chain to watch.
        m_chainWatches.append(connect(item, &QQuickItem::parentChanged, this, &GraphConnectionItem::follow));
    }
}

QPointF GraphConnectionItem::localOf(QObject *port, QPointF scenePoint) const
{
    auto *item = qobject_cast<QQuickItem *>(port);
    // A port that is no item gives its own centre and a missing port the set point. Both are in
    // window coordinates, so this item's origin is taken off.
    if (!item)
        return (port ? graphPortCenter(port) : scenePoint) - sceneOrigin(this);
    const QQuickItem *common = commonAncestor(item, this);
    // A 10 by 10 port at (100, 40) in a node at (200, 100), with this item at (0, 0) beside the
    // node, gives (5 + 100 + 200, 5 + 40 + 100) = (305, 145). Only positions are summed, so the
    // result holds for chains without scale or rotation.
    QPointF p(item->width() / 2, item->height() / 2);
    for (const QQuickItem *a = item; a && a != common; a = a->parentItem())
        p += a->position();
    for (const QQuickItem *a = this; a && a != common; a = a->parentItem())
        p -= a->position();
    return p;
}

void GraphConnectionItem::placeEnds()
{
    const QPointF start = localOf(m_from, m_start);
    const QPointF end = localOf(m_to, m_end);
    // Both ends reach the curve before either local signal goes out, so a listener finds the curve
    // already in its new place.
    m_curve->setStart(start);
    m_curve->setEnd(end);
    if (start != m_localStart) {
        m_localStart = start;
        emit localStartChanged();
    }
    if (end != m_localEnd) {
        m_localEnd = end;
        emit localEndChanged();
    }
}

void GraphConnectionItem::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&GraphConnectionItem::startPointChanged))
        watch(m_startEnd, &GraphConnectionItem::startPointChanged);
    else if (signal == QMetaMethod::fromSignal(&GraphConnectionItem::endPointChanged))
        watch(m_endEnd, &GraphConnectionItem::endPointChanged);
    else if (signal == QMetaMethod::fromSignal(&GraphConnectionItem::idsChanged) && !m_idsWatched) {
        // The flag stays set from here on, and setPort then renews the id watches with each change
        // of port.
        m_idsWatched = true;
        watchIds();
    }
    QQuickItem::connectNotify(signal);
}

// The ports' ids, their nodes and the nodes' ids, each relayed as `idsChanged`.
void GraphConnectionItem::watchIds()
{
    for (const QMetaObject::Connection &c : std::as_const(m_idWatches))
        QObject::disconnect(c);
    m_idWatches.clear();
    const QMetaMethod relay = QMetaMethod::fromSignal(&GraphConnectionItem::idsChanged);
    const auto relayProperty = [this, &relay](QObject *object, const char *name, bool rewatch) {
        // A false connection means there was nothing to follow, and is not stored.
        const QMetaObject::Connection watch = connectToNotify(object, name, this, relay);
        if (!watch)
            return;
        m_idWatches.append(watch);
        // A new parent node brings another object whose nodeId must be followed, so this change
        // also runs watchIds again. It is looked up by name and signature and so must remain a
        // slot.
        if (rewatch)
            m_idWatches.append(
                connectToNotify(object, name, this, metaObject()->method(metaObject()->indexOfMethod("watchIds()"))));
    };
    for (QObject *port : {m_from.data(), m_to.data()}) {
        relayProperty(port, "portId", false);
        relayProperty(port, "parentNode", true);
        relayProperty(nodeOf(port), "nodeId", false);
    }
}
