/*
 * Splits a command list by object name and gives each name its own runner, made on first use and
 * kept for later lists. setCmdList fills the runners, start() sets the unfinished ones going, and
 * each runner's finish signal leads to onRunnerFinished, which emits the batch end once no runner
 * has work left. All runners write the lines they could not run into the one notRunLines member.
 */
#include "BatchCmdRunner.h"

#include "MmlCmdParser.h"
#include "ObjCmdRunner.h"

#include <utility>

BatchCmdRunner::BatchCmdRunner(QObject *parent)
    : QObject(parent)
{
}

BatchCmdRunner::~BatchCmdRunner()
{
    qDeleteAll(objRunnerMap);
}

int BatchCmdRunner::setCmdList(const QStringList &lines)
{
    int dealt = 0;
    for (const QString &line : lines) {
        if (!line.contains(QLatin1Char(';')))
            continue;
        QString objName;
        int stayTime = 0;
        if (!ObjCmdRunner::getStayTime(line, objName, stayTime)) {
            QString cmd;
            if (MmlCmdParser::getCmdAndObject(line, cmd, objName) != 0)
                continue;
        }
        ObjCmdRunner *runner = objRunnerMap.value(objName);
        if (!runner) {
            runner = new ObjCmdRunner();
            // The executor is handed over only when a runner is made, so setCompositeSys() has to
            // come before the first setCmdList().
            runner->setCompositeSys(compositeSys);
            runner->setNotRunLines(&notRunLines);
            // A direct connection runs the slot inside the runner's own emit, so sigBatchFinished
            // can be out before start() returns.
            connect(runner, &ObjCmdRunner::sigCmdFinshed, this, &BatchCmdRunner::onRunnerFinished,
                    Qt::DirectConnection);
            objRunnerMap.insert(objName, runner);
        }
        runner->addCmd(line);
        ++dealt;
    }
    return dealt;
}

void BatchCmdRunner::start()
{
    // A runner may finish inside this loop and emit the batch end; copy the list first.
    const QList<ObjCmdRunner *> runners = objRunnerMap.values();
    for (ObjCmdRunner *runner : runners) {
        if (!runner->isFinished())
            runner->execNextCmd();
    }
}

void BatchCmdRunner::stop()
{
    for (ObjCmdRunner *runner : std::as_const(objRunnerMap))
        runner->stop();
}

bool BatchCmdRunner::isFinished() const
{
    for (const ObjCmdRunner *runner : objRunnerMap) {
        if (!runner->isFinished())
            return false;
    }
    return true;
}

NotRunLines BatchCmdRunner::takeNotRunLines()
{
    return std::exchange(notRunLines, NotRunLines());
}

void BatchCmdRunner::onRunnerFinished()
{
    if (isFinished())
        emit sigBatchFinished();
}
