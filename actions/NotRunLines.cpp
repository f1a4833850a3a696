/*
 * Gathers failed lines with their reasons and renders them as one message. add() and append() both
 * go through addCounted(), which merges equal entries, and message() reads the list without
 * changing it.
 */
#include "NotRunLines.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("NotRunLines", text);
}

} // namespace

void NotRunLines::add(const QString &line, const QString &reason)
{
    addCounted(line, reason, 1);
}

void NotRunLines::addCounted(const QString &line, const QString &reason, int count)
{
    const QString trimmed = line.trimmed();
    // Entries keep the order of first failure. The same line with a different reason gets an entry
    // of its own.
    for (Entry &entry : m_entries) {
        if (entry.line == trimmed && entry.reason == reason) {
            entry.count += count;
            return;
        }
    }
    m_entries.append({trimmed, reason, count});
}

void NotRunLines::append(const NotRunLines &other)
{
    for (const Entry &entry : other.m_entries)
        addCounted(entry.line, entry.reason, entry.count);
}

QString NotRunLines::message() const
{
    if (m_entries.isEmpty())
        return QString();
    QStringList lines;
    // Counts distinct entries, not failures: one line that failed five times counts as 1. With 25
    // entries, 20 are listed and the last line reports 5 more.
    lines << translated(QT_TRANSLATE_NOOP("NotRunLines", "以下 %1 行指令未能执行，其余指令已照常执行：")).arg(m_entries.size());
    const int shown = std::min<int>(m_entries.size(), kShownLines);
    for (int i = 0; i < shown; ++i) {
        const Entry &entry = m_entries.at(i);
        QString text = entry.line + QStringLiteral("\n    ") + entry.reason;
        if (entry.count > 1)
            text += translated(QT_TRANSLATE_NOOP("NotRunLines", "（%1 次）")).arg(entry.count);
        lines << text;
    }
    if (m_entries.size() > shown)
        lines << translated(QT_TRANSLATE_NOOP("NotRunLines", "……另有 %1 行未列出")).arg(m_entries.size() - shown);
    return lines.join(QLatin1Char('\n'));
}
