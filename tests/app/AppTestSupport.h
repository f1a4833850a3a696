/*
 * Gives tests two guards that change process-wide state when made and put it back when destroyed:
 * the current directory and Qt's message handler. While a collector lives, warnings go into its
 * list and other messages go on to the handler it replaced. That handler is a static function and
 * finds the collector through one static pointer, so two collectors must not overlap.
 */
#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

namespace zem::test {

// Makes a fresh temporary folder the working directory for the lifetime of the object.
class ScopedWorkingDir
{
public:
    ScopedWorkingDir()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    // The body runs before the members are destroyed, so the process has already left the
    // temporary folder when QTemporaryDir removes it.
    ~ScopedWorkingDir() { QDir::setCurrent(m_previous); }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Collects the warnings logged while it exists (other messages pass through unchanged).
class WarningCollector
{
public:
    WarningCollector()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&WarningCollector::handler);
    }
    ~WarningCollector()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    const QStringList &warnings() const { return m_warnings; }
    bool contains(const QString &text) const
    {
        for (const QString &w : m_warnings)
            if (w.contains(text))
                return true;
        return false;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
    {
        if (type == QtWarningMsg && s_current)
            s_current->m_warnings.append(msg);
        else if (s_current && s_current->m_previous)
            s_current->m_previous(type, ctx, msg);
    }

    inline static WarningCollector *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_warnings;
};

} // namespace zem::test
