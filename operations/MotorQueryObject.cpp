/*
 * Sends one joint command in the constructor and again at each tick; exhausted repeats emit it
 * through sigQueryTimeout.
 */
#include "MotorQueryObject.h"

#include "MotorApi.h"
#include "MotorOper.h"

MotorQueryObject::MotorQueryObject(MotorOper *owner, const MotorCtrlCmd &cmd, int interval, int maxCount)
    : OperQueryObject(interval, maxCount)
    , m_owner(owner)
    , m_cmd(cmd)
{
    // Starts last, because the first send already reads both members.
    start();
}

void MotorQueryObject::sendQuery()
{
    Motor_ExecuteCmd(m_owner->ctrlId(), &m_cmd); // a failed send ends in the time-out
}

void MotorQueryObject::queryTimeout()
{
    emit sigQueryTimeout(m_cmd);
}
