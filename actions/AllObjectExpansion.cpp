/*
 * Works line by line: the parser extracts command and object, and the kind of command then picks
 * the names that replace ALL. Input order is kept, with the copies standing where their source
 * line stood.
 */
#include "AllObjectExpansion.h"

#include "HandCmdParser.h"
#include "MmlCmdParser.h"
#include "MotorCmdParser.h"

QString expandAllObjectCmds(const QString &userCmdList, const QStringList &jointNames,
                            const QStringList &handNames)
{
    static const QString allObject = QStringLiteral("OBJECT=\"ALL\"");
    QString result;
    for (const QString &line : userCmdList.split(QLatin1Char('\n'))) {
        QString cmd, object;
        if (MmlCmdParser::getCmdAndObject(line, cmd, object) != 0)
            continue;
        if (object != QLatin1String("ALL")) {
            result += line + QLatin1Char('\n');
            continue;
        }
        // Stays empty for a command of no listed kind, so such an ALL line adds nothing to the
        // result.
        QStringList names;
        if (MotorCmdParser::isMotorCmd(cmd))
            names = jointNames;
        else if (HandCmdParser::isHandCmd(cmd))
            names = handNames;
        else if (cmd == QLatin1String("SET SUSPENDTIME"))
            names = jointNames + handNames;
        // With joints J1 and J2, a joint command yields two lines, OBJECT="J1" and then
        // OBJECT="J2", otherwise the same.
        for (const QString &name : names) {
            QString copy = line;
            copy.replace(allObject, QStringLiteral("OBJECT=\"%1\"").arg(name));
            result += copy + QLatin1Char('\n');
        }
    }
    return result;
}
