#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

namespace zem::test {

// Runs a program from a thread of its own until stop(). ThreadSanitizer loses track of the
// thread that starts a process (Qt's process start runs the child on that thread's sanitizer
// state, which then misses the thread's later locks), so a test that goes on to check threaded
// code starts its program here and keeps its own thread clean. What the program printed up to its
// ready line is read once it is ready; what it printed on its error channel and how it ended are
// read after stop(), which joins the thread.
class ProgramThread
{
public:
    ProgramThread(QString program, QProcessEnvironment environment, QByteArray readyLine, int readyTimeoutMs,
                  QStringList arguments = {})
    {
        m_thread = std::thread([this, program = std::move(program), environment = std::move(environment),
                                   readyLine = std::move(readyLine), readyTimeoutMs, arguments = std::move(arguments)] {
            run(program, arguments, environment, readyLine, readyTimeoutMs);
        });
    }
    ~ProgramThread() { stop(); }
    ProgramThread(const ProgramThread &) = delete;
    ProgramThread &operator=(const ProgramThread &) = delete;

    // Waits until the program printed its ready line, ended or failed to start; true when ready.
    bool waitUntilReady() const
    {
        while (m_phase.load() == Phase::Starting)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return m_phase.load() == Phase::Ready;
    }
    // Once waitUntilReady() gave true: the standard output up to the ready line, that line too.
    const QByteArray &readyOutput() const { return m_readyOutput; }

    // Terminates the program (if it still runs) and joins the thread.
    void stop()
    {
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
    }

    // After stop():
    bool finished() const { return m_finished; }
    int exitCode() const { return m_exitCode; }
    const QByteArray &standardError() const { return m_standardError; }

private:
    enum class Phase { Starting, Ready, NotReady };

    void run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
             const QByteArray &readyLine, int readyTimeoutMs)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        QByteArray output;
        bool ready = false;
        if (process.waitForStarted()) {
            for (int waited = 0; waited < readyTimeoutMs && !ready && process.state() == QProcess::Running
                 && !m_stop.load();
                 waited += 10) {
                process.waitForReadyRead(10);
                output += process.readAllStandardOutput();
                ready = output.contains(readyLine);
            }
        }
        m_readyOutput = output; // before the phase, which hands it over
        m_phase.store(ready && process.state() == QProcess::Running ? Phase::Ready : Phase::NotReady);
        while (!m_stop.load() && process.state() == QProcess::Running)
            process.waitForFinished(10);
        process.terminate();
        m_finished = process.state() == QProcess::NotRunning || process.waitForFinished(10000);
        if (!m_finished) {
            process.kill();
            process.waitForFinished(2000);
        }
        m_exitCode = process.exitCode();
        m_standardError = process.readAllStandardError();
    }

    std::atomic<Phase> m_phase{Phase::Starting};
    QByteArray m_readyOutput;
    std::atomic<bool> m_stop{false};
    bool m_finished = false;
    int m_exitCode = -1;
    QByteArray m_standardError;
    std::thread m_thread;
};

} // namespace zem::test
