/*
 * Sends a stored arm command through its owner and, on time-out, emits that same record.
 */
#include "ArmQueryObject.h"

#include "ArmApi.h"
#include "RobotArmOper.h"

ArmQueryObject::ArmQueryObject(RobotArmOper *owner, const RobotArmCtrlCmd &cmd, int interval, int maxCount)
    : OperQueryObject(interval, maxCount)
    , m_owner(owner)
    , m_cmd(cmd)
{
    // Started here because a base constructor could not yet dispatch to this class's sendQuery().
    start();
}

void ArmQueryObject::sendQuery()
{
    m_owner->sendCommand(m_cmd); // a failed send ends in the time-out
}

void ArmQueryObject::queryTimeout()
{
    emit sigQueryTimeout(m_cmd);
}
