#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// Wall-clock time in microseconds since 1970-01-01 (system clock, truncated).
int64_t currentTimeUs();

// A timer with microsecond resolution that needs no event loop: each running timer owns one
// thread that watches the steady clock and emits timeout() when the interval has passed.
// Lateness is not carried over: each period starts when the previous expiry was detected, so
// the rate never exceeds one emission per interval and never bursts to catch up.
//
// The worker sleeps (interruptibly) until spinWindow before the deadline and only spins the
// last stretch, so a running timer does not keep a core busy.
//
// timeout() is emitted from the worker thread. stop(), setInterval(), setTimerType(),
// setSingleShot() and the destructor join the worker and must not be called from it.
class MicroTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::chrono::microseconds interval READ interval WRITE setInterval)
    Q_PROPERTY(Qt::TimerType timerType READ timerType WRITE setTimerType)
    Q_PROPERTY(bool singleShot READ isSingleShot WRITE setSingleShot)

public:
    static constexpr std::chrono::microseconds defaultSpinWindow{200};

    explicit MicroTimer(std::chrono::microseconds interval = std::chrono::microseconds(0),
                        QObject *parent = nullptr,
                        std::chrono::microseconds spinWindow = defaultSpinWindow);
    ~MicroTimer() override;

    std::chrono::microseconds interval() const { return m_interval.load(); }
    Qt::TimerType timerType() const { return m_timerType; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_running.load(); }
    std::chrono::microseconds remainingTime() const;

    void setTimerType(Qt::TimerType type);
    void setSingleShot(bool singleShot);

public slots:
    void setInterval(std::chrono::microseconds usec);
    void start(std::chrono::microseconds usec);
    void start();
    void stop();

signals:
    // Wall-clock microseconds since 1970 at the moment of emission.
    void timeout(std::chrono::microseconds wallClockUs);

private:
    void launch();
    void halt();
    void restartIfRunning();
    void run();

    std::atomic<std::chrono::microseconds> m_interval;
    Qt::TimerType m_timerType = Qt::PreciseTimer;
    bool m_singleShot = false;
    std::atomic<bool> m_running{false};
    std::thread m_worker;
    std::atomic<int64_t> m_startTimeNs{0}; // steady clock, read by remainingTime() from outside
    const std::chrono::microseconds m_spinWindow;

    // Only for waking a sleeping worker on stop.
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
};
