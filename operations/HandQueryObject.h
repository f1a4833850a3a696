#pragma once

#include "OperQueryObject.h"
#include "RobotHandRecords.h"

class RobotHandOper;

// The hand form of the query object: sends its copy of the record to the owner's hand controller.
// The hand operation object sends its own queries once and does not use it.
class HandQueryObject : public OperQueryObject
{
    Q_OBJECT
public:
    // The first send happens inside the constructor.
    HandQueryObject(RobotHandOper *owner, const RobotHandCtrlCmd &cmd, int interval, int maxCount);
    const RobotHandCtrlCmd &command() const { return m_cmd; }

signals:
    void sigQueryTimeout(RobotHandCtrlCmd &ctrlCmd);

protected:
    void sendQuery() override;
    void queryTimeout() override;

private:
    RobotHandOper *m_owner; // not owned
    RobotHandCtrlCmd m_cmd;
};
