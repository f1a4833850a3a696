#pragma once

#include <QObject>

class QTimer;

// Supervision of one state of a protocol state machine: a repeating time-out that counts its
// expiries; up to the limit each emits sigStateTimeOut, the next one stops the timer and emits
// sigStateTimeOutReachMax. GUI thread only.
class FsmState : public QObject
{
    Q_OBJECT

public:
    explicit FsmState(int timeoutMs = 3000, int timeoutLimit = 5, QObject *parent = nullptr);

    void enterState(int state);
    void stop();
    // The owner clears the count after stop.
    void clearTimeoutCount() { m_timeoutCount = 0; }

    int state() const { return m_state; }
    int timeoutCount() const { return m_timeoutCount; }
    bool isActive() const;

signals:
    void sigStateTimeOut(int state);
    void sigStateTimeOutReachMax(int state);

private:
    void onExpired();

    int m_state = 0;
    int m_timeoutMs;
    int m_timeoutLimit;
    int m_timeoutCount = 0;
    QTimer *m_timer = nullptr; // child, created on first use
};
