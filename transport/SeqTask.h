#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// One piece of ordered work for an EtherCAT master thread: a step run once (or on every pass with
// keepStep), an optional check that tells when the work is finished, and a time-out counted from
// the first run of the step. Held by shared pointer; after it is queued only the draining thread
// touches it.
class SeqTask
{
public:
    // Steady-clock nanoseconds; tests inject their own clock.
    using Clock = int64_t (*)();
    static int64_t steadyNowNs();

    void setStep(std::function<void()> step) { m_step = std::move(step); }
    void setCheck(std::function<bool()> check) { m_check = std::move(check); }
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    // Cancels the task: it counts as finished at its next isDone.
    void clearCheck() { m_check = nullptr; }

    void execute();
    bool isDone();

    bool pendingStart = true;
    bool keepStep = false;
    int32_t timeoutMs = 1000; // 0 or less: no time-out
    int64_t startTime = 0;
    Clock clock = &SeqTask::steadyNowNs;

private:
    std::function<void()> m_step;
    std::function<bool()> m_check;
    std::function<void()> m_callback; // only on time-out
};

using SeqTaskPtr = std::shared_ptr<SeqTask>;
