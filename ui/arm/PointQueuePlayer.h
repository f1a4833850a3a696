#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

class QThread;
class PointQueueComposer;
class RobotArmOper;

// Plays one of the point-queue dialog's queues on the arm: its rows as the queue's table model
// gives them (one map per row: id, j1..j6 or p1..p6, speed, delay, jaw). A play is checked whole before any of
// it leaves: every value of every row (six values, speed, delay), the count and the room left in
// the arm link's send buffer beside what is queued there already; a refused play sends nothing
// and says why in `refusal`. The commands of an accepted play are composed on a worker thread
// and handed to the link at once, so a play of tens of thousands of commands neither stalls the
// window nor loses its tail.
//
// The joint queue goes out `count` times over, the position queue once; every command carries
// the count as its loop number. GUI thread only, except the composing, which runs on the worker.
class PointQueuePlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *arm READ armObject WRITE setArmObject NOTIFY armChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)
    Q_PROPERTY(int countMax READ countMax CONSTANT)

public:
    // The loop count, the gripper state and the delay travel in one byte, the speed in 16 bits.
    static constexpr int kCountMax = 255;
    static constexpr int kDelayMax = 255;
    static constexpr int kSpeedMin = -32768;
    static constexpr int kSpeedMax = 32767;

    explicit PointQueuePlayer(QObject *parent = nullptr);
    ~PointQueuePlayer() override;

    RobotArmOper *arm() const;
    void setArm(RobotArmOper *arm);
    QObject *armObject() const;
    void setArmObject(QObject *arm);
    bool busy() const { return m_busy; }
    QString refusal() const { return m_refusal; }
    int countMax() const { return kCountMax; }

    // Why the queue cannot play as it stands, or "" (an empty queue or a count of 0 plays
    // nothing and is no refusal). gripperShown: the gripper states travel as 1 open, 2 closed;
    // otherwise as 0.
    Q_INVOKABLE QString check(const QVariantList &rows, bool joint, int count) const;
    // Starts a play: true when it was accepted (its commands reach the link once composed, and
    // `played` follows), false when it was refused (`refusal` says why) or had nothing to send.
    Q_INVOKABLE bool play(const QVariantList &rows, bool joint, int count, bool gripperShown);

    // A typed play count: {"count": what will play, "text": what the field shows}. A decimal
    // number is rounded and held to 0..kCountMax; an empty text, a sign or a point alone keeps
    // the count and the text (the user is still typing); anything else keeps the count and
    // shows it.
    Q_INVOKABLE static QVariantMap takeCount(const QString &text, int current);

signals:
    void armChanged();
    void busyChanged();
    void refusalChanged();
    void refused(const QString &text);
    void played(int commands);

private:
    friend class PointQueuePlayerTest;
    friend class PointQueueComposer;

    void setBusy(bool busy);
    void setRefusal(const QString &text);
    bool refuse(const QString &text);
    void takeComposed();
    void handOver(const QByteArray &frames, int commands);

    QPointer<RobotArmOper> m_arm;
    bool m_busy = false;
    QString m_refusal;
    std::unique_ptr<QThread> m_worker; // composes plays; started on the first play
    PointQueueComposer *m_composer = nullptr; // lives on m_worker, deleted when it finishes
};
