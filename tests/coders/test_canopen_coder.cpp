/*
 * Checks the table of CANopen objects and the coder that turns a CtrlMsg into an eight-byte SDO
 * frame and back. A frame is the command byte, the index low byte first, the subindex and up to
 * four data bytes. The object's entry in the table steers both ways: its access and size decide
 * which requests encode, and its sign decides how an answer is widened to 32 bits.
 */
#include "coders/CanOpenObjectTable.h"
#include "coders/JointFrameTable.h"
#include "coders/JointParamTable.h"
#include "coders/MotorCanOpen4ProtCoder.h"
#include "transport/ErrCode.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace canopenobj;

namespace {

using zem::test::bytes;

// Builds a request whose value is stored as 32 bits whatever the object's width, which leaves it
// to the coder to cut it down.
CtrlMsg sdo(uint32_t code, int32_t value = 0)
{
    CtrlMsg m;
    resetCtrlMsg(m);
    m.msgType = code;
    jointframe::writeI32(m.payload, value);
    return m;
}

TEST(CanOpenObjectTable, EveryParameterHasOneObjectAndBackAgain)
{
    std::set<uint32_t> seen;
    for (const auto &p : jointparam::entries()) {
        const Object *o = findParam(p.group, p.index);
        ASSERT_NE(o, nullptr) << p.name;
        // Index and subindex form one key, for example 0x606400 for 0x6064 with subindex 0. A
        // second parameter on the same object makes insert return false.
        EXPECT_TRUE(seen.insert(uint32_t(o->index) << 8 | o->subIndex).second) << p.name;
        EXPECT_EQ(find(o->index, o->subIndex), o);
        EXPECT_EQ(o->access, static_cast<Access>(p.access)) << p.name;
    }
    EXPECT_EQ(findParam(104, 2)->index, 0x6064);
    EXPECT_EQ(findParam(108, 5)->index, 0x2108); // manufacturer area: 0x2100 + group - 100
    // The subindex is one above the parameter's index here: 5 becomes 6.
    EXPECT_EQ(findParam(108, 5)->subIndex, 6);
}

TEST(MotorCanOpen4ProtCoder, EncodesReadsAndWritesOfEveryParameter)
{
    MotorCanOpen4ProtCoder coder;
    for (const Object &o : objects()) {
        SCOPED_TRACE(o.name);
        const QByteArray read = coder.encodeMsg(sdo(code(kUploadRequest, o.index, o.subIndex)));
        // Access is tested as bits, so an object with both bits set must encode the read and the
        // write.
        if (o.access & ReadOnly) {
            EXPECT_EQ(read, bytes({0x40, uint8_t(o.index), uint8_t(o.index >> 8), o.subIndex, 0, 0, 0, 0}));
        } else {
            EXPECT_TRUE(read.isEmpty());
        }
        const QByteArray write = coder.encodeMsg(sdo(code(downloadCs(o.size), o.index, o.subIndex), -2));
        if (o.access & WriteOnly) {
            std::vector<uint8_t> want = {downloadCs(o.size), uint8_t(o.index), uint8_t(o.index >> 8), o.subIndex,
                                         0, 0, 0, 0};
            // The value -2 is FE FF FF FF low byte first. A two-byte object sends FE FF 00 00:
            // bytes beyond its size stay zero instead of carrying the sign.
            for (int i = 0; i < o.size; ++i)
                want[4 + i] = 0xFF;
            want[4] = 0xFE;
            EXPECT_EQ(write, bytes(want));
        } else {
            EXPECT_TRUE(write.isEmpty());
        }
    }
}

TEST(MotorCanOpen4ProtCoder, RefusesUnknownObjectsWrongWidthsAndCommands)
{
    MotorCanOpen4ProtCoder coder;
    EXPECT_TRUE(coder.encodeMsg(sdo(code(kUploadRequest, 0x6041, 1))).isEmpty());  // no such subindex
    EXPECT_TRUE(coder.encodeMsg(sdo(code(kDownload4, kControlWord, 0), 6)).isEmpty()); // 16-bit object
    EXPECT_TRUE(coder.encodeMsg(sdo(code(kDownload2, kStatusWord, 0), 6)).isEmpty());  // read-only
    EXPECT_TRUE(coder.encodeMsg(sdo(code(0x99, kControlWord, 0))).isEmpty());
    EXPECT_TRUE(coder.encodeMsg(sdo(0)).isEmpty());
}

TEST(MotorCanOpen4ProtCoder, DecodesUploadAnswersWithTheObjectsSign)
{
    MotorCanOpen4ProtCoder coder;
    // The same two bytes 18 FC give 0xFC18, which is 64536 for an unsigned object and -1000 for a
    // signed one. An abort keeps the object in its code and puts the abort code into the payload.
    struct Case {
        std::vector<uint8_t> wire;
        uint32_t code;
        int32_t value;
    } cases[] = {
        {{0x43, 0x64, 0x60, 0, 0x00, 0x00, 0x01, 0x00}, code(0x43, 0x6064, 0), 0x10000},
        {{0x4B, 0x78, 0x60, 0, 0x18, 0xFC, 0, 0}, code(0x4B, 0x6078, 0), -1000},        // signed 16-bit
        {{0x4B, 0x73, 0x60, 0, 0x18, 0xFC, 0, 0}, code(0x4B, 0x6073, 0), 0xFC18},       // unsigned 16-bit
        {{0x4F, 0x61, 0x60, 0, 0xFF, 0, 0, 0}, code(0x4F, 0x6061, 0), -1},              // signed 8-bit
        {{0x60, 0x40, 0x60, 0, 0, 0, 0, 0}, code(0x60, 0x6040, 0), 0},                  // write confirmed
        {{0x80, 0x7A, 0x60, 0, 0x00, 0x00, 0x02, 0x06}, code(0x80, 0x607A, 0), 0x06020000}, // abort code
    };
    for (const auto &c : cases) {
        CtrlMsg m;
        resetCtrlMsg(m);
        ASSERT_EQ(coder.decodeMsg(bytes(c.wire), m), SUCCESS);
        EXPECT_EQ(uint32_t(m.msgType), c.code);
        EXPECT_EQ(jointframe::readI32(m.payload), c.value);
    }
}

TEST(MotorCanOpen4ProtCoder, UnknownOrTruncatedAnswersGive513)
{
    MotorCanOpen4ProtCoder coder;
    const std::vector<std::vector<uint8_t>> refused = {
        {},
        {0x43, 0x64, 0x60},
        {0x43, 0x64, 0x60, 0, 1, 2},            // 4-byte answer cut short
        {0x43, 0x00, 0x50, 0, 1, 2, 3, 4},      // no such object
        {0x80, 0x64, 0x60, 0, 1},               // abort without its code
        {0x11, 0x64, 0x60, 0, 1, 2, 3, 4},      // no command specifier we know
    };
    for (const auto &r : refused) {
        CtrlMsg m;
        resetCtrlMsg(m);
        EXPECT_EQ(coder.decodeMsg(bytes(r), m), ERR_DECODE_NO_ENTRY);
    }
    CtrlMsg pt;
    // The head set in the message before the call makes decodeMsg read the bytes as a PT status
    // and not as an object answer. Such a frame needs all eight bytes; seven are refused.
    resetCtrlMsg(pt, kCanHeadPt);
    EXPECT_EQ(coder.decodeMsg(bytes({1, 2, 3, 4, 5, 6, 7}), pt), ERR_DECODE_NO_ENTRY);
    EXPECT_EQ(coder.decodeMsg(bytes({1, 2, 3, 4, 5, 6, 7, 8}), pt), SUCCESS);
    EXPECT_EQ(uint32_t(pt.msgType), MotorCanOpen4ProtCoder::kPtStatusType);
}

TEST(MsgCoderFactory, GivesTheCodersOfThisBuildAndNoneOtherwise)
{
    // The cast shows which class stands behind the base pointer. Types without a coder give null,
    // so callers have to test the result.
    EXPECT_NE(dynamic_cast<MotorCanOpen4ProtCoder *>(getMsgCoder(1).get()), nullptr);
    EXPECT_NE(getMsgCoder(0), nullptr);
    EXPECT_EQ(getMsgCoder(99), nullptr);
    EXPECT_EQ(getMsgCoder(-1), nullptr);
}

} // namespace
