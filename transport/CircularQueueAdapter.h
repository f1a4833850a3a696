#pragma once

#include "IQueue.h"

#include <mutex>
#include <vector>

// Fixed ring of tasks: holds capacity - 1 pending tasks and drops its oldest when full, calling
// that task's `dropped`. Oldest first keeps a target and the stop queued after it in order.
class CircularQueueAdapter : public IQueue
{
public:
    enum OrderMode { OldestFirst = 0, NewestFirst = 1 };

    explicit CircularQueueAdapter(size_t capacity, int orderMode = OldestFirst);

    void push(TaskPtr task) override;
    bool tryPop(TaskPtr &task) override;
    bool isEmpty() override;
    size_t size() override;
    void clear() override;
    bool peek(TaskPtr &task) override;
    bool executeOne() override;

    size_t capacity() const { return m_capacity; }

private:
    size_t takeIndexLocked(); // index of the slot the next pop takes; the ring is not empty

    std::vector<TaskPtr> m_slots;
    size_t m_capacity;
    size_t m_head = 0;
    size_t m_tail = 0;
    std::mutex m_mutex;
    int m_orderMode;
};
