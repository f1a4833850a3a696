#include "CsvText.h"

namespace {

bool isNumber(QStringView text)
{
    bool ok = false;
    text.toDouble(&ok);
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
    return !isNumber(text.mid(i));
}

QString unguard(const QString &cell)
{
    if (cell.startsWith(u'\'') && needsGuard(QStringView(cell).mid(1)))
        return cell.mid(1);
    return cell;
}

} // namespace

namespace CsvText {

QString field(const QString &text)
{
    QString cell = needsGuard(text) ? QLatin1Char('\'') + text : text;
    if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r')) {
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
    QStringList record;
    QString cell;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the present field began with a quote
    bool any = false;       // the present record has seen a character
    int line = 1;
    int quoteLine = 0;
    const auto endField = [&] {
        record << unguard(cell);
        cell.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endField();
        records << record;
        record.clear();
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                cell += c;
            }
            continue;
        }
        if (c == u'"' && cell.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = any = true;
            quoteLine = line;
        } else if (c == u',') {
            any = true;
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            if (any)
                endRecord();
        } else {
            // A quote inside an unquoted field, or text after a closing quote, is kept as it is.
            any = true;
            cell += c;
        }
    }
    if (quoted) {
        if (error)
            *error = QStringLiteral("quoted field opened on line %1 is never closed").arg(quoteLine);
        return false;
    }
    if (any)
        endRecord();
    return true;
}

} // namespace CsvText
