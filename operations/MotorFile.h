#pragma once

#include "MotorData.h"

#include <QList>
#include <QObject>
#include <QString>

// The collected-data CSV layout: UTF-8 with a byte-order mark, a title line (motor type text
// and time), the column header and one row per sample. The recording file is extended while a
// collection runs; an export writes whole files of at most 500000 rows each.
class MotorFile : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kRowsPerFile = 500000;

    explicit MotorFile(QObject *parent = nullptr);

    static QString headerLine();
    static QString row(const MotorData &sample);
    // Creates the recording file with its title and header; false (the reason in `error`) when
    // it cannot be written.
    static bool createRecording(const QString &path, const QString &title, const QDateTime &created,
                                QString *error = nullptr);
    // Appends rows to the recording ("\r\n" line ends, as the recorded files have always had).
    static bool appendRows(const QString &path, const QList<MotorData> &samples, qsizetype from);
    // Writes the samples to `path` and, beyond 500000 rows, to "<base>_<n>.<suffix>" beside it.
    static bool exportSamples(const QString &path, const QString &motorName, const QList<MotorData> &samples);
};
