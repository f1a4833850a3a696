#pragma once

#include "MmlCmd.h"

#include <QJsonObject>
#include <QStringList>
#include <QObject>
#include <QVariant>

// The MML line language: "COMMAND: KEY=value, KEY=value;". Tokenizes a line into a JSON object
// of strings and encodes it through a command table and a parameter table. All operations are
// static; the derived parsers bind their own tables.
class MmlCmdParser : public QObject
{
    Q_OBJECT
public:
    static int parseLine(QString line, QJsonObject &parsed);
    static int getCmdAndObject(const QString &line, QString &cmd, QString &object);
    // Both give -1 for a line that cannot run and, when `refusal` is given, say why in the
    // user's language. A parameter the line gives that is empty, not a number, or outside the
    // 32-bit field is refused; one the line leaves out encodes as 0.
    static int encode(const QJsonObject &parsed, const MmlCmdTable &cmdTable,
                      const MmlParaTable &paraTable, MmlCmd &out, QString *refusal = nullptr);
    static int parse(const QString &line, const MmlCmdTable &cmdTable,
                     const MmlParaTable &paraTable, MmlCmd &out, QString *refusal = nullptr);

    // Queries over the command-definition object of the MML panel.
    static QVariant getCmdNameList(const QJsonObject &mmlCmdList);
    static QString getSubCmdName(const QJsonObject &mmlCmdList, const QString &cmd);
    static QVariant getSubCmdEnumList(const QJsonObject &mmlCmdList, const QString &targetCmd,
                                      const QString &targetSubCmd);
    static QVariant getSubCmdParaList(const QJsonObject &mmlCmdList, const QString &targetCmd,
                                      const QString &targetSubCmd, const QString &targetSubCmdEnum);

    // The integer a parameter text encodes to: C-locale number; scaled ones ×100000 and rounded,
    // plain ones truncated toward zero. False with the reason for an empty text, a text that is
    // no finite number, or a value outside the signed 32-bit range.
    static bool readValue(const QString &text, bool scaled, int32_t &value, QString &refusal);

    // True for the parameters that travel ×100000 ("Angle", "Radian", ...).
    static bool isScaledPara(const QString &name);

    // The non-empty items of a line that hold no "=" (the "5" of "Angle=12,5").
    static QStringList itemsWithoutValue(QString line);

    // True when a name can stand as an MML value unchanged: non-empty and free of the characters
    // the tokenizer treats as syntax or removes (";", ":", ",", "=", blank, double quote).
    static bool isPlainValue(const QString &text);

    // Builds a parameter table from source rows; each row's key is looked up in `cmdTable`.
    template <std::size_t N>
    static MmlParaTable buildParaTable(const MmlCmdTable &cmdTable, const MmlTableRow (&rows)[N])
    {
        MmlParaTable table;
        for (const MmlTableRow &row : rows) {
            MmlCmdEntry entry;
            entry.code = static_cast<uint16_t>(row.code);
            for (std::size_t i = 0; i < row.paras.size() && row.paras[i]; ++i)
                entry.paraNames[i] = QString::fromLatin1(row.paras[i]);
            table.insert(MmlCmdKey{row.cmd, cmdTable.value(row.cmd), row.value}, entry);
        }
        return table;
    }
};
