#pragma once

#include "IQueue.h"

#include <mutex>

// One slot: a new task replaces the waiting one, so the latest frame wins.
class SingleSlotQueueAdapter : public IQueue
{
public:
    void push(TaskPtr task) override;
    bool tryPop(TaskPtr &task) override;
    bool isEmpty() override;
    size_t size() override;
    void clear() override;
    bool peek(TaskPtr &task) override;
    bool executeOne() override;

private:
    TaskPtr m_slot;
    bool m_hasTask = false;
    std::mutex m_mutex;
};
