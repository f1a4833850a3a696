/*
 * Sorts the tasks of one channel worker into queues and runs them in passes. Tasks for the three
 * rings enter by push; queries enter by pushFrequentQuery, into a queue that addFrequentQueue must
 * have created for that id and route. runPass takes at most one task from each queue, so a long
 * backlog in one does not keep the others from their turn. m_frequent owns the query queues, and
 * m_frequentList points to the same objects in creation order.
 */
#include "UnionQueue.h"
#include "TransportLog.h"

#include "SingleSlotQueueAdapter.h"

#include <QDebug>

UnionQueue::UnionQueue()
    : m_motion(kRingCapacity), m_setting(kRingCapacity), m_general(kRingCapacity)
{
}

bool UnionQueue::push(int route, TaskPtr task)
{
    switch (route) {
    case kRouteMotion:
        m_motion.push(std::move(task));
        return true;
    case kRouteSetting:
        m_setting.push(std::move(task));
        return true;
    case kRouteGeneral:
        m_general.push(std::move(task));
        return true;
    default:
        qCInfo(lcTransport) << "Invalid command type for UnionQueue::push";
        return false;
    }
}

// The caller holds m_frequentMutex.
IQueue *UnionQueue::findFrequentLocked(uint32_t key, int route) const
{
    auto it = m_frequent.find(key);
    if (it == m_frequent.end())
        return nullptr;
    auto q = it->second.find(route);
    return q == it->second.end() ? nullptr : q->second.get();
}

bool UnionQueue::pushFrequentQuery(uint32_t key, int route, TaskPtr task)
{
    IQueue *queue = nullptr;
    {
        std::lock_guard lock(m_frequentMutex);
        queue = findFrequentLocked(key, route);
    }
    if (!queue) {
        qCInfo(lcTransport) << "Frequent query command type does not exist";
        return false;
    }
    queue->push(std::move(task)); // queues are never removed, so the pointer stays valid
    return true;
}

bool UnionQueue::addFrequentQueue(uint32_t key, int route, int queueKind, size_t capacity)
{
    std::lock_guard lock(m_frequentMutex);
    if (findFrequentLocked(key, route))
        return false;
    // The limit counts ids, not queues: with 2048 ids present, a known id can still get another
    // route.
    if (m_frequent.find(key) == m_frequent.end() && m_frequent.size() >= kMaxFrequentKeys) {
        qCWarning(lcTransport) << "Invalid motorId for frequent query queue:" << key;
        return false;
    }
    std::unique_ptr<IQueue> queue;
    if (queueKind == QueueKindCircular)
        queue = std::make_unique<CircularQueueAdapter>(capacity ? capacity : 1);
    else if (queueKind == QueueKindSingleSlot)
        queue = std::make_unique<SingleSlotQueueAdapter>();
    else {
        qCInfo(lcTransport) << "Unknown queue type";
        return false;
    }
    m_frequentList.push_back(queue.get());
    m_frequent[key][route] = std::move(queue);
    return true;
}

bool UnionQueue::hasFrequentQueue(uint32_t key, int route) const
{
    std::lock_guard lock(m_frequentMutex);
    return findFrequentLocked(key, route) != nullptr;
}

int UnionQueue::runPass()
{
    int ran = 0;
    // Queries first: a query queued before a ring frame to the same device must not go after it.
    {
        std::lock_guard lock(m_frequentMutex);
        // Queues are only added, so a different size is enough to show an outdated copy. Running
        // from the copy leaves the mutex free, so a task may itself push a query or add a queue; a
        // queue added that way is first served in the next pass.
        if (m_passList.size() != m_frequentList.size())
            m_passList = m_frequentList;
    }
    for (IQueue *q : m_passList)
        ran += q->executeOne() ? 1 : 0;
    ran += m_motion.executeOne() ? 1 : 0;
    ran += m_setting.executeOne() ? 1 : 0;
    ran += m_general.executeOne() ? 1 : 0;
    return ran;
}

void UnionQueue::clearAll()
{
    m_motion.clear();
    m_setting.clear();
    m_general.clear();
    std::lock_guard lock(m_frequentMutex);
    for (IQueue *q : m_frequentList)
        q->clear();
}

size_t UnionQueue::pendingCount()
{
    // Read queue by queue: with producers active the sum is an estimate.
    size_t n = m_motion.size() + m_setting.size() + m_general.size();
    std::lock_guard lock(m_frequentMutex);
    for (IQueue *q : m_frequentList)
        n += q->size();
    return n;
}
