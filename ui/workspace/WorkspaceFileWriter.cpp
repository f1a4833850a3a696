/*
 * Turns a list of records into the JSON text of a workspace file and hands it to an atomic write.
 * writeFile() passes on what text() builds: text() unwraps a record, finds its slot by type, walks
 * the keys that keysOf() gives for that type and lets jsonValue() render the values through
 * numberText() or stringText(). The number from groupOf() ties these together, as it indexes the
 * slots in text() and picks the case in keysOf(), so a new type has to be added in all three
 * places.
 */
#include "WorkspaceFileWriter.h"

#include "AtomicFile.h"

#include <QJSValue>
#include <QVariantMap>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

QStringList keys(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

// The number as a script engine writes it (Number::toString): the shortest digits that read back
// to the same double, in fixed notation for exponents from -7 to 20, otherwise as d.ddde+n.
QByteArray numberText(double d)
{
    // NaN and infinity have no JSON form; they would also print without the 'e' that the digit
    // loop below needs to find.
    if (!std::isfinite(d))
        return QByteArrayLiteral("null");
    if (d == 0)
        return QByteArrayLiteral("0"); // -0 too
    char buf[64];
    // Called without a precision, to_chars picks the shortest round-trip digits itself. It adds no
    // terminating zero, so the text ends at res.ptr.
    const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    // sci: [-]d[.ddd]e±xx
    const bool negative = sci[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = start; i < e; ++i) {
        if (sci[i] != '.')
            digits += sci[i];
    }
    const int exponent = std::atoi(sci.c_str() + e + 1);
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // the decimal point stands after n digits
    std::string out = negative ? "-" : "";
    // 1000 is 1e+03: k 1, n 4, so three zeros follow the digit. 12.5 is 1.25e+01: digits 125, n 2,
    // so the point goes after 12. 0.05 is 5e-02: n -1, so one zero stands between "0." and 5. 1e21
    // has n 22 and 1e-7 has n -6, so both fall through to the exponent form.
    if (k <= n && n <= 21) {
        out += digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, n) + '.' + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(-n, '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1)
            out += '.' + digits.substr(1);
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return QByteArray::fromStdString(out);
}

QByteArray stringText(const QString &s)
{
    QByteArray out("\"");
    const QChar *c = s.constData();
    const qsizetype size = s.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = c[i].unicode();
        switch (u) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        // A surrogate pair must be converted in one piece, since half of it has no UTF-8 form. The
        // size test keeps a high surrogate at the very end from reading past the text.
        const bool high = QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(c[i + 1].unicode());
        if (high) {
            out += QString(c + i, 2).toUtf8();
            ++i;
        } else if (u < 0x20 || QChar::isSurrogate(u)) {
            // Control characters without a short escape, and surrogates without a partner: 0x1f
            // gives "1f", padded to the four digits JSON requires.
            out += "\\u" + QByteArray::number(u, 16).rightJustified(4, '0');
        } else {
            out += QString(c[i]).toUtf8();
        }
    }
    out += '"';
    return out;
}

// A value that is no map yields an empty one, which has no type and is therefore passed over by
// text().
QVariantMap asMap(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        return v.value<QJSValue>().toVariant().toMap();
    return v.toMap();
}

// The position in the list is also the record's place in the file; -1 means an unknown type. The
// comparison is case-sensitive, so "joint" is unknown.
int groupOf(const QString &type)
{
    static const QStringList order = {QStringLiteral("Joint"), QStringLiteral("Hand"), QStringLiteral("Link"),
                                      QStringLiteral("Camera"), QStringLiteral("RemoteParams")};
    return static_cast<int>(order.indexOf(type));
}

} // namespace

// The lists are built on the first call and live until the program ends, so the returned reference
// stays valid, for an unknown type too.
const QStringList &WorkspaceFileWriter::keysOf(const QString &type)
{
    static const QStringList pose = keys({"x", "y", "z", "rx", "ry", "rz"});
    static const QStringList head = keys({"type", "subtype", "name", "parentName"}) + pose;
    // The ratio after the listed fields: without it a reloaded joint would hand ratio 0 on.
    static const QStringList joint = head + keys({"deviceIndex", "canType", "canIndex", "baudRate", "appId",
                                                  "encoderNum", "group", "isMatch", "connectType", "devType",
                                                  "cycleTime", "masterIndex", "slvId", "remote_target",
                                                  "reduceRatio"});
    static const QStringList hand = head + keys({"rs485PortName", "rs485BaudRate", "rs485DataBit", "rs485StopBit",
                                                 "rs485CheckBit", "group", "isMatch", "remote_target"});
    static const QStringList link = head + keys({"linkLength", "linkWidth", "linkHeight", "linkLength2",
                                                 "linkWidth2", "linkHeight2", "transRate", "materialIndex"});
    // Cameras and remote targets do not start from head: a name or subtype in such a record is not
    // written.
    static const QStringList camera = keys({"type", "key"}) + pose;
    static const QStringList remote = keys({"type", "remote_target", "remote_target_ip", "remote_local_ip",
                                            "remote_target_port", "remote_local_port"});
    static const QStringList none;
    // The case labels are positions in the list of groupOf(); both must change together.
    switch (groupOf(type)) {
    case 0: return joint;
    case 1: return hand;
    case 2: return link;
    case 3: return camera;
    case 4: return remote;
    default: return none;
    }
}

QByteArray WorkspaceFileWriter::jsonValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return jsonValue(value.value<QJSValue>().toVariant());
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        // Integers take the same path through double, so 1000 and 1000.0 both give 1000; whole
        // numbers are exact up to 2^53.
        return numberText(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return stringText(value.toString());
    default:
        // A null QString does not get here: its own case above writes it as an empty string, not
        // as null.
        if (!value.isValid() || value.isNull())
            return QByteArrayLiteral("null");
        return stringText(value.toString());
    }
}

QByteArray WorkspaceFileWriter::text(const QVariantList &records)
{
    // One slot per position in groupOf(), holding finished record texts.
    QList<QByteArray> groups[5];
    QStringList remoteNames;
    for (const QVariant &r : records) {
        const QVariantMap record = asMap(r);
        const QString type = record.value(QStringLiteral("type")).toString();
        const int group = groupOf(type);
        if (group < 0)
            continue;
        if (group == 4) {
            const QString name = record.value(QStringLiteral("remote_target")).toString();
            // The first record of a name wins; later ones are dropped even if their other fields
            // differ.
            if (name.isEmpty() || remoteNames.contains(name))
                continue;
            remoteNames << name;
        }
        QByteArray line("{");
        bool first = true;
        for (const QString &key : keysOf(type)) {
            const auto it = record.constFind(key);
            // A script's undefined is no key, as JSON.stringify leaves it out.
            if (it == record.constEnd() || !it.value().isValid())
                continue;
            // The comma depends on what has been written, not on the key's position, so skipped
            // keys leave no stray commas.
            if (!first)
                line += ',';
            first = false;
            line += stringText(key) + ':' + jsonValue(it.value());
        }
        line += '}';
        groups[group] << line;
    }
    QList<QByteArray> all;
    // Joining the slots in index order is what sorts the file by type while keeping the given
    // order within a type.
    for (const auto &g : groups)
        all += g;
    // With no records left this gives "[]", still a valid array.
    return '[' + all.join(",\n") + ']';
}

bool WorkspaceFileWriter::writeFile(const QString &fileName, const QVariantList &records, QString *error)
{
    // The text is complete before the write begins. Records that text() leaves out do not make the
    // result false.
    return writeFileAtomically(fileName, text(records), error);
}
