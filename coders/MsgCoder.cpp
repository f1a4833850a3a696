#include "MsgCoder.h"

#include "MotorCanOpen4ProtCoder.h"
#include "MotorCanProtCoder.h"

#include <QDebug>
#include <cstring>

std::unique_ptr<MsgCoder> getMsgCoder(int protType, bool isAgent)
{
    if (!isAgent) {
        switch (protType) {
        case 0:
            return std::make_unique<MotorCanProtCoder>();
        case 1:
            return std::make_unique<MotorCanOpen4ProtCoder>();
        default:
            break;
        }
    }
    // The agent, EtherCAT, arm, hand and encoder coders are not part of this build yet.
    qWarning() << "in getMsgCoder Invalid protType:" << protType;
    return nullptr;
}

void resetCtrlMsg(CtrlMsg &msg, uint8_t head)
{
    std::memset(&msg, 0, sizeof msg);
    msg.head = head;
}
