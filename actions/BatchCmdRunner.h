#pragma once

#include "NotRunLines.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <memory>

class ICommandExecutor;
class ObjCmdRunner;

// Deals the lines of a list out to one queue per object and reports when all are idle.
// Queues persist from list to list. GUI thread only.
class BatchCmdRunner : public QObject
{
    Q_OBJECT
public:
    explicit BatchCmdRunner(QObject *parent = nullptr);
    ~BatchCmdRunner() override;

    void setCompositeSys(ICommandExecutor *executor) { compositeSys = executor; }
    // Gives the number of lines dealt out.
    int setCmdList(const QStringList &lines);
    void start();
    void stop();
    bool isFinished() const;
    // The lines that could not run since the last take.
    NotRunLines takeNotRunLines();

signals:
    void sigBatchFinished();

private:
    void onRunnerFinished();

    QMap<QString, ObjCmdRunner *> objRunnerMap; // owned: deleted by the destructor
    ICommandExecutor *compositeSys = nullptr;   // not owned
    NotRunLines notRunLines;
};
