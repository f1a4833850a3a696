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
    const auto &record = *static_cast<const MotorCtrlCmd *>(cmd);
    // A far joint of the module's own protocol refuses a PT set with other maxima or torque
    // limits (see MotorController::sendPtConfig); refused here, its frame is never sent either.
    if (record.cmdType == MOTOR_CMD_PT_CONFIG && connPara().protType == 0 &&
        heldPtScaling().packsDifferently(scalingOfSet(record.pt)))
        return ERR_INVALID_ARGUMENT;
    const int result = codeAndSendMsg(dataRequest(ctrlId(), cmd, int(sizeof(MotorCtrlCmd))));
    // The far controller keeps the scaling; this copy follows it so that PT values are checked
    // here against what the far side packs with.
    if (result == SUCCESS && record.cmdType == MOTOR_CMD_PT_CONFIG)
        applyPtConfig(connPara().protType == 0 ? keptByOwnModule(record.pt) : record.pt);
    else if (result == SUCCESS && (record.cmdType == MOTOR_CMD_SET_FORCE_PARA || record.cmdType == MOTOR_CMD_SET_PT_PARA))
        notePtScalingWrite(record.cmdType == MOTOR_CMD_SET_FORCE_PARA ? jointparam::kGroupForce : jointparam::kGroupPt,
                           record.subType, cmdValue(record, 0));
    return result;
}

int AgentController::sendRecord(const MotorCtrlCmd &record)
{
    return codeAndSendMsg(dataRequest(ctrlId(), &record, int(sizeof record)));
}

int AgentController::sendLiveQuery()
{
    // The far joint's protocol decides, as it does for the operation object's requests.
    if (connPara().protType == 0)
        return sendRecord(makeMotorCtrlCmd(MOTOR_CMD_LIVE_QUERY, 0));
    using namespace jointparam;
    for (auto [group, index] : {std::pair{kGroupCurrent, idx::Iq}, std::pair{kGroupSpeed, idx::SpeedActual},
                                std::pair{kGroupPosition, idx::PositionActual}}) {
        if (int r = sendRecord(makeMotorQuery(group, index)); r != SUCCESS)
            return r;
    }
    return SUCCESS;
}

bool AgentController::readRelayedAnswer(const CtrlMsg &msg, ParamAnswer &answer)
{
    if (msg.msgType != RCV_AGENT_MSG_IND || UdpAgentCoder::byteAt(msg, agentmsg::kDataLen) != sizeof(MotorQueryResult))
        return false;
    MotorQueryResult result;
    std::memcpy(&result, UdpAgentCoder::bytesAt(msg, agentmsg::kData), sizeof result);
    if (result.cmdType < MOTOR_CMD_QUERY_FIRST || result.cmdType > MOTOR_CMD_QUERY_LAST)
        return false;
    answer = {result.cmdType, result.subType, result.value};
    return true;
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
