#pragma once

#include "SeqTask.h"

#include <deque>
#include <mutex>

// Queue of sequential work: the head task stays at the head until it is done, holding back the
// tasks behind it. Any thread may push; exactly one thread (the owning device's master thread)
// calls processFront. The lock is never held while a step, check or callback runs, so a step may
// push further tasks.
class SeqTaskList
{
public:
    ~SeqTaskList() = default; // unfinished tasks are dropped without their callbacks

    void push(SeqTaskPtr task);
    void pushFront(SeqTaskPtr task);
    // Runs the head task once; false when the list was empty.
    bool processFront();
    size_t size() const;
    // Drops every queued task without running it (a task being run is not in the list).
    void clear();

private:
    mutable std::mutex m_mutex;
    std::deque<SeqTaskPtr> m_tasks;
};
