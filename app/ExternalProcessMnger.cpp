/*
 * Starts one program from the external_programs folder as a child QProcess and turns its events
 * into a state and signals. start() checks and stores the program, then launch() builds a fresh
 * QProcess, connects it and waits for it to come up. The handler slots move m_state on as the
 * process reports, and launch() and isActive() decide by that state. stop() and the destructor
 * share endProcess(), the destructor without the hooks.
 */
#include "ExternalProcessMnger.h"
#include "AppLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

ExternalProcessMnger::ExternalProcessMnger(QObject *parent, const QString &appDir, int waitMs)
    : QObject(parent),
      m_appDir(appDir.isEmpty() ? QCoreApplication::applicationDirPath() : appDir),
      m_waitMs(waitMs)
{
}

ExternalProcessMnger::~ExternalProcessMnger()
{
    // No signals from a half-destroyed object and no hooks: an override would not run here.
    if (m_process)
        m_process->disconnect(this);
    if (isActive())
        endProcess(true);
}

QString ExternalProcessMnger::programsFolder() const
{
    return QDir::cleanPath(QDir(m_appDir).absoluteFilePath(QStringLiteral("external_programs")));
}

bool ExternalProcessMnger::start(const QString &program, const QString &arguments)
{
    // cleanPath folds "..", so "external_programs/../x" becomes "x" in the application folder and
    // fails the folder check below.
    const QString resolved = QDir::cleanPath(QDir(m_appDir).absoluteFilePath(program));
    if (!QFileInfo::exists(resolved)) {
        qCCritical(lcApp) << "程序不存在:" << resolved;
        return false;
    }
    // The added slash keeps a sibling folder such as "external_programs2" from matching the
    // prefix.
    if (!resolved.startsWith(programsFolder() + QLatin1Char('/'))) {
        qCCritical(lcApp) << "程序不在外部程序目录中:" << resolved << "folder" << programsFolder();
        return false;
    }
    // Stored even when a program runs: refused now, it is what the next launch (restart) runs.
    m_program = resolved;
    // An empty string still makes a list of one, so the program then gets one empty argument.
    m_arguments = QStringList{arguments};
    return launch();
}

bool ExternalProcessMnger::launch()
{
    if (m_state == Starting || m_state == Running)
        return false;
    beforeStart();
    setState(Starting);

    auto *process = new QProcess(this);
    // Deleted later, not at once: launch() can be reached from a slot that answers the old
    // process's own signal.
    if (m_process)
        m_process->deleteLater();
    m_process = process;
    connect(process, &QProcess::started, this, &ExternalProcessMnger::handleProcessStarted);
    connect(process, &QProcess::finished, this, &ExternalProcessMnger::handleProcessFinished);
    connect(process, &QProcess::errorOccurred, this, &ExternalProcessMnger::handleProcessError);
    connect(process, &QProcess::readyReadStandardOutput, this,
            &ExternalProcessMnger::handleReadyReadStandardOutput);
    connect(process, &QProcess::readyReadStandardError, this,
            &ExternalProcessMnger::handleReadyReadStandardError);

    // Program and argument list go straight to the process, never through a shell.
    process->setProgram(m_program);
    process->setArguments(m_arguments);
    process->start(QIODevice::ReadWrite);
    const bool ok = process->waitForStarted(m_waitMs);
    afterStart(ok);
    // An outright failure has already set this state through handleProcessError(); a wait that ran
    // out leaves it at Starting.
    if (!ok && m_state != FailedToStart)
        setState(FailedToStart);
    return ok;
}

void ExternalProcessMnger::stop(bool force)
{
    if (!isActive())
        return;
    beforeStop(force);
    endProcess(force);
    afterStop();
}

bool ExternalProcessMnger::isActive() const
{
    return m_process && (m_state == Starting || m_state == Running || m_state == Crashed);
}

void ExternalProcessMnger::endProcess(bool force)
{
    if (force) {
        m_process->kill();
        m_process->waitForFinished(m_waitMs);
    } else {
        // Asks first and kills after m_waitMs. With the default 1000 ms, a program that ignores
        // the request can hold the caller for about 2000 ms.
        m_process->terminate();
        if (!m_process->waitForFinished(m_waitMs)) {
            m_process->kill();
            m_process->waitForFinished(m_waitMs);
        }
    }
}

void ExternalProcessMnger::restart()
{
    // The wait inside stop() delivers finished(), which takes m_state off Running; launch() would
    // refuse otherwise.
    stop(false);
    launch();
}

void ExternalProcessMnger::setState(ProcessState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void ExternalProcessMnger::handleProcessStarted()
{
    setState(Running);
    emit started();
}

void ExternalProcessMnger::handleProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    setState(exitStatus == QProcess::CrashExit ? Crashed : Finished);
    emit finished(exitCode, exitStatus);
}

void ExternalProcessMnger::handleProcessError(QProcess::ProcessError error)
{
    // Emitted before the state moves, so a directly connected slot still reads Starting on a
    // failed start. A crash changes the state in handleProcessFinished() instead.
    emit errorOccurred(error);
    if (error == QProcess::FailedToStart)
        setState(FailedToStart);
}

void ExternalProcessMnger::handleReadyReadStandardOutput()
{
    // Reads from the sender, not m_process, so late output of a replaced process is not mixed up
    // with the new one's.
    if (auto *p = qobject_cast<QProcess *>(sender()))
        emit standardOutput(p->readAllStandardOutput());
}

void ExternalProcessMnger::handleReadyReadStandardError()
{
    if (auto *p = qobject_cast<QProcess *>(sender()))
        emit standardError(p->readAllStandardError());
}
