#pragma once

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
};
