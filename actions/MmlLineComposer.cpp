/*
 * Builds MML lines from separate names and values, testing each piece before it enters the text so
 * that the tokenizer reads back the same pieces. compose() reduces to composeWithSubCommand() by
 * supplying PARATYPE as the key. The QML forms first unpack their list, run checkHintedValue() on
 * triples, and then take the same path. The outcome is either a line or a reason, with the other
 * left empty; running the line is up to the caller.
 */
#include "MmlLineComposer.h"

#include "MmlCmdParser.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Texts are marked with QT_TRANSLATE_NOOP so that the language files pick them up.
QString translated(const char *text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks; otherwise no translation is
    // found and the source text is shown.
    return QCoreApplication::translate("MmlLineComposer", text);
}

// The command word pair ("SET COMMUPARA") is the program's own; it may hold its one blank.
bool isCommand(const QString &command)
{
    // The split keeps empty parts, so a doubled, leading or trailing blank gives more than two
    // words and is refused.
    const QStringList words = command.split(QLatin1Char(' '));
    if (words.size() != 2)
        return false;
    return MmlCmdParser::isPlainValue(words.at(0)) && MmlCmdParser::isPlainValue(words.at(1));
}

MmlLineComposer::Result refused(const QString &reason)
{
    return {QString(), reason};
}

} // namespace

