#pragma once

#include "BatchCmdRunner.h"

#include <QObject>
#include <QString>

// Runs one MML list a number of times, one repetition after another, and reports progress per
// repetition and the end of the last. GUI thread only.
class RepeatBatchCmd : public QObject
{
    Q_OBJECT
public:
    explicit RepeatBatchCmd(QObject *parent = nullptr);
    ~RepeatBatchCmd() override;

    BatchCmdRunner &runner() { return batchRunner; }

    Q_INVOKABLE int executeCommandList(QString userCmdList, uint repeatCount = 0);
    Q_INVOKABLE void stopCommandList();

    int startRound(const QString &list);
    // No repetition left and no line queued or waiting.
    bool isIdle() const { return remainCount == 0 && batchRunner.isFinished(); }

signals:
    void sigBatchCmdRunFinshed(QString actionName);
    void sigBatchProgress(QString actionName, uint currentCount, uint totalCount);

private:
    void onBatchFinished();
    void runEnds();

    BatchCmdRunner batchRunner;
    QString userCmdList;
    uint remainCount = 0;
    uint totalCount = 0;
    QString actionName;

    // A repetition whose lines do not wait ends inside the call that started it. Such ends are
    // handled by a loop around the start instead of by recursion, so that 100000 repetitions
    // do not nest 100000 calls deep.
    bool m_starting = false;
    bool m_endedWhileStarting = false;
};
