#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Link supervision: a tick every period counts a miss; the owner resets the count on every
// answer. Reaching the miss limit while linked drops the link. GUI thread only.
class CtrlKeepAlive : public QObject
{
    Q_OBJECT

public:
    explicit CtrlKeepAlive(QObject *parent = nullptr);

    void start(int linkedPeriodMs, int unlinkedPeriodMs, int missLimit);
    void stop();
    void setLinkState(bool linked);
    void resetMissCount() { m_missCount = -1; }
    bool isLinked() const { return m_linked; }
    int missCount() const { return m_missCount; }
    bool isRunning() const { return m_timer.isActive(); }
    // The heartbeat of the last tick is still unanswered `replyWindowMs` after it, or an earlier
    // one went unanswered: the peer is silent now, before the miss limit drops the link.
    bool hasMissed(int replyWindowMs) const;

signals:
    void sigLinkLost();
    void sigStateChg(bool linked);
    void sigPeriodTimeOut();

private:
    void onTick();

    QTimer m_timer; // child of this object
    int m_linkedPeriod = 2000;
    int m_unlinkedPeriod = 500;
    int m_missLimit = 3;
    int m_missCount = 0;
    bool m_linked = false;
    QElapsedTimer m_sinceTick; // since the last tick (the last heartbeat)
};
