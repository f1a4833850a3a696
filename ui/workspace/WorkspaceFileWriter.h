#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Writes a workspace file, the format WorkspaceFileReader reads: UTF-8 without byte-order mark,
// one JSON array of records written compactly, a line feed after each comma between two records
// and nowhere else. Records go joints, hands, links, cameras, remote targets (each group in the
// order given); each record's keys in its type's order; a remote target without a name, or with
// the name of one written before, is left out. Texts are JSON strings with non-ASCII characters
// as they are, numbers in the shortest form that reads back to the same double (an integer
// without a fraction), flags true or false: the text a script engine's JSON.stringify gives, so
// files keep the bytes they had. Reentrant; no state.
class WorkspaceFileWriter
{
public:
    // The keys of a record of `type`, in the order they are written; empty for a type the file
    // does not hold (such a record is not written).
    static const QStringList &keysOf(const QString &type);
    // `records`: QVariantMaps (or a script's objects as QVariant); keys outside the type's list
    // and keys the record lacks are not written.
    static QByteArray text(const QVariantList &records);
    // False, with the reason in *error, when the file cannot be written (the old file stays).
    static bool writeFile(const QString &fileName, const QVariantList &records, QString *error = nullptr);
    // One value as JSON text (exposed for the tests of the number form).
    static QByteArray jsonValue(const QVariant &value);
};
