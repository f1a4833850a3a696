#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Composes one MML line that addresses an object by name ("SET COMMUPARA: OBJECT="J1",
// PARATYPE="CAN_ID", CanId=5;"). The language has no quoting: the tokenizer drops quotes and
// blanks and splits at ";", ":", "," and "=", so a name or value holding any of them would change
// which command runs or on which object. Such input is refused with a reason for the user; no
// window pastes a name into a line by hand.
namespace MmlLineComposer {

struct Result
{
    QString line;   // empty when refused
    QString reason; // why it was refused, for the user; empty on success
};

Result compose(const QString &command, const QString &objectName, const QString &paraType,
               const QList<QPair<QString, QString>> &values = {});

// The same with a quoted sub-command other than PARATYPE ("SET RUNMODE: OBJECT="J1",
// RUNMODE="SPEED", SPEED=2000;"); an empty `subKey` leaves the sub-command out.
Result composeWithSubCommand(const QString &command, const QString &objectName, const QString &subKey,
                             const QString &subValue, const QList<QPair<QString, QString>> &values = {});

// Why a typed parameter value cannot go into a line, empty when it can: it must be a number its
// field carries (MmlCmdParser::readValue) and, when the panel gives a hint, lie within it. Hints
// read "a~b" (a trailing "(unit)" aside), "+/-n", a list of the allowed numbers "51, 81, 101" or of
// allowed codes "0:顺序,1:立即"; any other hint sets no range.
QString checkHintedValue(const QString &key, const QString &value, const QString &hint);

// The QML form: `values` is a list of [key, value] pairs, or [key, value, hint] triples whose
// value is checked against the hint first; gives {"line": ..., "reason": ...}.
QVariantMap composeForQml(const QString &command, const QString &objectName, const QString &paraType,
                          const QVariantList &values);
QVariantMap composeWithSubCommandForQml(const QString &command, const QString &objectName, const QString &subKey,
                                        const QString &subValue, const QVariantList &values);

} // namespace MmlLineComposer
