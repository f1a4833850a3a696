#pragma once

#include <QByteArray>
#include <QString>

// Whole-file helpers shared by the firmware file code.
class FileTool
{
public:
    // The whole file; empty when it cannot be opened for reading.
    static QByteArray readFile(const QString &path);
};
