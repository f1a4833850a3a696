#include "AgentController.h"
#include "ControllersLog.h"

#include "MotorQueryResult.h"
#include "coders/JointParamTable.h"
#include "coders/UdpAgentCoder.h"
#include "connections/MasterUdpConn.h"
#include "transport/ErrCode.h"

#include <QDebug>
#include <cstring>

AgentController::AgentController(int ctrlId) : MotorController(ctrlId)
{
    registerControllerIds();
}

void AgentController::registerControllerIds()
{
    MasterUdpConn::setControllerIdResolver([](MasterController *c) { return c ? c->ctrlId() : -1; });
}

CtrlMsg AgentController::dataRequest(int ctrlId, const void *record, int size)
{
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = AGENT_DATA_REQ;
    const int localId = MasterUdpConn::getLocalIdByControllerId(ctrlId);
    UdpAgentCoder::setByteAt(msg, agentmsg::kSenderId, uint8_t(localId));
    UdpAgentCoder::setByteAt(msg, agentmsg::kReceiverId, uint8_t(MasterUdpConn::getPeerLocalId(localId)));
    UdpAgentCoder::setByteAt(msg, agentmsg::kDataLen, uint8_t(size));
    std::memcpy(UdpAgentCoder::bytesAt(msg, agentmsg::kData), record, size_t(size));
    return msg;
}

int AgentController::executeCmd(const void *cmd)
{
    if (!cmd)
        return ERR_DATA_MISSING;
    // The whole record: PT and download commands carry values past the first 16 bytes.
    const int result = codeAndSendMsg(dataRequest(ctrlId(), cmd, int(sizeof(MotorCtrlCmd))));
    // The far controller keeps the scaling; this copy follows it so that PT values are checked
    // here against what the far side packs with.
    const auto &record = *static_cast<const MotorCtrlCmd *>(cmd);
    if (result == SUCCESS && record.cmdType == MOTOR_CMD_PT_CONFIG)
        applyPtConfig(record.pt);
    else if (result == SUCCESS && (record.cmdType == MOTOR_CMD_SET_FORCE_PARA || record.cmdType == MOTOR_CMD_SET_PT_PARA))
        notePtScalingWrite(record.cmdType == MOTOR_CMD_SET_FORCE_PARA ? jointparam::kGroupForce : jointparam::kGroupPt,
                           record.subType, cmdValue(record, 0));
    return result;
}

int AgentController::procPeerMsg(const ConnRcvMsg &msg)
{
    if (msg.data.size() != int(sizeof(MotorQueryResult))) {
        qCWarning(lcControllers) << "Dropped agent result of" << msg.data.size() << "bytes for controller" << ctrlId();
        return ERR_AGENT_BODY_LENGTH;
    }
    MotorQueryResult result;
    std::memcpy(&result, msg.data.constData(), sizeof result);
    report(result); // under this controller's id
    return SUCCESS;
}
