#include "UdpAgentCoder.h"

#include "transport/ErrCode.h"

#include <array>
#include <cstring>

namespace {

constexpr int kByData = -1; // body length follows from the data length byte

// Body length per message type, in type order.
constexpr std::array<int, kAgentMsgTypeCount> kBodyLength = {
    118,     // creation request: sender id + target block
    2,       // creation response
    kByData, // data request
    kByData, // data indication
    2,       // disconnect request
    3,       // disconnect response
    3,       // disconnect indication
    1,       // search request
    5,       // search response: one byte + four counts
    1,       // hand search request
    226,     // hand search response: one byte, count, seven names of 32
};

int maxData(uint32_t type)
{
    return type == AGENT_DATA_REQ ? agentmsg::kMaxRequestData : agentmsg::kMaxIndicationData;
}

constexpr int kBodyOffset = 5; // CtrlMsg byte where the body starts

} // namespace

uint8_t UdpAgentCoder::byteAt(const CtrlMsg &msg, int ctrlMsgByte)
{
    return msg.payload[ctrlMsgByte - kBodyOffset];
}

void UdpAgentCoder::setByteAt(CtrlMsg &msg, int ctrlMsgByte, uint8_t value)
{
    msg.payload[ctrlMsgByte - kBodyOffset] = value;
}

uint8_t *UdpAgentCoder::bytesAt(CtrlMsg &msg, int ctrlMsgByte)
{
    return msg.payload + (ctrlMsgByte - kBodyOffset);
}

const uint8_t *UdpAgentCoder::bytesAt(const CtrlMsg &msg, int ctrlMsgByte)
{
    return msg.payload + (ctrlMsgByte - kBodyOffset);
}

QByteArray UdpAgentCoder::encodeMsg(const CtrlMsg &msg)
{
    if (msg.msgType >= uint32_t(kAgentMsgTypeCount))
        return {};
    int len = kBodyLength[msg.msgType];
    if (len == kByData) {
        const int dataLen = byteAt(msg, agentmsg::kDataLen);
        if (dataLen > maxData(msg.msgType))
            return {};
        len = dataLen + 3;
    }
    QByteArray out;
    out.reserve(len + 2);
    out.append(char(kAgentTagBase + msg.msgType));
    out.append(char(len));
    out.append(reinterpret_cast<const char *>(msg.payload), len);
    return out;
}

int UdpAgentCoder::decodeMsg(const QByteArray &bytes, CtrlMsg &msg)
{
    const uint8_t head = msg.head;
    resetCtrlMsg(msg, head);
    if (bytes.isEmpty())
        return ERR_DECODE_NO_ENTRY;
    const uint8_t tag = uint8_t(bytes[0]);
    if (tag < kAgentTagBase || tag >= kAgentTagBase + kAgentMsgTypeCount)
        return ERR_DECODE_NO_ENTRY;
    const uint32_t type = tag - kAgentTagBase;
    if (bytes.size() < 2)
        return ERR_AGENT_BODY_LENGTH;
    const int len = uint8_t(bytes[1]);
    // The length byte must describe exactly the rest of the datagram, and the body must fit the
    // record it is copied into: a padded data request may claim up to 255 bytes.
    if (len != bytes.size() - 2 || len > int(sizeof msg.payload))
        return ERR_AGENT_BODY_LENGTH;
    const int expected = kBodyLength[type];
    if (expected == kByData) {
        if (len < 3)
            return ERR_AGENT_BODY_LENGTH;
        const int dataLen = uint8_t(bytes[2 + (agentmsg::kDataLen - kBodyOffset)]);
        if (dataLen > maxData(type))
            return ERR_AGENT_BODY_LENGTH;
        // A data request may carry padding after its data; an indication is exact.
        if (type == AGENT_DATA_REQ ? len < dataLen + 3 : len != dataLen + 3)
            return ERR_AGENT_BODY_LENGTH;
    } else if (len != expected) {
        return ERR_AGENT_BODY_LENGTH;
    }
    msg.msgType = type;
    std::memcpy(msg.payload, bytes.constData() + 2, size_t(len));
    return SUCCESS;
}
