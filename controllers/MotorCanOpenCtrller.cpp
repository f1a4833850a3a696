#include "MotorCanOpenCtrller.h"
#include "ControllersLog.h"

#include "coders/CanOpenObjectTable.h"
#include "coders/JointFrameTable.h"
#include "coders/JointParamTable.h"
#include "coders/MotorCanOpen4ProtCoder.h"
#include "transport/ErrCode.h"

#include <QDebug>
#include <bit>
#include <cstring>

using namespace canopenobj;

namespace {

// By value: the record is packed, so its floats may sit at any address.
int32_t floatBits(float v)
{
    return std::bit_cast<int32_t>(v);
}

} // namespace

MotorCanOpenCtrller::MotorCanOpenCtrller(int ctrlId)
    : MotorController(ctrlId)
{
}

uint32_t MotorCanOpenCtrller::ptControlType() const
{
    return MotorCanOpen4ProtCoder::kPtControlType;
}

uint8_t MotorCanOpenCtrller::receiveHead(uint32_t id) const
{
    // SDO answers arrive at 0x580 + node id, PT status frames at 0x480 + node id.
    if (isCanConnection() && id == appId() + 0x480)
        return kCanHeadPt;
    return kCanHeadNormal;
}

int MotorCanOpenCtrller::writeObject(uint16_t index, uint8_t sub, int32_t value)
{
    const Object *obj = find(index, sub);
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = code(obj ? downloadCs(obj->size) : kDownload4, index, sub);
    jointframe::writeI32(msg.payload, value);
    return codeAndSendMsg(msg);
}

int MotorCanOpenCtrller::readObject(uint16_t index, uint8_t sub)
{
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = code(kUploadRequest, index, sub);
    return codeAndSendMsg(msg);
}

int MotorCanOpenCtrller::writeParam(uint8_t group, uint8_t index, int32_t value)
{
    const Object *obj = findParam(group, index);
    if (!obj)
        return ERR_ENCODE_NO_BYTES;
    if (holdsNegativeMagnitude(obj->index))
        value = value < 0 ? -value : value;
    return writeObject(obj->index, obj->subIndex, value);
}

int MotorCanOpenCtrller::sendQuery(uint8_t group, uint8_t index)
{
    const Object *obj = findParam(group, index);
    if (!obj)
        return ERR_ENCODE_NO_BYTES;
    return readObject(obj->index, obj->subIndex);
}

bool MotorCanOpenCtrller::carriesQuery(uint8_t group, uint8_t index) const
{
    if (!coder())
        return true; // no link yet: its table is not known
    const Object *obj = findParam(group, index);
    if (!obj)
        return false;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = code(kUploadRequest, obj->index, obj->subIndex);
    return canEncode(msg);
}

int MotorCanOpenCtrller::sendParaWrite(uint8_t group, uint8_t index, int32_t value)
{
    return writeParam(group, index, value);
}

int MotorCanOpenCtrller::sendControl(const MotorCtrlCmd &cmd)
{
    using namespace motorcontrol;
    switch (cmd.subType) {
    case ServoOn: // shutdown, switch on, enable operation
        for (uint16_t cw : {0x06, 0x07, 0x0F}) {
            if (int r = writeObject(kControlWord, 0, cw); r != SUCCESS)
                return r;
        }
        return SUCCESS;
    case ServoOff:
        return writeObject(kControlWord, 0, 0x06);
    case SaveParameter:
        return writeObject(kStore, 1, static_cast<int32_t>(kStoreSignature));
    case ClearError:
        return writeObject(kControlWord, 0, 0x80);
    case Brake:
    case EnabledBrake:
        return writeObject(kBrake, 0, 1);
    case DisabledBrake:
        return writeObject(kBrake, 0, 0);
    case FactoryReset:
        return writeObject(kRestore, 1, static_cast<int32_t>(kRestoreSignature));
    default: // CAN_CHANGE and ENTER_BOOTLOADER have no object on this drive
        return ERR_ENCODE_NO_BYTES;
    }
}

int MotorCanOpenCtrller::enterMode(int8_t mode, uint16_t targetIndex, int32_t target, uint16_t controlWord)
{
    if (int r = writeObject(kModesOfOperation, 0, mode); r != SUCCESS)
        return r;
    if (int r = writeObject(targetIndex, 0, target); r != SUCCESS)
        return r;
    return writeObject(kControlWord, 0, controlWord);
}

