#include "JointTestTimer.h"
#include "ThreadHandover.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>

namespace {

JointTestTimer *g_instance = nullptr;

void destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

} // namespace

JointTestTimer *JointTestTimer::instance()
{
    // Made lazily so that it never exists before the application object, and torn down while
    // the application object is going away (post routines run in its destructor).
    if (!g_instance) {
        Q_ASSERT(QCoreApplication::instance());
        g_instance = new JointTestTimer; // deleted by destroyInstance
        qAddPostRoutine(destroyInstance);
    }
    return g_instance;
}

JointTestTimer::JointTestTimer()
{
    m_thread.setObjectName(QStringLiteral("JointTestTimer"));
    moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
}

JointTestTimer::~JointTestTimer()
{
    if (m_thread.isRunning()) {
        // Named hand-over: the owner frees what the timer thread wrote last only after this call.
        zem::postHandedOver(this, [this] { stopTick(); m_tick.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
}

void JointTestTimer::addTimer(int ctrlId, int periodMs)
{
    if (periodMs <= 0)
        return; // a zero period would never divide the base time; such tasks do not tick
    {
        const std::lock_guard locker(m_lock);
        m_periods.insert(ctrlId, periodMs);
    }
    scheduleRestart();
}

void JointTestTimer::removeTimer(int ctrlId)
{
    {
        const std::lock_guard locker(m_lock);
        m_periods.remove(ctrlId);
    }
    scheduleRestart();
}

void JointTestTimer::restartTimer()
{
    scheduleRestart();
}

void JointTestTimer::scheduleRestart()
{
    // Changes that come in a burst cost one restart on the worker.
    if (!m_restartPending.exchange(true))
        QMetaObject::invokeMethod(this, &JointTestTimer::applyRestart, Qt::QueuedConnection);
}

int JointTestTimer::baseInterval(const QList<int> &periods)
{
    if (periods.isEmpty())
        return 0;
    if (periods.size() == 1)
        return periods.first();
    int g = std::abs(periods.first());
    for (qsizetype i = 1; i < periods.size() && g != 1; ++i) {
        int b = std::abs(periods.at(i));
        while (b != 0) {
            const int r = g % b;
            g = b;
            b = r;
        }
    }
    return g;
}

QMap<int, int> JointTestTimer::periods() const
{
    const std::lock_guard locker(m_lock);
    return m_periods;
}

int JointTestTimer::tickInterval() const
{
    const std::lock_guard locker(m_lock);
    return m_tickInterval;
}

bool JointTestTimer::isTicking() const
{
    const std::lock_guard locker(m_lock);
    return m_ticking;
}

void JointTestTimer::applyRestart()
{
    m_restartPending = false;
    if (!m_tick) {
        m_tick = std::make_unique<QTimer>();
        m_tick->setTimerType(Qt::PreciseTimer);
        connect(m_tick.get(), &QTimer::timeout, this, &JointTestTimer::onTimeout);
    }
    int base;
    {
        const std::lock_guard locker(m_lock);
        base = baseInterval(m_periods.values());
        m_tickInterval = base;
        m_tickCount = 0;
        m_ticking = base > 0;
    }
    if (base > 0)
        m_tick->start(base);
    else
        m_tick->stop(); // none left
}

void JointTestTimer::stopTick()
{
    if (m_tick)
        m_tick->stop();
    const std::lock_guard locker(m_lock);
    m_ticking = false;
}

void JointTestTimer::onTimeout()
{
    QVarLengthArray<int, 16> due;
    {
        const std::lock_guard locker(m_lock);
        ++m_tickCount;
        const qint64 now = m_tickCount * m_tickInterval;
        for (auto it = m_periods.cbegin(); it != m_periods.cend(); ++it) {
            if (now % it.value() == 0)
                due.append(it.key());
        }
    }
    for (int ctrlId : due)
        emit sigTestTimerTimeout(ctrlId);
}
