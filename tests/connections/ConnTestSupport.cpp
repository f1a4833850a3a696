/*
 * Collects Qt log lines by swapping in a message handler for the lifetime of a LogCapture. The
 * lines live in one list shared by all captures and guarded by a mutex, because any thread may
 * log. Nested captures must end in reverse order, since each restores the handler it found.
 */
#include "ConnTestSupport.h"

#include <QMutexLocker>

namespace zem::test {
namespace {
QMutex g_logMutex;
QStringList g_lines;
} // namespace

LogCapture::LogCapture()
{
    // Emptied before the handler goes in, so no new line is lost.
    clear();
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&g_logMutex);
    return g_lines;
}

int LogCapture::count(const QString &fragment) const
{
    QMutexLocker lock(&g_logMutex);
    int n = 0;
    for (const auto &line : g_lines)
        n += line.contains(fragment) ? 1 : 0;
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&g_logMutex);
    g_lines.clear();
}

void LogCapture::handler(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    QMutexLocker lock(&g_logMutex);
    g_lines.append(msg);
}

} // namespace zem::test