int MotorCanOpenCtrller::sendRunMode(const MotorCtrlCmd &cmd)
{
    using namespace motormode;
    const int32_t v0 = cmdValue(cmd, 0);
    const int32_t v1 = cmdValue(cmd, 1);
    switch (cmd.subType) {
    case Current:
    case Torque:
    case ProfileTorque:
        return enterMode(kModeProfileTorque, kTargetTorque, static_cast<int16_t>(v0), 0x0F);
    case Speed:
    case ProfileSpeed:
        return enterMode(kModeProfileVelocity, kTargetVelocity, v0, 0x0F);
    case Css:
        return enterMode(kModeCsv, kTargetVelocity, v0, 0x0F);
    case Cst:
        return enterMode(kModeCst, kTargetTorque, static_cast<int16_t>(v0), 0x0F);
    case Csp: // value 0 is the speed, value 1 the position
        return enterMode(kModeCsp, kTargetPosition, v1, 0x0F);
    case Position:
    case ProfilePosition:
    case ProfilePosition8Byte: {
        if (int r = enterMode(kModeProfilePosition, kTargetPosition, v0, 0x0F); r != SUCCESS)
            return r;
        if (cmd.subType != Position && v1 > 0) {
            if (int r = writeObject(kProfileVelocity, 0, v1); r != SUCCESS)
                return r;
        }
        // A rising bit 4 starts the move: 0x1F after the set-point, 0x3F to change at once.
        uint16_t cw = cmd.subType == Position ? 0x3F : cmd.data[8];
        if (cw == 0)
            cw = 0x1F;
        return writeObject(kControlWord, 0, cw);
    }
    case Stop: // halt: the drive brakes to standstill and holds
        return writeObject(kControlWord, 0, 0x010F);
    case Pt:
        return writeObject(kPtModeControl, 0, kPtModeBits);
    default:
        return ERR_ENCODE_NO_BYTES;
    }
}

int MotorCanOpenCtrller::sendLiveQuery()
{
    using namespace jointparam;
    for (auto [group, index] : {std::pair{kGroupCurrent, idx::Iq}, std::pair{kGroupSpeed, idx::SpeedActual},
                                std::pair{kGroupPosition, idx::PositionActual}}) {
        if (int r = sendQuery(group, index); r != SUCCESS)
            return r;
    }
    return SUCCESS;
}

int MotorCanOpenCtrller::sendFileDownload(const MotorCtrlCmd &)
{
    return ERR_ENCODE_NO_BYTES; // firmware goes through the module's own protocol only
}

int MotorCanOpenCtrller::sendPtConfig(const MotorCtrlCmd &cmd)
{
    using namespace jointparam;
    const MotorPtCmd &pt = cmd.pt;
    // What the set leaves at zero stays on the drive as it is, as it stays in the stored scaling;
    // what it sets reaches the drive, the gain maxima too, so that the drive unpacks the PT frames
    // over the scaling they are packed with. The gains themselves are always the set's.
    const struct {
        uint8_t group, index;
        int32_t value;
        bool given;
    } writes[] = {
        {kGroupRatio, idx::Ratio, pt.ratio, pt.ratio > 0},
        {kGroupForce, idx::ForceKt, floatBits(pt.kt), pt.kt > 0},
        {kGroupForce, idx::ForceKpMax, floatBits(pt.kpMax), pt.kpMax > 0},
        {kGroupForce, idx::ForceKdMax, floatBits(pt.kdMax), pt.kdMax > 0},
        {kGroupForce, idx::ForceKp, floatBits(pt.kp), true},
        {kGroupForce, idx::ForceKd, floatBits(pt.kd), true},
        {kGroupPt, idx::PtTorqueMax, floatBits(pt.torqueMax), pt.torqueMax > 0},
        {kGroupPt, idx::PtTorqueMin, floatBits(pt.torqueMin), pt.torqueMin != 0},
        {kGroupPt, idx::PtCurrentMin, floatBits(pt.currentMin), pt.currentMin != 0},
        {kGroupPt, idx::PtCurrentMax, floatBits(pt.currentMax), pt.currentMax > 0},
    };
    for (const auto &w : writes) {
        if (!w.given)
            continue;
        if (int r = writeParam(w.group, w.index, w.value); r != SUCCESS)
            return r;
        // The stored scaling follows only what went out.
        if (w.group == kGroupRatio) {
            MotorPtCmd ratioOnly;
            std::memset(&ratioOnly, 0, sizeof ratioOnly);
            ratioOnly.ratio = pt.ratio;
            applyPtConfig(ratioOnly);
        } else {
            notePtScalingWrite(w.group, w.index, w.value);
        }
    }
    return SUCCESS;
}

void MotorCanOpenCtrller::handlePeerMsg(const ConnRcvMsg &raw, const CtrlMsg &msg)
{
    if (msg.msgType == MotorCanOpen4ProtCoder::kPtStatusType) {
        reportPtStatus(raw.id, QByteArray(reinterpret_cast<const char *>(msg.payload), 8));
        return;
    }
    const uint8_t cs = codeCs(msg.msgType);
    const Object *obj = find(codeIndex(msg.msgType), codeSub(msg.msgType));
    if (!obj)
        return;
    if (cs == kAbort) {
        qCWarning(lcControllers) << "SDO abort: object" << Qt::hex << obj->index << obj->subIndex << "code"
                   << static_cast<uint32_t>(jointframe::readI32(msg.payload));
        return;
    }
    ParamAnswer answer;
    if (readObjectAnswer(msg, answer))
        reportValue(answer.group, answer.index, answer.value);
}

bool MotorCanOpenCtrller::readObjectAnswer(const CtrlMsg &msg, ParamAnswer &answer)
{
    const uint8_t cs = codeCs(msg.msgType);
    const Object *obj = find(codeIndex(msg.msgType), codeSub(msg.msgType));
    if (!obj || cs == kAbort || cs == kDownloadResponse || obj->group == 0)
        return false; // an abort, a confirmed write, or a drive object that is no parameter
    const int32_t value = jointframe::readI32(msg.payload);
    answer = {obj->group, obj->paramIndex, holdsNegativeMagnitude(obj->index) ? -value : value};
    return true;
}
