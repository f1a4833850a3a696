#include "MotorTypeHelper.h"

#include "ActuatorModelTable.h"

MotorTypeHelper::MotorTypeHelper(QObject *parent)
    : QObject(parent)
{
}

QVariantMap MotorTypeHelper::actuatorModelTable(int variant) const
{
    switch (variant) {
    case JointWindowsTable:
        return ActuatorModelTable::variantTable(ActuatorModelTable::Variant::JointWindows);
    case PtTestWindowTable:
        return ActuatorModelTable::variantTable(ActuatorModelTable::Variant::PtTestWindow);
    case FrictionTestWindowTable:
        return ActuatorModelTable::variantTable(ActuatorModelTable::Variant::FrictionTestWindow);
    default:
        return {};
    }
}
