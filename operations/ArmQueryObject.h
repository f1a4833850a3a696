#pragma once

#include "OperQueryObject.h"
#include "RobotArmRecords.h"

class RobotArmOper;

// The arm form of the query object: sends its copy of the record to the owner's arm controller.
class ArmQueryObject : public OperQueryObject
{
    Q_OBJECT
public:
    // The first send happens inside the constructor.
    ArmQueryObject(RobotArmOper *owner, const RobotArmCtrlCmd &cmd, int interval, int maxCount);
    const RobotArmCtrlCmd &command() const { return m_cmd; }

signals:
    void sigQueryTimeout(RobotArmCtrlCmd &ctrlCmd);

protected:
    void sendQuery() override;
    void queryTimeout() override;

private:
    RobotArmOper *m_owner; // not owned; it deletes this object
    RobotArmCtrlCmd m_cmd;
};
