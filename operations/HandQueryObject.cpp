/*
 * Sends a stored hand command through its owner's controller, and hands that command back in a
 * signal when the query times out.
 */
#include "HandQueryObject.h"

#include "HandApi.h"
#include "RobotHandOper.h"

HandQueryObject::HandQueryObject(RobotHandOper *owner, const RobotHandCtrlCmd &cmd, int interval, int maxCount)
    : OperQueryObject(interval, maxCount)
    , m_owner(owner)
    , m_cmd(cmd)
{
    // Started here and not in the base constructor, because sendQuery() is virtual and needs
    // m_owner and m_cmd already set.
    start();
}

void HandQueryObject::sendQuery()
{
    Hand_ExecuteCmd(m_owner->ctrlId(), &m_cmd); // a failed send ends in the time-out
}

void HandQueryObject::queryTimeout()
{
    emit sigQueryTimeout(m_cmd);
}
