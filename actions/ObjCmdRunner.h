#pragma once

#include <QObject>
#include <QStringList>

class ICommandExecutor;
class NotRunLines;
class QTimer;

// The queue of MML lines of one object: lines run one after another; a line with a positive
// "StayTime" holds the queue that many milliseconds. GUI thread only.
class ObjCmdRunner : public QObject
{
    Q_OBJECT
public:
    explicit ObjCmdRunner(QObject *parent = nullptr);

    void setCompositeSys(ICommandExecutor *executor) { compositeSys = executor; }
    // Where a line that could not run is noted; none: such lines go unnoted.
    void setNotRunLines(NotRunLines *lines) { notRunLines = lines; }
    void addCmd(const QString &line);
    void execNextCmd();
    bool isFinished() const;
    void stop();

    // True when the line parses and holds "OBJECT" and "StayTime"; the stay time is 0 unless
    // it is a whole number in the 32-bit range. Outputs untouched on false.
    static bool getStayTime(const QString &line, QString &objName, int &stayTime);

signals:
    void sigCmdFinshed();

private:
    void onStayTimeout();

    QStringList cmdQueue;
    ICommandExecutor *compositeSys = nullptr; // not owned
    NotRunLines *notRunLines = nullptr;       // not owned
    QTimer *stayTimer = nullptr;             // child, created at the first wait
    QString waitCmd;
};
