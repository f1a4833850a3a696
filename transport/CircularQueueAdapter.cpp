/*
 * Keeps pending tasks in a ring from m_tail, the oldest, up to m_head, the next free slot. Both
 * indices wrap at m_capacity, and equal indices mean empty, so one slot always stays unused. Every
 * access to the ring holds m_mutex, while executeOne() runs its task after tryPop() has let the
 * lock go.
 */
#include "CircularQueueAdapter.h"

// A capacity of 0 is raised to 1, since every index step divides by m_capacity.
CircularQueueAdapter::CircularQueueAdapter(size_t capacity, int orderMode)
    : m_slots(capacity ? capacity : 1), m_capacity(capacity ? capacity : 1), m_orderMode(orderMode)
{
}

void CircularQueueAdapter::push(TaskPtr task)
{
    TaskPtr released; // released and reported outside the lock
    {
        std::lock_guard lock(m_mutex);
        const size_t i = m_head;
        const size_t next = (m_head + 1) % m_capacity;
        // With capacity 4, head 3 and tail 0, next is 0: slot 0 is emptied and the tail moves to
        // 1.
        if (next == m_tail) {
            // Full: drop the oldest pending task.
            m_slots[m_tail].swap(released);
            m_tail = (m_tail + 1) % m_capacity;
        }
        m_slots[i].swap(task);
        m_head = next;
    }
    if (released && released->dropped)
        released->dropped();
}

size_t CircularQueueAdapter::takeIndexLocked()
{
    if (m_orderMode == OldestFirst) {
        const size_t i = m_tail;
        m_tail = (m_tail + 1) % m_capacity;
        return i;
    }
    // Adding m_capacity first keeps the unsigned index from wrapping: head 0 of 4 becomes 3.
    m_head = (m_head + m_capacity - 1) % m_capacity;
    return m_head;
}

bool CircularQueueAdapter::tryPop(TaskPtr &task)
{
    std::lock_guard lock(m_mutex);
    if (m_head == m_tail)
        return false;
    task = std::move(m_slots[takeIndexLocked()]);
    return true;
}

bool CircularQueueAdapter::isEmpty()
{
    std::lock_guard lock(m_mutex);
    return m_head == m_tail;
}

size_t CircularQueueAdapter::size()
{
    std::lock_guard lock(m_mutex);
    // Head 1 and tail 3 of 4 give 5 - 3 = 2.
    return (m_head < m_tail ? m_head + m_capacity : m_head) - m_tail;
}

void CircularQueueAdapter::clear()
{
    // Declared before the lock, so the old tasks are let go after unlocking; their `dropped` is
    // not called.
    std::vector<TaskPtr> released(m_capacity);
    std::lock_guard lock(m_mutex);
    m_slots.swap(released);
    m_head = m_tail = 0;
}

bool CircularQueueAdapter::peek(TaskPtr &task)
{
    std::lock_guard lock(m_mutex);
    if (m_head == m_tail)
        return false;
    const size_t i = m_orderMode == OldestFirst ? m_tail : (m_head + m_capacity - 1) % m_capacity;
    task = m_slots[i];
    return true;
}

bool CircularQueueAdapter::executeOne()
{
    TaskPtr task;
    if (!tryPop(task))
        return false;
    if (task && task->run)
        task->run();
    return true;
}
