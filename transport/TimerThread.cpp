/*
 * Starts one thread on a copy of the task and waits a limited time for its end. Holder and thread
 * share a block with the task, a done flag and a condition variable; stop waits on that flag, then
 * joins, or detaches after the time-out. After either, start may be called again and makes a fresh
 * block.
 */
#include "TimerThread.h"
#include "TransportLog.h"

#include <QDebug>
#include <chrono>
#include <functional>

TimerThread::TimerThread(unsigned timeoutMs)
    : m_timeoutMs(timeoutMs)
{
    // Overrunning threads are not terminated (that could leave locks and heap state broken);
    // the default handler only reports the overrun.
    timeoutHandler = [] { qCDebug(lcTransport) << "线程超时，未按时结束，已分离等待其自行退出。"; };
}

TimerThread::~TimerThread()
{
    stop();
}

bool TimerThread::start()
{
    if (m_thread.joinable())
        return false;
    auto shared = std::make_shared<Shared>();
    shared->task = task;
    try {
        // An exception leaving the task would end the process, so the task must handle its own.
        m_thread = std::thread([shared] {
            if (shared->task)
                shared->task();
            std::lock_guard lock(shared->mutex);
            shared->done = true;
            shared->ended.notify_all();
        });
    } catch (const std::system_error &e) {
        qCWarning(lcTransport) << "TimerThread start failed:" << e.what();
        return false;
    }
    // Set only after the thread exists: a failed start leaves finished() on the previous run.
    m_shared = std::move(shared);
    // The mask clears the sign bit, so a real id never equals the -1 that means none.
    m_threadId = static_cast<long long>(std::hash<std::thread::id>{}(m_thread.get_id()) & 0x7fffffffffffffffLL);
    return true;
}

bool TimerThread::stop()
{
    if (!m_thread.joinable())
        return true;
    if (preWaitHook) {
        preWaitHook();
        // The raised limit stays in force for later stops.
        if (m_timeoutMs < 1000)
            m_timeoutMs = 1000;
    }
    bool ended;
    {
        std::unique_lock lock(m_shared->mutex);
        ended = m_shared->ended.wait_for(lock, std::chrono::milliseconds(m_timeoutMs),
                                         [this] { return m_shared->done; });
    }
    if (ended) {
        m_thread.join();
    } else {
        if (timeoutHandler)
            timeoutHandler();
        m_thread.detach(); // the thread holds its own reference to the shared block
    }
    return ended;
}

bool TimerThread::finished() const
{
    if (!m_shared)
        return false;
    std::lock_guard lock(m_shared->mutex);
    return m_shared->done;
}
