/*
 * Turns the text of one MML line into a command code and a list of 32-bit integers. parse() has
 * parseLine() split the line into a JSON object of strings, refuses it if itemsWithoutValue()
 * finds a leftover, and passes the object to encode(). There the command table names the key that
 * selects the sub-command, and the parameter table gives the code and the parameter names, whose
 * texts readValue() converts in table order. The remaining queries walk the panel's JSON
 * definition and take no part in encoding. Results travel through arguments and return values,
 * with no state kept between calls.
 */
#include "MmlCmdParser.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>
#include <QVariantMap>
#include <cmath>
#include <limits>

namespace {

// Scaling hangs on the exact name alone, whatever the command: "KD" is scaled, "Kd" is not, and
// "STEP" is scaled wherever it occurs.
const QSet<QString> &scaledParaNames()
{
    static const QSet<QString> names = {"Angle", "Radian", "MaxAngle", "MinAngle", "STEP",
                                        "KD",    "TMAX",   "IMAX",     "KT"};
    return names;
}

// Null `subCmdName` accepts any sub-command. Without a match the result is an empty object, whose
// lookups yield empty strings and arrays, so callers need no check of their own.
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

// Adds to `parsed` without clearing it, so pass an empty object. A repeated key keeps its last
// value: "Angle=1, Angle=2" leaves "2".
int MmlCmdParser::parseLine(QString line, QJsonObject &parsed)
{
    line.remove(QLatin1Char(';'));
    const QStringList parts = line.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return -1;
    parsed.insert(QStringLiteral("COMMAND"), parts.at(0).trimmed());
    // Blanks go from inside an item too, not just from its ends: OBJECT="J 1" is stored as J1. The
    // command word is merely trimmed, since "SET RUNMODE" needs its inner blank.
    for (QString item : parts.at(1).split(QLatin1Char(','))) {
        item.remove(QLatin1Char(' '));
        item.remove(QLatin1Char('"'));
        const QStringList pieces = item.split(QLatin1Char('='));
        // "Angle=" still splits into two pieces and is stored with an empty text, which
        // readValue() later refuses instead of treating it as left out.
        if (pieces.size() < 2)
            continue; // an item without "=" carries no value
        parsed.insert(pieces.at(0), pieces.at(1));
    }
    return 0;
}

// Consults no table, so success does not mean that the command exists. `cmd` and `object` are
// untouched on failure.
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

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("MmlCmdParser", text);
}

} // namespace

// Writes `value` only on success and `refusal` only on failure.
bool MmlCmdParser::readValue(const QString &text, bool scaled, int32_t &value, QString &refusal)
{
    if (text.isEmpty()) {
        refusal = translated(QT_TRANSLATE_NOOP("MmlCmdParser", "值为空"));
        return false;
    }
    bool ok = false;
    double number = text.toDouble(&ok); // C locale: "12,5" or "12.5°" is no number
    if (!ok || std::isnan(number)) {
        refusal = translated(QT_TRANSLATE_NOOP("MmlCmdParser", "“%1”不是数字")).arg(text);
        return false;
    }
    // Scaled values round to the nearest unit: 0.57 is 57000, not the 56999 that truncating the
    // binary product would give. Plain values truncate toward zero.
    number = scaled ? std::round(number * 100000.0) : std::trunc(number);
    // Checked before the cast, because converting an out-of-range double to an integer is
    // undefined. Testing the scaled number limits scaled parameters to about ±21474.836: 21475
    // becomes 2147500000 and is refused. An "inf" text also ends here.
    if (!std::isfinite(number) || number > static_cast<double>(std::numeric_limits<int32_t>::max())
        || number < static_cast<double>(std::numeric_limits<int32_t>::min())) {
        refusal = translated(QT_TRANSLATE_NOOP("MmlCmdParser", "“%1”超出指令字段能承载的范围")).arg(text);
        return false;
    }
    value = static_cast<int32_t>(number);
    return true;
}

bool MmlCmdParser::isScaledPara(const QString &name)
{
    return scaledParaNames().contains(name);
}

