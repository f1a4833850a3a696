#pragma once

#include "CtrlMsg.h"

#include <QByteArray>
#include <memory>

// Base of the coders: turn a controller's CtrlMsg into the bytes of one device protocol and a
// received frame back into a CtrlMsg. Each coder walks message tables that are built once.
// Coders are plain objects used on the GUI thread by the controller that owns them.
class MsgCoder
{
public:
    virtual ~MsgCoder() = default;

    // The bytes of the message; empty when the message type has no encode entry (the caller
    // reports 512 and sends nothing).
    virtual QByteArray encodeMsg(const CtrlMsg &msg) = 0;

    // Fills `msg` (zeroed first, except the head byte, which carries the receive channel on CAN
    // coders) from received bytes: 0, or 513 when no decode entry matches.
    virtual int decodeMsg(const QByteArray &bytes, CtrlMsg &msg) = 0;
};

// Head byte of CtrlMsgs of the CAN coders: which pair of CAN ids a frame uses.
constexpr uint8_t kCanHeadNormal = 0; // module id (own protocol) or SDO ids 0x600/0x580 (CANopen)
constexpr uint8_t kCanHeadPt = 1;     // PT frames: 0x500 + id out, 0x480 + id back

// The coder of a protocol type (0 own CAN protocol, 1 CANopen, 2 and 3 EtherCAT, 4 arm, 5 and 6
// hand); the agent coder when `isAgent`
// is set. None, with the warning "in getMsgCoder Invalid protType:", for a type this build lacks.
std::unique_ptr<MsgCoder> getMsgCoder(int protType, bool isAgent = false);

// Zeroes the record and sets its head byte.
void resetCtrlMsg(CtrlMsg &msg, uint8_t head = 0);
