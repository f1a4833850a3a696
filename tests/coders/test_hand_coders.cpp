/*
 * Checks the hand's wire table, its CAN and RS-485 coders and the scanner that cuts RS-485 frames
 * out of a byte stream. A body is the code byte and the fields. CAN carries it bare, while RS-485
 * puts EB 90 and a length in front and a CRC behind. The transports mask of each table row decides
 * which coder must take a message and which must refuse it.
 */
#include "coders/HandCanProtCoder.h"
#include "coders/HandRs485ProtCoder.h"
#include "coders/HandWireTable.h"
#include "transport/ErrCode.h"

#include <QList>
#include "TestBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

using zem::test::bytes;

// The fields are copied without a length check, so callers must pass no more bytes than the
// payload holds.
CtrlMsg msgOf(HandMsg type, const QByteArray &fields)
{
    CtrlMsg m;
    resetCtrlMsg(m);
    m.msgType = uint32_t(type);
    std::memcpy(m.payload, fields.constData(), size_t(fields.size()));
    return m;
}

// Distinct field bytes per message, so a shifted or dropped byte shows.
QByteArray sampleFields(const WireMsgDef &d)
{
    QByteArray f;
    // For code 0x71 the bytes run 0x82, 0x93, 0xA4 and so on.
    for (int i = 0; i < wiretable::fieldBytes(d); ++i)
        f.append(char(0x11 * (i + 1) + d.code));
    return f;
}

TEST(HandWireTable, CodesAreUniquePerDirectionAndTransportAndCanBodiesFitAFrame)
{
    for (uint8_t t : {handwire::kCan, handwire::kRs485}) {
        // The set starts afresh for each transport and its key includes the direction, so one code
        // may serve a host message and a hand message, or different rows on CAN and RS-485.
        std::set<std::pair<int, int>> seen;
        for (const WireMsgDef &d : handwire::definitions()) {
            if (!(d.transports & t))
                continue;
            EXPECT_TRUE(seen.insert({int(d.dir), d.code}).second) << d.meaning;
            // The added 1 is the code byte, which shares the frame with the fields.
            if (t == handwire::kCan)
                EXPECT_LE(1 + wiretable::fieldBytes(d), handwire::kCanMaxBody) << d.meaning;
            else
                EXPECT_LE(1 + wiretable::fieldBytes(d), handwire::kMaxBody) << d.meaning;
        }
    }
}

// Every message both ways through the coder of each transport that carries it: host messages
// encode to the code byte and the fields (framed on RS-485) and the hand reads the same fields
// back; hand messages decode to their type and fields.
TEST(HandCoders, EveryMessageOfEachTransportRoundTrips)
{
    HandCanProtCoder can;
    HandRs485ProtCoder rs485;
    for (const WireMsgDef &d : handwire::definitions()) {
        for (uint8_t t : {handwire::kCan, handwire::kRs485}) {
            // The cast gives both branches the type MsgCoder; the two coder classes have no common
            // type that the conditional operator would find by itself.
            MsgCoder &coder = t == handwire::kCan ? static_cast<MsgCoder &>(can) : rs485;
            const QByteArray fields = sampleFields(d);
            const QByteArray body = QByteArray(1, char(d.code)) + fields;
            // The expected frame comes from the shared frameRs485, so this test cannot vouch for
            // the frame layout. FramesMatchTheDocumentedBytes does that with bytes written out.
            const QByteArray wire = t == handwire::kCan ? body : handwire::frameRs485(body);
            SCOPED_TRACE(std::string(d.meaning) + (t == handwire::kCan ? " on CAN" : " on RS-485"));
            if (d.dir == WireDir::ToDevice) {
                const QByteArray out = coder.encodeMsg(msgOf(static_cast<HandMsg>(d.msg), fields));
                if (!(d.transports & t)) {
                    EXPECT_TRUE(out.isEmpty());
                    continue;
                }
                EXPECT_EQ(out.toHex(' '), wire.toHex(' '));
                uint8_t back[32] = {};
                int len = 0;
                // The hand's side is given the bare body on both transports, as decodeBody knows
                // nothing of sync, length or CRC.
                ASSERT_EQ(wiretable::decodeBody(handwire::definitions(), WireDir::ToDevice, t, body, true, back,
                                                sizeof back, &len),
                          &d);
                EXPECT_EQ(QByteArray(reinterpret_cast<char *>(back), len), fields);
            } else {
                CtrlMsg m;
                resetCtrlMsg(m);
                const int r = coder.decodeMsg(wire, m);
                if (!(d.transports & t)) {
                    EXPECT_EQ(r, ERR_DECODE_NO_ENTRY);
                    continue;
                }
                ASSERT_EQ(r, SUCCESS);
                EXPECT_EQ(uint32_t(m.msgType), d.msg);
                EXPECT_EQ(QByteArray(reinterpret_cast<char *>(m.payload), fields.size()), fields);
            }
        }
    }
}

