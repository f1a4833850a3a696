#pragma once

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QStringList>

// The rows of a recording file: each row's cells, title and header left out.
inline QList<QStringList> recordedRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n", Qt::SkipEmptyParts);
    QList<QStringList> rows;
    for (qsizetype i = 2; i < lines.size(); ++i)
        rows.append(lines[i].split(','));
    return rows;
}

inline QDateTime rowTime(const QStringList &row)
{
    return QDateTime::fromString(row.value(0), "yyyy.MM.dd hh:mm:ss:zzz");
}
