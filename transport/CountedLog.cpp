/*
 * Adds up events per key under a mutex and hands the totals to the writer when the interval ends,
 * on an explicit flush() or at destruction.
 */
#include "CountedLog.h"

#include <QThread>
#include <utility>

CountedLog::CountedLog(Writer writer, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_writer(std::move(writer))
    , m_timer(this)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &CountedLog::flush);
}

CountedLog::~CountedLog()
{
    flush();
}

void CountedLog::add(const QString &key, quint64 count)
{
    if (count == 0)
        return;
    bool arming = false;
    {
        std::lock_guard lock(m_mutex);
        // With 64 keys held, a known key still counts as itself.
        const QString &counted = m_counts.contains(key) || m_counts.size() < kMaxKeys ? key : QString();
        m_counts[counted] += count;
        // The old flag comes back, so only the first add() after a flush starts the timer.
        arming = !std::exchange(m_armed, true);
    }
    if (arming)
        arm();
}

void CountedLog::arm()
{
    // A QTimer must be started on its own thread.
    if (QThread::currentThread() == thread())
        m_timer.start();
    else
        QMetaObject::invokeMethod(this, [this] { m_timer.start(); }, Qt::QueuedConnection);
}

void CountedLog::flush()
{
    QHash<QString, quint64> counts;
    {
        std::lock_guard lock(m_mutex);
        // Swapped out so that the writer runs unlocked and may call add() itself.
        counts.swap(m_counts);
        m_armed = false;
    }
    if (QThread::currentThread() == thread())
        m_timer.stop();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        m_writer(it.key(), it.value());
}
