#pragma once

#include "MsgCoder.h"

// Coder of the hand over RS-485 (protocol type 6). The message type of a CtrlMsg is a HandMsg and
// its payload the fields as on the wire (HandWireTable.h). Encoding gives one whole frame (sync,
// length, body, CRC); decoding takes exactly one whole frame, as the stream scanner cuts it.
class HandRs485ProtCoder : public MsgCoder
{
public:
    QByteArray encodeMsg(const CtrlMsg &msg) override;
    int decodeMsg(const QByteArray &bytes, CtrlMsg &msg) override;
};
