/*
 * Offers plain functions over the controller table: an id is looked up anew on each call,
 * arguments are checked, and the work goes to the controller or its connection. No controller
 * pointer is kept between calls, because connecting may swap the object behind an id for another
 * kind. The expected order is create, connect, then commands or raw frames, and destroy at the
 * end. The bus scan, slave counts and speed conversions need no controller.
 */
#include "MotorApi.h"
#include "ControllersLog.h"

#include "AgentController.h"
#include "ControllerTable.h"
#include "MotorCanOpenCtrller.h"
#include "transport/CanDeviceMng.h"
#include "transport/EcatSlaveCount.h"
#include "transport/EcmUsbSlaveCount.h"
#include "transport/ErrCode.h"
#include "transport/PCANWinInterface.h"
#include "transport/ZhcxCANInterface.h"

#include <QDebug>
#include <cmath>
#include <numbers>

namespace {

MotorController *findMotor(int ctrlId)
{
    // The cast gives null both for an empty lookup and for a controller that is no joint-module
    // kind, so callers need just one test.
    return dynamic_cast<MotorController *>(findController(ctrlId));
}

bool wantsCanOpen(const MasterConnPara &para)
{
    return !para.isAgent && para.protType >= 1 && para.protType <= 3;
}

// Swaps the controller for the kind the record needs; the new one keeps id and callback.
MotorController *controllerFor(int ctrlId, MotorController *current, const MasterConnPara &para)
{
    const bool isCanOpen = dynamic_cast<MotorCanOpenCtrller *>(current) != nullptr;
    const bool isAgent = dynamic_cast<AgentController *>(current) != nullptr;
    std::unique_ptr<MotorController> next;
    // The agent flag wins over the protocol type. A plain controller given type 1 becomes a
    // CANopen one; a later change from type 1 to 2 leaves next empty and keeps the object, since
    // both types use the same kind.
    if (para.isAgent && !isAgent)
        next = std::make_unique<AgentController>(ctrlId);
    else if (wantsCanOpen(para) && !isCanOpen)
        next = std::make_unique<MotorCanOpenCtrller>(ctrlId);
    else if (!para.isAgent && para.protType == 0 && (isCanOpen || isAgent))
        next = std::make_unique<MotorController>(ctrlId);
    if (!next)
        return current;
    // Copied before the replacement, which takes the old controller out of the table. Apart from
    // its id and these two settings, the new object starts with its own state.
    next->setQueryCallback(current->queryCallback());
    next->setRawCapture(current->rawCapture());
    MotorController *raw = next.get();
    controllertable::replaceController(ctrlId, std::move(next));
    return raw;
}

} // namespace

int Motor_Create()
{
    return controllertable::registerController(std::make_unique<MotorController>());
}

