#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// Programs a drive board through an ST-LINK probe by running the ST-LINK command-line
// programmer as a child process and judging its output. One run at a time; GUI thread only.
class StLinkProgramme : public QObject
{
    Q_OBJECT
public:
    explicit StLinkProgramme(QObject *parent = nullptr);
    ~StLinkProgramme() override;

    // Starts one run and returns at once: true when started; false when a run is still going
    // (that run and its collected output are left alone) or the tool could not be started
    // (status -1 follows at once).
    bool burnBin(const QString &stLinkFile, const QString &appFile);
    bool isRunning() const { return stLinkProcess.state() != QProcess::NotRunning; }
    // Ends a run the user gives up on (a programmer that hangs): the run reports its failure
    // (status -2, exit code -1) as it ends. Nothing when no run is going.
    void cancel();

    // The tool's arguments for programming appFile at the flash start.
    static QStringList burnArguments(const QString &appFile);
    // 1 when the output reports completion and no missing probe, else -2 (case-sensitive).
    static int parseBurnResult(const QString &output);
    int parseBurnResult() const { return parseBurnResult(burnOutput); }
    // The tool's exit code of the last finished run; -1 for a crash or a tool that never started.
    int lastExitCode() const { return exitCode; }

signals:
    void sigBurnStatus(int status);
    void sigBurnProcessMsg(QString msg);

public slots:
    void finishedProcess(int exitCode, QProcess::ExitStatus exitStatus);

private:
    void readOutput();
    void onProcessError(QProcess::ProcessError error);
    void report(int status);

    QProcess stLinkProcess;
    QString burnOutput;
    bool reported = true;
    int exitCode = 0;
};
