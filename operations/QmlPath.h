#pragma once

#include <QString>
#include <QUrl>

// A path handed over from QML: a file URL ("file:///C:/x", "file:/home/u/x") becomes the local
// path it names; anything else is already a path and stays as it is.
inline QString localFilePath(const QString &pathOrUrl)
{
    if (pathOrUrl.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(pathOrUrl, QUrl::TolerantMode).toLocalFile();
    return pathOrUrl;
}
