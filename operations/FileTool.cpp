/*
 * Reads bytes unchanged; an unopenable file looks like an empty one.
 */
#include "FileTool.h"

#include <QFile>

QByteArray FileTool::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
