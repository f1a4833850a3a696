#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

// One imported series: x (seconds from the first used row, ascending) and y of equal length.
// The lists are implicitly shared, so copies are cheap and stay valid after the next import.
struct Points {
    QList<double> x;
    QList<double> y;
};

// The result of one recorded-data import, replaced as a whole.
struct ImportedData {
    QString baseTime;          // trimmed time cell of the first used row with a valid stamp
    double startTime = 0.0;    // x of the first used row (always 0)
    double endTime = 0.0;      // x of the last used row
    QStringList headers;       // header names as split, empty names dropped
    QHash<QString, Points> series;                // by trimmed header name
    QMap<QString, QPair<double, double>> ranges;  // name -> (minimum, maximum)
};

Q_DECLARE_METATYPE(Points)
