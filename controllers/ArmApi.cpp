/*
 * Wraps arm controllers in free functions keyed by integer id. Creation hands a controller to the
 * shared table, and each later call looks it up there again, so no pointer is kept between calls.
 * An unknown id is reported before a missing record.
 */
#include "ArmApi.h"
#include "ControllersLog.h"

#include "ControllerTable.h"
#include "transport/ErrCode.h"

#include <QDebug>

namespace {

ArmController *findArm(int ctrlId)
{
    // The table is not limited to arms; the cast turns another kind of controller into null, so
    // its id is treated like an unknown one.
    return dynamic_cast<ArmController *>(findController(ctrlId));
}

} // namespace

int Arm_Create(const MasterConnPara *para)
{
    if (!para) {
        qCWarning(lcControllers) << "Arm_Create: no connection record";
        return -1;
    }
    auto c = std::make_unique<ArmController>();
    c->setConnPara(*para);
    // Ownership moves to the table here; the controller then lives until it is destroyed by id.
    return controllertable::registerController(std::move(c));
}

int Arm_Connect(int ctrlId)
{
    ArmController *c = findArm(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    return c->connectArm();
}

int Arm_Connect(int ctrlId, const MasterConnPara *para)
{
    ArmController *c = findArm(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    if (!para)
        return ERR_DATA_MISSING;
    return c->connectArm(para);
}

int Arm_Disconnect(int ctrlId)
{
    ArmController *c = findArm(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    c->disconnectArm();
    return SUCCESS;
}

int Arm_ExecuteCmd(int ctrlId, const RobotArmCtrlCmd *cmd)
{
    ArmController *c = findArm(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    if (!cmd)
        return ERR_DATA_MISSING;
    return c->executeCmd(cmd);
}

int Arm_QueueFrames(int ctrlId, const QByteArray &frames)
{
    ArmController *c = findArm(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    return c->queueFrames(frames);
}

qint64 Arm_SendRoom(int ctrlId)
{
    ArmController *c = findArm(ctrlId);
    return c ? c->sendRoom() : -1;
}

int Arm_SetQueryCallback(int ctrlId, ArmQueryCallback callback)
{
    ArmController *c = findArm(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    c->setQueryCallback(callback);
    return SUCCESS;
}

int Arm_SetConnStateCallback(int ctrlId, ArmConnStateCallback callback)
{
    ArmController *c = findArm(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    c->setConnStateCallback(callback);
    return SUCCESS;
}

int Arm_Destroy(int ctrlId)
{
    // Checks the kind first, since the destroy call below takes just an id and this function must
    // not remove a joint or hand controller.
    if (!findArm(ctrlId))
        return ERR_NO_CONTROLLER;
    controllertable::destroyController(ctrlId);
    return SUCCESS;
}
