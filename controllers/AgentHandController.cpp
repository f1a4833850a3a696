/*
 * Relays hand commands over the agent link and hands returned results to the query callback, using
 * the joint agent controller's request builder for the outgoing side.
 */
#include "AgentHandController.h"
#include "ControllersLog.h"

#include "AgentController.h"
#include "transport/ErrCode.h"

#include <QDebug>
#include <cstring>

AgentHandController::AgentHandController(int ctrlId) : HandController(ctrlId)
{
    AgentController::registerControllerIds();
}

int AgentHandController::executeCmd(const void *cmd)
{
    if (!cmd)
        return ERR_DATA_MISSING;
    // The builder copies this many bytes, so cmd must point at a complete record.
    return codeAndSendMsg(AgentController::dataRequest(ctrlId(), cmd, int(sizeof(RobotHandCtrlCmd))));
}

int AgentHandController::procPeerMsg(const ConnRcvMsg &msg)
{
    if (msg.data.size() != int(sizeof(RobotHandQueryResult))) {
        qCWarning(lcControllers) << "Dropped agent result of" << msg.data.size() << "bytes for hand controller" << ctrlId();
        return ERR_AGENT_BODY_LENGTH;
    }
    RobotHandQueryResult result;
    std::memcpy(&result, msg.data.constData(), sizeof result);
    // Overwrites the id in the received record, so the callback sees this side's controller.
    result.ctrlId = ctrlId();
    if (queryCallback())
        queryCallback()(&result);
    return SUCCESS;
}
