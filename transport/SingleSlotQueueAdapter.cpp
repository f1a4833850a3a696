/*
 * Holds at most one waiting task, guarded by one mutex. m_hasTask, not the pointer, marks the slot
 * as filled, so a pushed null task counts too; executeOne then takes it and returns true without
 * running anything.
 */
#include "SingleSlotQueueAdapter.h"

void SingleSlotQueueAdapter::push(TaskPtr task)
{
    std::lock_guard lock(m_mutex);
    m_slot.swap(task); // the replaced task is released after the lock
    m_hasTask = true;
}

bool SingleSlotQueueAdapter::tryPop(TaskPtr &task)
{
    std::lock_guard lock(m_mutex);
    if (!m_hasTask)
        return false;
    task = std::move(m_slot);
    m_slot.reset();
    m_hasTask = false;
    return true;
}

bool SingleSlotQueueAdapter::isEmpty()
{
    std::lock_guard lock(m_mutex);
    return !m_hasTask;
}

size_t SingleSlotQueueAdapter::size()
{
    std::lock_guard lock(m_mutex);
    return m_hasTask ? 1 : 0;
}

void SingleSlotQueueAdapter::clear()
{
    // Declared before the lock, so it is destroyed after it: the task's captures are released with
    // the mutex free.
    TaskPtr released;
    std::lock_guard lock(m_mutex);
    m_slot.swap(released);
    m_hasTask = false;
}

bool SingleSlotQueueAdapter::peek(TaskPtr &task)
{
    std::lock_guard lock(m_mutex);
    if (!m_hasTask)
        return false;
    task = m_slot;
    return true;
}

bool SingleSlotQueueAdapter::executeOne()
{
    TaskPtr task;
    if (!tryPop(task))
        return false;
    if (task && task->run)
        task->run();
    return true;
}