namespace MmlLineComposer {

Result compose(const QString &command, const QString &objectName, const QString &paraType,
               const QList<QPair<QString, QString>> &values)
{
    return composeWithSubCommand(command, objectName, paraType.isEmpty() ? QString() : QStringLiteral("PARATYPE"),
                                 paraType, values);
}

// Tests syntax only; whether the command and its sub-command exist is settled when the line is
// parsed. The first failed check returns, and the text built so far is discarded.
Result composeWithSubCommand(const QString &command, const QString &objectName, const QString &subKey,
                             const QString &subValue, const QList<QPair<QString, QString>> &values)
{
    if (!isCommand(command))
        return refused(translated(QT_TRANSLATE_NOOP("MmlLineComposer", "指令「%1」无效")).arg(command));
    if (objectName.isEmpty())
        return refused(translated(QT_TRANSLATE_NOOP("MmlLineComposer", "对象名称为空，无法生成指令")));
    if (!MmlCmdParser::isPlainValue(objectName))
        return refused(translated(QT_TRANSLATE_NOOP("MmlLineComposer", "名称「%1」含有指令符号（分号、冒号、逗号、等号、空格或双引号），无法生成指令"))
                           .arg(objectName));
    QString line = command + QStringLiteral(": OBJECT=\"") + objectName + QLatin1Char('"');
    if (!subKey.isEmpty()) {
        if (!MmlCmdParser::isPlainValue(subKey))
            return refused(translated(QT_TRANSLATE_NOOP("MmlLineComposer", "指令「%1」无效")).arg(subKey));
        if (!MmlCmdParser::isPlainValue(subValue))
            return refused(translated(QT_TRANSLATE_NOOP("MmlLineComposer", "指令「%1」无效")).arg(subValue));
        line += QStringLiteral(", ") + subKey + QStringLiteral("=\"") + subValue + QLatin1Char('"');
    }
    for (const auto &[key, value] : values) {
        if (!MmlCmdParser::isPlainValue(key))
            return refused(translated(QT_TRANSLATE_NOOP("MmlLineComposer", "指令「%1」无效")).arg(key));
        if (!MmlCmdParser::isPlainValue(value))
            return refused(translated(QT_TRANSLATE_NOOP("MmlLineComposer", "参数值「%1」含有指令符号或为空，无法生成指令")).arg(value));
        // Order among the values is free, since the encoder picks parameters by name.
        line += QStringLiteral(", ") + key + QLatin1Char('=') + value;
    }
    return {line + QLatin1Char(';'), QString()};
}

QVariantMap composeForQml(const QString &command, const QString &objectName, const QString &paraType,
                          const QVariantList &values)
{
    return composeWithSubCommandForQml(command, objectName, paraType.isEmpty() ? QString() : QStringLiteral("PARATYPE"),
                                       paraType, values);
}

QString checkHintedValue(const QString &key, const QString &value, const QString &hint)
{
    int32_t encoded = 0;
    QString why;
    if (!MmlCmdParser::readValue(value, MmlCmdParser::isScaledPara(key), encoded, why))
        return translated(QT_TRANSLATE_NOOP("MmlLineComposer", "%1 的值%2")).arg(key, why);
    const double number = value.toDouble();
    QString range = hint.trimmed();
    // "0~100(rpm)" is cut to "0~100" for reading, while the message still shows the full hint.
    if (const qsizetype unit = range.indexOf(QLatin1Char('(')); unit > 0)
        range = range.left(unit).trimmed();
    const auto outside = [&] {
        return translated(QT_TRANSLATE_NOOP("MmlLineComposer", "%1 的值 %2 超出范围 %3")).arg(key, value, hint);
    };
    bool okLow = false, okHigh = false;
    // "+/-180" accepts -180 and 180 and refuses 180.5. If the limit is not a number, no range
    // applies.
    if (range.startsWith(QLatin1String("+/-"))) {
        const double limit = range.mid(3).toDouble(&okHigh);
        return okHigh && std::abs(number) > limit ? outside() : QString();
    }
    // Both ends are allowed values. Splitting at "~" leaves minus signs intact, so "-10~10" reads
    // as -10 and 10; an end that is no number sets no range.
    if (const QStringList ends = range.split(QLatin1Char('~')); ends.size() == 2) {
        const double low = ends.at(0).trimmed().toDouble(&okLow);
        const double high = ends.at(1).trimmed().toDouble(&okHigh);
        if (okLow && okHigh && (number < low || number > high))
            return outside();
        return QString();
    }
    if (range.contains(QLatin1Char(','))) {
        bool anyAllowed = false;
        for (QString item : range.split(QLatin1Char(','))) {
            // Keeps the code before the label: "0:顺序,1:立即" allows 0 and 1, so 2 is refused. Items
            // without a colon pass through whole.
            item = item.section(QLatin1Char(':'), 0, 0).trimmed();
            bool ok = false;
            const double allowed = item.toDouble(&ok);
            if (!ok)
                return QString(); // a hint of words sets no range
            anyAllowed = true;
            if (allowed == number)
                return QString();
        }
        return anyAllowed ? outside() : QString();
    }
    return QString();
}

QVariantMap composeWithSubCommandForQml(const QString &command, const QString &objectName, const QString &subKey,
                                        const QString &subValue, const QVariantList &values)
{
    const auto refusedForQml = [](const QString &reason) {
        return QVariantMap{{QStringLiteral("line"), QString()}, {QStringLiteral("reason"), reason}};
    };
    QList<QPair<QString, QString>> pairs;
    for (const QVariant &entry : values) {
        const QVariantList pair = entry.toList();
        // One malformed entry refuses the whole request, because dropping it would send a command
        // with that parameter encoded as 0.
        if (pair.size() != 2 && pair.size() != 3)
            return refusedForQml(translated(QT_TRANSLATE_NOOP("MmlLineComposer", "指令参数格式错误")));
        if (pair.size() == 3) {
            const QString why = checkHintedValue(pair.at(0).toString(), pair.at(1).toString(), pair.at(2).toString());
            if (!why.isEmpty())
                return refusedForQml(why);
        }
        // The hint ends here and never enters the line; a number from QML becomes its text, 5
        // giving "5".
        pairs.append({pair.at(0).toString(), pair.at(1).toString()});
    }
    const Result result = composeWithSubCommand(command, objectName, subKey, subValue, pairs);
    return {{QStringLiteral("line"), result.line}, {QStringLiteral("reason"), result.reason}};
}

} // namespace MmlLineComposer
