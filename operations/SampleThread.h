#pragma once

#include "SampleRecorder.h"

#include <QThread>
#include <condition_variable>
#include <functional>
#include <mutex>

// The thread of a SampleRecorder: the recorder is made, used and destroyed on it. `setUp` runs
// there first, with the recorder, to connect its signals. Others reach the recorder only
// through call(), which runs a function on the thread and waits for it (the recorder never waits
// for the caller's thread, so the wait cannot deadlock).
class SampleThread : public QThread
{
    Q_OBJECT
public:
    SampleThread(SampleRecorder::Timing timing, std::shared_ptr<std::atomic<bool>> requestPending,
                 std::function<void(SampleRecorder &)> setUp, QObject *parent = nullptr);
    ~SampleThread() override;

    // Starts the thread once and waits until its recorder is there.
    void ensureRunning();
    // Runs `work` with the recorder on the recorder's thread and waits for it; nothing when the
    // thread does not run.
    void call(const std::function<void(SampleRecorder &)> &work);

protected:
    void run() override;

private:
    SampleRecorder::Timing m_timing;
    std::shared_ptr<std::atomic<bool>> m_requestPending;
    std::function<void(SampleRecorder &)> m_setUp;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    SampleRecorder *m_recorder = nullptr; // on the thread's stack while run() runs
};
