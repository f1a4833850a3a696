#pragma once

#include <QObject>

class QTimer;

// Sends one query and repeats it every `interval` ms until its owner deletes it (the reply came)
// or `maxCount` repeats are spent, then reports a time-out. maxCount 2 means three sends.
// GUI thread only.
class OperQueryObject : public QObject
{
    Q_OBJECT
public:
    OperQueryObject(int interval, int maxCount);
    explicit OperQueryObject(QObject *parent = nullptr);
    ~OperQueryObject() override;

    void start();
    void stopTimer();
    int sendCount() const { return count; }

protected:
    virtual void sendQuery() = 0;
    virtual void queryTimeout() = 0;

private slots:
    void onTimerTick();

private:
    QTimer *timer = nullptr; // child
    int interval = 0;
    int maxCount = 0;
    int count = 0;
};
