#include "HandApi.h"

#include "AgentHandController.h"
#include "ControllerTable.h"
#include "transport/ErrCode.h"

#include <cstring>

namespace {

HandController *findHand(int ctrlId)
{
    return dynamic_cast<HandController *>(findController(ctrlId));
}

} // namespace

int Hand_Create()
{
    return controllertable::registerController(std::make_unique<HandController>());
}

int Hand_Connect(int ctrlId, const MasterConnPara *para)
{
    HandController *c = findHand(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    if (!para)
        return ERR_DATA_MISSING;
    // A controller that is connected elsewhere (another port, bus id or transport) would keep its
    // old connection: a fresh controller takes its id and callback, and the old link closes.
    // Agent records (isAgent) get the agent controller in this id's place, and lose it again.
    const bool agent = para->isAgent != 0;
    const bool isAgentController = dynamic_cast<AgentHandController *>(c) != nullptr;
    if (agent != isAgentController || (c->conn() && std::memcmp(&c->givenConnPara(), para, sizeof *para) != 0)) {
        std::unique_ptr<HandController> fresh;
        if (agent)
            fresh = std::make_unique<AgentHandController>(ctrlId);
        else
            fresh = std::make_unique<HandController>(ctrlId);
        fresh->setQueryCallback(c->queryCallback());
        c = fresh.get();
        controllertable::replaceController(ctrlId, std::move(fresh));
    }
    const int r = c->setHandConnPara(*para);
    if (r != SUCCESS)
        return r;
    return c->connectHand();
}

int Hand_Disconnect(int ctrlId)
{
    HandController *c = findHand(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    c->disconnectHand();
    return SUCCESS;
}

int Hand_ExecuteCmd(int ctrlId, const RobotHandCtrlCmd *cmd)
{
    HandController *c = findHand(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    if (!cmd)
        return ERR_DATA_MISSING;
    return c->executeCmd(cmd);
}

int Hand_SetQueryCallback(int ctrlId, HandQueryCallback callback)
{
    HandController *c = findHand(ctrlId);
    if (!c)
        return ERR_NO_CONTROLLER;
    c->setQueryCallback(callback);
    return SUCCESS;
}

int Hand_Destroy(int ctrlId)
{
    if (!findHand(ctrlId))
        return ERR_NO_CONTROLLER;
    controllertable::destroyController(ctrlId);
    return SUCCESS;
}
