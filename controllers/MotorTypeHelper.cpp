/*
 * Passes the parent to QObject, which then owns the helper.
 */
#include "MotorTypeHelper.h"

MotorTypeHelper::MotorTypeHelper(QObject *parent)
    : QObject(parent)
{
}
