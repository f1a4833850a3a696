#pragma once

#include "MotorCtrlCmd.h"
#include "OperQueryObject.h"

class MotorOper;

// The joint form of the query object: sends its copy of the record to the owner's controller.
class MotorQueryObject : public OperQueryObject
{
    Q_OBJECT
public:
    // The first send happens inside the constructor.
    MotorQueryObject(MotorOper *owner, const MotorCtrlCmd &cmd, int interval, int maxCount);
    const MotorCtrlCmd &command() const { return m_cmd; }

signals:
    void sigQueryTimeout(MotorCtrlCmd &ctrlCmd);

protected:
    void sendQuery() override;
    void queryTimeout() override;

private:
    MotorOper *m_owner; // not owned; it deletes this object
    MotorCtrlCmd m_cmd;
};
