#include "ActionXmlText.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <limits>

namespace actionxml {

namespace {

// The action's name, a graph node's fields as the editor lists them, a connection's fields and
// the attribute form of an `mml` element; their place in this list is their place in a file.
const QStringList &knownOrder()
{
    static const QStringList order = {
        QStringLiteral("name"),       QStringLiteral("id"),          QStringLiteral("x"),
        QStringLiteral("y"),          QStringLiteral("refAction"),   QStringLiteral("tol"),
        QStringLiteral("delay"),      QStringLiteral("timeOut"),     QStringLiteral("rmax"),
        QStringLiteral("nextId"),     QStringLiteral("trueBranch"),  QStringLiteral("falseBranch"),
        QStringLiteral("targetObject"), QStringLiteral("fromNodeId"), QStringLiteral("fromPortId"),
        QStringLiteral("toNodeId"),   QStringLiteral("toPortId"),    QStringLiteral("tag"),
        QStringLiteral("obj"),        QStringLiteral("posUnit"),     QStringLiteral("pos"),
        QStringLiteral("speed"),
    };
    return order;
}

// As Qt's writer escapes: attribute values with quotes and white space as references, text
// with carriage returns only; ">" after "]]" always.
QString escaped(const QString &text, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool afterBrackets = i >= 2 && text.at(i - 1) == QLatin1Char(']') && text.at(i - 2) == QLatin1Char(']');
        if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('>') && afterBrackets)
            out += QLatin1String("&gt;");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("&#xd;");
        else if (attribute && c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else if (attribute && c == QLatin1Char('\n'))
            out += QLatin1String("&#xa;");
        else if (attribute && c == QLatin1Char('\t'))
            out += QLatin1String("&#x9;");
        else
            out += c;
    }
    return out;
}

struct Extent {
    int depth = 0;          // deepest nesting, at most depthLimit + 1
    qsizetype elements = 0; // at most elementLimit + 1
};

// Reads `reader` to its end, calling onStart(depth) at each start tag (the document element at
// depth 1); false as soon as onStart gives false.
template <typename OnStart>
bool readElements(QXmlStreamReader &reader, OnStart onStart)
{
    reader.setNamespaceProcessing(false); // as the store's DOM reads a file
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!onStart(++depth))
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

// Read as a stream until either limit is passed. A malformed document gives what was read
// before the fault.
Extent extent(const QByteArray &bytes, int depthLimit, qsizetype elementLimit)
{
    QXmlStreamReader reader(bytes);
    Extent e;
    readElements(reader, [&](int depth) {
        e.depth = std::max(e.depth, depth);
        return e.depth <= depthLimit && ++e.elements <= elementLimit;
    });
    return e;
}

// Start tags counted in the bytes, without tokenizing: a "<" before a name character, outside
// comments, CDATA sections and processing instructions. A well-formed document has no other
// "<" (none in attribute values or text), so this is its element count before any entity is
// expanded, found at memchr speed. Stops once `limit` is passed.
qsizetype startTags(QByteArrayView bytes, qsizetype limit)
{
    const char *const begin = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype count = 0;
    const auto skipTo = [&](qsizetype from, QByteArrayView end) {
        const qsizetype at = bytes.indexOf(end, from);
        return at < 0 ? size : at + end.size();
    };
    qsizetype i = 0;
    while (i < size && count <= limit) {
        const void *found = std::memchr(begin + i, '<', size_t(size - i));
        if (!found)
            break;
        i = static_cast<const char *>(found) - begin + 1;
        if (i == size)
            break;
        const uchar c = uchar(begin[i]);
        if (bytes.sliced(i).startsWith("!--"))
            i = skipTo(i + 3, "-->");
        else if (bytes.sliced(i).startsWith("![CDATA["))
            i = skipTo(i + 8, "]]>");
        else if (c == '?')
            i = skipTo(i + 1, "?>");
        else if (unsigned((c | 0x20) - 'a') < 26u || c == '_' || c == ':' || c >= 0x80)
            ++count;
    }
    return count;
}

bool isTextLike(const QDomNode &node) { return !node.isNull() && (node.isText() || node.isCDATASection()); }

void write(const QDomNode &node, int indent, int depth, QString &out)
{
    const QString margin(indent < 1 ? 0 : depth * indent, QLatin1Char(' '));
    const bool afterText = isTextLike(node.previousSibling());
    const bool beforeText = isTextLike(node.nextSibling());
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        if (!afterText)
            out += margin;
        out += QLatin1Char('<') + element.tagName();
        for (const QString &name : attributeOrder(element))
            out += QLatin1Char(' ') + name + QLatin1String("=\"") + escaped(element.attribute(name), true) + QLatin1Char('"');
        if (element.hasChildNodes()) {
            out += QLatin1Char('>');
            if (!isTextLike(element.firstChild()))
                out += QLatin1Char('\n');
            for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
                write(child, indent, depth + 1, out);
            if (!isTextLike(element.lastChild()))
                out += margin;
            out += QLatin1String("</") + element.tagName() + QLatin1Char('>');
        } else {
            out += QLatin1String("/>");
        }
        if (!beforeText)
            out += QLatin1Char('\n');
    } else if (node.isCDATASection()) {
        out += QLatin1String("<![CDATA[") + node.nodeValue() + QLatin1String("]]>");
    } else if (node.isText()) {
        out += escaped(node.nodeValue(), false);
    } else if (node.isComment()) {
        if (!afterText)
            out += margin;
        const QString value = node.nodeValue();
        out += QLatin1String("<!--") + value;
        if (value.endsWith(QLatin1Char('-')))
            out += QLatin1Char(' ');
        out += QLatin1String("-->");
        if (!beforeText)
            out += QLatin1Char('\n');
    } else if (node.isProcessingInstruction()) {
        out += QLatin1String("<?") + node.nodeName() + QLatin1Char(' ') + node.nodeValue() + QLatin1String("?>\n");
    } else if (node.isEntityReference()) {
        out += QLatin1Char('&') + node.nodeName() + QLatin1Char(';');
    } else if (node.isDocument()) {
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            write(child, indent, depth, out);
    }
    // A document type has no place in an action file and is not written.
}

} // namespace

