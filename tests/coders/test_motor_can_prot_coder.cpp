/*
 * Checks the CAN joint protocol against literal byte sequences in both directions. Rows of
 * kHostFrames are encoded with MotorCanProtCoder and read back through jointframe::decode, while
 * module replies go straight into decodeMsg. Further tests hold the frame table and kHostFrames to
 * the same size, keep PT frames apart from normal ones by the head of the CtrlMsg, and pin the
 * contents of the parameter table. The head must be set with resetCtrlMsg before decoding, because
 * the same bytes mean different things under different heads.
 */
#include "coders/JointFrameTable.h"
#include "coders/JointParamTable.h"
#include "coders/MotorCanProtCoder.h"
#include "transport/ErrCode.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

// The payload is copied without a bound check, so it must fit CtrlMsg::payload. Bytes behind it
// stay as resetCtrlMsg left them.
CtrlMsg msgOf(JointMsg type, std::vector<uint8_t> payload, uint8_t head = kCanHeadNormal)
{
    CtrlMsg m;
    resetCtrlMsg(m, head);
    m.msgType = uint32_t(type);
    // An empty vector may return a null data(), which memcpy must not be given even for zero
    // bytes.
    if (!payload.empty())
        std::memcpy(m.payload, payload.data(), payload.size());
    return m;
}

using zem::test::bytes;

// A wire frame is a tag of one or more bytes followed by the payload, except for three firmware
// rows: FwBlockHeader and FwBlockCheck go out untagged, and the first payload byte of FwData is a
// count that is not sent, so {3, 0xAA, 0xBB, 0xCC} becomes three bytes. Values are little-endian:
// 0x18, 0xFC, 0xFF, 0xFF of TargetCurrent is -1000 as a signed 32-bit number.
struct HostFrameCase {
    JointMsg msg;
    std::vector<uint8_t> payload;
    std::vector<uint8_t> wire;
};

// Every host-to-module message: payload -> wire bytes, and the module side decodes the same fields.
const HostFrameCase kHostFrames[] = {
    {JointMsg::ParamRead, {104, 2}, {0x9B, 0x40, 104, 2}},
    {JointMsg::ParamWrite, {102, 0, 0x10, 0x27, 0, 0}, {0x9B, 0x20, 102, 0, 0x10, 0x27, 0, 0}},
    {JointMsg::Control, {2, 0, 0, 0, 0, 0}, {0x9C, 0x20, 2, 0, 0, 0, 0, 0}},
    {JointMsg::LiveQuery, {}, {0x14}},
    {JointMsg::ModeSwitch, {5}, {0x02, 5}},
    {JointMsg::TargetCurrent, {0x18, 0xFC, 0xFF, 0xFF}, {0x04, 0x18, 0xFC, 0xFF, 0xFF}},
    {JointMsg::TargetTorque, {1, 0, 0, 0}, {0x05, 1, 0, 0, 0}},
    {JointMsg::TargetSpeed, {0xE8, 3, 0, 0}, {0x06, 0xE8, 3, 0, 0}},
    {JointMsg::TargetPosition, {0, 0, 1, 0}, {0x08, 0, 0, 1, 0}},
    {JointMsg::TargetPositionOut, {0, 0, 2, 0}, {0x0A, 0, 0, 2, 0}},
    {JointMsg::ProfilePosition, {0, 0, 1, 0, 0x64, 0, 0x3F}, {0x10, 0, 0, 1, 0, 0x64, 0, 0x3F}},
    {JointMsg::ProfilePosition8, {0, 0, 1, 0, 0x64, 0, 0x1F}, {0x11, 0, 0, 1, 0, 0x64, 0, 0x1F}},
    {JointMsg::ProfileSpeed, {0x10, 0, 0, 0}, {0x1C, 0x10, 0, 0, 0}},
    {JointMsg::ProfileTorque, {0xF6, 0xFF}, {0x1D, 0xF6, 0xFF}},
    {JointMsg::CspTarget, {0, 0x10, 0, 0, 0x20, 0}, {0x41, 0, 0x10, 0, 0, 0x20, 0}},
    {JointMsg::CssTarget, {7, 0, 0, 0}, {0x1E, 7, 0, 0, 0}},
    {JointMsg::CstTarget, {9, 0, 0, 0}, {0x1F, 9, 0, 0, 0}},
    {JointMsg::FwPrepare, {}, {0xD3}},
    {JointMsg::FwHandshake, {}, {0xD5}},
    {JointMsg::FwBlockHeader, {3, 0, 0, 0, 1, 0, 0, 0}, {3, 0, 0, 0, 1, 0, 0, 0}},
    {JointMsg::FwBlockCheck, {16, 0, 0, 0, 0x5A, 0, 0, 0}, {16, 0, 0, 0, 0x5A, 0, 0, 0}},
    {JointMsg::FwData, {3, 0xAA, 0xBB, 0xCC}, {0xAA, 0xBB, 0xCC}},
    {JointMsg::FwBlockEnd, {40, 0, 0, 0}, {0xAA, 0x55, 0x55, 0xAA, 40, 0, 0, 0}},
    {JointMsg::FwBlockCommit, {}, {0xAA, 0x55, 0x55, 0xAA, 0x55, 0xAA, 0xAA, 0x55}},
    {JointMsg::SearchProbe, {}, {0x64}},
};