QStringList MmlCmdParser::itemsWithoutValue(QString line)
{
    line.remove(QLatin1Char(';'));
    const QStringList parts = line.split(QLatin1Char(':'));
    QStringList stray;
    if (parts.size() < 2)
        return stray;
    for (QString item : parts.at(1).split(QLatin1Char(','))) {
        item.remove(QLatin1Char(' '));
        item.remove(QLatin1Char('"'));
        if (!item.isEmpty() && !item.contains(QLatin1Char('=')))
            stray << item;
    }
    return stray;
}

// Values are appended, so `out.paraValues` must come in empty. The object name is set before the
// first check and therefore stays available to the caller when the command is refused.
int MmlCmdParser::encode(const QJsonObject &parsed, const MmlCmdTable &cmdTable,
                         const MmlParaTable &paraTable, MmlCmd &out, QString *refusal)
{
    out.objName = parsed.value(QStringLiteral("OBJECT")).toString();
    out.objName.remove(QLatin1Char('"'));

    const QString command = parsed.value(QStringLiteral("COMMAND")).toString();
    const auto cmdIt = cmdTable.constFind(command);
    if (cmdIt == cmdTable.constEnd()) {
        if (refusal)
            *refusal = translated(QT_TRANSLATE_NOOP("MmlCmdParser", "指令“%1”不存在")).arg(command);
        return -1;
    }
    // For "SET RUNMODE" the key is "RUNMODE"; a line with RUNMODE="SPEED" then looks up the triple
    // ("SET RUNMODE", "RUNMODE", "SPEED"). A line without that key is looked up with an empty
    // value.
    const QString subCmdKey = cmdIt.value();
    const QString subCmdValue = parsed.value(subCmdKey).toString();
    const auto entryIt = paraTable.constFind(MmlCmdKey{command, subCmdKey, subCmdValue});
    if (entryIt == paraTable.constEnd()) {
        if (refusal)
            *refusal = translated(QT_TRANSLATE_NOOP("MmlCmdParser", "指令“%1”没有 %2=“%3”"))
                           .arg(command, subCmdKey, subCmdValue);
        return -1;
    }

    out.cmdCode = entryIt->code;
    // The table sets the order, not the line: with names Angle, Speed, Duration, the items
    // "Speed=10, Angle=0.57" give 57000, 10, 0. Items the entry does not name are ignored.
    for (const QString &name : entryIt->paraNames) {
        if (name.isEmpty())
            continue;
        // A parameter the line leaves out keeps its default of 0; one it gives must be a number
        // the field carries, never a silent 0 or a saturated end.
        int32_t value = 0;
        QString why;
        if (parsed.contains(name) && !readValue(parsed.value(name).toString(), isScaledPara(name), value, why)) {
            if (refusal)
                *refusal = translated(QT_TRANSLATE_NOOP("MmlCmdParser", "参数 %1 的值%2")).arg(name, why);
            // Drops the values converted so far, so a refused command carries no partial list; its
            // code and object name remain set.
            out.paraValues.clear();
            return -1;
        }
        out.paraValues.append(value);
    }
    return 0;
}

int MmlCmdParser::parse(const QString &line, const MmlCmdTable &cmdTable,
                        const MmlParaTable &paraTable, MmlCmd &out, QString *refusal)
{
    QJsonObject parsed;
    const int result = parseLine(line, parsed);
    if (result != 0) {
        if (refusal)
            *refusal = translated(QT_TRANSLATE_NOOP("MmlCmdParser", "缺少“:”，不是一条指令"));
        return result;
    }
    // "Angle=12,5" splits into "Angle=12" and "5": a decimal comma must not move the joint to 12.
    const QStringList stray = itemsWithoutValue(line);
    if (!stray.isEmpty()) {
        if (refusal)
            *refusal = translated(QT_TRANSLATE_NOOP("MmlCmdParser", "“%1”不是“名称=值”（小数点须写作“.”）"))
                           .arg(stray.first());
        // encode() is not reached on this path, so the object name is filled in here for the
        // caller.
        out.objName = parsed.value(QStringLiteral("OBJECT")).toString();
        return -1;
    }
    return encode(parsed, cmdTable, paraTable, out, refusal);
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

// An unknown command, sub-command or enum gives an empty list, the same as an enum without
// parameters.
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

// Has to stay in step with parseLine(): a character it starts to split at or remove must be
// refused here too, or composed lines would read back differently.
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