QStringList attributeOrder(const QDomElement &element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList names;
    names.reserve(attributes.count());
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).nodeName());
    const QStringList &known = knownOrder();
    const auto rank = [&known](const QString &name) {
        const qsizetype at = known.indexOf(name);
        return at < 0 ? known.size() : at;
    };
    std::sort(names.begin(), names.end(), [&rank](const QString &a, const QString &b) {
        const qsizetype ra = rank(a);
        const qsizetype rb = rank(b);
        return ra != rb ? ra < rb : a < b;
    });
    return names;
}

QString toText(const QDomNode &node, int indent, int depth)
{
    QString out;
    write(node, indent, depth, out);
    return out;
}

QString toTextWithoutDeclaration(const QDomDocument &doc, int indent)
{
    QString out;
    for (QDomNode child = doc.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isProcessingInstruction() && child.nodeName() == QLatin1String("xml"))
            continue;
        write(child, indent, 0, out);
    }
    return out;
}

bool actionNames(const QByteArray &bytes, QStringList &names, qsizetype *elements)
{
    names.clear();
    if (startTags(bytes, kMaxDocumentElements) > kMaxDocumentElements)
        return false;
    QXmlStreamReader reader(bytes);
    qsizetype count = 0;
    const bool within = readElements(reader, [&](int depth) {
        if (depth > kMaxDocumentDepth || ++count > kMaxDocumentElements)
            return false;
        if (depth > 1 && reader.qualifiedName() == QLatin1String("action"))
            names.append(reader.attributes().value(QLatin1String("name")).toString());
        return true;
    });
    if (!within || reader.hasError()) {
        names.clear();
        return false;
    }
    if (elements)
        *elements = count;
    return true;
}

Bound bound(const QByteArray &bytes, qsizetype *elements)
{
    // The bytes first: a file of far too many elements is refused without reading it as XML.
    // The stream then counts what entities expand to as well.
    if (startTags(bytes, kMaxDocumentElements) > kMaxDocumentElements)
        return Bound::TooManyElements;
    const Extent e = extent(bytes, kMaxDocumentDepth, kMaxDocumentElements);
    if (elements)
        *elements = e.elements;
    if (e.depth > kMaxDocumentDepth)
        return Bound::TooDeep;
    if (e.elements > kMaxDocumentElements)
        return Bound::TooManyElements;
    return Bound::Within;
}

QString oversize(const QByteArray &bytes, qsizetype *elements)
{
    switch (bound(bytes, elements)) {
    case Bound::TooManyElements:
        return QStringLiteral("it holds more than %1 elements").arg(kMaxDocumentElements);
    case Bound::TooDeep:
        return QStringLiteral("its elements nest deeper than %1 levels").arg(kMaxDocumentDepth);
    case Bound::Within:
        break;
    }
    return {};
}

int elementDepth(const QByteArray &bytes, int limit)
{
    return extent(bytes, limit, std::numeric_limits<qsizetype>::max()).depth;
}

} // namespace actionxml
