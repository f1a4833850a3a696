/*
 * Runs a task's step, then tells whether the work is finished: no check, a check that holds, or an
 * expired time limit.
 */
#include "SeqTask.h"
#include "TransportLog.h"

#include <QDebug>
#include <chrono>

int64_t SeqTask::steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SeqTask::execute()
{
    if (!m_step)
        return;
    m_step();
    if (!keepStep)
        m_step = nullptr;
    // Counted from the end of the first step run, so a slow step does not use up the limit.
    if (pendingStart) {
        pendingStart = false;
        startTime = clock();
    }
}

bool SeqTask::isDone()
{
    if (!m_check)
        return true;
    if (m_check())
        return true;
    if (timeoutMs <= 0)
        return false;
    // Exactly timeoutMs is still in time; the 64-bit product avoids overflow from 2148 ms on.
    if (clock() - startTime <= int64_t(timeoutMs) * 1000000)
        return false;
    qCDebug(lcTransport) << "Task timeout after" << timeoutMs << "ms";
    if (m_callback)
        m_callback();
    return true;
}
