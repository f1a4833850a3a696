/*
 * Splits a text into lines and feeds them to the batch runner once per repetition, counting the
 * remaining rounds down. The runner's end signal can arrive inside the start or much later; both
 * set the same flag, which runEnds() consumes in a loop. When startRound() finds no round left,
 * the finish signal goes out.
 */
#include "RepeatBatchCmd.h"

RepeatBatchCmd::RepeatBatchCmd(QObject *parent)
    : QObject(parent)
{
    connect(&batchRunner, &BatchCmdRunner::sigBatchFinished, this, &RepeatBatchCmd::onBatchFinished,
            Qt::DirectConnection);
}

RepeatBatchCmd::~RepeatBatchCmd()
{
    stopCommandList();
}

int RepeatBatchCmd::executeCommandList(QString list, uint repeatCount)
{
    totalCount = remainCount = repeatCount == 0 ? 1 : repeatCount;
    userCmdList = list;
    emit sigBatchProgress(actionName, 1, totalCount);
    const int result = startRound(userCmdList);
    runEnds();
    return result;
}

void RepeatBatchCmd::stopCommandList()
{
    batchRunner.stop();
    userCmdList.clear();
    remainCount = 0;
}

int RepeatBatchCmd::startRound(const QString &list)
{
    if (remainCount == 0)
        return 1;
    --remainCount;
    // Only the outermost start clears the flag, so a start nested in another leaves it set.
    const bool outer = !m_starting;
    m_starting = true;
    const int dealt = batchRunner.setCmdList(list.split(QLatin1Char('\n')));
    batchRunner.start();
    // A repetition that starts nothing is over at once; without this a list of no valid line
    // would never report its end.
    if (dealt == 0 && batchRunner.isFinished())
        m_endedWhileStarting = true;
    if (outer)
        m_starting = false;
    return 0;
}

void RepeatBatchCmd::onBatchFinished()
{
    if (m_starting) {
        m_endedWhileStarting = true; // handled by runEnds() once the start returns
        return;
    }
    m_endedWhileStarting = true;
    runEnds();
}

void RepeatBatchCmd::runEnds()
{
    while (m_endedWhileStarting) {
        m_endedWhileStarting = false;
        // With 3 rounds, 2 remain after the first, so this reports 3 - 2 + 1 = 2.
        if (remainCount > 0)
            emit sigBatchProgress(actionName, totalCount - remainCount + 1, totalCount);
        if (startRound(userCmdList) == 1) {
            emit sigBatchCmdRunFinshed(actionName);
            return;
        }
    }
}
