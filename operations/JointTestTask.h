#pragma once

#include "JointTestPara.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <mutex>

class JointTestTimer;

// Drives one joint with a generated set-point signal: a ramp, random values, a sine about an
// offset, or a sine with a filtered velocity feed-forward. Each value goes out through
// sigValueUpdated(mode, value, value1); the owner turns it into a run-mode command.
// GUI thread only; ticks arrive queued from the shared JointTestTimer.
class JointTestTask : public QObject
{
    Q_OBJECT
public:
    static constexpr int ModePosition = 1502;
    static constexpr int ModePositionFeedforward = 1513;
    static constexpr int TaskFeedforwardPos = 1103;
    static constexpr int TaskFeedforwardPosOut = 1104;

    // timer: the clock to register with; nullptr uses JointTestTimer::instance() at first start.
    explicit JointTestTask(JointTestTimer *timer = nullptr, QObject *parent = nullptr);
    ~JointTestTask() override;

    void start(const JointTestPara &para);
    void stop();
    bool isRunning() const { return m_running.load(); }
    bool isFinished(int current, qint64 elapsed) const;

    double filteredVelocity() const { return m_filteredVelocity; }

public slots:
    void onTestTimerTimeout(int ctrlId);

signals:
    void sigValueUpdated(int mode, int value, int value1);
    // The form without value1; no run of this task emits it.
    void sigValueUpdated(int mode, int value);
    void sigTaskFinished();

private:
    void registerWithTimer(int interval);
    void stopLocked();
    JointTestTimer *timer();

    std::mutex m_lock; // guards start and stop
    std::atomic<bool> m_running{false};
    quint64 m_run = 0; // counts starts, so a tick can tell whether its run is still the current one
    JointTestPara m_para;
    int m_currentValue = 0;
    qint64 m_elapsedMs = 0;
    double m_amplitude = 0.0;
    double m_period = 0.0;
    int m_offset = 0;
    double m_filteredVelocity = 0.0;
    const double m_filterCutoff = 100.0; // Hz
    const double m_filterDt = 0.005;     // s

    // Not owned: the process-wide timer or one given by the owner. Guarded, because a task that
    // outlives the application object must not reach the timer torn down with it.
    QPointer<JointTestTimer> m_timer;
    QMetaObject::Connection m_tickConnection;
};
