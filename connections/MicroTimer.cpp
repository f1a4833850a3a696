#include "MicroTimer.h"
#include "ConnectionsLog.h"

#include <QDebug>
#include <QThread>

using namespace std::chrono;

int64_t currentTimeUs()
{
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
// Spinning without giving the core away: a yield under load can cost milliseconds.
inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#else
    std::this_thread::yield();
#endif
}

int64_t steadyNowNs()
{
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

MicroTimer::MicroTimer(microseconds interval, QObject *parent, microseconds spinWindow)
    : QObject(parent), m_interval(interval), m_spinWindow(spinWindow)
{
}

MicroTimer::~MicroTimer()
{
    halt();
}

microseconds MicroTimer::remainingTime() const
{
    if (!m_running.load())
        return microseconds(0);
    const int64_t elapsedUs = (steadyNowNs() - m_startTimeNs.load()) / 1000;
    const int64_t left = m_interval.load().count() - elapsedUs;
    return microseconds(left > 0 ? left : 0);
}

void MicroTimer::setTimerType(Qt::TimerType type)
{
    m_timerType = type;
    restartIfRunning();
}

void MicroTimer::setSingleShot(bool singleShot)
{
    m_singleShot = singleShot;
    restartIfRunning();
}

void MicroTimer::setInterval(microseconds usec)
{
    qCDebug(lcConnectionsTrace) << "setInterval";
    m_interval.store(usec);
    restartIfRunning();
}

void MicroTimer::start(microseconds usec)
{
    {
        std::lock_guard lock(m_wakeMutex);
        m_interval.store(usec);
    }
    m_wake.notify_all(); // a running worker measures the new interval from its current start
    start();
}

void MicroTimer::start()
{
    qCDebug(lcConnectionsTrace) << "MicroTimer 线程ID: " << QThread::currentThreadId();
    if (m_running.load())
        return;
    launch();
}

void MicroTimer::stop()
{
    halt();
}

void MicroTimer::restartIfRunning()
{
    if (!m_running.load())
        return;
    halt();
    launch();
}

void MicroTimer::launch()
{
    if (m_worker.joinable())
        m_worker.join(); // a single-shot worker that ended on its own
    // Without a pause the worker would emit on every pass and bury its receivers in events.
    if (m_interval.load().count() <= 0) {
        qCWarning(lcConnections) << "MicroTimer: interval must be above 0 us, timer not started";
        return;
    }
    m_running.store(true);
    m_startTimeNs.store(steadyNowNs());
    m_worker = std::thread([this] { run(); });
}

void MicroTimer::halt()
{
    {
        std::lock_guard lock(m_wakeMutex);
        m_running.store(false);
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void MicroTimer::run()
{
    const int64_t spinUs = m_spinWindow.count();
    while (m_running.load(std::memory_order_relaxed)) {
        const int64_t nowNs = steadyNowNs();
        const int64_t elapsedUs = (nowNs - m_startTimeNs.load(std::memory_order_relaxed)) / 1000;
        const int64_t intervalUs = m_interval.load(std::memory_order_relaxed).count();
        if (elapsedUs >= intervalUs) {
            emit timeout(microseconds(currentTimeUs()));
            if (m_singleShot) {
                m_running.store(false);
                return;
            }
            m_startTimeNs.store(nowNs, std::memory_order_relaxed);
            continue;
        }
        const int64_t remainingUs = intervalUs - elapsedUs;
        if (remainingUs > spinUs) {
            // Sleep until the spin window; stop() wakes us at once.
            const auto wakeAt = steady_clock::time_point(nanoseconds(nowNs))
                + microseconds(remainingUs - spinUs);
            // Woken early by stop() or by a new interval; the loop re-evaluates either way.
            std::unique_lock lock(m_wakeMutex);
            if (!m_running.load())
                break;
            m_wake.wait_until(lock, wakeAt);
        } else {
            cpuRelax();
        }
    }
}
