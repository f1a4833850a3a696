#pragma once

#include "MsgCoder.h"

#include <cstdint>

// Message types of the agent link; the wire tag is kAgentTagBase + type.
enum AgentMsgType : uint32_t {
    AGENT_CREATE_REQ = 0,
    AGENT_CREATE_RSP = 1,
    AGENT_DATA_REQ = 2,
    RCV_AGENT_MSG_IND = 3,
    AGENT_DISCONNECT_REQ = 4,
    AGENT_DISCONNECT_RSP = 5,
    AGENT_DISCONNECT_IND = 6,
    AGENT_SEARCH_REQ = 7,
    AGENT_SEARCH_RSP = 8,
    AGENT_SEARCH_HAND_REQ = 9,
    AGENT_SEARCH_HAND_RSP = 10,
};

constexpr uint8_t kAgentTagBase = 0xA1;
constexpr int kAgentMsgTypeCount = 11;

// CtrlMsg byte positions of the agent bodies (the body starts at CtrlMsg byte 5).
namespace agentmsg {
constexpr int kSenderId = 5;     // sender's id, or the only id of a one-id body
constexpr int kReceiverId = 6;   // receiver's id; the first count/name byte of the searches
constexpr int kDataLen = 7;      // data length of data requests and indications; status bytes
constexpr int kData = 8;         // first data byte
constexpr int kTargetBlock = 6;  // the 117-byte target block of a creation request
// Datagram byte of the receiver id (tag, body length, then the body from CtrlMsg byte 5), for
// checks that come before decoding.
constexpr int kWireReceiverId = 2 + (kReceiverId - 5);
constexpr int kPortCount = 6;    // hand search response: number of names
constexpr int kPortNames = 7;    // hand search response: first 32-byte name field
constexpr int kPortNameField = 32;
constexpr int kMaxPortNames = 7;
// A data request carries a command record (62 bytes at most); an indication carries a whole
// query-result record, of which the joint module's is the longest (77 bytes).
constexpr int kMaxRequestData = 64;
constexpr int kMaxIndicationData = 77;
} // namespace agentmsg

// Coder of the agent messages: one datagram = tag, body length, body; the body is the CtrlMsg
// from byte 5 on, with a length fixed per type or given by the data length. Stateless.
class UdpAgentCoder : public MsgCoder
{
public:
    // Tag, body length, body; empty for an unknown type or a data length beyond its limit.
    QByteArray encodeMsg(const CtrlMsg &msg) override;
    // 0; 513 for an empty datagram or an unknown tag; 517 for a body length the type does not
    // accept or that disagrees with the datagram's size.
    int decodeMsg(const QByteArray &bytes, CtrlMsg &msg) override;

    // CtrlMsg access helpers for the agent bodies.
    static uint8_t byteAt(const CtrlMsg &msg, int ctrlMsgByte);
    static void setByteAt(CtrlMsg &msg, int ctrlMsgByte, uint8_t value);
    static uint8_t *bytesAt(CtrlMsg &msg, int ctrlMsgByte);
    static const uint8_t *bytesAt(const CtrlMsg &msg, int ctrlMsgByte);
};
