/*
 * Captures the log lines of one Qt logging category so that tests can compare them as exact text.
 * start() empties one of two buffers and puts a message handler in place, the handler appends
 * matching lines, and take() ends that capture and hands back its text. The two captures run
 * independently but share one handler and one mutex, so lines may arrive from other threads
 * meanwhile.
 */
#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <string>

// The adapter drivers' and node search's diagnostic lines as text, a line end after each: what
// the zem.transport category logged while capturing; the "stderr" text holds its warnings only.
namespace zem::test {

class TransportLines
{
public:
    static void start(bool warningsOnly)
    {
        QMutexLocker lock(&mutex());
        (warningsOnly ? warnings() : text()).clear();
        (warningsOnly ? capturingWarnings() : capturing()) = true;
        // A second install would store this class's own handler as the previous one, and take()
        // could then no longer restore the real one.
        if (!installed()) {
            previous() = qInstallMessageHandler(&TransportLines::handler);
            installed() = true;
        }
    }
    static std::string take(bool warningsOnly)
    {
        QMutexLocker lock(&mutex());
        (warningsOnly ? capturingWarnings() : capturing()) = false;
        // The handler stays in place while the other capture is still running.
        if (!capturing() && !capturingWarnings() && installed()) {
            qInstallMessageHandler(previous());
            installed() = false;
        }
        return (warningsOnly ? warnings() : text()).toStdString();
    }

private:
    static QMutex &mutex() { static QMutex m; return m; }
    static QString &text() { static QString t; return t; }
    static QString &warnings() { static QString t; return t; }
    static bool &capturing() { static bool b = false; return b; }
    static bool &capturingWarnings() { static bool b = false; return b; }
    static bool &installed() { static bool b = false; return b; }
    static QtMessageHandler &previous() { static QtMessageHandler h = nullptr; return h; }
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
    {
        if (qstrcmp(ctx.category, "zem.transport") != 0)
            return;
        QMutexLocker lock(&mutex());
        if (capturing())
            text() += msg + QLatin1Char('\n');
        // With both captures running, a warning lands in both texts.
        if (capturingWarnings() && type == QtWarningMsg)
            warnings() += msg + QLatin1Char('\n');
    }
};

inline void CaptureStdout() { TransportLines::start(false); }
inline std::string GetCapturedStdout() { return TransportLines::take(false); }
inline void CaptureStderr() { TransportLines::start(true); }
inline std::string GetCapturedStderr() { return TransportLines::take(true); }

} // namespace zem::test
