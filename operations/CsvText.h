#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// RFC 4180 text of the CSV files the application writes and reads back (parameters, reports,
// test exports): a field holding a comma, a quote or a line break is quoted, inner quotes
// doubled. A text a spreadsheet would run as a formula gets a leading apostrophe on writing,
// which reading takes off again, so a round trip gives the text back unchanged.
// The recorder's own unquoted sample files do not use this.
namespace CsvText {

QString field(const QString &text);
QString row(const QStringList &cells);

// Splits text into records (LF, CRLF or CR line ends). False with a reason when a quoted field
// is never closed; the records read up to there are kept.
bool parse(const QString &text, QList<QStringList> &records, QString *error = nullptr);

} // namespace CsvText
