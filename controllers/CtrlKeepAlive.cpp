/*
 * Counts every timer tick as a miss and drops the link at the limit. An answer sets the count to
 * -1, so the next tick only brings it to 0: with a limit of 3, the link drops on the fourth tick
 * after the last answer.
 */
#include "CtrlKeepAlive.h"

CtrlKeepAlive::CtrlKeepAlive(QObject *parent)
    : QObject(parent)
    , m_timer(this)
{
    connect(&m_timer, &QTimer::timeout, this, &CtrlKeepAlive::onTick);
}

void CtrlKeepAlive::start(int linkedPeriodMs, int unlinkedPeriodMs, int missLimit)
{
    m_linkedPeriod = linkedPeriodMs;
    m_unlinkedPeriod = unlinkedPeriodMs;
    m_missLimit = missLimit;
    m_missCount = 0;
    m_sinceTick.invalidate();
    m_timer.start(m_unlinkedPeriod);
}

void CtrlKeepAlive::stop()
{
    m_timer.stop();
}

void CtrlKeepAlive::setLinkState(bool linked)
{
    if (linked == m_linked)
        return;
    m_linked = linked;
    emit sigStateChg(linked);
    m_timer.start(linked ? m_linkedPeriod : m_unlinkedPeriod);
}

bool CtrlKeepAlive::hasMissed(int replyWindowMs) const
{
    if (m_missCount >= 1)
        return true;
    // A count of 0 also occurs between start and the first tick; the invalidated timer keeps that
    // from counting as silence.
    return m_missCount == 0 && m_sinceTick.isValid() && m_sinceTick.elapsed() > replyWindowMs;
}

void CtrlKeepAlive::onTick()
{
    m_sinceTick.start();
    ++m_missCount;
    if (m_missCount >= m_missLimit && m_linked) {
        // Emitted before the flag changes, so directly connected slots still see isLinked() true.
        emit sigLinkLost();
        m_linked = false;
        emit sigStateChg(false);
        m_timer.start(m_unlinkedPeriod);
    }
    emit sigPeriodTimeOut();
}
