#pragma once

// A filesystem that really fills: a small tmpfs mounted on a temporary folder for one test.
// Mounting needs CAP_SYS_ADMIN (root here; CI may not allow it): then skipReason() says why
// and the test skips. fill() takes every free byte but `leave`, as a full disk would.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class SmallFilesystem
{
public:
    explicit SmallFilesystem(int sizeKb = 256)
    {
        if (!m_dir.isValid()) {
            m_skipReason = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(sizeKb) + "k";
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData())
            != 0) {
            m_skipReason = QStringLiteral("cannot mount a small tmpfs to fill (needs CAP_SYS_ADMIN): %1")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallFilesystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString skipReason() const { return m_skipReason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // Puts `bytes` at `name` (creating its folder), for the old file a save must keep.
    bool put(const QString &name, const QByteArray &bytes) const
    {
        const QString target = filePath(name);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
               && file.flush();
    }
    QByteArray read(const QString &name) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Takes all free space but about `leave` bytes (whole pages) with a filler file.
    bool fill(qint64 leave = 0)
    {
        const QByteArray path = QFile::encodeName(filePath(QStringLiteral(".filler")));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        static const QByteArray block(4096, 'f');
        qint64 size = 0;
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
            if (n <= 0)
                break;
            size += n;
        }
        const bool ok = ::ftruncate(fd, leave > 0 ? std::max<qint64>(0, size - leave) : size) == 0;
        ::close(fd);
        return ok && (leave > 0 || freeBytes() == 0);
    }
    // Gives the filler's space back.
    void release() { QFile::remove(filePath(QStringLiteral(".filler"))); }
    qint64 freeBytes() const
    {
        struct statvfs s {};
        if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &s) != 0)
            return -1;
        return qint64(s.f_bavail) * qint64(s.f_frsize);
    }
    // The names in the folder, hidden ones too, but the filler: a temporary file left behind shows.
    QStringList entries() const
    {
        QStringList names = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                         QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QTemporaryDir m_dir;
    QString m_skipReason;
    bool m_mounted = false;
};
