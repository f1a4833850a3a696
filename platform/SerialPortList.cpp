/*
 * Merges the system's serial ports with symbolic links kept in a bench directory. Publishing links
 * a plain name to a pseudo-terminal, listing reads the directory back, and withdrawing removes the
 * link. Nothing is cached, so all sides must use the same directory.
 */
#include "SerialPortList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStandardPaths>

namespace {
// Keeps links directly inside the bench directory: a slash could lead elsewhere, and the dot test
// also covers "." and "..".
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'));
}
} // namespace

QString benchSerialPortDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
        + QStringLiteral("/zem-bench-serial");
}

QStringList availableSerialPortNames(const QString &benchDir)
{
    QStringList names;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        names.append(info.portName());

    const QDir dir(benchDir);
    // A pseudo-terminal is a character device, which the listing includes only with QDir::System.
    const QFileInfoList links = dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot,
                                                  QDir::Name);
    for (const QFileInfo &link : links) {
        // A link left behind by a bench that is gone points nowhere: skip it.
        if (link.isSymLink() && QFileInfo::exists(link.symLinkTarget()))
            names.append(link.absoluteFilePath());
    }
    return names;
}

QString publishBenchSerialPort(const QString &name, const QString &ptyPath, const QString &benchDir)
{
    if (!isPlainName(name) || !QDir().mkpath(benchDir))
        return {};
    const QString linkPath = QDir(benchDir).absoluteFilePath(name);
    // QFile::link does not overwrite, so an older link of this name must go first.
    QFile::remove(linkPath);
    return QFile::link(ptyPath, linkPath) ? linkPath : QString();
}

void withdrawBenchSerialPort(const QString &name, const QString &benchDir)
{
    if (isPlainName(name))
        QFile::remove(QDir(benchDir).absoluteFilePath(name));
}
