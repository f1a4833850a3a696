#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <limits>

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

// The same split for text that comes in pieces (a file read a block at a time): each record
// goes to the sink as soon as it is complete, so only one record is held at a time. A piece
// may end anywhere, inside a field, a doubled quote or a CR LF pair.
class Reader
{
public:
    // Gets each record; false stops the reading (feed() then gives false).
    using Sink = std::function<bool(QStringList &record)>;
    explicit Reader(Sink sink) : m_sink(std::move(sink)) {}

    bool feed(QStringView text);
    // Ends the last record. False with a reason when a quoted field is never closed.
    bool finish(QString *error = nullptr);
    // The length of the field being read: what one record can grow to is the caller's to bound.
    qsizetype pendingFieldSize() const { return m_cell.size(); }
    // A record of more fields than this stops the reading (feed() and finish() then give
    // false and tooManyFields() true), so a line of millions of commas is never held.
    void setMaxFields(qsizetype most) { m_maxFields = most; }
    bool tooManyFields() const { return m_tooManyFields; }

private:
    bool endField();
    bool endRecord();

    Sink m_sink;
    QStringList m_record;
    QString m_cell;
    bool m_quoted = false;       // inside a quoted field
    bool m_wasQuoted = false;    // the present field began with a quote
    bool m_any = false;          // the present record has seen a character
    bool m_quoteAtEnd = false;   // a quote inside a quoted field ended the last piece
    bool m_afterCr = false;      // the last character was a CR that ended a line
    bool m_stopped = false;
    bool m_tooManyFields = false;
    qsizetype m_maxFields = std::numeric_limits<qsizetype>::max();
    int m_line = 1;
    int m_quoteLine = 0;
};

} // namespace CsvText
