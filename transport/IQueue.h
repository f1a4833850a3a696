#pragma once

#include "Task.h"

#include <cstddef>

// A send queue of a channel worker. Every operation is thread-safe; executeOne runs the task
// outside the queue's lock.
class IQueue
{
public:
    virtual ~IQueue() = default;
    virtual void push(TaskPtr task) = 0;
    virtual bool tryPop(TaskPtr &task) = 0;
    virtual bool isEmpty() = 0;
    virtual size_t size() = 0;
    virtual void clear() = 0;
    virtual bool peek(TaskPtr &task) = 0;
    virtual bool executeOne() = 0;
};

enum QueueKind { QueueKindCircular = 0, QueueKindSingleSlot = 1 };
