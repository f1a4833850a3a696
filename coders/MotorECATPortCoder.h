#pragma once

#include "MsgCoder.h"

// Coder of the EtherCAT joint modules (protocol types 2 and 3): the controller's SDO codes
// (command specifier << 24 | index << 8 | subindex, value in payload bytes 0-3) become expedited
// SDO frames of the requests the EtherCAT connections serve; their replies (0x4B 16-bit, 0x43
// 32-bit, 0x80 abort, and the 11-frame texts) decode back into the same codes.
class MotorECATPortCoder : public MsgCoder
{
public:
    QByteArray encodeMsg(const CtrlMsg &msg) override;
    // A text frame decodes with payload byte 0 the frame number (1..11) and bytes 1-3 its text.
    int decodeMsg(const QByteArray &bytes, CtrlMsg &msg) override;
};
