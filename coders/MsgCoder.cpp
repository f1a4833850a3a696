/*
 * Creates the coder that matches a protocol type and provides the record reset the coders run
 * before decoding.
 */
#include "MsgCoder.h"
#include "CodersLog.h"

#include "HandCanProtCoder.h"
#include "HandRs485ProtCoder.h"
#include "MotorCanOpen4ProtCoder.h"
#include "MotorCanProtCoder.h"
#include "MotorECATPortCoder.h"
#include "RobotArmProtCoder.h"
#include "UdpAgentCoder.h"

#include <QDebug>
#include <cstring>

std::unique_ptr<MsgCoder> getMsgCoder(int protType, bool isAgent)
{
    // Tested first, so the protocol type is ignored for agents and even an unknown one raises no
    // warning.
    if (isAgent)
        return std::make_unique<UdpAgentCoder>();
    switch (protType) {
    case 0:
        return std::make_unique<MotorCanProtCoder>();
    case 1:
        return std::make_unique<MotorCanOpen4ProtCoder>();
    case 2:
    case 3:
        return std::make_unique<MotorECATPortCoder>();
    case 4:
        return std::make_unique<RobotArmProtCoder>();
    case 5:
        return std::make_unique<HandCanProtCoder>();
    case 6:
        return std::make_unique<HandRs485ProtCoder>();
    default:
        break;
    }
    // The encoder coder is not part of this build yet.
    qCWarning(lcCoders) << "in getMsgCoder Invalid protType:" << protType;
    return nullptr;
}

// The head is passed by value, so a caller may hand in msg.head itself and it survives the memset.
void resetCtrlMsg(CtrlMsg &msg, uint8_t head)
{
    std::memset(&msg, 0, sizeof msg);
    msg.head = head;
}
