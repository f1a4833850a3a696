/*
 * Supplies the two end points of a connection, each from its port when one is set and otherwise
 * from a stored point, and signals when they change. Both ends share setPort(), which swaps the
 * port and its connections. A port's movement is followed through watch(), started by setPort() or
 * connectNotify(), whichever comes when both a port and a listener exist.
 */
#include "GraphConnectionItem.h"

#include "GraphPortItem.h"

GraphConnectionItem::GraphConnectionItem(QQuickItem *parent) : QQuickItem(parent) {}

void GraphConnectionItem::setFromPort(const QVariant &port)
{
    // A variant that holds no QObject gives a null port, which clears this end.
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
    // Stored even while a port holds this end, but without a signal, since startPoint() does not
    // change until the port goes.
    m_start = point;
    if (!m_from)
        emit startPointChanged();
}

void GraphConnectionItem::setEndPoint(const QPointF &point)
{
    if (m_end == point)
        return;
    m_end = point;
    if (!m_to)
        emit endPointChanged();
}

void GraphConnectionItem::setPort(End &end, QObject *port, void (GraphConnectionItem::*portChanged)(),
                                  void (GraphConnectionItem::*pointChanged)())
{
    if (end.port->data() == port)
        return;
    // Without this the old port would keep moving this end. A disconnected handle also tests
    // false, which watch() needs to attach to the new port.
    QObject::disconnect(end.watch);
    QObject::disconnect(end.gone);
    *end.port = port;
    if (port) {
        // A port that goes takes the end back to its set point, as a null port would.
        end.gone = connect(port, &QObject::destroyed, this, [this, &end, portChanged, pointChanged] {
            QObject::disconnect(end.watch);
            emit (this->*portChanged)();
            emit (this->*pointChanged)();
        });
        // Listeners that connected before there was a port found nothing to watch in
        // connectNotify(), so it is made up for here.
        if (isSignalConnected(QMetaMethod::fromSignal(pointChanged)))
            watch(end, pointChanged);
    }
    emit (this->*portChanged)();
    emit (this->*pointChanged)();
}

void GraphConnectionItem::watch(End &end, void (GraphConnectionItem::*pointChanged)())
{
    QObject *port = end.port->data();
    // connectNotify() runs for each new listener; a second connection would relay every move
    // twice.
    if (!port || end.watch)
        return;
    const QMetaObject *meta = port->metaObject();
    // Looked up by name, so a port need not be a GraphPortItem. One without a notifying
    // globalCenter is not followed.
    const int index = meta->indexOfProperty("globalCenter");
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return;
    if (auto *own = qobject_cast<GraphPortItem *>(port)) {
        end.watch = connect(own, &GraphPortItem::globalCenterChanged, this, pointChanged);
        return;
    }
    // For other types the notify signal is known at run time only, so it is connected signal to
    // signal through the meta-object.
    const QMetaMethod notify = meta->property(index).notifySignal();
    const QMetaMethod relay = QMetaMethod::fromSignal(pointChanged);
    end.watch = connect(port, notify, this, relay);
}

void GraphConnectionItem::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&GraphConnectionItem::startPointChanged))
        watch(m_startEnd, &GraphConnectionItem::startPointChanged);
    else if (signal == QMetaMethod::fromSignal(&GraphConnectionItem::endPointChanged))
        watch(m_endEnd, &GraphConnectionItem::endPointChanged);
    QQuickItem::connectNotify(signal);
}
