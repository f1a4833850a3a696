#pragma once

#include "CircularQueueAdapter.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

// Send queues of one channel worker: routes 0 motion, 1 setting and 2 general are rings of
// 4096 slots; routes 3..6 (position, torque, velocity and CSP queries) are frequent-query queues
// kept per CAN id, so that the latest query of one module and kind wins.
//
// Thread-safety: producers push from any thread while the worker runs passes; frequent queues
// may be added during a pass. Queues are never removed, only emptied.
class UnionQueue
{
public:
    static constexpr size_t kRingCapacity = 4096;
    static constexpr int kRouteMotion = 0;
    static constexpr int kRouteSetting = 1;
    static constexpr int kRouteGeneral = 2;
    static constexpr int kFirstFrequentRoute = 3;
    static constexpr int kLastFrequentRoute = 6;
    // The newest-only queries of CanDeviceBase::sendNewest, a single slot per CAN id; not a
    // queue type a sender may name.
    static constexpr int kRouteNewest = 7;
    // Distinct ids with frequent queues per worker: every 11-bit identifier fits.
    static constexpr size_t kMaxFrequentKeys = 2048;

    UnionQueue();

    bool push(int route, TaskPtr task);
    bool pushFrequentQuery(uint32_t key, int route, TaskPtr task);
    // False when the queue exists already (it is kept), the kind is unknown or the key limit is reached.
    bool addFrequentQueue(uint32_t key, int route, int queueKind, size_t capacity);
    bool hasFrequentQueue(uint32_t key, int route) const;

    // One pass: one task from each frequent queue (in creation order), then at most one from
    // each ring.
    // Called from the worker only. Returns the number of tasks run.
    int runPass();
    void clearAll();

    CircularQueueAdapter &motion() { return m_motion; }
    CircularQueueAdapter &setting() { return m_setting; }
    CircularQueueAdapter &general() { return m_general; }
    size_t pendingCount();

private:
    IQueue *findFrequentLocked(uint32_t key, int route) const;

    CircularQueueAdapter m_motion;
    CircularQueueAdapter m_setting;
    CircularQueueAdapter m_general;

    mutable std::mutex m_frequentMutex;
    std::map<uint32_t, std::map<int, std::unique_ptr<IQueue>>> m_frequent;
    std::vector<IQueue *> m_frequentList; // in creation order; read by the pass
    std::vector<IQueue *> m_passList;     // worker's copy, refreshed when the list grew
};
