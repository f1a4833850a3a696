/*
 * Translates between CtrlMsg records and CAN message bodies for the hand, driven by the shared
 * wire table. Encoding accepts only messages bound for the device and decoding matches only those
 * bound for the host.
 */
#include "HandCanProtCoder.h"

#include "HandWireTable.h"
#include "transport/ErrCode.h"

QByteArray HandCanProtCoder::encodeMsg(const CtrlMsg &msg)
{
    const WireMsgDef *def = handwire::find(static_cast<HandMsg>(msg.msgType), handwire::kCan);
    // An unknown or host-bound message gives an empty array.
    if (!def || def->dir != WireDir::ToDevice)
        return {};
    return wiretable::encodeBody(handwire::definitions(), msg.msgType, handwire::kCan, msg.payload,
                                 sizeof msg.payload);
}

int HandCanProtCoder::decodeMsg(const QByteArray &bytes, CtrlMsg &msg)
{
    // Runs before the checks, so a failed decode does not preserve the earlier message.
    resetCtrlMsg(msg, msg.head);
    if (bytes.size() > handwire::kCanMaxBody)
        return ERR_DECODE_NO_ENTRY;
    const WireMsgDef *def = wiretable::decodeBody(handwire::definitions(), WireDir::ToHost, handwire::kCan, bytes,
                                                  false, msg.payload, sizeof msg.payload, nullptr);
    if (!def)
        return ERR_DECODE_NO_ENTRY;
    // Set only after the body has decoded.
    msg.msgType = def->msg;
    return SUCCESS;
}
