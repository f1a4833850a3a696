/*
 * Assigns CAN channels to a fixed set of workers and controls the life of each worker. A channel
 * first reserves a slot, then gets an event loop installed, which starts the thread; stopping the
 * channel ends the thread and frees the slot. One mutex guards the slot table and serialises
 * installing and stopping. Pushes go straight to the worker without that mutex, so senders don't
 * wait while another channel's worker is being joined.
 */
#include "ChannelThreadPool.h"
#include "TransportLog.h"

#include "CanDeviceBase.h"

#include <QDebug>
#include <algorithm>

ChannelThreadPool &ChannelThreadPool::instance()
{
    // Never deleted: devices held in other static tables may still stop their channels during
    // exit. The workers themselves are stopped at exit by the guard.
    static ChannelThreadPool *pool = new ChannelThreadPool;
    static struct StopAtExit {
        ~StopAtExit() { pool->stopAll(); }
    } guard;
    return *pool;
}

ChannelThreadPool::ChannelThreadPool(int workerCount)
    : m_workerCount(std::clamp(workerCount, 0, kWorkerCount))
{
    for (int i = 0; i < m_workerCount; ++i)
        m_workers[size_t(i)] = std::make_unique<ChannelThread>(i);
}

ChannelThreadPool::~ChannelThreadPool()
{
    stopAll();
    for (int i = kWorkerCount - 1; i >= 0; --i)
        m_workers[size_t(i)].reset();
}

// Type 0 counts as ControlCan, so a channel opened under either value finds the same slot.
uint32_t ChannelThreadPool::kindOf(uint32_t deviceType)
{
    return deviceType == 0 ? kCanDeviceTypeControlCan : deviceType;
}

// The caller must hold m_mutex.
int ChannelThreadPool::findLocked(uint32_t kind, uint32_t deviceIndex, uint32_t channel) const
{
    for (int i = 0; i < m_workerCount; ++i) {
        const SlotKey &s = m_slots[size_t(i)];
        if (s.used && s.kind == kind && s.deviceIndex == deviceIndex && s.channel == channel)
            return i;
    }
    return -1;
}

int ChannelThreadPool::findThreadPoolIndex(uint32_t deviceType, uint32_t deviceIndex, uint32_t channel) const
{
    std::lock_guard lock(m_mutex);
    return findLocked(kindOf(deviceType), deviceIndex, channel);
}

// Returns the slot the channel already holds or reserves one, so repeated calls give the same
// index. The reservation lasts until stopChannel(), even if no loop is ever installed.
int ChannelThreadPool::getThreadPoolIndex(uint32_t deviceType, uint32_t deviceIndex, uint32_t channel)
{
    const uint32_t kind = kindOf(deviceType);
    std::lock_guard lock(m_mutex);
    const int held = findLocked(kind, deviceIndex, channel);
    if (held >= 0)
        return held;
    // ControlCan devices take two workers each: device 1, channel 1 prefers worker 3. Other kinds
    // prefer the worker of their channel number, so channel 0 of a second device finds it taken
    // and gets the first free one.
    const uint32_t natural = kind == kCanDeviceTypeControlCan ? channel + 2 * deviceIndex : channel;
    int chosen = -1;
    if (natural < uint32_t(m_workerCount) && !m_slots[natural].used) {
        chosen = int(natural);
    } else {
        if (natural > 11)
            qCWarning(lcTransport) << "ChannelThreadPool::getThreadPoolIndex: invalid uniqueId" << natural
                       << "deviceType=" << deviceType << "deviceIndex=" << deviceIndex
                       << "channelIndex=" << channel;
        for (int i = 0; i < m_workerCount; ++i) {
            if (!m_slots[size_t(i)].used) {
                chosen = i;
                break;
            }
        }
    }
    if (chosen < 0) {
        qCWarning(lcTransport) << "ChannelThreadPool::getThreadPoolIndex: no free worker for"
                   << "deviceType=" << deviceType << "deviceIndex=" << deviceIndex
                   << "channelIndex=" << channel;
        return -1;
    }
    m_slots[size_t(chosen)] = SlotKey{true, kind, deviceIndex, channel};
    return chosen;
}

bool ChannelThreadPool::installEventLoop(int workerIndex, std::unique_ptr<IEventLoop> loop)
{
    std::lock_guard lock(m_mutex);
    ChannelThread *w = worker(workerIndex);
    if (!w)
        return false;
    // setEventLoop() stops only a worker that has a thread; this call also discards tasks queued
    // while none ran, so the new loop doesn't inherit them.
    w->stop();
    w->setEventLoop(std::move(loop));
    return w->start();
}

void ChannelThreadPool::stopChannel(int workerIndex)
{
    // The lock is held while the worker is joined, so an event loop's pass must not call a pool
    // function that takes it, such as findThreadPoolIndex(): both threads would wait forever.
    std::lock_guard lock(m_mutex);
    ChannelThread *w = worker(workerIndex);
    if (!w)
        return;
    w->stop();
    w->setEventLoop(nullptr);
    // Freed under the same lock as the stop, so another channel can't be given this worker while
    // its old loop still runs.
    m_slots[size_t(workerIndex)] = SlotKey{};
}

void ChannelThreadPool::stopAll()
{
    // Takes no lock here because stopChannel() locks for each worker.
    for (int i = 0; i < m_workerCount; ++i)
        stopChannel(i);
}

ChannelThread *ChannelThreadPool::worker(int workerIndex) const
{
    // An index of -1, as returned when no worker was free, ends here as a null pointer. The lookup
    // needs no lock because workers are created in the constructor and released only in the
    // destructor.
    if (workerIndex < 0 || workerIndex >= m_workerCount)
        return nullptr;
    return m_workers[size_t(workerIndex)].get();
}

bool ChannelThreadPool::isRunning(int workerIndex) const
{
    ChannelThread *w = worker(workerIndex);
    return w && w->isRunning();
}

bool ChannelThreadPool::pushTask(int workerIndex, int route, TaskPtr task)
{
    ChannelThread *w = worker(workerIndex);
    if (!task || !w)
        return false;
    return w->pushTask(route, std::move(task));
}

bool ChannelThreadPool::pushFrequentTask(int workerIndex, uint32_t key, int route, TaskPtr task)
{
    ChannelThread *w = worker(workerIndex);
    if (!task || !w)
        return false;
    return w->pushFrequentTask(key, route, std::move(task));
}

bool ChannelThreadPool::addFrequentQueue(int workerIndex, uint32_t key, int route, int queueKind,
                                         size_t capacity)
{
    ChannelThread *w = worker(workerIndex);
    if (!w)
        return false;
    return w->addFrequentQueue(key, route, queueKind, capacity);
}
