/*
 * Links an agent's I/O thread with the other threads through one mutex. hear runs the taps with
 * the lock held, which is why removeTap waits for a running tap and why a tap must not call back
 * into addTap, removeTap or post: the mutex is not recursive. After detach the context is null, so
 * addTap and post refuse.
 */
#include "UdpAgentIo.h"

#include "UdpClient.h"
#include "platform/ThreadHandover.h"

int UdpAgentIo::addTap(Tap tap)
{
    std::lock_guard lock(m_mutex);
    if (!m_context)
        return 0;
    const int key = m_nextKey++;
    m_taps.emplace(key, std::move(tap));
    return key;
}

void UdpAgentIo::removeTap(int key)
{
    std::lock_guard lock(m_mutex);
    m_taps.erase(key);
}

bool UdpAgentIo::post(const QList<QByteArray> &datagrams, const QString &ip, quint16 port,
                      const std::shared_ptr<std::atomic<bool>> &pending)
{
    std::lock_guard lock(m_mutex);
    if (!m_context)
        return false;
    if (pending->exchange(true))
        return true;
    // The context lives as long as the I/O thread; this object outlives both.
    UdpAgentIo *self = this;
    return zem::postHandedOver(m_context, [self, datagrams, ip, port, pending] {
        // Cleared before the sends and before the state check, so a post made from here on queues
        // a fresh round, even if this one is dropped.
        pending->store(false);
        if (!self->m_client || self->m_client->state() != QAbstractSocket::BoundState)
            return;
        for (const QByteArray &d : datagrams)
            self->m_client->sendTo(d, ip, port);
    });
}

void UdpAgentIo::attach(QObject *ioContext)
{
    std::lock_guard lock(m_mutex);
    m_context = ioContext;
}

void UdpAgentIo::detach()
{
    std::lock_guard lock(m_mutex);
    m_context = nullptr;
    m_taps.clear();
}

void UdpAgentIo::hear(const QByteArray &data, const QHostAddress &sender, quint16 senderPort)
{
    std::lock_guard lock(m_mutex);
    for (const auto &[key, tap] : m_taps)
        tap(data, sender, senderPort);
}
