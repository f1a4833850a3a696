/*
 * Converts between a hand message's payload and one whole RS-485 frame: the message table supplies
 * the definition, wiretable codes the body, and the handwire functions add or check the framing.
 */
#include "HandRs485ProtCoder.h"

#include "HandWireTable.h"
#include "transport/ErrCode.h"

QByteArray HandRs485ProtCoder::encodeMsg(const CtrlMsg &msg)
{
    const WireMsgDef *def = handwire::find(static_cast<HandMsg>(msg.msgType), handwire::kRs485);
    // Messages that travel from hand to host are refused too.
    if (!def || def->dir != WireDir::ToDevice)
        return {};
    return handwire::frameRs485(wiretable::encodeBody(handwire::definitions(), msg.msgType, handwire::kRs485,
                                                      msg.payload, sizeof msg.payload));
}

int HandRs485ProtCoder::decodeMsg(const QByteArray &bytes, CtrlMsg &msg)
{
    resetCtrlMsg(msg, msg.head);
    if (!handwire::isGoodRs485Frame(bytes))
        return ERR_DECODE_NO_ENTRY;
    // Drops sync, length and CRC: a 7-byte frame leaves a 2-byte body, code byte first.
    const QByteArray body = bytes.mid(3, bytes.size() - 3 - handwire::kCrcLen);
    const WireMsgDef *def = wiretable::decodeBody(handwire::definitions(), WireDir::ToHost, handwire::kRs485, body,
                                                  true, msg.payload, sizeof msg.payload, nullptr);
    if (!def)
        return ERR_DECODE_NO_ENTRY;
    msg.msgType = def->msg;
    return SUCCESS;
}