TEST(HandCoders, FramesMatchTheDocumentedBytes)
{
    // 0x4B37 is the well-known check value of CRC-16/MODBUS for these nine digits, which pins down
    // polynomial, start value and bit order at once.
    EXPECT_EQ(handwire::crc16(reinterpret_cast<const uint8_t *>("123456789"), 9), 0x4B37);
    HandRs485ProtCoder rs485;
    // Finger 3: acceleration 150, position 45, time 5000, speed 2000, torque 1000.
    const QByteArray move = rs485.encodeMsg(
        msgOf(HandMsg::FingerMove, bytes({3, 150, 45, 0, 0x88, 0x13, 0xD0, 0x07, 0xE8, 0x03})));
    // Two-byte fields go low byte first: 0x88 0x13 is 0x1388, or 5000.
    const QByteArray body = bytes({0x71, 3, 150, 45, 0, 0x88, 0x13, 0xD0, 0x07, 0xE8, 0x03});
    // The CRC covers the length byte and the body but not the sync pair: 1 + 11 = 12 bytes. It is
    // sent low byte first.
    const uint16_t crc = handwire::crc16(reinterpret_cast<const uint8_t *>((QByteArray(1, char(11)) + body).constData()), 12);
    EXPECT_EQ(move, bytes({0xEB, 0x90, 11}) + body + bytes({uint8_t(crc), uint8_t(crc >> 8)}));
    // A message without fields has length 1, so its CRC runs over just 01 8F.
    EXPECT_EQ(rs485.encodeMsg(msgOf(HandMsg::PositionQuery, {})).toHex(' '), QByteArray("eb 90 01 8f ") +
              bytes({uint8_t(handwire::crc16(reinterpret_cast<const uint8_t *>("\x01\x8F"), 2)),
                     uint8_t(handwire::crc16(reinterpret_cast<const uint8_t *>("\x01\x8F"), 2) >> 8)}).toHex(' '));

    HandCanProtCoder can;
    EXPECT_EQ(can.encodeMsg(msgOf(HandMsg::Action, bytes({17}))), bytes({0x70, 17}));
    EXPECT_EQ(can.encodeMsg(msgOf(HandMsg::MultiPos, bytes({1, 10, 0, 20, 0, 30, 0}))),
              bytes({0x75, 1, 10, 0, 20, 0, 30, 0}));
}

