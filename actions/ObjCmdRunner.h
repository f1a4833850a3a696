#pragma once

#include <QObject>
#include <QStringList>

class ICommandExecutor;
class QTimer;

// The queue of MML lines of one object: lines run one after another; a line with a positive
// "StayTime" holds the queue that many milliseconds. GUI thread only.
class ObjCmdRunner : public QObject
{
    Q_OBJECT
public:
    explicit ObjCmdRunner(QObject *parent = nullptr);

    void setCompositeSys(ICommandExecutor *executor) { compositeSys = executor; }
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
    QTimer *stayTimer = nullptr;             // child, created at the first wait
    QString waitCmd;
};
