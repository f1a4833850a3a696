#pragma once

#include "JointFrameTable.h"
#include "MsgCoder.h"

// Coder of the joint module's own CAN protocol (protocol type 0). The message type of a CtrlMsg
// is a JointMsg and its payload the frame's fields (JointFrameTable.h). Parameter frames are
// accepted only for pairs of the parameter table, reads of readable and writes of writable ones.
class MotorCanProtCoder : public MsgCoder
{
public:
    QByteArray encodeMsg(const CtrlMsg &msg) override;
    int decodeMsg(const QByteArray &bytes, CtrlMsg &msg) override;
};
