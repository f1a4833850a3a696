#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Holder of one worker thread with a bounded stop: the EtherCAT devices run their exchange and
// watchdog loops on it, the slave-count queries their time-limited vendor calls.
//
// A thread is never killed. When it does not end within the time-out, the time-out handler runs
// and the thread is detached; everything it uses of this holder lives in a shared block that the
// thread keeps alive until it returns. Start and stop from one thread (the owner's).
class TimerThread
{
public:
    explicit TimerThread(unsigned timeoutMs);
    ~TimerThread(); // stops (bounded wait) so that no thread outlives its holder unnoticed

    TimerThread(const TimerThread &) = delete;
    TimerThread &operator=(const TimerThread &) = delete;

    std::function<void()> task;          // run by the thread
    std::function<void()> preWaitHook;   // run just before waiting for the end
    std::function<void()> timeoutHandler; // run when the wait runs out

    // Starts the thread with the current task; false when one is running or it cannot start.
    bool start();
    // Waits at most the time-out (at least 1000 ms when a pre-wait hook is set) for the thread's
    // end; on time-out runs the handler and detaches the thread. Returns true when it ended in time.
    bool stop();

    bool isStarted() const { return m_thread.joinable(); }
    long long threadId() const { return m_threadId; } // -1 until a thread was created
    unsigned timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(unsigned ms) { m_timeoutMs = ms; }
    // True once the task of the last started thread has returned.
    bool finished() const;

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::function<void()> task;
    };

    unsigned m_timeoutMs;
    long long m_threadId = -1;
    std::thread m_thread;
    std::shared_ptr<Shared> m_shared;
};
