#pragma once

#include "ImportedData.h"

#include <QByteArrayView>
#include <atomic>
#include <functional>

// Parses the bytes of one recorded-data CSV file (title line, header line, data rows) into an
// ImportedData. Pure function of its input; safe on any thread.
class RecordedCsvParser
{
public:
    using ProgressFn = std::function<void(int current, int total)>;

    // Error texts shown to the user.
    static QString errorEmpty();
    static QString errorFormat();
    static QString errorNoTimeColumn();

    // Returns an empty text on success, else one of the error texts (out is then untouched).
    // progress gets (lines read, total) every 1000 data lines and once at the end. When abort
    // becomes true the parse stops early and returns the text "aborted".
    static QString parse(QByteArrayView bytes, ImportedData &out, const ProgressFn &progress = {},
                         const std::atomic<bool> *abort = nullptr);

    // "yyyy.MM.dd HH:mm:ss:zzz" as milliseconds on a uniform (zone-free) clock; false when the
    // text is not a valid stamp of that form.
    static bool parseTimeStamp(QByteArrayView text, qint64 &msOut);
    // C-locale number with optional blanks around it; non-finite values are refused.
    static bool parseNumber(QByteArrayView text, double &out);
};
