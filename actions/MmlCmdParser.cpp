#include "MmlCmdParser.h"

#include <QJsonArray>
#include <QSet>
#include <QVariantMap>
#include <cmath>
#include <limits>

namespace {

const QSet<QString> &scaledParaNames()
{
    static const QSet<QString> names = {"Angle", "Radian", "MaxAngle", "MinAngle", "STEP",
                                        "KD",    "TMAX",   "IMAX",     "KT"};
    return names;
}

QJsonObject firstCommand(const QJsonObject &mmlCmdList, const QString &cmd, const QString *subCmdName)
{
    const QJsonArray commands = mmlCmdList.value("commands").toArray();
    for (const auto &value : commands) {
        const QJsonObject command = value.toObject();
        if (command.value("cmd").toString() != cmd)
            continue;
        if (subCmdName && command.value("subCmdName").toString() != *subCmdName)
            continue;
        return command;
    }
    return {};
}

} // namespace

int MmlCmdParser::parseLine(QString line, QJsonObject &parsed)
{
    line.remove(QLatin1Char(';'));
    const QStringList parts = line.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return -1;
    parsed.insert(QStringLiteral("COMMAND"), parts.at(0).trimmed());
    for (QString item : parts.at(1).split(QLatin1Char(','))) {
        item.remove(QLatin1Char(' '));
        item.remove(QLatin1Char('"'));
        const QStringList pieces = item.split(QLatin1Char('='));
        if (pieces.size() < 2)
            continue; // an item without "=" carries no value
        parsed.insert(pieces.at(0), pieces.at(1));
    }
    return 0;
}

int MmlCmdParser::getCmdAndObject(const QString &line, QString &cmd, QString &object)
{
    QJsonObject parsed;
    if (parseLine(line, parsed) != 0)
        return -1;
    if (!parsed.contains(QStringLiteral("COMMAND")) || !parsed.contains(QStringLiteral("OBJECT")))
        return -1;
    cmd = parsed.value(QStringLiteral("COMMAND")).toString();
    object = parsed.value(QStringLiteral("OBJECT")).toString();
    return 0;
}

int32_t MmlCmdParser::encodeValue(const QString &text, bool scaled)
{
    bool ok = false;
    double value = text.toDouble(&ok); // QString::toDouble is C-locale
    if (!ok || !std::isfinite(value))
        return 0;
    // Scaled values round to the nearest unit: 0.57 is 57000, not the 56999 that truncating the
    // binary product would give. Plain values truncate toward zero.
    value = scaled ? std::round(value * 100000.0) : std::trunc(value);
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int MmlCmdParser::encode(const QJsonObject &parsed, const MmlCmdTable &cmdTable,
                         const MmlParaTable &paraTable, MmlCmd &out)
{
    out.objName = parsed.value(QStringLiteral("OBJECT")).toString();
    out.objName.remove(QLatin1Char('"'));

    const QString command = parsed.value(QStringLiteral("COMMAND")).toString();
    const auto cmdIt = cmdTable.constFind(command);
    if (cmdIt == cmdTable.constEnd())
        return -1;
    const QString subCmdKey = cmdIt.value();
    const QString subCmdValue = parsed.value(subCmdKey).toString();
    const auto entryIt = paraTable.constFind(MmlCmdKey{command, subCmdKey, subCmdValue});
    if (entryIt == paraTable.constEnd())
        return -1;

    out.cmdCode = entryIt->code;
    for (const QString &name : entryIt->paraNames) {
        if (name.isEmpty())
            continue;
        out.paraValues.append(encodeValue(parsed.value(name).toString(), scaledParaNames().contains(name)));
    }
    return 0;
}

int MmlCmdParser::parse(const QString &line, const MmlCmdTable &cmdTable,
                        const MmlParaTable &paraTable, MmlCmd &out)
{
    QJsonObject parsed;
    const int result = parseLine(line, parsed);
    if (result != 0)
        return result;
    return encode(parsed, cmdTable, paraTable, out);
}

QVariant MmlCmdParser::getCmdNameList(const QJsonObject &mmlCmdList)
{
    QStringList names;
    for (const auto &value : mmlCmdList.value("commands").toArray())
        names << value.toObject().value("cmd").toString();
    return names;
}

QString MmlCmdParser::getSubCmdName(const QJsonObject &mmlCmdList, const QString &cmd)
{
    return firstCommand(mmlCmdList, cmd, nullptr).value("subCmdName").toString();
}

QVariant MmlCmdParser::getSubCmdEnumList(const QJsonObject &mmlCmdList, const QString &targetCmd,
                                         const QString &targetSubCmd)
{
    QStringList values;
    const QJsonObject command = firstCommand(mmlCmdList, targetCmd, &targetSubCmd);
    for (const auto &sub : command.value("subCmds").toArray())
        values << sub.toObject().value("subCmdEnum").toString();
    return values;
}

QVariant MmlCmdParser::getSubCmdParaList(const QJsonObject &mmlCmdList, const QString &targetCmd,
                                         const QString &targetSubCmd, const QString &targetSubCmdEnum)
{
    QVariantList paras;
    const QJsonObject command = firstCommand(mmlCmdList, targetCmd, &targetSubCmd);
    for (const auto &subValue : command.value("subCmds").toArray()) {
        const QJsonObject sub = subValue.toObject();
        if (sub.value("subCmdEnum").toString() != targetSubCmdEnum)
            continue;
        for (const auto &paraValue : sub.value("paras").toArray()) {
            const QJsonObject para = paraValue.toObject();
            paras << QVariantMap{{"key", para.value("paraName").toString()},
                                 {"prompt", para.value("prompt").toString()}};
        }
        break;
    }
    return paras;
}

bool MmlCmdParser::isPlainValue(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c == ';' || c == ':' || c == ',' || c == '=' || c == ' ' || c == '"')
            return false;
    }
    return true;
}