TEST(HandCoders, BadInputIsRefusedWithNoDecodeEntry)
{
    HandCanProtCoder can;
    HandRs485ProtCoder rs485;
    const QByteArray state = bytes({0xC0, 2, 120, 30, 0xFF, 0xFF, 45, 0});
    const QByteArray good = handwire::frameRs485(state);
    QByteArray badCrc = good;
    // Flips one bit in the last CRC byte and leaves the rest of the frame intact.
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 1);
    QByteArray badLen = good;
    // The body has eight bytes, so a length of 7 disagrees with the frame's real size.
    badLen[2] = char(7);
    struct Case {
        MsgCoder *coder;
        QByteArray wire;
        const char *what;
    } cases[] = {
        {&can, {}, "empty CAN frame"},
        {&can, bytes({0x55, 1, 2}), "unknown code"},
        {&can, bytes({0xC0, 2, 120}), "short state"},
        {&can, bytes({0x8F}), "a host message read as a reply"},
        {&can, state + bytes({0}), "longer than a CAN frame"},
        {&rs485, state, "body without frame"},
        {&rs485, badCrc, "bad CRC"},
        {&rs485, badLen, "length byte does not match"},
        {&rs485, good + bytes({0}), "trailing byte"},
        {&rs485, handwire::frameRs485(bytes({0xC0, 2})), "frame shorter than its fields"},
    };
    for (const Case &c : cases) {
        CtrlMsg m;
        resetCtrlMsg(m);
        EXPECT_EQ(c.coder->decodeMsg(c.wire, m), ERR_DECODE_NO_ENTRY) << c.what;
    }
    CtrlMsg m;
    // The undamaged inputs decode, which shows that the refusals above come from the changes made
    // to them.
    EXPECT_EQ(rs485.decodeMsg(good, m), SUCCESS);
    EXPECT_EQ(can.decodeMsg(state, m), SUCCESS);
    EXPECT_EQ(can.decodeMsg(state.left(8), m), SUCCESS);
    EXPECT_TRUE(can.encodeMsg(msgOf(HandMsg::DebugState, state.mid(1))).isEmpty()) << "replies never encode";
}

TEST(HandRs485Scanner, ResynchronisesOverGarbageSplitsAndBrokenFrames)
{
    const QByteArray a = handwire::frameRs485(bytes({0xCE, 1, 2, 3, 4, 5, 6}));
    const QByteArray b = handwire::frameRs485(bytes({0xC3, 4, 0xFE}));
    QByteArray broken = b;
    // Byte 4 is the first field, after two sync bytes, the length and the code. The length still
    // fits, so only the CRC can give this frame away.
    broken[4] = char(0x77);
    // Garbage with false starts: a lone sync byte, a sync pair with an impossible length, a frame
    // with a bad CRC that contains the start of a good one.
    const QByteArray stream = bytes({0x00, 0xEB, 0x13, 0xEB, 0x90, 0x00, 0xEB, 0x90, 0xFF}) + a + broken +
                              bytes({0xEB, 0x90}) + b + a;
    // A chunk of 1 splits every frame at every place, and the last size hands over the whole
    // stream in one go. The frames found must not depend on it.
    for (int chunk : {1, 3, 7, int(stream.size())}) {
        StreamFrameScanner s = handwire::makeRs485Scanner();
        QList<QByteArray> frames;
        for (int i = 0; i < stream.size(); i += chunk) {
            s.append(stream.mid(i, chunk));
            QByteArray f;
            while (s.next(f))
                frames << f;
        }
        ASSERT_EQ(frames.size(), 3) << "chunk " << chunk;
        EXPECT_EQ(frames[0], a);
        EXPECT_EQ(frames[1], b);
        EXPECT_EQ(frames[2], a);
        // The stream ends with a whole frame, so nothing may be left waiting.
        EXPECT_EQ(s.buffered(), 0);
        EXPECT_GT(s.discardedBytes(), 0);
        EXPECT_EQ(s.bodyOf(frames[1]), bytes({0xC3, 4, 0xFE}));
    }
}

TEST(HandRs485Scanner, KeepsAPartialFrameUntilTheRestArrives)
{
    const QByteArray a = handwire::frameRs485(bytes({0xC0, 1, 120, 30, 0, 0, 9, 0}));
    StreamFrameScanner s = handwire::makeRs485Scanner();
    QByteArray f;
    // The frame has 2 + 1 + 8 + 2 = 13 bytes. The first five already hold the length, but next has
    // to wait for the other eight.
    s.append(a.left(5));
    EXPECT_FALSE(s.next(f));
    EXPECT_EQ(s.buffered(), 5);
    s.append(a.mid(5));
    ASSERT_TRUE(s.next(f));
    EXPECT_EQ(f, a);
    // Waiting for the rest must not count as garbage or drop bytes.
    EXPECT_EQ(s.discardedBytes(), 0);
}

} // namespace
