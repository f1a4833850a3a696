#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

// One multi-parameter read: the request types awaited and the values that arrived. It finishes
// when every type has answered or timed out, or when its safety timer runs out. GUI thread only.
class MotorGetParaMng : public QObject
{
    Q_OBJECT
public:
    enum Kind { Plain, Tree, Piecewise };

    MotorGetParaMng(const QList<uint16_t> &types, Kind kind, int canType, int timeoutMs, QObject *parent = nullptr);
    ~MotorGetParaMng() override;

    Kind kind() const { return m_kind; }
    int canType() const { return m_canType; }
    const QList<uint16_t> &types() const { return m_types; }
    // Value per answered type.
    const QMap<uint16_t, int> &values() const { return m_values; }
    bool isAwaiting(uint16_t type) const { return m_awaited.contains(type); }
    // Nothing answered or timed out yet.
    bool isAwaitingAll() const { return m_awaited.size() == m_types.size(); }
    bool isDone() const { return m_done; }
    // The window the reply goes to; empty: every window of the joint hears it.
    const QString &requester() const { return m_requester; }
    void setRequester(const QString &requester) { m_requester = requester; }

    void onValue(uint16_t type, int value);
    void onTimeout(uint16_t type);
    // Finishes at once when nothing is awaited (every type was refused at send).
    void checkDone();

signals:
    void sigFinished(MotorGetParaMng *request);

private:
    void finish();

    QList<uint16_t> m_types;
    QList<uint16_t> m_awaited;
    QMap<uint16_t, int> m_values;
    QString m_requester;
    Kind m_kind;
    int m_canType;
    QTimer *m_timer; // child
    bool m_done = false;
};
