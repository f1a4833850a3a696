#include "WriteFailureText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("WriteFailureText", text);
}

// Below this a disk counts as full: no export the application writes is smaller than a few
// kilobytes, and a write that failed has given back what it took.
constexpr qint64 kFullBelowBytes = 1024 * 1024;

} // namespace

QString writeFailureText(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir())
        return translated(QT_TRANSLATE_NOOP("WriteFailureText", "同名文件夹已存在：%1")).arg(path);
    if (!folder.isDir())
        return translated(QT_TRANSLATE_NOOP("WriteFailureText", "文件夹不存在：%1")).arg(folder.filePath());
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return translated(QT_TRANSLATE_NOOP("WriteFailureText", "没有写入权限：%1")).arg(path);
    const QStorageInfo storage(folder.filePath());
    if (storage.isValid() && storage.bytesAvailable() < kFullBelowBytes)
        return translated(QT_TRANSLATE_NOOP("WriteFailureText", "磁盘空间不足（剩余 %1 KB）：%2"))
            .arg(storage.bytesAvailable() / 1024)
            .arg(path);
    return translated(QT_TRANSLATE_NOOP("WriteFailureText", "文件无法写入：%1")).arg(path);
}
