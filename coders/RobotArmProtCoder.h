#pragma once

#include "MsgCoder.h"

// Coder of the robot arm (protocol type 4). The message type of a CtrlMsg is an ArmMsg and its
// payload the fields as on the wire (ArmWireTable.h). Encoding gives one whole frame; decoding
// takes exactly one whole frame, as the stream scanner cuts it.
class RobotArmProtCoder : public MsgCoder
{
public:
    QByteArray encodeMsg(const CtrlMsg &msg) override;
    int decodeMsg(const QByteArray &bytes, CtrlMsg &msg) override;
};
