#pragma once

#include <QString>
#include <QStringList>

// Expands every line addressed to OBJECT="ALL" into one line per joint (joint commands), per
// hand (hand commands) or per joint and then per hand ("SET SUSPENDTIME"); other lines pass
// unchanged. Lines that do not parse, or lack a command or object, are dropped. Each line of
// the result ends with "\n".
QString expandAllObjectCmds(const QString &userCmdList, const QStringList &jointNames,
                            const QStringList &handNames);
