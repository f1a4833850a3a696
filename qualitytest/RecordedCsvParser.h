#pragma once

#include "ImportedData.h"

#include <QByteArrayView>
#include <atomic>
#include <functional>

// The bytes of one recording, read in windows so that only the windows being parsed are mapped.
class RecordedCsvSource
{
public:
    virtual ~RecordedCsvSource() = default;
    virtual qint64 size() const = 0;
    // The bytes [offset, offset + length), or a null view when they cannot be mapped. Called from
    // several threads at once.
    virtual QByteArrayView map(qint64 offset, qint64 length) = 0;
    virtual void unmap(QByteArrayView window) = 0;
};

struct RecordedCsvParseOptions {
    int threads = 0;       // 0: one per core
    qint64 chunkBytes = 0; // 0: the default; tests use tiny chunks to put boundaries everywhere
};

// Parses one recorded-data CSV file (title line, header line, data rows) into an ImportedData.
// The data rows are split at line ends into chunks that a set of threads parses in parallel; the
// result is the same whatever the chunks and threads. Safe on any thread.
class RecordedCsvParser
{
public:
    using ProgressFn = std::function<void(int current, int total)>;

    // The recorder writes 13 columns in a header of about 130 bytes. A header far beyond that is
    // no recording, and every name costs time and memory in each part of the parse: it is
    // refused before it is split.
    static constexpr qsizetype kMaxColumns = 65536;
    static constexpr qint64 kMaxHeaderBytes = 1024 * 1024;

    // Error texts shown to the user.
    static QString errorEmpty();
    static QString errorFormat();
    static QString errorNoTimeColumn();
    static QString errorMap();
    static QString errorTooManyColumns();
    static QString errorHeaderTooLong();

    // Returns an empty text on success, else one of the error texts (out is then untouched).
    // progress gets (lines read, total) at multiples of 1000 lines, ascending, and once
    // (total, total) at the end; it is called on the calling thread only. When abort becomes
    // true the workers stop within 1000 lines and the parse returns the text "aborted".
    static QString parse(QByteArrayView bytes, ImportedData &out, const ProgressFn &progress = {},
                         const std::atomic<bool> *abort = nullptr,
                         const RecordedCsvParseOptions &options = {});
    static QString parse(RecordedCsvSource &source, ImportedData &out, const ProgressFn &progress = {},
                         const std::atomic<bool> *abort = nullptr,
                         const RecordedCsvParseOptions &options = {});
    // Maps the file a window at a time; a file that cannot be opened gives errorEmpty().
    static QString parseFile(const QString &path, ImportedData &out, const ProgressFn &progress = {},
                             const std::atomic<bool> *abort = nullptr,
                             const RecordedCsvParseOptions &options = {});

    // "yyyy.MM.dd HH:mm:ss:zzz" as milliseconds on a uniform (zone-free) clock; false when the
    // text is not a valid stamp of that form.
    static bool parseTimeStamp(QByteArrayView text, qint64 &msOut);
    // C-locale number with optional blanks around it; non-finite values are refused.
    static bool parseNumber(QByteArrayView text, double &out);
};
