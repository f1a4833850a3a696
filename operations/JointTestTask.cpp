/*
 * Turns timer ticks into set-points. start() copies the parameters, resets the signal state and
 * registers the controller id with the timer; each tick for that id first asks isFinished(), then
 * either ends the run or emits one value. Time is counted in nominal intervals, not measured, so a
 * late tick delays a sine instead of making it jump. Values are emitted without m_lock held, which
 * lets a receiver call start() or stop().
 */
#include "JointTestTask.h"

#include "JointTestTimer.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

int roundToInt(double v)
{
    const double r = std::round(v); // halves away from zero
    // The negated test also catches NaN, which fails every comparison and would make the cast
    // undefined; it becomes the smallest int.
    if (!(r >= std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

int saturatingAdd(int a, int b)
{
    // Summed in 64 bits, so a ramp near the int limit stays there and meets its end test instead
    // of wrapping to the other sign.
    const qint64 s = qint64(a) + b;
    return static_cast<int>(std::clamp<qint64>(s, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

} // namespace

JointTestTask::JointTestTask(JointTestTimer *timer, QObject *parent)
    : QObject(parent), m_timer(timer)
{
}

JointTestTask::~JointTestTask()
{
    if (m_running.load())
        stop();
}

JointTestTimer *JointTestTask::timer()
{
    if (!m_timer)
        m_timer = JointTestTimer::instance();
    return m_timer;
}

void JointTestTask::start(const JointTestPara &para)
{
    const std::lock_guard locker(m_lock);
    // Must come before m_para is overwritten, because stopLocked() unregisters the controller id
    // of the old run.
    if (m_running.load())
        stopLocked();
    m_para = para;
    ++m_run;
    m_running = true;
    m_currentValue = para.startVal;
    m_elapsedMs = 0;
    m_amplitude = para.step;
    m_period = para.period;
    m_offset = para.startVal;
    // Each run filters its own signal; a value left by the previous run would kick the first
    // feed-forward of the next one.
    m_filteredVelocity = 0.0;
    if (para.interval > 0)
        registerWithTimer(para.interval);
}

void JointTestTask::stop()
{
    const std::lock_guard locker(m_lock);
    stopLocked();
}

void JointTestTask::stopLocked()
{
    m_running = false;
    if (m_tickConnection) {
        disconnect(m_tickConnection);
        m_tickConnection = {};
        if (m_timer)
            m_timer->removeTimer(m_para.ctrlId);
    }
}

void JointTestTask::registerWithTimer(int interval)
{
    JointTestTimer *t = timer();
    if (m_tickConnection)
        disconnect(m_tickConnection);
    t->addTimer(m_para.ctrlId, interval);
    m_tickConnection = connect(t, &JointTestTimer::sigTestTimerTimeout, this,
                               &JointTestTask::onTestTimerTimeout, Qt::QueuedConnection);
}

// A ramp finishes before its end value goes out: 0 to 10 by 5 emits 0 and 5, and the third tick
// ends it. A step pointing away from the end value finishes at once, as does a zero step in every
// mode.
bool JointTestTask::isFinished(int current, qint64 elapsed) const
{
    const JointTestPara &p = m_para;
    if (elapsed >= p.stayTime || p.step == 0)
        return true;
    if (p.mode == TaskFeedforwardPos || p.mode == TaskFeedforwardPosOut)
        return false;
    if (p.step > 0 && (p.startVal > p.endVal || current >= p.endVal))
        return true;
    if (p.step < 0 && (p.startVal < p.endVal || current <= p.endVal))
        return true;
    return false;
}

void JointTestTask::onTestTimerTimeout(int ctrlId)
{
    // A tick queued before stop() can still be delivered after the disconnect, so the running flag
    // is tested here too.
    if (!m_running.load() || ctrlId != m_para.ctrlId)
        return;
    if (isFinished(m_currentValue, m_elapsedMs)) {
        // Stopped before the signal so that a receiver may start the next run from it.
        stop();
        emit sigTaskFinished();
        return;
    }
    const quint64 run = m_run;

    constexpr double twoPi = 2.0 * std::numbers::pi;
    const double t = double(m_elapsedMs) / 1000.0;
    switch (m_para.mode) {
    case TaskFeedforwardPos: {
        const double f = m_period > 0 ? 1.0 / m_period : 0.1;
        const double value = m_amplitude * std::sin(twoPi * f * t) + m_offset;
        emit sigValueUpdated(ModePosition, roundToInt(value), 0);
        break;
    }
    case TaskFeedforwardPosOut: {
        const double omega = m_period > 0 ? twoPi / m_period : twoPi * 0.1;
        const double position = m_offset + m_amplitude * std::sin(omega * t);
        const double v = m_amplitude * omega * std::cos(omega * t);
        if (m_filterCutoff > 0) {
            // With 100 Hz and 0.005 s, k is about 3.14 and alpha about 0.76, so the first output
            // is about 76 % of v.
            const double k = twoPi * m_filterCutoff * m_filterDt;
            const double alpha = k / (k + 1.0);
            m_filteredVelocity = (1.0 - alpha) * m_filteredVelocity + alpha * v;
        } else {
            m_filteredVelocity = v;
        }
        emit sigValueUpdated(ModePositionFeedforward, roundToInt(position),
                             roundToInt(m_filteredVelocity));
        break;
    }
    default:
        if (m_para.random) {
            const qint64 low = std::min(m_para.startVal, m_para.endVal);
            const qint64 high = std::max(m_para.startVal, m_para.endVal);
            const quint64 r = QRandomGenerator::global()->generate();
            // Scales 32 random bits to the inclusive range: bounds -10 and 10 give a span of 21,
            // and r = 2^31 gives 10, hence the value 0. The largest span, 2^32, still fits the
            // unsigned product.
            const quint64 span = quint64(high - low + 1);
            const int value = static_cast<int>(low + qint64((span * r) >> 32));
            emit sigValueUpdated(m_para.mode, value, 0);
        } else {
            emit sigValueUpdated(m_para.mode, m_currentValue, 0);
            m_currentValue = saturatingAdd(m_currentValue, m_para.step);
        }
        break;
    }
    // A receiver may have stopped or restarted the task from inside the signal.
    if (m_running.load() && run == m_run)
        m_elapsedMs += m_para.interval;
}
