/*
 * Feeds queued lines one by one to compositeSys, pausing after a line that carries a positive
 * StayTime. addCmd() fills the queue, execNextCmd() drains it up to the next wait, and the timer's
 * timeout resumes it. sigCmdFinshed is emitted once the queue is empty and no wait is running.
 */
#include "ObjCmdRunner.h"

#include "ICommandExecutor.h"
#include "MmlCmdParser.h"
#include "NotRunLines.h"

#include <QJsonObject>
#include <QTimer>

ObjCmdRunner::ObjCmdRunner(QObject *parent)
    : QObject(parent)
{
}

void ObjCmdRunner::addCmd(const QString &line)
{
    cmdQueue.append(line);
}

bool ObjCmdRunner::getStayTime(const QString &line, QString &objName, int &stayTime)
{
    QJsonObject parsed;
    if (MmlCmdParser::parseLine(line, parsed) != 0)
        return false;
    if (!parsed.contains(QStringLiteral("OBJECT")) || !parsed.contains(QStringLiteral("StayTime")))
        return false;
    objName = parsed.value(QStringLiteral("OBJECT")).toString();
    bool ok = false;
    const int value = parsed.value(QStringLiteral("StayTime")).toString().toInt(&ok);
    stayTime = ok ? value : 0;
    return true;
}

bool ObjCmdRunner::isFinished() const
{
    return cmdQueue.isEmpty() && !(stayTimer && stayTimer->isActive());
}

void ObjCmdRunner::execNextCmd()
{
    while (!cmdQueue.isEmpty()) {
        // A call during a wait leaves the queue alone, so it cannot shorten the wait; the timeout
        // carries on.
        if (stayTimer && stayTimer->isActive())
            return;
        const QString line = cmdQueue.takeFirst();
        if (!compositeSys)
            continue; // nobody to run it
        // A line that cannot run is noted for the user and still keeps its wait, so the other
        // objects' lines stay in time.
        QString refusal;
        if (compositeSys->executeCommand(line, refusal) != 0 && notRunLines)
            notRunLines->add(line, refusal);
        QString objName;
        int stayTime = 0;
        if (getStayTime(line, objName, stayTime) && stayTime > 0) {
            waitCmd = line;
            if (!stayTimer) {
                stayTimer = new QTimer(this);
                connect(stayTimer, &QTimer::timeout, this, &ObjCmdRunner::onStayTimeout);
            }
            stayTimer->stop();
            stayTimer->start(stayTime);
            // Also taken after the last line, so its wait delays the finish signal.
            return;
        }
    }
    if (!(stayTimer && stayTimer->isActive()))
        emit sigCmdFinshed();
}

void ObjCmdRunner::onStayTimeout()
{
    // The timer repeats by default; still active, it would make execNextCmd() return at once.
    stayTimer->stop();
    execNextCmd();
}

// Drops the remaining lines without emitting sigCmdFinshed.
void ObjCmdRunner::stop()
{
    if (waitCmd.contains(QStringLiteral("STR RUNMODETASK")) && compositeSys)
        compositeSys->stopTestTask(waitCmd);
    if (stayTimer)
        stayTimer->stop();
    cmdQueue.clear();
}
