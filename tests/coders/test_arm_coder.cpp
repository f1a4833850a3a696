/*
 * Checks the arm's wire table, its coder and its stream scanner against one frame layout: sync
 * byte 0xA5, a length, the code, then the fields. Commands go from a CtrlMsg through encodeMsg and
 * come back through the scanner and decodeBody, while replies go from raw bytes through decodeMsg.
 * The direction has to be part of every lookup, because codes 4 and 5 are both commands and reply
 * kinds.
 */
#include "coders/ArmWireTable.h"
#include "coders/RobotArmProtCoder.h"
#include "transport/ErrCode.h"

#include <QList>
#include "TestBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

using zem::test::bytes;

TEST(ArmWireTable, CommandsAndReplyKindsAreThoseOfTheArm)
{
    std::set<int> commands, kinds;
    for (const WireMsgDef &d : armwire::definitions()) {
        // The reply limit of 12 is the field size of the pose and joints replies tested below.
        EXPECT_LE(wiretable::fieldBytes(d), d.dir == WireDir::ToDevice ? 17 : 12) << d.meaning;
        (d.dir == WireDir::ToDevice ? commands : kinds).insert(d.code);
    }
    // Command codes run from 1 to 21 without 6, which exists only as a reply kind. The sets
    // swallow duplicates, so a code used twice in one direction does not show here.
    std::set<int> expected;
    for (int t = 1; t <= 21; ++t)
        if (t != 6)
            expected.insert(t);
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(kinds, (std::set<int>{4, 5, 6, 22}));
}

// Every command encodes to 0xA5, length, code, fields; the arm reads the same fields back.
TEST(RobotArmProtCoder, EveryCommandEncodesToItsFrame)
{
    RobotArmProtCoder coder;
    for (const WireMsgDef &d : armwire::definitions()) {
        if (d.dir != WireDir::ToDevice)
            continue;
        CtrlMsg m;
        resetCtrlMsg(m);
        m.msgType = d.msg;
        const int n = wiretable::fieldBytes(d);
        // The bytes 0x21, 0x24, 0x27 and so on all differ, so a swapped or dropped field byte
        // breaks the comparison.
        for (int i = 0; i < n; ++i)
            m.payload[i] = uint8_t(0x21 + i * 3);
        const QByteArray fields(reinterpret_cast<const char *>(m.payload), n);
        const QByteArray out = coder.encodeMsg(m);
        // The length counts the code byte as well as the fields: a command without fields has
        // length 1.
        EXPECT_EQ(out, bytes({armwire::kSync, uint8_t(1 + n), d.code}) + fields) << d.meaning;
        StreamFrameScanner s = armwire::makeScanner();
        s.append(out);
        QByteArray frame;
        ASSERT_TRUE(s.next(frame));
        uint8_t back[32];
        int len = 0;
        // The result is compared with the address of d, so the lookup must land on this very table
        // row and not on another one with the same layout.
        EXPECT_EQ(wiretable::decodeBody(armwire::definitions(), WireDir::ToDevice, armwire::kTcp, s.bodyOf(frame),
                                        true, back, sizeof back, &len),
                  &d);
        EXPECT_EQ(QByteArray(reinterpret_cast<char *>(back), len), fields);
    }
}

TEST(RobotArmProtCoder, ReplyKindsDecodeWithTheirFields)
{
    RobotArmProtCoder coder;
    struct Case {
        QByteArray wire;
        ArmMsg msg;
        QByteArray fields;
    } cases[] = {
        {bytes({0xA5, 13, 4, 0x21, 0x04, 0x2E, 0xFF, 0, 0, 0x23, 0x06, 0, 0, 0, 0}), ArmMsg::Pose,
         bytes({0x21, 0x04, 0x2E, 0xFF, 0, 0, 0x23, 0x06, 0, 0, 0, 0})},
        {bytes({0xA5, 13, 5, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}), ArmMsg::Joints,
         bytes({1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0})},
        {bytes({0xA5, 7, 6, 0xE8, 0x07, 10, 16, 15, 30}), ArmMsg::DateTime, bytes({0xE8, 0x07, 10, 16, 15, 30})},
        {bytes({0xA5, 2, 22, 2}), ArmMsg::TrackState, bytes({2})},
    };
    for (const Case &c : cases) {
        CtrlMsg m;
        resetCtrlMsg(m);
        ASSERT_EQ(coder.decodeMsg(c.wire, m), SUCCESS);
        EXPECT_EQ(uint32_t(m.msgType), uint32_t(c.msg));
        // Byte 2 of the wire, after sync and length, is the kind that kindOf has to give back for
        // the message type.
        EXPECT_EQ(armwire::kindOf(c.msg), uint8_t(c.wire[2]));
        EXPECT_EQ(QByteArray(reinterpret_cast<char *>(m.payload), c.fields.size()), c.fields);
    }
    const QByteArray bad[] = {
        {},
        bytes({0xA5}),
        bytes({0xA5, 2, 22}),          // length says more than there is
        bytes({0xA5, 1, 22}),          // track state without its field
        bytes({0xA5, 3, 22, 2, 0}),    // a field too many
        bytes({0x5A, 2, 22, 2}),       // no sync
        bytes({0xA5, 1, 4}),           // a command read as a reply
        bytes({0xA5, 2, 99, 0}),       // unknown kind
    };
    for (const QByteArray &b : bad) {
        CtrlMsg m;
        EXPECT_EQ(coder.decodeMsg(b, m), ERR_DECODE_NO_ENTRY) << b.toHex(' ').constData();
    }
    CtrlMsg reply;
    resetCtrlMsg(reply);
    reply.msgType = uint32_t(ArmMsg::Pose);
    EXPECT_TRUE(coder.encodeMsg(reply).isEmpty()) << "replies never encode";
}

TEST(ArmStreamScanner, CutsBackToBackAndSplitFramesAndSkipsGarbage)
{
    const QByteArray a = bytes({0xA5, 2, 22, 1});
    const QByteArray b = bytes({0xA5, 7, 6, 0xE8, 0x07, 10, 16, 15, 30});
    // The garbage holds a sync byte followed by length 0, which cannot start a frame since the
    // code alone makes the length 1. The scanner has to drop these four bytes and nothing else.
    const QByteArray stream = bytes({0x00, 0xA5, 0x00, 0x13}) + a + b + a;
    StreamFrameScanner s = armwire::makeScanner();
    QList<QByteArray> frames;
    for (char c : stream) {
        s.append(QByteArray(1, c));
        QByteArray f;
        // Drains the scanner after every byte, so a frame comes out as soon as its last byte is
        // in.
        while (s.next(f))
            frames << f;
    }
    EXPECT_EQ(frames, (QList<QByteArray>{a, b, a}));
    EXPECT_EQ(s.discardedBytes(), 4);
}

} // namespace
