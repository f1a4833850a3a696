#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// One encoded command line: the target object, the table code and the values in table order.
struct MmlCmd {
    QString objName;
    uint16_t cmdCode = 0;
    QList<int32_t> paraValues;
};

// Key of the parameter table: command, sub-command key and sub-command value, compared exactly.
struct MmlCmdKey {
    QString cmd;
    QString subCmdKey;
    QString subCmdValue;

    bool operator==(const MmlCmdKey &other) const
    {
        return cmd == other.cmd && subCmdKey == other.subCmdKey && subCmdValue == other.subCmdValue;
    }
};

inline size_t qHash(const MmlCmdKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.cmd, key.subCmdKey, key.subCmdValue);
}

// A parameter-table entry: the code and up to ten parameter names in value order.
struct MmlCmdEntry {
    uint16_t code = 0;
    std::array<QString, 10> paraNames;
};

using MmlCmdTable = QMap<QString, QString>;          // command -> sub-command key
using MmlParaTable = QHash<MmlCmdKey, MmlCmdEntry>;  // (command, key, value) -> entry

// One row of a parser's table as written in its source: command, sub-command value, code and
// parameter names (unused slots null).
struct MmlTableRow {
    const char *cmd;
    const char *value;
    int code;
    std::array<const char *, 10> paras;
};
