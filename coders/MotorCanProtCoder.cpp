/*
 * Filters joint module messages by direction and parameter access, leaving the byte layout to the
 * jointframe functions. Both directions share one parameter check, applied before encoding and
 * after decoding.
 */
#include "MotorCanProtCoder.h"

#include "JointParamTable.h"
#include "transport/ErrCode.h"

namespace {

// Payload bytes 0 and 1 select the table entry. Access is a bit mask, so an entry with both bits
// set passes for reads and writes alike.
bool paramAllowed(JointMsg msg, const uint8_t *payload)
{
    const jointparam::Entry *e = jointparam::find(payload[0], payload[1]);
    if (!e)
        return false;
    if (msg == JointMsg::ParamRead)
        return e->access & jointparam::ReadOnly;
    if (msg == JointMsg::ParamWrite)
        return e->access & jointparam::WriteOnly;
    return true; // answers: any known pair
}

} // namespace

QByteArray MotorCanProtCoder::encodeMsg(const CtrlMsg &msg)
{
    const auto type = static_cast<JointMsg>(msg.msgType);
    const JointFrameDef *def = jointframe::find(type);
    if (!def || def->dir != JointDir::ToModule)
        return {};
    if ((type == JointMsg::ParamRead || type == JointMsg::ParamWrite) && !paramAllowed(type, msg.payload))
        return {};
    return jointframe::encode(type, msg.payload, sizeof msg.payload);
}

int MotorCanProtCoder::decodeMsg(const QByteArray &bytes, CtrlMsg &msg)
{
    const uint8_t head = msg.head;
    resetCtrlMsg(msg, head);
    const auto channel = head == kCanHeadPt ? JointChannel::Pt : JointChannel::Normal;
    int len = 0;
    const JointFrameDef *def =
        jointframe::decode(JointDir::ToHost, channel, bytes, msg.payload, sizeof msg.payload, &len);
    if (!def)
        return ERR_DECODE_NO_ENTRY;
    // The pair can only be checked once the fields are decoded, so a rejected answer returns with
    // message type 0.
    if (def->msg == JointMsg::ParamAnswer && !paramAllowed(def->msg, msg.payload))
        return ERR_DECODE_NO_ENTRY;
    msg.msgType = static_cast<uint32_t>(def->msg);
    return SUCCESS;
}
