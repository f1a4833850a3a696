/*
 * Exercises the agent link's datagrams, which consist of a tag, a length byte and a body. Each
 * type is encoded and decoded again, then bodies of wrong length, unknown tags and overlong data
 * are offered. The decoder reports a bad length as ERR_AGENT_BODY_LENGTH and a missing or unknown
 * tag as ERR_DECODE_NO_ENTRY, while the encoder answers with an empty array. The two data types
 * carry a second length inside the body, and it has to agree with the outer one in the way each
 * type demands.
 */
#include "coders/UdpAgentCoder.h"
#include "transport/ErrCode.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// For the data types the body is three bytes longer than its data: 62 + 3 = 65 and 77 + 3 = 80.
struct TypeRow {
    uint32_t type;
    int bodyLen;
    int dataLen; // -1: fixed body
};

// Every message type with a body it accepts; the data types at their largest records.
const TypeRow kTypes[] = {
    {AGENT_CREATE_REQ, 118, -1},      {AGENT_CREATE_RSP, 2, -1},         {AGENT_DATA_REQ, 65, 62},
    {RCV_AGENT_MSG_IND, 80, 77},      {AGENT_DISCONNECT_REQ, 2, -1},     {AGENT_DISCONNECT_RSP, 3, -1},
    {AGENT_DISCONNECT_IND, 3, -1},    {AGENT_SEARCH_REQ, 1, -1},         {AGENT_SEARCH_RSP, 5, -1},
    {AGENT_SEARCH_HAND_REQ, 1, -1},   {AGENT_SEARCH_HAND_RSP, 226, -1},
};

// Fills the body with a pattern that does not repeat within 256 bytes, so a body shifted by some
// bytes cannot compare equal. The values wrap at eight bits: i = 30 gives 48 + 210 = 258, stored
// as 2.
CtrlMsg filled(const TypeRow &row)
{
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = row.type;
    for (int i = 0; i < row.bodyLen; ++i)
        msg.payload[i] = uint8_t(0x30 + i * 7);
    // Must follow the fill, which has already written a pattern byte here.
    if (row.dataLen >= 0)
        UdpAgentCoder::setByteAt(msg, agentmsg::kDataLen, uint8_t(row.dataLen));
    return msg;
}

// Builds the datagram without the coder, so that bodies the encoder would refuse can be sent to
// the decoder. The length fits its byte up to 255.
QByteArray datagram(uint8_t tag, const QByteArray &body)
{
    QByteArray d;
    d.append(char(tag));
    d.append(char(body.size()));
    return d + body;
}

TEST(UdpAgentCoder, EveryTypeRoundTripsWithItsTagAndBodyLength)
{
    UdpAgentCoder coder;
    for (const TypeRow &row : kTypes) {
        SCOPED_TRACE(row.type);
        const CtrlMsg msg = filled(row);
        const QByteArray wire = coder.encodeMsg(msg);
        ASSERT_EQ(wire.size(), row.bodyLen + 2);
        EXPECT_EQ(uint8_t(wire[0]), 0xA1 + row.type);
        EXPECT_EQ(uint8_t(wire[1]), row.bodyLen);
        EXPECT_EQ(0, std::memcmp(wire.constData() + 2, msg.payload, size_t(row.bodyLen)));

        CtrlMsg back;
        // Stale non-zero bytes show whether the decoder clears the payload behind the body it
        // copies.
        std::memset(&back, 0xEE, sizeof back);
        back.head = 0;
        ASSERT_EQ(coder.decodeMsg(wire, back), SUCCESS);
        // The unary plus yields a temporary, so the reference parameters of EXPECT_EQ do not bind
        // to the record's field itself.
        EXPECT_EQ(+back.msgType, row.type);
        EXPECT_EQ(0, std::memcmp(back.payload, msg.payload, size_t(row.bodyLen)));
        for (size_t i = size_t(row.bodyLen); i < sizeof back.payload; ++i)
            ASSERT_EQ(back.payload[i], 0) << "byte " << i + 5 << " not cleared";
    }
}

TEST(UdpAgentCoder, RefusesBodyLengthsTheTypeDoesNotTake)
{
    struct Case {
        const char *what;
        uint8_t tag;
        QByteArray body;
    };
    auto bytes = [](int n, uint8_t fill = 1) { return QByteArray(n, char(fill)); };
    // A zeroed body with the data length at index 2. Bodies of up to two bytes have no such index
    // and stay without it.
    auto dataBody = [](int bodyLen, int dataLen) {
        QByteArray b(bodyLen, 0);
        if (bodyLen > 2)
            b[2] = char(dataLen);
        return b;
    };
    // A ten-byte body has room for 10 - 3 = 7 data bytes. A data request claiming 8 is refused,
    // and an indication is refused for 6 as well as 8, since it must match exactly. The bodies of
    // 68 and 81 bytes agree with their data length and fail only on the upper limits of 64 and 77.
    const Case cases[] = {
        {"creation request one short", 0xA1, bytes(117)},
        {"creation request one long", 0xA1, bytes(119)},
        {"creation response", 0xA2, bytes(3)},
        {"disconnect request", 0xA5, bytes(1)},
        {"disconnect response", 0xA6, bytes(2)},
        {"disconnect indication", 0xA7, bytes(4)},
        {"search request", 0xA8, bytes(0)},
        {"search response", 0xA9, bytes(4)},
        {"hand search request", 0xAA, bytes(2)},
        {"hand search response", 0xAB, bytes(225)},
        {"data request without length byte", 0xA3, bytes(2)},
        {"data request data past its body", 0xA3, dataBody(10, 8)},
        {"data request over 64 bytes", 0xA3, dataBody(68, 65)},
        {"indication without length byte", 0xA4, bytes(2)},
        {"indication longer than its data", 0xA4, dataBody(10, 6)},
        {"indication shorter than its data", 0xA4, dataBody(10, 8)},
        {"indication over a joint record", 0xA4, dataBody(81, 78)},
    };
    UdpAgentCoder coder;
    for (const Case &c : cases) {
        CtrlMsg msg;
        resetCtrlMsg(msg);
        EXPECT_EQ(coder.decodeMsg(datagram(c.tag, c.body), msg), ERR_AGENT_BODY_LENGTH) << c.what;
    }

    CtrlMsg msg;
    resetCtrlMsg(msg);
    QByteArray lying = datagram(0xA2, bytes(2));
    lying[1] = 3; // length byte says more than arrived
    EXPECT_EQ(coder.decodeMsg(lying, msg), ERR_AGENT_BODY_LENGTH);
    // The opposite case: the length byte is right, but one more byte follows the body.
    EXPECT_EQ(coder.decodeMsg(datagram(0xA2, bytes(2)) + "x", msg), ERR_AGENT_BODY_LENGTH);
    // The tag is known, so a datagram that ends before its length byte is a length error and not a
    // missing entry.
    EXPECT_EQ(coder.decodeMsg(QByteArray(1, char(0xA2)), msg), ERR_AGENT_BODY_LENGTH);

    // A data request may be padded past its data; the data length decides what is read.
    EXPECT_EQ(coder.decodeMsg(datagram(0xA3, dataBody(20, 4)), msg), SUCCESS);
    EXPECT_EQ(UdpAgentCoder::byteAt(msg, agentmsg::kDataLen), 4);
}

