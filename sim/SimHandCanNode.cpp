/*
 * Translates between CAN frames and the hand model. onFrame() decodes the body with the table's
 * CAN definitions, lets the hand handle it and sends each reply as its own frame; the node keeps
 * no protocol state between frames.
 */
#include "SimHandCanNode.h"

#include <cstring>

SimHandCanNode::SimHandCanNode(uint32_t handId, std::shared_ptr<SimHand> hand, uint32_t bitRateKbps)
    : SimCanNode(bitRateKbps), m_id(handId), m_hand(hand ? std::move(hand) : std::make_shared<SimHand>())
{
}

void SimHandCanNode::onPowerOn()
{
    // If the hand is shared, its other front ends see this power cycle too.
    m_hand->powerCycle();
}

void SimHandCanNode::onFrame(const simcan::Frame &frame)
{
    // Remote frames carry no data, and an empty body has no message to decode.
    if (frame.id != m_id || frame.len < 1 || (frame.flags & simcan::kFrameRemote))
        return;
    const QByteArray body(reinterpret_cast<const char *>(frame.data), frame.len);
    uint8_t fields[16];
    int len = 0;
    const WireMsgDef *def = wiretable::decodeBody(handwire::definitions(), WireDir::ToDevice, handwire::kCan, body,
                                                  false, fields, sizeof fields, &len);
    if (!def)
        return;
    for (const SimHand::Reply &r : m_hand->handle(static_cast<HandMsg>(def->msg), fields, len, handwire::kCan)) {
        const QByteArray out = wiretable::encodeBody(handwire::definitions(), uint32_t(r.msg), handwire::kCan,
                                                     reinterpret_cast<const uint8_t *>(r.fields.constData()),
                                                     int(r.fields.size()));
        // The size check also protects the copy into the fixed data array of the frame below.
        if (out.isEmpty() || out.size() > handwire::kCanMaxBody)
            continue;
        simcan::Frame reply;
        reply.id = m_id;
        reply.len = uint8_t(out.size());
        std::memcpy(reply.data, out.constData(), size_t(out.size()));
        send(reply);
    }
}
