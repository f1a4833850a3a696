/*
 * Guards a state with a repeating timer that each enterState restarts. With 3000 ms and a limit of
 * 5, time-outs are signalled at 3 to 15 seconds and the final one at 18.
 */
#include "FsmState.h"

#include <QTimer>

FsmState::FsmState(int timeoutMs, int timeoutLimit, QObject *parent)
    : QObject(parent)
    , m_timeoutMs(timeoutMs)
    , m_timeoutLimit(timeoutLimit)
{
}

void FsmState::enterState(int state)
{
    m_state = state;
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &FsmState::onExpired);
    }
    m_timer->start(m_timeoutMs);
    m_timeoutCount = 0;
}

void FsmState::stop()
{
    if (m_timer && m_timer->isActive())
        m_timer->stop();
}

bool FsmState::isActive() const
{
    return m_timer && m_timer->isActive();
}

void FsmState::onExpired()
{
    ++m_timeoutCount;
    if (m_timeoutCount <= m_timeoutLimit) {
        emit sigStateTimeOut(m_state);
        return;
    }
    // Stopped before the signal, so a slot that calls enterState keeps its newly started timer.
    m_timer->stop();
    emit sigStateTimeOutReachMax(m_state);
}