// Encoding and reading back are compared with separate columns of the row, so an error made alike
// in both directions still shows up against the literal wire bytes.
TEST(MotorCanProtCoder, EncodesEveryHostMessageAndTheModuleReadsItBack)
{
    MotorCanProtCoder coder;
    for (const auto &c : kHostFrames) {
        SCOPED_TRACE(int(c.msg));
        const QByteArray wire = coder.encodeMsg(msgOf(c.msg, c.payload));
        EXPECT_EQ(wire, bytes(c.wire));

        const JointFrameDef *def = jointframe::find(c.msg);
        // A fatal check, since def is dereferenced next.
        ASSERT_NE(def, nullptr);
        if (def->headerLen == 0)
            continue; // firmware data frames are told apart by the bootloader's state only
        uint8_t fields[16] = {};
        int len = 0;
        // The length comes back through len and is part of the comparison below, so a message
        // without payload must yield zero fields.
        const JointFrameDef *back =
            jointframe::decode(JointDir::ToModule, def->channel, wire, fields, sizeof fields, &len);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->msg, c.msg);
        EXPECT_EQ(std::vector<uint8_t>(fields, fields + len), c.payload);
    }
}

// Ties kHostFrames to the definitions: a new host message on the normal channel fails here until
// it gets a row above.
TEST(MotorCanProtCoder, EveryHostDefinitionHasACase)
{
    int hostDefs = 0;
    for (const JointFrameDef &d : jointframe::definitions())
        hostDefs += (d.dir == JointDir::ToModule && d.channel == JointChannel::Normal) ? 1 : 0;
    EXPECT_EQ(hostDefs, int(std::size(kHostFrames)));
}

// The fields are what remains of the wire bytes once the tag is cut off: 0x64, 0, 7 gives 0, 7,
// and a parameter answer loses 0x9B, 0x60 but keeps its group and index.
struct ModuleFrameCase {
    std::vector<uint8_t> wire;
    JointMsg msg;
    std::vector<uint8_t> fields;
};

TEST(MotorCanProtCoder, DecodesEveryModuleMessage)
{
    const ModuleFrameCase cases[] = {
        {{0x9B, 0x60, 104, 2, 0x78, 0x56, 0x34, 0x12}, JointMsg::ParamAnswer, {104, 2, 0x78, 0x56, 0x34, 0x12}},
        {{0x9C, 0x60, 3, 0, 0, 0, 0, 0}, JointMsg::ControlAnswer, {3, 0, 0, 0, 0, 0}},
        {{0xD4, 1, 0, 0, 0}, JointMsg::FwPrepareAck, {1, 0, 0, 0}},
        {{0xD5, 1, 0, 0, 0}, JointMsg::FwHandshakeAck, {1, 0, 0, 0}},
        {{0xD6, 3, 0, 0, 0}, JointMsg::FwBlockAck, {3, 0, 0, 0}},
        {{0xD7, 0, 0, 0, 0}, JointMsg::FwMd5Request, {0, 0, 0, 0}},
        {{0xD8, 1, 0, 0, 0}, JointMsg::FwFinished, {1, 0, 0, 0}},
        {{0x64, 0, 7}, JointMsg::SearchAnswer, {0, 7}},
    };
    MotorCanProtCoder coder;
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.msg));
        CtrlMsg m;
        resetCtrlMsg(m, kCanHeadNormal);
        // Fatal for the whole test, as the type and payload compared below mean nothing after a
        // failed decode.
        ASSERT_EQ(coder.decodeMsg(bytes(c.wire), m), SUCCESS);
        EXPECT_EQ(uint32_t(m.msgType), uint32_t(c.msg));
        // Only as many bytes as the row lists are compared.
        EXPECT_EQ(std::vector<uint8_t>(m.payload, m.payload + c.fields.size()), c.fields);
    }
}

