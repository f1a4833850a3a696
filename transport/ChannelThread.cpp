/*
 * Runs an event loop on its own thread, pass after pass, over a set of queues that other threads
 * fill. An atomic flag links the two sides: start sets it, stop clears it, and the worker clears
 * it when its loop ends by itself. The loop must be installed before start, and it is replaced
 * only after the thread has been joined.
 */
#include "ChannelThread.h"
#include "TransportLog.h"

#include "TimerResolution.h"

#include <QDebug>
#include <chrono>
#include <pthread.h>
#include <string>

ChannelThread::ChannelThread(int workerIndex)
    : m_workerIndex(workerIndex), m_queues(std::make_unique<UnionQueue>())
{
}

ChannelThread::~ChannelThread()
{
    stop();
}

bool ChannelThread::start()
{
    if (m_running.load())
        return true;
    if (!m_eventLoop) {
        qCWarning(lcTransport) << "ChannelThread::start: eventLoop is null for uniqueId" << m_workerIndex;
        return false;
    }
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (m_thread.joinable())
        m_thread.join(); // a worker whose loop ended by itself
    // Set before the thread exists; otherwise the worker could read false at its first check and
    // exit at once.
    m_running.store(true);
    m_thread = std::thread(&ChannelThread::workerThreadFunc, this);
    return true;
}

void ChannelThread::stop()
{
    // Must not be called from the worker itself, which cannot join its own thread. The queues are
    // cleared after the join, when no pass can still be using them.
    m_running.store(false);
    if (m_thread.joinable())
        m_thread.join();
    m_queues->clearAll();
}

void ChannelThread::setEventLoop(std::unique_ptr<IEventLoop> loop)
{
    // The worker holds a plain pointer to the loop, so its thread must be gone before the old loop
    // is destroyed. The joinable check covers a worker that ended by itself.
    if (m_running.load() || m_thread.joinable())
        stop();
    m_eventLoop = std::move(loop);
}

bool ChannelThread::pushTask(int route, TaskPtr task)
{
    return m_queues->push(route, std::move(task));
}

bool ChannelThread::pushFrequentTask(uint32_t key, int route, TaskPtr task)
{
    return m_queues->pushFrequentQuery(key, route, std::move(task));
}

bool ChannelThread::addFrequentQueue(uint32_t key, int route, int queueKind, size_t capacity)
{
    return m_queues->addFrequentQueue(key, route, queueKind, capacity);
}

void ChannelThread::workerThreadFunc()
{
    IEventLoop *loop = m_eventLoop.get();
    UnionQueue &queues = *m_queues;
    if (!loop) {
        qCWarning(lcTransport) << "ChannelThread::workerThreadFunc: eventLoop is null for uniqueId" << m_workerIndex;
        return;
    }
    applyTimerResolutionToThisThread();
    // Named so that a profiler or top shows which channel worker costs what.
    pthread_setname_np(pthread_self(), ("zem-can-w" + std::to_string(m_workerIndex)).c_str());
    // Read once per thread start; a later change of the interval takes effect only after a
    // restart.
    const int interval = loop->intervalMs();
    while (m_running.load()) {
        if (!loop->iterate(m_workerIndex, queues))
            break;
        if (interval >= 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(interval));
        else
            std::this_thread::yield();
    }
    // Lets start() launch a new thread after the loop ended by itself.
    m_running.store(false);
}
