#pragma once

#include "MmlCmdParser.h"

// The dexterous-hand vocabulary of MML: the high byte of a code is the command group (1 action,
// 2 one finger, 3 all fingers), the low byte the item from 1.
class HandCmdParser : public MmlCmdParser
{
    Q_OBJECT
public:
    static int parse(const QString &line, MmlCmd &out, QString *refusal = nullptr);
    static bool isHandCmd(const QString &cmd);

    static const MmlCmdTable &cmdTable();
    static const MmlParaTable &paraTable();
};
