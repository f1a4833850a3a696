#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs one external program at a time as a child process and hands its output on as signals.
// Only programs inside the application's "external_programs" folder are started: QML can name
// the program, so the folder is the boundary of what it can run. GUI thread only; starting and
// stopping each block up to 1000 ms.
class ExternalProcessMnger : public QObject
{
    Q_OBJECT
public:
    enum ProcessState { NotStarted = 0, Starting = 1, Running = 2, Finished = 3, FailedToStart = 4,
                        Crashed = 5 };
    Q_ENUM(ProcessState)

    // An empty appDir means the directory of the running executable.
    explicit ExternalProcessMnger(QObject *parent = nullptr, const QString &appDir = QString(),
                                  int waitMs = 1000);
    ~ExternalProcessMnger() override;

    // The whole `arguments` string is the program's one argument (a path with blanks stays one).
    Q_INVOKABLE bool start(const QString &program, const QString &arguments);
    ProcessState state() const { return m_state; }
    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }
    QString programsFolder() const;

public slots:
    void restart();

signals:
    void stateChanged(ExternalProcessMnger::ProcessState newState);
    void started();
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void errorOccurred(QProcess::ProcessError error);
    void standardOutput(QByteArray data);
    void standardError(QByteArray data);
    void readyReadStandardOutput();
    void readyReadStandardError();

protected:
    virtual void beforeStart() {}
    virtual void afterStart(bool started) { Q_UNUSED(started) }
    virtual void beforeStop(bool force) { Q_UNUSED(force) }
    virtual void afterStop() {}

private slots:
    void handleProcessStarted();
    void handleProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void handleProcessError(QProcess::ProcessError error);
    void handleReadyReadStandardOutput();
    void handleReadyReadStandardError();

private:
    bool launch();
    void stop(bool force);
    bool isActive() const;
    void endProcess(bool force); // terminate or kill and wait, without the hooks
    void setState(ProcessState state);

    QString m_appDir;
    const int m_waitMs;
    QPointer<QProcess> m_process; // child of this object
    QString m_program;
    QStringList m_arguments;
    ProcessState m_state = NotStarted;
};
