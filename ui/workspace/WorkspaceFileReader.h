#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// Reads a workspace file (a JSON array of flat records) within bounds, so that no file can
// exhaust the QML engine: the file's size, its number of records, its nesting and the length
// of every text are checked before anything reaches QML. A file outside the bounds is refused
// whole; a record that breaks a rule is refused alone, with a reason, and the others are kept.
// Reentrant; no state.
class WorkspaceFileReader
{
public:
    // Far above any workspace users build (a record is about 500 bytes), far below what the
    // engine fails on.
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;
    static constexpr qsizetype maxRecords = 4096;
    // The array and its records; values inside a record are plain, so this leaves room for
    // keys the loader ignores without letting a deep file through.
    static constexpr int maxDepth = 8;
    // Names, groups, addresses, port names: the editors allow 30 characters.
    static constexpr qsizetype maxTextLength = 256;

    struct Result
    {
        bool ok = false;         // the file held an array of records within the bounds
        QString error;           // why the file was refused, for the user
        QVariantList records;    // the records kept, in file order, each a QVariantMap
        QStringList refused;     // one reason per refused record, for the user
        qsizetype total = 0;     // records in the file, kept or refused
    };

    static Result readFile(const QString &fileName);
    // `bytes` UTF-8 (a byte-order mark of any Unicode encoding is taken and dropped).
    static Result parse(const QByteArray &bytes);
    // ok, error, records, refused and total under those names, for QML.
    static QVariantMap toVariantMap(const Result &result);

    // The record types a workspace file holds.
    static const QStringList &recordTypes();
};
