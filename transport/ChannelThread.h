#pragma once

#include "IEventLoop.h"
#include "UnionQueue.h"

#include <atomic>
#include <memory>
#include <thread>

// One channel worker: runs its event loop's pass, then pauses for the loop's interval. A worker
// without a loop has no thread, so an unused worker costs nothing.
//
// start, stop and setEventLoop come from one controlling thread at a time (the pool serialises
// them); pushes come from any thread.
class ChannelThread
{
public:
    explicit ChannelThread(int workerIndex);
    ~ChannelThread();

    bool start();
    // Waits for the current pass to end, then discards every pending task.
    void stop();
    void setEventLoop(std::unique_ptr<IEventLoop> loop);
    bool hasEventLoop() const { return m_eventLoop != nullptr; }
    bool isRunning() const { return m_running.load(); }

    bool pushTask(int route, TaskPtr task);
    bool pushFrequentTask(uint32_t key, int route, TaskPtr task);
    bool addFrequentQueue(uint32_t key, int route, int queueKind, size_t capacity);

    int workerIndex() const { return m_workerIndex; }
    UnionQueue &queues() { return *m_queues; }

private:
    void workerThreadFunc();

    int m_workerIndex;
    std::unique_ptr<UnionQueue> m_queues;
    std::unique_ptr<IEventLoop> m_eventLoop;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
};