TEST(UdpAgentCoder, PaddedDataRequestMustFitTheRecord)
{
    // The body is copied whole into the 226-byte payload: a datagram of 0xA3, 0xFF and 255 bytes
    // used to run past it.
    struct Case {
        int bodyLen;
        int expected;
    };
    const Case cases[] = {{3, SUCCESS}, {225, SUCCESS}, {226, SUCCESS}, {227, ERR_AGENT_BODY_LENGTH},
                          {255, ERR_AGENT_BODY_LENGTH}};
    UdpAgentCoder coder;
    for (const Case &c : cases) {
        QByteArray body(c.bodyLen, char(0x5A));
        // With the fill byte left here the data length would be 90 and the limit of 64 would
        // refuse the body first. Zero leaves the size of the record as the only reason for
        // refusal.
        body[2] = 0; // data length 0, the rest padding
        // Decoded into the first of two records so that an overrun lands in the second.
        struct {
            CtrlMsg msg;
            uint8_t guard[64];
        } target;
        std::memset(&target, 0, sizeof target);
        EXPECT_EQ(coder.decodeMsg(datagram(0xA3, body), target.msg), c.expected) << c.bodyLen;
        // The guard starts as zeros and the padding is 0x5A, so a padding byte written past the
        // record is visible.
        for (uint8_t b : target.guard)
            ASSERT_EQ(b, 0) << "decoder wrote past the record for body " << c.bodyLen;
    }
}

TEST(UdpAgentCoder, UnknownTagsAndEmptyDatagramsHaveNoDecodeEntry)
{
    UdpAgentCoder coder;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    EXPECT_EQ(coder.decodeMsg(QByteArray(), msg), ERR_DECODE_NO_ENTRY);
    // 0xA0 and 0xAC are the direct neighbours of the known tags 0xA1 to 0xAB.
    EXPECT_EQ(coder.decodeMsg(datagram(0xA0, QByteArray(2, 0)), msg), ERR_DECODE_NO_ENTRY);
    EXPECT_EQ(coder.decodeMsg(datagram(0xAC, QByteArray(1, 0)), msg), ERR_DECODE_NO_ENTRY);
}

TEST(UdpAgentCoder, EncoderGivesNothingForUnknownTypesAndOverlongData)
{
    UdpAgentCoder coder;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    // The first number past the known types, whose last tag 0xAB stands for 0xAB - 0xA1 = 10.
    msg.msgType = 11;
    EXPECT_TRUE(coder.encodeMsg(msg).isEmpty());

    msg.msgType = AGENT_DATA_REQ;
    UdpAgentCoder::setByteAt(msg, agentmsg::kDataLen, 65);
    EXPECT_TRUE(coder.encodeMsg(msg).isEmpty());
    UdpAgentCoder::setByteAt(msg, agentmsg::kDataLen, 64);
    // Tag, length byte and the three bytes ahead of the data make up the 5.
    EXPECT_EQ(coder.encodeMsg(msg).size(), 64 + 5);

    msg.msgType = RCV_AGENT_MSG_IND;
    // One more than the largest indication, which has 77 data bytes.
    UdpAgentCoder::setByteAt(msg, agentmsg::kDataLen, 78);
    EXPECT_TRUE(coder.encodeMsg(msg).isEmpty());
    UdpAgentCoder::setByteAt(msg, agentmsg::kDataLen, 20); // a hand record
    EXPECT_EQ(coder.encodeMsg(msg).size(), 20 + 5);
}

} // namespace

// The flag decides: the first argument 0 yields this coder with true and another result with
// false.
TEST(UdpAgentCoder, IsTheCoderOfEveryAgentRecord)
{
    EXPECT_NE(dynamic_cast<UdpAgentCoder *>(getMsgCoder(0, true).get()), nullptr);
    EXPECT_NE(dynamic_cast<UdpAgentCoder *>(getMsgCoder(6, true).get()), nullptr);
    EXPECT_EQ(dynamic_cast<UdpAgentCoder *>(getMsgCoder(0, false).get()), nullptr);
}
