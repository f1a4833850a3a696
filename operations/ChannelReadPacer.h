#pragma once

#include <QList>
#include <QPointer>
#include <functional>

class QObject;

// The reads that joints on one CAN channel may have in flight at once. A joint that finds no
// room waits in line and is called back, in turn, as others' reads end, so that forty joints
// filling their caches after connecting stay within what the channel sends between two
// re-sends. GUI thread only.
class ChannelReadPacer
{
public:
    explicit ChannelReadPacer(int limit)
        : m_limit(limit)
    {
    }

    // Takes a slot; when there is none, `wake` is called once one is free (unless `owner` is
    // gone by then or already waits).
    bool tryTake(QObject *owner, std::function<void()> wake);
    void release(int count = 1);
    // Counts reads already on their way, room or not.
    void hold(int count) { m_inFlight += count; }
    int inFlight() const { return m_inFlight; }
    int limit() const { return m_limit; }

private:
    struct Waiter {
        QPointer<QObject> owner;
        std::function<void()> wake;
    };
    int m_limit;
    int m_inFlight = 0;
    QList<Waiter> m_waiting;
};
