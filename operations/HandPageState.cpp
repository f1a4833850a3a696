/*
 * Tracks whether the page's hand is closed, connecting or open, and tells the page when that
 * changes. openStarted() begins a timed wait; a link-up signal ends it as open, while the time-out
 * closes the hand and reports no answer. A link that drops while open is closed and reported as
 * lost.
 */
#include "HandPageState.h"

#include "RobotHandOper.h"

#include <QTimer>

HandPageState::HandPageState(QObject *parent)
    : QObject(parent)
    , m_connectWait(new QTimer(this))
{
    m_connectWait->setSingleShot(true);
    connect(m_connectWait, &QTimer::timeout, this, [this] {
        if (!m_connecting)
            return;
        close();
        emit sigNoAnswer();
    });
}

QObject *HandPageState::hand() const { return m_hand; }

void HandPageState::setHand(QObject *hand)
{
    auto *oper = qobject_cast<RobotHandOper *>(hand);
    if (oper == m_hand)
        return;
    if (m_hand)
        disconnect(m_hand, nullptr, this, nullptr);
    m_hand = oper;
    if (m_hand)
        connect(m_hand, &RobotHandOper::sigConnectStateChg, this, &HandPageState::onLinkState);
    emit handChanged();
}

void HandPageState::setConnectTimeoutMs(int ms)
{
    if (ms == m_connectTimeoutMs)
        return;
    m_connectTimeoutMs = ms;
    emit connectTimeoutMsChanged();
}

void HandPageState::openStarted()
{
    setState(false, true);
    m_connectWait->start(m_connectTimeoutMs);
}

void HandPageState::closeHand()
{
    close();
}

void HandPageState::onLinkState(int, bool up)
{
    if (up && m_connecting) {
        m_connectWait->stop();
        setState(true, false);
    } else if (!up && m_open) {
        close();
        emit sigLinkLost();
    }
}

void HandPageState::close()
{
    // The flags are cleared before the hand is closed, so a link-down signal caused by closeHand()
    // finds m_open false and is not reported as a lost link.
    m_connectWait->stop();
    emit sigClosing();
    setState(false, false);
    if (m_hand)
        m_hand->closeHand();
}

void HandPageState::setState(bool open, bool connecting)
{
    if (open == m_open && connecting == m_connecting)
        return;
    m_open = open;
    m_connecting = connecting;
    emit stateChanged();
}
