#include "HandApi.h"

#include "AgentHandController.h"
#include "ControllerTable.h"
#include "transport/ErrCode.h"

#include <QByteArray>
#include <cstring>

namespace {

HandController *findHand(int ctrlId)
{
    return dynamic_cast<HandController *>(findController(ctrlId));
}

QByteArray text(const char *field, size_t size)
{
    return QByteArray(field, qsizetype(qstrnlen(field, size)));
}

// The fields that say which device a block opens. Bytes behind a text's NUL and the unused rest
// of the union are left over from whatever was written there before and mean nothing.
bool sameBlock(uint8_t connType, const ConnParaBlock &a, const ConnParaBlock &b)
{
    switch (connType) {
    case 1:
        return a.can.deviceType == b.can.deviceType && a.can.deviceIndex == b.can.deviceIndex
               && a.can.canIndex == b.can.canIndex && a.can.baudRate == b.can.baudRate
               && a.can.appId == b.can.appId && a.can.sendBaseId == b.can.sendBaseId
               && a.can.recvBaseId == b.can.recvBaseId;
    case 2:
    case 3:
        return text(a.serial.portName, sizeof a.serial.portName) == text(b.serial.portName, sizeof b.serial.portName)
               && a.serial.baudrate == b.serial.baudrate && a.serial.dataBits == b.serial.dataBits
               && a.serial.stopBits == b.serial.stopBits && a.serial.parity == b.serial.parity;
    default:
        return std::memcmp(&a, &b, sizeof a) == 0; // no hand link of these kinds
    }
}

bool sameConnection(const MasterConnPara &a, const MasterConnPara &b)
{
    if (a.connType != b.connType || a.isAgent != b.isAgent || a.protType != b.protType)
        return false;
    if (!a.isAgent)
        return sameBlock(a.connType, a.para, b.para);
    const AgentConnPara &x = a.agent, &y = b.agent;
    return text(x.targetIp, sizeof x.targetIp) == text(y.targetIp, sizeof y.targetIp)
           && text(x.localIp, sizeof x.localIp) == text(y.localIp, sizeof y.localIp) && x.tarPort == y.tarPort
           && x.localPort == y.localPort && x.targetConnType == y.targetConnType
           && sameBlock(x.targetConnType, x.targetPara, y.targetPara);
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
    if (agent != isAgentController || (c->conn() && !sameConnection(c->givenConnPara(), *para))) {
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
