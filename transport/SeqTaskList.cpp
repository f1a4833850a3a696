/*
 * Keeps tasks in order under one mutex and works on the head only. processFront takes the task
 * out, runs it unlocked and puts it back while it is unfinished.
 */
#include "SeqTaskList.h"

void SeqTaskList::push(SeqTaskPtr task)
{
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

void SeqTaskList::pushFront(SeqTaskPtr task)
{
    std::lock_guard lock(m_mutex);
    m_tasks.push_front(std::move(task));
}

bool SeqTaskList::processFront()
{
    SeqTaskPtr task;
    {
        std::lock_guard lock(m_mutex);
        if (m_tasks.empty())
            return false;
        // Out of the deque while it runs, so size does not count it meanwhile.
        task = std::move(m_tasks.front());
        m_tasks.pop_front();
    }
    if (!task)
        return false;
    task->execute();
    if (task->isDone())
        return true;
    // Back at the head, in front of anything pushed to the front meanwhile.
    std::lock_guard lock(m_mutex);
    m_tasks.push_front(std::move(task));
    return true;
}

size_t SeqTaskList::size() const
{
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

void SeqTaskList::clear()
{
    std::lock_guard lock(m_mutex);
    m_tasks.clear();
}
