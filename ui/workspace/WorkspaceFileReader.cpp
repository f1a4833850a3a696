#include "WorkspaceFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstring>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("WorkspaceFileReader", text);
}

// User text quoted in a message: never more than a short prefix of it.
QString shown(const QString &text)
{
    constexpr qsizetype keep = 24;
    return text.size() <= keep ? text : text.left(keep) + QStringLiteral("…");
}

WorkspaceFileReader::Result refusedFile(const QString &error)
{
    WorkspaceFileReader::Result result;
    result.error = error;
    return result;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One pass over the text before parsing, so that neither a deep nor a long file is ever built:
// stops as soon as the nesting or the outer array's elements are over their bound. Malformed
// text is left to the parser.
struct Shape
{
    bool tooDeep = false;
    bool tooMany = false;
    qsizetype notJsonAt = -1; // the first byte outside a text that JSON has no place for
};

// Outside texts JSON holds only its punctuation, numbers and true, false and null.
bool canStandOutsideAText(char c)
{
    static constexpr char allowed[] = " \t\r\n[]{},:\"0123456789+-.eEtrufalsn";
    return c != '\0' && std::strchr(allowed, c) != nullptr;
}

Shape scanShape(const QByteArray &text)
{
    Shape shape;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    bool outerIsArray = false;
    bool outerHasElement = false;
    qsizetype commas = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text.at(at);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        // Random bytes are no JSON, whatever brackets they happen to hold.
        if (!canStandOutsideAText(c)) {
            shape.notJsonAt = at;
            return shape;
        }
        if (depth == 1 && outerIsArray && !isBlank(c) && c != ']')
            outerHasElement = true;
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (depth == 0)
                outerIsArray = c == '[';
            if (++depth > WorkspaceFileReader::maxDepth) {
                shape.tooDeep = true;
                return shape;
            }
            break;
        case ']':
        case '}':
            if (depth > 0)
                --depth;
            break;
        case ',':
            if (depth == 1 && outerIsArray)
                ++commas;
            break;
        default:
            break;
        }
        if (commas + (outerHasElement ? 1 : 0) > WorkspaceFileReader::maxRecords) {
            shape.tooMany = true;
            return shape;
        }
    }
    return shape;
}

// How a message names a record: its number from 1 and, when it has one, its type.
QString recordName(qsizetype number, const QString &type)
{
    const QString name = translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "第 %1 条记录")).arg(number);
    return type.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, shown(type));
}

QString tooLongText(const QString &record, const char *what, const QString &field, qsizetype length)
{
    return translated(what).arg(record, shown(field)).arg(length).arg(WorkspaceFileReader::maxTextLength);
}

// Why one record cannot be kept, or empty text when it can.
QString recordProblem(const QJsonValue &value, qsizetype number)
{
    if (!value.isObject())
        return translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "%1不是对象")).arg(recordName(number, {}));
    const QJsonObject record = value.toObject();
    const QJsonValue typeValue = record.value(QLatin1String("type"));
    const QString type = typeValue.toString();
    const QString name = recordName(number, type);
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (it.key().size() > WorkspaceFileReader::maxTextLength)
            return tooLongText(name, QT_TRANSLATE_NOOP("WorkspaceFileReader", "%1的字段名「%2」长 %3 个字符，超过上限 %4"),
                               it.key(), it.key().size());
        const QJsonValue field = it.value();
        if (field.isArray() || field.isObject())
            return translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "%1的字段「%2」不是单个值"))
                .arg(name, shown(it.key()));
        if (field.isString() && field.toString().size() > WorkspaceFileReader::maxTextLength)
            return tooLongText(name, QT_TRANSLATE_NOOP("WorkspaceFileReader", "%1的字段「%2」长 %3 个字符，超过上限 %4"),
                               it.key(), field.toString().size());
    }
    if (!typeValue.isString())
        return translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "%1没有类型")).arg(name);
    if (!WorkspaceFileReader::recordTypes().contains(type))
        return translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "%1的类型「%2」未知"))
            .arg(recordName(number, {}), shown(type));
    const bool placed = type == QLatin1String("Joint") || type == QLatin1String("Hand") || type == QLatin1String("Link");
    const QJsonValue objectName = record.value(QLatin1String("name"));
    if (placed && (objectName.isUndefined() || objectName.isNull()))
        return translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "%1没有名称")).arg(name);
    return {};
}

} // namespace