// A PT frame carries no tag: its eight bytes are all payload, so nothing but the head tells it
// from a normal frame.
TEST(MotorCanProtCoder, PtFramesTravelOnlyOnThePtChannel)
{
    MotorCanProtCoder coder;
    const QByteArray frame = bytes({1, 2, 3, 4, 5, 6, 7, 8});
    CtrlMsg m;
    resetCtrlMsg(m, kCanHeadPt);
    ASSERT_EQ(coder.decodeMsg(frame, m), SUCCESS);
    EXPECT_EQ(uint32_t(m.msgType), uint32_t(JointMsg::PtStatus));
    EXPECT_EQ(m.head, kCanHeadPt);
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(m.payload), 8), frame);

    // The same bytes on the normal channel are no known reply.
    resetCtrlMsg(m, kCanHeadNormal);
    EXPECT_EQ(coder.decodeMsg(frame, m), ERR_DECODE_NO_ENTRY);
    // A short PT frame is refused, not read beyond its end.
    resetCtrlMsg(m, kCanHeadPt);
    EXPECT_EQ(coder.decodeMsg(bytes({1, 2, 3}), m), ERR_DECODE_NO_ENTRY);
}

// The two directions refuse differently: the encoder returns an empty array, the decoder returns
// ERR_DECODE_NO_ENTRY.
TEST(MotorCanProtCoder, RefusesWhatTheTablesLack)
{
    MotorCanProtCoder coder;
    // Encoding: unknown pairs, reads of write-only and writes of read-only parameters, module
    // messages and unknown types have no encode entry.
    EXPECT_TRUE(coder.encodeMsg(msgOf(JointMsg::ParamRead, {103, 5})).isEmpty());
    EXPECT_TRUE(coder.encodeMsg(msgOf(JointMsg::ParamRead, {111, 0})).isEmpty());
    EXPECT_TRUE(coder.encodeMsg(msgOf(JointMsg::ParamRead, {100, 15})).isEmpty());         // SET_BAUD_RATE
    EXPECT_TRUE(coder.encodeMsg(msgOf(JointMsg::ParamWrite, {104, 2, 1, 0, 0, 0})).isEmpty()); // position
    // The pair 100/15, whose read was just refused, is accepted as a write. Its value bytes 0xF4,
    // 1, 0, 0 are 500 in little-endian order.
    EXPECT_FALSE(coder.encodeMsg(msgOf(JointMsg::ParamWrite, {100, 15, 0xF4, 1, 0, 0})).isEmpty());
    EXPECT_TRUE(coder.encodeMsg(msgOf(JointMsg::ParamAnswer, {104, 2, 0, 0, 0, 0})).isEmpty());
    EXPECT_TRUE(coder.encodeMsg(msgOf(static_cast<JointMsg>(999), {})).isEmpty());
    EXPECT_TRUE(coder.encodeMsg(msgOf(JointMsg::FwData, {9})).isEmpty()); // more than 8 data bytes
    // The count byte is bounded from below too: zero data bytes give no frame.
    EXPECT_TRUE(coder.encodeMsg(msgOf(JointMsg::FwData, {0})).isEmpty());

    // Decoding: unknown tags, truncated frames and answers for unknown parameters give 513.
    const std::vector<std::vector<uint8_t>> refused = {
        {}, {0x00}, {0x9B}, {0x9B, 0x60, 104, 2, 1}, {0x9B, 0x60, 103, 5, 0, 0, 0, 0}, {0xD4}, {0x77, 1, 2},
        {0x9B, 0x40, 104, 2}, // a host frame is no module answer
    };
    for (const auto &r : refused) {
        CtrlMsg m;
        resetCtrlMsg(m, kCanHeadNormal);
        EXPECT_EQ(coder.decodeMsg(bytes(r), m), ERR_DECODE_NO_ENTRY) << QByteArray(bytes(r)).toHex().constData();
    }
}

TEST(JointParamTable, PairsAreUniqueAndMatchTheRequestTables)
{
    std::set<int> pairs;
    int readable = 0;
    for (const auto &e : jointparam::entries()) {
        // Group and index are joined into one key, 104/2 becoming 104 * 256 + 2 = 26626. The keys
        // stay distinct as long as the index fits in eight bits.
        EXPECT_TRUE(pairs.insert(e.group << 8 | e.index).second) << e.name;
        EXPECT_GE(e.group, jointparam::kFirstGroup);
        EXPECT_LE(e.group, jointparam::kLastGroup);
        // The access value is tested as a bit mask, so an entry counts when it shares a bit with
        // ReadOnly, whatever other bits it has.
        readable += (e.access & jointparam::ReadOnly) ? 1 : 0;
    }
    // The 75 readable parameters of the request tables, with their irregular gaps.
    EXPECT_EQ(readable, 75);
    EXPECT_EQ(jointparam::find(103, 5), nullptr);
    EXPECT_EQ(jointparam::find(104, 3), nullptr);
    EXPECT_STREQ(jointparam::find(104, 2)->name, "GET_CURRENT_POSITION");
    // In group 110 the maximum comes before the minimum, an order that is easy to swap by mistake.
    EXPECT_STREQ(jointparam::find(110, 0)->name, "GET_PTTORQUE_MAX");
    EXPECT_STREQ(jointparam::find(110, 1)->name, "GET_PTTORQUE_MIN");
}

} // namespace
