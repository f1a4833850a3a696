/*
 * Only hands the parent to QObject; the enums need no code.
 */
#include "ArmHelp.h"

ArmHelp::ArmHelp(QObject *parent)
    : QObject(parent)
{
}
