#pragma once

#include "MsgCoder.h"

// Coder of the hand over CAN (protocol type 5). The message type of a CtrlMsg is a HandMsg and its
// payload the fields as on the wire (HandWireTable.h); one frame per message, at most 8 bytes.
// Messages that only RS-485 carries have no entry here (encode gives no bytes).
class HandCanProtCoder : public MsgCoder
{
public:
    QByteArray encodeMsg(const CtrlMsg &msg) override;
    // `bytes` is one CAN frame's data; padding after the fields is ignored.
    int decodeMsg(const QByteArray &bytes, CtrlMsg &msg) override;
};
