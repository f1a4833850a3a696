#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>

class QTimer;
class RobotHandOper;

// Whether the hand page regards a hand as open, kept as its own state from the hand's link
// signal rather than read off a button (a button is hidden whenever the page is). An Open waits
// for the hand's first answer; a hand that never answers, or whose link is lost while open, is
// closed. GUI thread only.
class HandPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *hand READ hand WRITE setHand NOTIFY handChanged)
    Q_PROPERTY(bool handOpen READ handOpen NOTIFY stateChanged)
    Q_PROPERTY(bool connecting READ connecting NOTIFY stateChanged)
    // The finger rows hold this hand's values: false from an Open or a close until the hand's
    // first position report, so that no row of the hand before can be sent to this one.
    Q_PROPERTY(bool rowsKnown READ rowsKnown NOTIFY stateChanged)
    Q_PROPERTY(int connectTimeoutMs READ connectTimeoutMs WRITE setConnectTimeoutMs NOTIFY connectTimeoutMsChanged)
public:
    static constexpr int kConnectTimeoutMs = 3000;

    explicit HandPageState(QObject *parent = nullptr);

    QObject *hand() const;
    void setHand(QObject *hand);
    bool handOpen() const { return m_open; }
    bool connecting() const { return m_connecting; }
    bool rowsKnown() const { return m_rowsKnown; }
    int connectTimeoutMs() const { return m_connectTimeoutMs; }
    void setConnectTimeoutMs(int ms);

    // The search dialog has asked the hand to connect: wait for its first answer.
    Q_INVOKABLE void openStarted();
    // Close by the user: the page's send stops (sigClosing) before the hand is closed.
    Q_INVOKABLE void closeHand();

signals:
    void handChanged();
    void stateChanged();
    void connectTimeoutMsChanged();
    // Emitted before the hand is closed, whatever closes it.
    void sigClosing();
    // The open hand's link was lost; it has been closed.
    void sigLinkLost();
    // The hand did not answer within the wait after an Open; it has been closed.
    void sigNoAnswer();
    // The hand's first position report after an Open, in the page's row order (thumb up, thumb
    // down, index, middle, ring, little), 0..90: what the rows are to show.
    void sigFingerRows(QVariantList rows);

private:
    void onLinkState(int ctrlId, bool up);
    void onFingerPos(int thumb1, int thumb2, int foreFinger, int middleFinger, int ringFinger, int littleFinger);
    void setRowsKnown(bool known);
    void close();
    void setState(bool open, bool connecting);

    QPointer<RobotHandOper> m_hand;
    QTimer *m_connectWait; // child
    int m_connectTimeoutMs = kConnectTimeoutMs;
    bool m_open = false;
    bool m_connecting = false;
    bool m_rowsKnown = false;
};
