#pragma once

#include "MmlCmdParser.h"

// The joint-module vocabulary of MML: codes are MotorTypeHelper::ParameterType values and the
// values come in the order the joint operation objects read them.
class MotorCmdParser : public MmlCmdParser
{
    Q_OBJECT
public:
    static int parse(const QString &line, MmlCmd &out, QString *refusal = nullptr);
    static int encode(const QJsonObject &parsed, MmlCmd &out);
    static bool isMotorCmd(const QString &cmd);

    static const MmlCmdTable &cmdTable();
    static const MmlParaTable &paraTable();
};
