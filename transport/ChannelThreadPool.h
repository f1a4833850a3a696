#pragma once

#include "ChannelThread.h"

#include <array>
#include <memory>
#include <mutex>

// The process-wide pool of 12 channel workers. Each (adapter kind, device index, channel) that
// opens gets a worker of its own: the natural index (channel + 2 x device index for ControlCAN,
// the channel for PCAN) when that worker is free, else the lowest free one. No two channels
// share a worker; when all 12 are taken the open is refused.
//
// install, stop and slot changes are serialised by the pool mutex; pushes are lock-free on the
// pool and go straight to the worker's queues.
class ChannelThreadPool
{
public:
    static constexpr int kWorkerCount = 12;

    // The process-wide pool; stays usable until the process ends, its workers stop at exit.
    static ChannelThreadPool &instance();

    explicit ChannelThreadPool(int workerCount = kWorkerCount);
    ~ChannelThreadPool(); // stops every worker, index 11 down to 0

    // Worker index held by the channel, assigning one when it has none; -1 when all are taken.
    int getThreadPoolIndex(uint32_t deviceType, uint32_t deviceIndex, uint32_t channel);
    // Worker index held by the channel, -1 when it holds none.
    int findThreadPoolIndex(uint32_t deviceType, uint32_t deviceIndex, uint32_t channel) const;

    bool installEventLoop(int workerIndex, std::unique_ptr<IEventLoop> loop);
    // Stops the worker, drops its loop and frees its slot.
    void stopChannel(int workerIndex);
    void stopAll();

    bool pushTask(int workerIndex, int route, TaskPtr task);
    bool pushFrequentTask(int workerIndex, uint32_t key, int route, TaskPtr task);
    bool addFrequentQueue(int workerIndex, uint32_t key, int route, int queueKind, size_t capacity);

    int workerCount() const { return m_workerCount; }
    bool isRunning(int workerIndex) const;
    // For tests and the benchmark; null for an invalid index.
    ChannelThread *worker(int workerIndex) const;

private:
    struct SlotKey {
        bool used = false;
        uint32_t kind = 0;
        uint32_t deviceIndex = 0;
        uint32_t channel = 0;
    };
    static uint32_t kindOf(uint32_t deviceType);
    int findLocked(uint32_t kind, uint32_t deviceIndex, uint32_t channel) const;

    int m_workerCount;
    std::array<std::unique_ptr<ChannelThread>, kWorkerCount> m_workers;
    std::array<SlotKey, kWorkerCount> m_slots;
    mutable std::mutex m_mutex;
};
