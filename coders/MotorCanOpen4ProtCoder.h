#pragma once

#include "MsgCoder.h"

#include <cstdint>

// Coder of the CANopen joint module (protocol type 1): expedited SDO transfers to and from the
// objects of CanOpenObjectTable, and the 8-byte PT frames. In a CtrlMsg the message type is the
// SDO code (command specifier << 24 | index << 8 | subindex) with the value little-endian in
// payload bytes 0-3, or one of the two PT types below with the 8 frame bytes as payload.
class MotorCanOpen4ProtCoder : public MsgCoder
{
public:
    static constexpr uint32_t kPtControlType = 0x500; // host to drive, head kCanHeadPt
    static constexpr uint32_t kPtStatusType = 0x480;  // drive to host, head kCanHeadPt

    QByteArray encodeMsg(const CtrlMsg &msg) override;
    int decodeMsg(const QByteArray &bytes, CtrlMsg &msg) override;
};
