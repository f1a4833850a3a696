#include "GraphPortItem.h"

#include <utility>

GraphPortItem::GraphPortItem(QQuickItem *parent) : QQuickItem(parent) {}

GraphPortItem::~GraphPortItem()
{
    unfollow();
}

QPointF GraphPortItem::globalCenter() const
{
    QPointF sum(width() / 2, height() / 2);
    for (const QQuickItem *item = this; item; item = item->parentItem())
        sum += item->position();
    return sum;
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

void GraphPortItem::refollow()
{
    unfollow();
    follow();
    emit globalCenterChanged();
}

QPointF graphPortCenter(const QObject *port)
{
    if (!port)
        return {};
    if (const auto *own = qobject_cast<const GraphPortItem *>(port))
        return own->globalCenter();
    return port->property("globalCenter").toPointF();
}