int Motor_Connect(int ctrlId, const MasterConnPara *para)
{
    MotorController *c = findMotor(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    if (!para)
        return ERR_DATA_MISSING;
    // The old pointer must not be used after this, hence the reassignment. The record goes in
    // before establishConnection, which sets the connection up from the controller's copy. A
    // failed connect leaves the swapped kind in place.
    c = controllerFor(ctrlId, c, *para);
    c->setConnPara(*para);
    return c->establishConnection();
}

int Motor_ExecuteCmd(int ctrlId, const MotorCtrlCmd *cmd)
{
    MotorController *c = findMotor(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    if (!cmd)
        return ERR_DATA_MISSING;
    return c->executeCmd(cmd);
}

bool Motor_CarriesQuery(int ctrlId, uint8_t group, uint8_t index)
{
    const MotorController *c = findMotor(ctrlId);
    return c && c->carriesQuery(group, index);
}

bool Motor_GetPtScaling(int ctrlId, PtScaling *out)
{
    const MotorController *c = findMotor(ctrlId);
    if (!c || !out)
        return false;
    *out = c->ptScaling().usable();
    return true;
}

int Motor_SetQueryCallback(int ctrlId, MotorQueryCallback callback)
{
    MotorController *c = findMotor(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    c->setQueryCallback(callback);
    return SUCCESS;
}

int Motor_SetRawCanCapture(int ctrlId, bool armed)
{
    MotorController *c = findMotor(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    c->setRawCapture(armed);
    return SUCCESS;
}

int Motor_Destroy(int ctrlId)
{
    // The lookup also keeps an id that belongs to another kind of controller from being destroyed
    // through this call.
    if (!findMotor(ctrlId))
        return ERR_NO_CONTROLLER;
    controllertable::destroyController(ctrlId);
    return SUCCESS;
}

int Motor_Raw_CanWrite(int ctrlId, int motorId, const uint8_t *data, int dataLen, int queueType)
{
    // The length is checked before the QByteArray is built: with a negative size its constructor
    // would read on to a terminating zero instead.
    if (dataLen < 0 || dataLen > 8 || queueType < 0 || queueType > 6)
        return ERR_INVALID_ARGUMENT;
    if (queueType >= 3 && (motorId < 0 || motorId >= 40))
        return ERR_INVALID_ARGUMENT;
    if (!data)
        return ERR_DATA_MISSING;
    MotorController *c = findMotor(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    if (!c->conn())
        return ERR_CONN_STATE;
    return c->conn()->sendRawCanWrite(QByteArray(reinterpret_cast<const char *>(data), dataLen), queueType,
                                      motorId);
}

int64_t Motor_Raw_CanTargetId(int ctrlId, int motorId)
{
    MotorController *c = findMotor(ctrlId);
    return c && c->conn() ? c->conn()->rawCanTargetId(motorId) : -1;
}

QList<CanNodeInfo> Motor_CanGetNodeInfo(int maxChannelNum, int maxCanNum, int bitrate, int timeoutMs,
                                        int deviceType)
{
    QList<CanNodeInfo> nodes;
    if (deviceType == 5) {
        PCANWinInterface adapter;
        nodes = PCANWinInterface::searchAllNodes(&adapter, maxChannelNum, maxCanNum, bitrate, timeoutMs);
        PCANWinInterface::printCanNodeSearchResult(nodes);
    } else if (deviceType == 4) {
        ZhcxCANInterface adapter;
        nodes = ZhcxCANInterface::searchAllNodes(&adapter, maxChannelNum, maxCanNum, bitrate, timeoutMs);
        ZhcxCANInterface::printCanNodeSearchResult(nodes);
    }
    return nodes;
}

int Motor_GetCanDeviceNum()
{
    return 1;
}

int Motor_GetEcmUsbSlvNum()
{
    return countUsbBoxSlaves(3000);
}

int Motor_GetEcmXfuPcieSlvNum()
{
    return countCardSlaves(1, 0);
}

int Motor_GetEcmXfuUsbSlvNum()
{
    return countCardSlaves(0, 3000);
}

int Motor_ReleaseAllCanDevices()
{
    CanDeviceMng::instance().releaseAllCanDevices();
    return SUCCESS;
}

int Motor_CntSpeedToOutputSpeed(int cntSpeed, int gearRatio, uint8_t speedUnit, double *out)
{
    if (!out)
        return ERR_DATA_MISSING;
    if (speedUnit > 2) {
        qCWarning(lcControllers) << "Invalid speed unit: " << speedUnit;
        return ERR_INVALID_ARGUMENT;
    }
    if (gearRatio == 0)
        return ERR_INVALID_ARGUMENT;
    // With 5000 counts and a ratio of 50 this is 3000 rpm at the motor and 60 rpm at the output,
    // so 360 deg/s or about 6.28 rad/s. The first factor is a double, so the product cannot
    // overflow an int.
    const double rpm = cntSpeed * 60.0 / 100.0 / gearRatio;
    *out = speedUnit == 0 ? rpm : speedUnit == 1 ? rpm * 6.0 : rpm * std::numbers::pi / 30.0;
    return SUCCESS;
}

int Motor_OutputSpeedToCntSpeed(double outputSpeed, int gearRatio, uint8_t speedUnit, int *out)
{
    if (!out)
        return ERR_DATA_MISSING;
    if (speedUnit > 2) {
        qCWarning(lcControllers) << "Invalid speed unit: " << speedUnit;
        return ERR_INVALID_ARGUMENT;
    }
    double rpm = outputSpeed;
    if (speedUnit == 1)
        rpm = outputSpeed / 6.0;
    else if (speedUnit == 2)
        rpm = outputSpeed * 30.0 / std::numbers::pi;
    // The fraction is dropped toward zero: at a ratio of 50, 60 rpm gives 5000 counts and 1 rpm
    // gives 83, not 83.33.
    const double counts = std::trunc(rpm * gearRatio * 100.0 / 60.0);
    // Tested before the cast, since converting NaN or a value beyond the int range is undefined
    // behaviour.
    if (!std::isfinite(counts) || counts > INT32_MAX || counts < INT32_MIN)
        return ERR_INVALID_ARGUMENT;
    *out = static_cast<int>(counts);
    return SUCCESS;
}