const QStringList &WorkspaceFileReader::recordTypes()
{
    static const QStringList types = {QStringLiteral("Joint"),  QStringLiteral("Hand"),
                                      QStringLiteral("Link"),   QStringLiteral("Camera"),
                                      QStringLiteral("RemoteParams"), QStringLiteral("VersionInfo")};
    return types;
}

WorkspaceFileReader::Result WorkspaceFileReader::readFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return refusedFile(translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "无法打开文件：%1"))
                               .arg(file.errorString()));
    // A device or a pipe reports no size: it is read up to the bound and no further.
    const QByteArray bytes = file.size() > maxFileBytes ? QByteArray() : file.read(maxFileBytes + 1);
    if (file.size() > maxFileBytes || bytes.size() > maxFileBytes)
        return refusedFile(translated(QT_TRANSLATE_NOOP("WorkspaceFileReader",
                                                        "文件大小超过工作区文件上限 %1 字节"))
                               .arg(maxFileBytes));
    if (file.error() != QFileDevice::NoError)
        return refusedFile(translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "无法读取文件：%1"))
                               .arg(file.errorString()));
    return parse(bytes);
}

WorkspaceFileReader::Result WorkspaceFileReader::parse(const QByteArray &bytes)
{
    if (bytes.size() > maxFileBytes)
        return refusedFile(translated(QT_TRANSLATE_NOOP("WorkspaceFileReader",
                                                        "文件大小超过工作区文件上限 %1 字节"))
                               .arg(maxFileBytes));
    // UTF-8 unless a byte-order mark names another Unicode encoding; the mark is dropped, and
    // bytes that are not UTF-8 become replacement characters, as the files were always read.
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    const QByteArray text = QString(decoder.decode(bytes)).toUtf8();

    const Shape shape = scanShape(text);
    if (shape.notJsonAt >= 0)
        return refusedFile(translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "不是有效的 JSON 文本（第 %1 个字节：不是 JSON 的字符）"))
                               .arg(shape.notJsonAt + 1));
    if (shape.tooDeep)
        return refusedFile(translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "嵌套超过 %1 层，不是工作区文件"))
                               .arg(maxDepth));
    if (shape.tooMany)
        return refusedFile(translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "记录超过 %1 条，不是工作区文件"))
                               .arg(maxRecords));

    // Only an array holds records: an object, a number or an empty file is no workspace.
    qsizetype first = 0;
    while (first < text.size() && isBlank(text.at(first)))
        ++first;
    if (first == text.size() || text.at(first) != '[')
        return refusedFile(translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "文件中没有记录列表")));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return refusedFile(translated(QT_TRANSLATE_NOOP("WorkspaceFileReader", "不是有效的 JSON 文本（第 %1 个字节：%2）"))
                               .arg(error.offset + 1)
                               .arg(error.errorString()));

    Result result;
    result.ok = true;
    const QJsonArray array = document.array();
    result.total = array.size();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        const QString problem = recordProblem(value, i + 1);
        if (problem.isEmpty())
            result.records.append(value.toObject().toVariantMap());
        else
            result.refused.append(problem);
    }
    return result;
}

QVariantMap WorkspaceFileReader::toVariantMap(const Result &result)
{
    return {{QStringLiteral("ok"), result.ok},
            {QStringLiteral("error"), result.error},
            {QStringLiteral("records"), result.records},
            {QStringLiteral("refused"), result.refused},
            {QStringLiteral("total"), result.total}};
}
