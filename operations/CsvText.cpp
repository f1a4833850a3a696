/*
 * Writing passes each cell through field(), which guards it and then quotes it; reading reverses
 * both in Reader, a state machine that takes one character at a time. feed() gathers a cell and
 * ends fields and records as separators arrive, with its state in members so that it carries over
 * between pieces. finish() must follow the last feed(), as it delivers a final record that has no
 * line end.
 */
#include "CsvText.h"

namespace {

bool isNumber(QStringView text)
{
    bool ok = false;
    static_cast<void>(text.toDouble(&ok));
    return ok;
}

// Leading apostrophes, then a formula start: "=", "+", "-" or "@", unless the text is a number.
// Counting the apostrophes keeps a text that begins with one unchanged through a round trip.
bool needsGuard(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'')
        ++i;
    if (i == text.size() || !QStringView(u"=+-@").contains(text[i]))
        return false;
    // "-5" is a number and stays as it is, while "-5+2" and "'=A1" (tested from the "=") need the
    // guard.
    return !isNumber(text.mid(i));
}

QString unguard(const QString &cell)
{
    // Takes off one apostrophe, and only where field() would have put it: "''=A1" becomes "'=A1",
    // but "'abc" stays whole.
    if (cell.startsWith(u'\'') && needsGuard(QStringView(cell).mid(1)))
        return cell.mid(1);
    return cell;
}

} // namespace

namespace CsvText {

QString field(const QString &text)
{
    // Guarding comes before quoting, so the apostrophe lands inside the quotes, where endField()
    // finds it once the quotes are gone.
    QString cell = needsGuard(text) ? QLatin1Char('\'') + text : text;
    if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r')) {
        // Inner quotes are doubled before the outer pair goes on, or that pair would be doubled
        // too.
        cell.replace(QLatin1String("\""), QLatin1String("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

QString row(const QStringList &cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString &c : cells)
        out << field(c);
    return out.join(QLatin1Char(','));
}

bool parse(const QString &text, QList<QStringList> &records, QString *error)
{
    records.clear();
    Reader reader([&records](QStringList &record) {
        records << std::move(record);
        return true;
    });
    reader.feed(text);
    return reader.finish(error);
}

bool Reader::endField()
{
    // With a limit of 3, the fourth field is refused before it is stored.
    if (m_record.size() >= m_maxFields) {
        m_tooManyFields = m_stopped = true;
        return false;
    }
    m_record << unguard(m_cell);
    m_cell.clear();
    m_wasQuoted = false;
    return true;
}

bool Reader::endRecord()
{
    if (!endField())
        return false;
    // The state is reset before the sink runs, so the next record starts empty whatever the sink
    // does with this one.
    m_any = false;
    QStringList record;
    record.swap(m_record);
    if (!m_sink(record))
        m_stopped = true;
    return !m_stopped;
}

bool Reader::feed(QStringView text)
{
    if (m_stopped)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (m_quoteAtEnd) {
            // The quote before this piece: doubled, or the end of the quoted field.
            m_quoteAtEnd = false;
            if (c == u'"') {
                m_cell += u'"';
                continue;
            }
            // The character itself is not used up: it goes on below as unquoted text, so a comma
            // here still ends the field.
            m_quoted = false;
        }
        if (m_afterCr) {
            m_afterCr = false;
            if (c == u'\n')
                continue; // the LF of a CR LF pair
        }
        if (m_quoted) {
            if (c == u'"') {
                // Whether this quote closes the field or is half of a doubled one depends on the
                // next piece, so the decision waits.
                if (i + 1 == text.size()) {
                    m_quoteAtEnd = true;
                } else if (text[i + 1] == u'"') {
                    m_cell += u'"';
                    ++i;
                } else {
                    m_quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++m_line;
                m_cell += c;
            }
            continue;
        }
        if (c == u'"' && m_cell.isEmpty() && !m_wasQuoted) {
            m_quoted = m_wasQuoted = m_any = true;
            m_quoteLine = m_line;
        } else if (c == u',') {
            m_any = true;
            if (!endField())
                return false;
        } else if (c == u'\r' || c == u'\n') {
            m_afterCr = c == u'\r';
            ++m_line;
            // A blank line has m_any false and gives no record; a line holding just "" gives one
            // empty cell.
            if (m_any && !endRecord())
                return false;
        } else {
            // A quote inside an unquoted field, or text after a closing quote, is kept as it is.
            m_any = true;
            m_cell += c;
        }
    }
    return true;
}

bool Reader::finish(QString *error)
{
    if (m_quoteAtEnd) {
        m_quoteAtEnd = false;
        m_quoted = false;
    }
    if (m_quoted) {
        if (error)
            *error = QStringLiteral("quoted field opened on line %1 is never closed").arg(m_quoteLine);
        return false;
    }
    if (m_any && !m_stopped)
        endRecord();
    if (m_tooManyFields && error)
        *error = QStringLiteral("a record on line %1 has more than %2 fields").arg(m_line).arg(m_maxFields);
    // A sink that stopped the reading itself is not an error.
    return !m_tooManyFields;
}

} // namespace CsvText
