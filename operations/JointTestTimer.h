#pragma once

#include <QMap>
#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>

class QTimer;

// One base tick for every joint test task: ticks at the greatest common divisor of the
// registered periods and tells each controller id when its own period has elapsed.
//
// The object lives in a worker thread of its own. addTimer/removeTimer/restartTimer may be
// called from any thread: they change the period table under its lock and post the restart to
// the worker, which alone touches the tick timer, so the timer is never started or stopped from
// a foreign thread and a tick never walks a table that is being changed. sigTestTimerTimeout is
// emitted on the worker thread; receivers on the GUI thread get it queued.
class JointTestTimer : public QObject
{
    Q_OBJECT
public:
    // The process-wide timer, made on first use. Call it after the application object exists;
    // it is destroyed with the application object.
    static JointTestTimer *instance();

    // Starts the worker thread with the priority of the calling thread. Delete the object from
    // the thread that created it.
    JointTestTimer();
    ~JointTestTimer() override;

    void addTimer(int ctrlId, int periodMs);
    void removeTimer(int ctrlId);
    void restartTimer();

    // Greatest common divisor of the absolute values; 0 for none, the value itself for one.
    static int baseInterval(const QList<int> &periods);

    // Snapshots for callers on other threads.
    QMap<int, int> periods() const;
    int tickInterval() const;
    bool isTicking() const;

signals:
    void sigTestTimerTimeout(int ctrlId);

private:
    // Worker thread only.
    void onTimeout();
    void applyRestart();
    void stopTick();
    void scheduleRestart(); // any thread

    QThread m_thread; // not a child: it stays with the creating thread, which joins it
    std::unique_ptr<QTimer> m_tick; // made, used and deleted on the worker thread
    std::atomic<bool> m_restartPending{false};

    mutable std::mutex m_lock; // guards the fields below against the snapshot readers
    QMap<int, int> m_periods; // ctrlId -> period ms, ascending ctrlId
    int m_tickInterval = 0;
    qint64 m_tickCount = 0;
    bool m_ticking = false;
};
