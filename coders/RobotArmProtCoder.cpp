/*
 * Wraps the generic wire table functions for the arm: encoding looks up the message, builds its
 * body and frames it, while decoding checks the framing before the body is matched.
 */
#include "RobotArmProtCoder.h"

#include "ArmWireTable.h"
#include "transport/ErrCode.h"

QByteArray RobotArmProtCoder::encodeMsg(const CtrlMsg &msg)
{
    const WireMsgDef *def = armwire::find(static_cast<ArmMsg>(msg.msgType));
    if (!def || def->dir != WireDir::ToDevice)
        return {};
    return armwire::frame(
        wiretable::encodeBody(armwire::definitions(), msg.msgType, armwire::kTcp, msg.payload, sizeof msg.payload));
}

int RobotArmProtCoder::decodeMsg(const QByteArray &bytes, CtrlMsg &msg)
{
    resetCtrlMsg(msg, msg.head);
    // Sync, length byte and at least one body byte are required, and the length counts the body
    // alone: a 10-byte frame must say 8.
    if (bytes.size() < 3 || static_cast<uint8_t>(bytes[0]) != armwire::kSync ||
        static_cast<uint8_t>(bytes[1]) != bytes.size() - 2)
        return ERR_DECODE_NO_ENTRY;
    const WireMsgDef *def = wiretable::decodeBody(armwire::definitions(), WireDir::ToHost, armwire::kTcp,
                                                  bytes.mid(2), true, msg.payload, sizeof msg.payload, nullptr);
    if (!def)
        return ERR_DECODE_NO_ENTRY;
    msg.msgType = def->msg;
    return SUCCESS;
}
