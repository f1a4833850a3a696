/*
 * Moves between closed, connecting and open on the hand's link signal and a single-shot timer.
 * openStarted() begins the wait and a link that comes up ends it; the time-out, a lost link and
 * the user's close all go through close(). The first finger report of an opening becomes the
 * page's rows, and m_rowsKnown then blocks later reports until the next open or close.
 */
#include "HandPageState.h"

#include "HandFingerSlots.h"
#include "RobotHandOper.h"

#include <algorithm>

#include <QTimer>

HandPageState::HandPageState(QObject *parent)
    : QObject(parent)
    , m_connectWait(new QTimer(this))
{
    m_connectWait->setSingleShot(true);
    connect(m_connectWait, &QTimer::timeout, this, [this] {
        if (!m_connecting)
            return;
        // Closed first, so a slot of sigNoAnswer() finds the state already settled.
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
    if (m_hand) {
        connect(m_hand, &RobotHandOper::sigConnectStateChg, this, &HandPageState::onLinkState);
        connect(m_hand, &RobotHandOper::sigHandFingerPos, this, &HandPageState::onFingerPos);
    }
    emit handChanged();
}

void HandPageState::setConnectTimeoutMs(int ms)
{
    if (ms == m_connectTimeoutMs)
        return;
    // A wait already running keeps its length; the new value counts from the next openStarted().
    m_connectTimeoutMs = ms;
    emit connectTimeoutMsChanged();
}

void HandPageState::openStarted()
{
    setRowsKnown(false);
    setState(false, true);
    // A call during a wait starts the full time again.
    m_connectWait->start(m_connectTimeoutMs);
}

void HandPageState::closeHand()
{
    close();
}

void HandPageState::onLinkState(int, bool up)
{
    // A link that is down while connecting is ignored, as the timer decides that case; a repeated
    // "up" on an open hand changes nothing.
    if (up && m_connecting) {
        m_connectWait->stop();
        setState(true, false);
    } else if (!up && m_open) {
        close();
        emit sigLinkLost();
    }
}

void HandPageState::onFingerPos(int thumb1, int thumb2, int foreFinger, int middleFinger, int ringFinger,
                                int littleFinger)
{
    // A report can arrive before the link signal, so connecting is enough to accept it.
    if (m_rowsKnown || !(m_open || m_connecting))
        return;
    // The report gives slot 6 first (thumb1), then slot 5 and down to slot 1; the hand takes 0..90.
    std::array<int, 6> bySlot = {littleFinger, ringFinger, middleFinger, foreFinger, thumb2, thumb1};
    // Values out of range are pulled to the nearest limit: -5 becomes 0 and 120 becomes 90.
    for (int &v : bySlot)
        v = std::clamp(v, 0, 90);
    QVariantList rows;
    for (const int v : handslots::rowsFromSlots(bySlot))
        rows << v;
    setRowsKnown(true);
    emit sigFingerRows(rows);
}

void HandPageState::setRowsKnown(bool known)
{
    if (known == m_rowsKnown)
        return;
    m_rowsKnown = known;
    emit stateChanged();
}

void HandPageState::close()
{
    m_connectWait->stop();
    setRowsKnown(false);
    // Slots run while handOpen() still has its old value, so the page can stop sending before the
    // state changes.
    emit sigClosing();
    // The flags fall before the hand is told to close, so a link-down signal caused by that call
    // finds m_open false and is not reported as a lost link.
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
