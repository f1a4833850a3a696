#include "ChannelReadPacer.h"

#include <QObject>

bool ChannelReadPacer::tryTake(QObject *owner, std::function<void()> wake)
{
    if (m_inFlight < m_limit) {
        ++m_inFlight;
        return true;
    }
    for (const Waiter &w : std::as_const(m_waiting)) {
        if (w.owner == owner)
            return false;
    }
    m_waiting.append(Waiter{owner, std::move(wake)});
    return false;
}

void ChannelReadPacer::release(int count)
{
    m_inFlight = std::max(0, m_inFlight - count);
    // Each woken joint takes what it needs and queues itself again when it wants more.
    while (m_inFlight < m_limit && !m_waiting.isEmpty()) {
        const Waiter next = m_waiting.takeFirst();
        if (next.owner)
            next.wake();
    }
}
