#pragma once

#include <QObject>

class QTimer;

// A timer object each joint operation object owns and stops; nothing starts its timer.
class CmdSequence : public QObject
{
    Q_OBJECT
public:
    explicit CmdSequence(QObject *parent = nullptr);
    void stop();

signals:
    void sigSeqExecTimeOut();

private:
    QTimer *timer = nullptr; // child when created
};
