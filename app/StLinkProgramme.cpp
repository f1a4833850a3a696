#include "StLinkProgramme.h"
#include "AppLog.h"

#include <QDebug>

StLinkProgramme::StLinkProgramme(QObject *parent) : QObject(parent)
{
    connect(&stLinkProcess, &QProcess::readyReadStandardOutput, this, &StLinkProgramme::readOutput);
    // The tool's standard error is read and dropped: the message is its standard output only.
    connect(&stLinkProcess, &QProcess::readyReadStandardError, this,
            [this] { stLinkProcess.readAllStandardError(); });
    connect(&stLinkProcess, &QProcess::errorOccurred, this, &StLinkProgramme::onProcessError);
    connect(&stLinkProcess, &QProcess::finished, this, &StLinkProgramme::finishedProcess);
}

StLinkProgramme::~StLinkProgramme()
{
    // Leaving the tool half-way through would leave the board erased; it is killed only because
    // the object that would report on it is going away.
    stLinkProcess.disconnect(this);
    if (stLinkProcess.state() != QProcess::NotRunning) {
        stLinkProcess.kill();
        stLinkProcess.waitForFinished(1000);
    }
}

QStringList StLinkProgramme::burnArguments(const QString &appFile)
{
    // A file name that starts with "-" would be read as an option.
    const QString image = appFile.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + appFile
                                                               : appFile;
    return {QStringLiteral("-c"),   QStringLiteral("SWD"),   QStringLiteral("-rOB"),
            QStringLiteral("-OB"),  QStringLiteral("RDP=1"), QStringLiteral("-rOB"),
            QStringLiteral("-OB"),  QStringLiteral("RDP=0"), QStringLiteral("-rOB"),
            QStringLiteral("-ME"),  QStringLiteral("-V"),    QStringLiteral("while_programming"),
            QStringLiteral("-P"),   image,                   QStringLiteral("0X08000000")};
}

bool StLinkProgramme::burnBin(const QString &stLinkFile, const QString &appFile)
{
    if (isRunning()) {
        qCWarning(lcApp) << "burnBin: a programming run is still going; not started again";
        return false;
    }
    burnOutput.clear();
    reported = false;
    exitCode = 0;
    // Program and arguments go to the process as a list: no shell sees the file names.
    stLinkProcess.start(stLinkFile, burnArguments(appFile), QIODevice::ReadWrite);
    return !reported;
}

void StLinkProgramme::cancel()
{
    if (!isRunning())
        return;
    qCWarning(lcApp) << "burnBin: the programming run is given up and the programmer ended";
    stLinkProcess.kill();
}

void StLinkProgramme::readOutput()
{
    burnOutput += QString::fromUtf8(stLinkProcess.readAllStandardOutput());
}

int StLinkProgramme::parseBurnResult(const QString &output)
{
    if (output.contains(QLatin1String("No ST-LINK detected")))
        return -2;
    if (output.contains(QLatin1String("Programming Complete")))
        return 1;
    return -2;
}

void StLinkProgramme::finishedProcess(int code, QProcess::ExitStatus exitStatus)
{
    readOutput();
    stLinkProcess.readAllStandardError();
    exitCode = exitStatus == QProcess::NormalExit ? code : -1;
    int status = parseBurnResult();
    // The phrases alone are not enough: a tool that failed or crashed after printing them has
    // not programmed the board.
    if (exitCode != 0)
        status = -2;
    report(status);
}

void StLinkProgramme::onProcessError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return;
    qCWarning(lcApp) << "burnBin: the programmer could not be started:" << stLinkProcess.program()
               << stLinkProcess.errorString();
    exitCode = -1;
    report(-1);
}

void StLinkProgramme::report(int status)
{
    if (reported)
        return;
    reported = true;
    emit sigBurnStatus(status);
    emit sigBurnProcessMsg(burnOutput);
}
