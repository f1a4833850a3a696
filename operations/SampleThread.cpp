/*
 * Runs a recorder's event loop on a time-critical thread and lends the recorder to other threads
 * through blocking calls. The shared pointer, guarded by the mutex, is published only after set-up
 * and withdrawn before the recorder dies, so ensureRunning() has to come before a call() that must
 * take effect.
 */
#include "SampleThread.h"

#include "ThreadHandover.h"

SampleThread::SampleThread(SampleRecorder::Timing timing, std::shared_ptr<std::atomic<bool>> requestPending,
                           std::function<void(SampleRecorder &)> setUp, QObject *parent)
    : QThread(parent)
    , m_timing(timing)
    , m_requestPending(std::move(requestPending))
    , m_setUp(std::move(setUp))
{
    setObjectName(QStringLiteral("zem-samples"));
}

SampleThread::~SampleThread()
{
    quit();
    wait();
}

void SampleThread::ensureRunning()
{
    if (!isRunning())
        start(QThread::TimeCriticalPriority);
    std::unique_lock lock(m_mutex);
    m_ready.wait(lock, [this] { return m_recorder != nullptr; });
}

void SampleThread::call(const std::function<void(SampleRecorder &)> &work)
{
    SampleRecorder *recorder = nullptr;
    {
        std::lock_guard lock(m_mutex);
        recorder = m_recorder;
    }
    if (!recorder)
        return;
    // Capturing `work` by reference relies on the blocking connection: the caller's function must
    // outlive its run.
    zem::postHandedOver(recorder, [recorder, &work] { work(*recorder); }, Qt::BlockingQueuedConnection);
}

void SampleThread::run()
{
    SampleRecorder recorder(m_timing, m_requestPending);
    if (m_setUp)
        m_setUp(recorder);
    {
        std::lock_guard lock(m_mutex);
        m_recorder = &recorder;
    }
    m_ready.notify_all();
    exec();
    std::lock_guard lock(m_mutex);
    m_recorder = nullptr;
}
