#pragma once

#include <QString>

// A name made fit to be one file name in a folder: "..", "/" and "\" become "_", an empty name
// "_"; so a user-chosen name (a joint's) cannot lead a file out of its folder.
inline QString safeFileName(QString name)
{
    name.replace(QLatin1String(".."), QLatin1String("_"));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name.isEmpty() ? QStringLiteral("_") : name;
}
