/*
 * Tests the operation object of a robot hand and the manager above it, from the bytes of the
 * records to whole links over a simulated serial port, CAN bus and agent. Commands leave through a
 * sink that a test can replace with a Recorder, and replies come back through handleRsp, which a
 * test may also call directly. A reply brings the link up and updates the finger angles, while
 * closing ends both. A controller must be created before connecting, and the controller table is
 * shared by all hands, so fixtures clear it after each test.
 */
#include "../transport/SimBusFixture.h"
#include "ControllerTable.h"
#include "CtrlIdOperMap.h"
#include "HandApi.h"
#include "HandCmdParser.h"
#include "HandOperMng.h"
#include "HandQueryObject.h"
#include "LocalAgentApi.h"
#include "MmlCmd.h"
#include "RobotHandOper.h"
#include "SimHandCanNode.h"
#include "SimHandSerial.h"
#include "TestWait.h"
#include "coders/WireMsgTable.h"
#include "connections/SerialPortSettings.h"
#include "connections/UdpServerAgent.h"

#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Takes the place of a hand's output and keeps a copy of each command in the order sent. The sink
// it hands out points back to this object, so a Recorder must not be moved or copied once its sink
// is in use.
struct Recorder {
    std::vector<RobotHandCtrlCmd> sent;
    bool forward = false; // also send to the controller
    RobotHandOper::CommandSink sink()
    {
        return [this](int ctrlId, const RobotHandCtrlCmd &cmd) {
            sent.push_back(cmd);
            // Without forwarding the sink still answers 0, so to the hand the command looks sent
            // and only the reply is missing.
            return forward ? Hand_ExecuteCmd(ctrlId, &cmd) : 0;
        };
    }
    int count(uint8_t type) const
    {
        return int(std::count_if(sent.begin(), sent.end(), [type](const RobotHandCtrlCmd &c) { return c.type == type; }));
    }
};

QByteArray bytesOf(const void *p, size_t n) { return QByteArray(static_cast<const char *>(p), qsizetype(n)); }

// A record image written at the fields' byte offsets, independent of the struct definitions.
struct Image {
    // Covers the whole connection record: the last field is four bytes at offset 271, which ends
    // at 275. Bytes that a test does not set must be zero in the real record too.
    QByteArray b = QByteArray(275, '\0');
    Image &u8(int at, int v) { b[at] = char(uint8_t(v)); return *this; }
    // The low byte comes first: 500 is 0x01F4 and is stored as F4 01. i32 builds on this by
    // writing the low half and then the high half.
    Image &u16(int at, int v) { u8(at, v & 0xFF); return u8(at + 1, (v >> 8) & 0xFF); }
    Image &i32(int at, int32_t v) { u16(at, v & 0xFFFF); return u16(at + 2, (v >> 16) & 0xFFFF); }
    // Copies no terminator; the zero fill of the image provides it.
    Image &text(int at, const char *s) { std::memcpy(b.data() + at, s, std::strlen(s)); return *this; }
};

// Builds a position reply of type 102. The six values start at payload offset 2 as signed 16-bit
// numbers, so -5 is written as 0xFFFB, and the first value is finger 1.
RobotHandQueryResult positions(std::initializer_list<int> six, int ctrlId = 0)
{
    RobotHandQueryResult r;
    std::memset(&r, 0, sizeof r);
    r.ctrlId = ctrlId;
    r.type = 102;
    int at = 2;
    for (int v : six) {
        wiretable::writeU16(r.payload + at, uint16_t(int16_t(v)));
        at += 2;
    }
    return r;
}

// Builds a reply of type 101 whose payload starts with the given bytes; the remaining ones are
// zero, so short lists are fine.
RobotHandQueryResult debugReply(uint8_t sub, std::initializer_list<uint8_t> bytes)
{
    RobotHandQueryResult r;
    std::memset(&r, 0, sizeof r);
    r.type = 101;
    r.sub = sub;
    std::copy(bytes.begin(), bytes.end(), r.payload);
    return r;
}

RobotHandCtrlCmd handtestQuery()
{
    RobotHandCtrlCmd cmd;
    std::memset(&cmd, 0, sizeof cmd);
    cmd.type = 102;
    return cmd;
}

MmlCmd mml(const char *line)
{
    MmlCmd cmd;
    // A fatal assertion cannot be used in a function that returns a value, so after a parse error
    // the test goes on with whatever the command holds.
    EXPECT_EQ(HandCmdParser::parse(line, cmd), 0) << line;
    return cmd;
}

// Clears the shared controller table after each test, so that controllers left open by one test do
// not reach the next.
class HandOperTest : public ::testing::Test
{
protected:
    void TearDown() override { controllertable::clear(); }
};

TEST_F(HandOperTest, ConnectionRecordsAreByteExactForCanRs485AndTheAgent)
{
    RobotHandOper can;
    ASSERT_GE(can.createController(), 0);
    can.connectHandCan(1, 2, 500, 7); // no adapter here: the record is kept all the same
    EXPECT_EQ(bytesOf(&can.connPara(), sizeof(MasterConnPara)).toHex(),
              Image().u8(0, 1).i32(1, 4).i32(5, 1).i32(9, 2).i32(13, 500).i32(17, 7).i32(271, 5).b.toHex());

    RobotHandOper serial;
    serial.createController();
    // The name field runs from offset 1 to 100, so 99 characters and the terminator fill it
    // exactly, right up to the baud rate at 101.
    const QString longName = QString(99, 'p');
    serial.connectHandRS485(longName, 115200, 8, 1, true);
    Image rs485;
    rs485.u8(0, 2).text(1, QByteArray(99, 'p').constData()).i32(101, 115200).i32(105, 8).i32(109, 1).i32(113, 1).i32(271, 6);
    EXPECT_EQ(bytesOf(&serial.connPara(), sizeof(MasterConnPara)).toHex(), rs485.b.toHex());

    HandOperMng mng;
    const int id = mng.createHand();
    ASSERT_GE(id, 0);
    mng.connectTargetHand("127.0.0.1", "127.0.0.3", 1, 9, id, "/dev/ttyUSB0", 9600, 7, 2, false);
    // The addresses change places: the second argument goes to offset 118 and the first to 134,
    // each in 16 bytes. The two ports follow at 150 and 152, and the serial settings begin with
    // the name at 155.
    Image agent;
    agent.u8(0, 6).u8(117, 1).text(118, "127.0.0.3").text(134, "127.0.0.1").u16(150, 1).u16(152, 9).u8(154, 2)
        .text(155, "/dev/ttyUSB0").i32(255, 9600).i32(259, 7).i32(263, 2).i32(267, 0).i32(271, 6);
    EXPECT_EQ(bytesOf(&mng.hand(id)->connPara(), sizeof(MasterConnPara)).toHex(), agent.b.toHex());
    // The id after the only hand belongs to nobody, so the manager refuses instead of connecting.
    EXPECT_EQ(mng.connectTargetHand("127.0.0.1", "127.0.0.3", 1, 9, id + 1, "x", 9600, 8, 1, false), -1);
}

TEST_F(HandOperTest, PositionRepliesAreClampedMirroredOnceAndPassedOnUnclamped)
{
    RobotHandOper hand;
    const int id = hand.createController();
    QSignalSpy pos(&hand, &RobotHandOper::sigHandFingerPos);
    QSignalSpy angles(&hand, &RobotHandOper::sigHandAngleChg);
    QSignalSpy rsp(&hand, &RobotHandOper::sigHandQueryCmdRsp);

    hand.handleRsp(positions({10, -5, 120, 40, 50, 60}, id));
    hand.handleRsp(positions({10, -5, 120, 40, 50, 60}, id));
    ASSERT_EQ(pos.count(), 2);
    // The signal lists the fingers in the reverse of their order in the reply and keeps -5 and
    // 120, although the stored angles are limited to 0 to 90.
    EXPECT_EQ(pos.at(0), (QVariantList{60, 50, 40, 120, -5, 10})) << "finger 6 first, unclamped";
    EXPECT_EQ(rsp.count(), 2);
    // Finger 2 stays 0 (clamped, unchanged); the others change once.
    ASSERT_EQ(angles.count(), 5);
    // The values are the controller id, the finger, the angle and a last number that is 0.0 for a
    // reported position. For a move shown by a command it is 1000.0.
    EXPECT_EQ(angles.at(0), (QVariantList{id, 1, 10.0, 0.0}));
    EXPECT_EQ(angles.at(1), (QVariantList{id, 3, 90.0, 0.0}));
    EXPECT_EQ(hand.fingerAngle(2), 0);
    EXPECT_EQ(hand.fingerAngle(3), 90);
    EXPECT_TRUE(hand.isLinked()) << "any reply proves the link";
}

// What a recorded pose may take: only a position report on the link the hand has now. Before
// the first report, after a close or a new connect nothing is reported, and what the 3D view
// animates while the link is down is no report.
TEST_F(HandOperTest, ReportedFingerAnglesBelongToTheCurrentLink)
{
    HandOperMng mng;
    const int id = mng.createHand();
    ASSERT_GE(id, 0);
    RobotHandOper &hand = *mng.hand(id);
    EXPECT_TRUE(hand.reportedFingerAngles().isEmpty());
    EXPECT_EQ(mng.reportedPoseText(id), "") << "a hand that never reported records nothing, not zeros";

    MmlCmd fist;
    fist.cmdCode = (1 << 8) | 2;
    QSignalSpy angles(&hand, &RobotHandOper::sigHandAngleChg);
    hand.executeCommand(fist);
    EXPECT_GT(angles.count(), 0) << "the view animates the gesture";
    EXPECT_EQ(mng.reportedPoseText(id), "") << "an animation is not a report";

    hand.handleRsp(positions({10, -5, 120, 40, 50, 60}, id));
    // Reported angles are the limited ones: -5 is kept as 0 and 120 as 90.
    EXPECT_EQ(hand.reportedFingerAngles(), (QList<int>{10, 0, 90, 40, 50, 60}));
    EXPECT_EQ(mng.reportedPoseText(id), "10,0,90,40,50,60");
    hand.handleRsp(positions({0, 0, 0, 0, 0, 0}, id));
    EXPECT_EQ(mng.reportedPoseText(id), "0,0,0,0,0,0") << "a report of zeros is a report";

    hand.closeHand();
    EXPECT_EQ(mng.reportedPoseText(id), "") << "closed";
    // Puts values back after the close; without them the check after the new connect would pass
    // merely because closing had already emptied the report.
    hand.handleRsp(positions({1, 2, 3, 4, 5, 6}, id));
    EXPECT_EQ(mng.reportedPoseText(id), "1,2,3,4,5,6");
    // The result is not looked at: the old values have to go when a connect is asked for, whatever
    // comes of it.
    hand.connectHandCan(0, 0, 1000, 7);
    EXPECT_EQ(mng.reportedPoseText(id), "") << "a new link starts without the old link's values";
    EXPECT_EQ(mng.reportedPoseText(id + 1), "") << "no such hand";
}

TEST_F(HandOperTest, DebugAndPowerCallsBuildTheirRecords)
{
    struct Case {
        const char *what;
        std::function<void(RobotHandOper &)> call;
        QByteArray record; // type, sub, payload
    };
    // Fills the rest of the 16 bytes with zeros, so each case also requires that the bytes it does
    // not name are zero.
    const auto rec = [](std::initializer_list<uint8_t> head) {
        QByteArray b(16, '\0');
        int i = 0;
        for (uint8_t v : head)
            b[i++] = char(v);
        return b;
    };
    // Words are stored low byte first. In debugSetPos(2, 100, 3900, -20) the finger is one byte,
    // then 100 gives 64 00, 3900 (0x0F3C) gives 3C 0F and -20 gives EC FF. The moves of all six
    // fingers leave two zero bytes before the first value.
    const std::vector<Case> cases = {
        {"debugSetEepromOn", [](RobotHandOper &h) { h.debugSetEepromOn(3); }, rec({4, 1, 3, 2})},
        {"debugSetEepromDown", [](RobotHandOper &h) { h.debugSetEepromDown(3); }, rec({4, 1, 3, 1})},
        {"debugSetPos", [](RobotHandOper &h) { h.debugSetPos(2, 100, 3900, -20); },
         rec({4, 2, 2, 100, 0, 0x3C, 0x0F, 0xEC, 0xFF})},
        {"debugSetUninstall", [](RobotHandOper &h) { h.debugSetUninstall(6, char(-3)); }, rec({4, 3, 6, 0xFD})},
        {"debugSetTorque", [](RobotHandOper &h) { h.debugSetTorque(1, 10, char(-2), 90); }, rec({4, 4, 1, 10, 0xFE, 90})},
        {"debugSetCurr", [](RobotHandOper &h) { h.debugSetCurr(4, -300, 7); }, rec({4, 5, 4, 0xD4, 0xFE, 7})},
        {"debugSetWork", [](RobotHandOper &h) { h.debugSetWork(5, 1000, -1, 80, 25, 9); },
         rec({4, 6, 5, 0xE8, 0x03, 0xFF, 0xFF, 80, 25, 9})},
        {"debugGetState", [](RobotHandOper &h) { h.debugGetState(1); }, rec({101, 0, 1})},
        {"debugGetPos", [](RobotHandOper &h) { h.debugGetPos(2); }, rec({101, 2, 2})},
        {"debugGetUnistall", [](RobotHandOper &h) { h.debugGetUnistall(3); }, rec({101, 3, 3})},
        {"debugGetTorque", [](RobotHandOper &h) { h.debugGetTorque(4); }, rec({101, 4, 4})},
        {"debugGetCurrent", [](RobotHandOper &h) { h.debugGetCurrent(5); }, rec({101, 5, 5})},
        {"debugGetWorkEnv", [](RobotHandOper &h) { h.debugGetWorkEnv(6); }, rec({101, 6, 6})},
        {"powerOn", [](RobotHandOper &h) { h.powerOn(); }, rec({1, 17})},
        {"powerOff", [](RobotHandOper &h) { h.powerOff(); }, rec({1, 0})},
        {"execAction", [](RobotHandOper &h) { h.execAction(7); }, rec({1, 7})},
        {"movFinger", [](RobotHandOper &h) { h.movFinger(3, 150, 60, 5000, 2000, -1); },
         rec({2, 3, 150, 0, 60, 0, 0x88, 0x13, 0xD0, 0x07, 0xFF, 0xFF})},
        {"mulMoveFinger", [](RobotHandOper &h) { h.mulMoveFinger(1, 2, 3, 4, 5, -6); },
         rec({3, 1, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 0xFA, 0xFF})},
        {"mulSetTorque", [](RobotHandOper &h) { h.mulSetTorque(9, 0, 0, 0, 0, 0); }, rec({3, 4, 0, 0, 9})},
        {"getHandPos", [](RobotHandOper &h) { h.getHandPos(); }, rec({102, 0})},
    };
    for (const Case &c : cases) {
        RobotHandOper hand;
        Recorder recorder;
        hand.setCommandSink(recorder.sink());
        c.call(hand);
        // Each case has its own hand and recorder, so exactly one command proves that the call
        // sends its record once and nothing besides.
        ASSERT_EQ(recorder.sent.size(), 1u) << c.what;
        EXPECT_EQ(bytesOf(&recorder.sent[0], 16).toHex(' '), c.record.toHex(' ')) << c.what;
    }

    // Values that do not fit their fields are refused, not cut.
    RobotHandOper hand;
    Recorder recorder;
    hand.setCommandSink(recorder.sink());
    // One argument in each of these calls is out of range: 40000 and -40000 for a signed word,
    // 70000 for any 16-bit word, 256 and 300 for a byte. Cut to a byte, 256 would turn into action
    // 0, which is the power-off record.
    hand.movFinger(1, 150, 40000, 5000, 2000, 1000);
    hand.mulMoveFinger(0, 0, 0, 0, 0, -40000);
    hand.debugSetPos(1, 0, 70000, 0);
    hand.execAction(256);
    hand.debugGetState(300);
    EXPECT_TRUE(recorder.sent.empty());
}

TEST_F(HandOperTest, DebugRepliesAreSignExtendedAndOnlyKnownSubTypesAreDecoded)
{
    RobotHandOper hand;
    QSignalSpy state(&hand, &RobotHandOper::sigHandFingerStateDebug);
    QSignalSpy pos(&hand, &RobotHandOper::sigHandFingerPosDebug);
    QSignalSpy uni(&hand, &RobotHandOper::sigHandFingerUnistallDebug);
    QSignalSpy torque(&hand, &RobotHandOper::sigHandFingerTorqueDebug);
    QSignalSpy current(&hand, &RobotHandOper::sigHandFingerCurrentDebug);
    QSignalSpy work(&hand, &RobotHandOper::sigHandFingerWorkEnvDebug);
    QSignalSpy rsp(&hand, &RobotHandOper::sigHandQueryCmdRsp);

    // After the finger come F6 = -10 and E2 = -30 as signed bytes, then FF FF read as unsigned
    // 65535 and FE FF read as signed -2.
    hand.handleRsp(debugReply(0, {4, 0xF6, 0xE2, 0xFF, 0xFF, 0xFE, 0xFF}));
    hand.handleRsp(debugReply(2, {2, 100, 0, 0x3C, 0x0F, 0xEC, 0xFF}));
    hand.handleRsp(debugReply(3, {2, 0x80}));
    hand.handleRsp(debugReply(4, {2, 0xFF, 5, 0x7F}));
    // The bytes 18 FC form 0xFC18, which is -1000 as a signed word; F0 is -16 as a signed byte.
    hand.handleRsp(debugReply(5, {2, 0x18, 0xFC, 0xF0}));
    hand.handleRsp(debugReply(6, {2, 0x00, 0x80, 0xFF, 0x7F, 0x9C, 0x01, 0xFF}));
    hand.handleRsp(debugReply(1, {2}));
    hand.handleRsp(debugReply(7, {2}));

    ASSERT_EQ(state.count(), 1);
    EXPECT_EQ(state.at(0).at(0).toInt(), 4);
    EXPECT_EQ(state.at(0).at(1).value<char>(), char(-10));
    EXPECT_EQ(state.at(0).at(2).value<char>(), char(-30));
    EXPECT_EQ(state.at(0).at(3).toInt(), 65535);
    EXPECT_EQ(state.at(0).at(4).toInt(), -2);
    ASSERT_EQ(pos.count(), 1);
    // The reply carries 100 before 3900, but the signal gives them the other way round.
    EXPECT_EQ(pos.at(0), (QVariantList{3900, 100, -20})) << "the maximum comes first";
    ASSERT_EQ(uni.count(), 1);
    EXPECT_EQ(uni.at(0).at(0).value<char>(), char(-128));
    ASSERT_EQ(torque.count(), 1);
    EXPECT_EQ(torque.at(0).at(0).value<char>(), char(-1));
    EXPECT_EQ(torque.at(0).at(2).value<char>(), char(127));
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).value<short>(), short(-1000));
    EXPECT_EQ(current.at(0).at(1).value<char>(), char(-16));
    ASSERT_EQ(work.count(), 1);
    EXPECT_EQ(work.at(0).at(0).value<short>(), short(-32768));
    EXPECT_EQ(work.at(0).at(1).value<short>(), short(32767));
    EXPECT_EQ(work.at(0).at(2).value<char>(), char(-100));
    EXPECT_EQ(work.at(0).at(4).value<char>(), char(-1));
    // Sub-types 1 and 7 emit none of the six decoded signals, yet they count here: six decoded
    // replies and two others make eight.
    EXPECT_EQ(rsp.count(), 8) << "every reply, the undecoded ones included";
}

TEST_F(HandOperTest, MmlAnimatesTheViewWhileTheLinkIsDownAndSendsWhileItIsUp)
{
    RobotHandOper hand;
    const int id = hand.createController();
    Recorder recorder;
    hand.setCommandSink(recorder.sink());
    QSignalSpy angles(&hand, &RobotHandOper::sigHandAngleChg);

    // The hand itself answers 0 although nothing is sent while the link is down; the manager is
    // the one that turns this state into -1.
    EXPECT_EQ(hand.executeCommand(mml("SET HANDPOS: OBJECT=H, TYPE=ALLPOS, LittleFinger=10, RingFinger=20, "
                                      "MiddleFinger=30, IndexFinger=40, ThumbUpFinger=50, ThumbDownFinger=60;")), 0);
    ASSERT_EQ(angles.count(), 6);
    for (int f = 1; f <= 6; ++f)
        EXPECT_EQ(angles.at(f - 1), (QVariantList{id, f, 10.0 * f, 1000.0}));
    angles.clear();
    hand.executeCommand(mml("SET HANDACTION: OBJECT=H, ACTION=OK_GESTURE;"));
    // Six signals come because every finger changes: 10 to 60 in steps of ten become 0, 0, 0, 45,
    // 90 and 45. A finger that kept its angle would be silent for a reply.
    ASSERT_EQ(angles.count(), 6);
    const int ok[6] = {0, 0, 0, 45, 90, 45};
    for (int f = 1; f <= 6; ++f)
        EXPECT_EQ(hand.fingerAngle(f), ok[f - 1]);
    hand.executeCommand(mml("SET FINGERPOS: OBJECT=H, FINGER=THUMB_DOWN, Position=12;"));
    EXPECT_EQ(hand.fingerAngle(6), 12);
    EXPECT_TRUE(recorder.sent.empty()) << "nothing goes out while the link is down";
    EXPECT_FALSE(hand.isFingerSyncActive());

    // A reply given directly to the object is enough to bring the link up; no port is open in this
    // test.
    hand.handleRsp(positions({0, 0, 0, 0, 0, 0}, id)); // the link is up
    hand.executeCommand(mml("SET HANDPOS: OBJECT=H, TYPE=ALLPOS, LittleFinger=10;"));
    // Only the move has been sent so far. Polling is switched on by the command, but its first
    // request comes later, from the event loop.
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(recorder.sent[0].type, 3);
    EXPECT_EQ(recorder.sent[0].sub, 1);
    // The little finger is the first value, at payload offset 2, the same place the replies use.
    EXPECT_EQ(wiretable::readI16(recorder.sent[0].payload + 2), 10);
    EXPECT_TRUE(hand.isFingerSyncActive());
    // Fast polling: a position request every 50 ms.
    EXPECT_TRUE(zem::test::waitUntil([&] { return recorder.count(102) >= 3; }, 1000));
    hand.executeCommand(mml("SET FINGERPOS: OBJECT=H, FINGER=INDEX_FINGER, Position=33;"));
    // Position requests stand between the two moves, so the record is searched by type. The
    // iterator is used at once, since another command added to the vector could make it invalid.
    const auto move = std::find_if(recorder.sent.begin(), recorder.sent.end(),
                                   [](const RobotHandCtrlCmd &c) { return c.type == 2; });
    ASSERT_NE(move, recorder.sent.end());
    // The line gives only finger and position. After type 02 and finger 04 come 150, 33 (21 00),
    // 5000 (88 13), 2000 (D0 07) and 1000 (E8 03); all but the 33 are filled in by the hand.
    EXPECT_EQ(bytesOf(&*move, 12).toHex(' '), QByteArray::fromHex("0204960021008813d007e803").toHex(' '));
}

TEST_F(HandOperTest, AnUnansweredPositionRequestIsReportedAsATimeOut)
{
    RobotHandOper hand;
    const int id = hand.createController();
    Recorder recorder;
    hand.setCommandSink(recorder.sink());
    QSignalSpy timeouts(&hand, &RobotHandOper::sigHandQueryCmdTimeout);

    hand.getHandPos();
    // The reply settles the open request, so no time-out may follow during the wait.
    hand.handleRsp(positions({1, 1, 1, 1, 1, 1}, id));
    QTest::qWait(150);
    EXPECT_EQ(timeouts.count(), 0);

    // Has to be set before the request it is meant for; here it makes the unanswered one expire
    // quickly.
    hand.queryInterval = 20;
    hand.getHandPos();
    ASSERT_TRUE(zem::test::waitUntil([&] { return timeouts.count() == 1; }, 1000));
    EXPECT_EQ(timeouts.at(0).at(0).toInt(), id);
    EXPECT_EQ(timeouts.at(0).at(1).value<RobotHandCtrlCmd>().type, 102);
    // The count covers both calls of getHandPos, the answered one and the expired one, so a
    // request is not repeated when its time runs out.
    EXPECT_EQ(recorder.count(102), 2) << "each request is sent once";
}

TEST_F(HandOperTest, RegistrationAndClosing)
{
    RobotHandOper idle;
    idle.closeHand(); // never registered: nothing happens
    EXPECT_EQ(idle.ctrlId(), -1);

    RobotHandOper hand;
    const int id = hand.createController();
    // A second call keeps the controller it has and returns the same id, so no second one is left
    // behind in the table.
    EXPECT_EQ(hand.createController(), id);
    EXPECT_EQ(ctrlIdOperMap().value(id), &hand);
    // Brings the link up first, because closing reports a lost link only if there was one.
    hand.handleRsp(positions({0, 0, 0, 0, 0, 0}, id));
    QSignalSpy link(&hand, &RobotHandOper::sigConnectStateChg);
    hand.closeHand();
    ASSERT_EQ(link.count(), 1) << "closing ends the link it reported";
    EXPECT_EQ(link.at(0), (QVariantList{id, false}));
    EXPECT_FALSE(hand.isLinked());
    EXPECT_EQ(hand.ctrlId(), -1);
    EXPECT_FALSE(ctrlIdOperMap().contains(id));
    // The result 2 tells that no such controller exists any more: closeHand had already destroyed
    // it.
    EXPECT_EQ(Hand_Destroy(id), 2);
    hand.closeHand();
    // The second close finds neither a link nor a controller and emits nothing.
    EXPECT_EQ(link.count(), 1);
    EXPECT_GE(hand.createController(), 0) << "a new controller after closing";
}

// Adds a simulated hand behind a pseudo terminal, so the real serial path is used without a
// device. Tests connect to the path the simulator reports.
class HandOnPty : public HandOperTest
{
protected:
    void SetUp() override
    {
        sim = std::make_unique<SimHandSerial>();
        ASSERT_TRUE(sim->isOpen());
    }
    void TearDown() override
    {
        // The controllers go first, while the other end of their port still exists; only then is
        // the simulator dropped.
        HandOperTest::TearDown();
        sim.reset();
    }
    std::unique_ptr<SimHandSerial> sim;
};

TEST_F(HandOnPty, TheSerialConnectReportsWhetherThePortOpened)
{
    RobotHandOper hand;
    const int id = hand.createController();
    QSignalSpy link(&hand, &RobotHandOper::sigConnectStateChg);
    // A failed open and a refused setting leave the controller usable and emit no link signal, so
    // the single signal below belongs to the third connect.
    EXPECT_NE(hand.connectHandRS485("/dev/zem-no-such-port", 115200, 8, 1, false), 0);
    EXPECT_NE(hand.connectHandRS485(sim->portPath(), 115200, 8, 3, false), 0) << "3 stop bits do not exist";
    EXPECT_EQ(hand.connectHandRS485(sim->portPath(), 115200, 8, 1, false), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return link.count() == 1; }, 2000));
    EXPECT_EQ(link.at(0), (QVariantList{id, true}));
    // The id has to be this object's own. Any other value gives -1, and so does its former id once
    // closing has given it up.
    EXPECT_EQ(hand.connectTargetHand("127.0.0.1", "127.0.0.1", 2222, 2223, id + 1, "x", 9600, 8, 1, false), -1)
        << "another object's controller";
    hand.closeHand();
    EXPECT_EQ(hand.connectTargetHand("127.0.0.1", "127.0.0.1", 2222, 2223, id, "x", 9600, 8, 1, false), -1)
        << "no controller after close";
}

TEST_F(HandOnPty, TheLinkComesUpFallsAfterThreeMissesAndComesBack)
{
    // The 100 sets a short supervision period in milliseconds, which keeps the wait for a lost
    // link brief and makes the bounds below possible.
    RobotHandOper hand(nullptr, 100, 25);
    const int id = hand.createController();
    Recorder recorder;
    recorder.forward = true;
    hand.setCommandSink(recorder.sink());
    QSignalSpy link(&hand, &RobotHandOper::sigConnectStateChg);
    QElapsedTimer clock;
    clock.start();
    hand.connectHandRS485(sim->portPath(), 115200, 8, 1, false);
    // Checked before any event is processed, so the request was sent within the connect call
    // itself and not by the first tick.
    ASSERT_EQ(recorder.count(102), 1) << "one position request at once";
    ASSERT_TRUE(zem::test::waitUntil([&] { return link.count() == 1; }, 2000));
    EXPECT_EQ(link.at(0), (QVariantList{id, true}));

    // The hand goes silent: the link drops at the fourth tick after its last reply.
    recorder.forward = false;
    // Sends still appear to succeed, so only the missing replies can drop the link. With ticks of
    // 100 ms the fourth comes 300 to 400 ms after the last reply, which may lie a little before
    // this moment; the bounds of 250 and 900 allow for that and for a slow machine.
    const qint64 silentFrom = clock.elapsed();
    ASSERT_TRUE(zem::test::waitUntil([&] { return link.count() == 2; }, 3000));
    const qint64 lostAfter = clock.elapsed() - silentFrom;
    EXPECT_EQ(link.at(1), (QVariantList{id, false}));
    EXPECT_GE(lostAfter, 250);
    EXPECT_LE(lostAfter, 900);

    // No new connect is made: requests continue while the link is down, and the first one answered
    // brings it back.
    recorder.forward = true;
    ASSERT_TRUE(zem::test::waitUntil([&] { return link.count() == 3; }, 2000));
    EXPECT_EQ(link.at(2), (QVariantList{id, true}));
}

TEST_F(HandOnPty, MovesFingersReadsDebugValuesAndRunsMml)
{
    RobotHandOper hand;
    hand.createController();
    QSignalSpy link(&hand, &RobotHandOper::sigConnectStateChg);
    QSignalSpy posDebug(&hand, &RobotHandOper::sigHandFingerPosDebug);
    QSignalSpy pos(&hand, &RobotHandOper::sigHandFingerPos);
    hand.connectHandRS485(sim->portPath(), 115200, 8, 1, false);
    ASSERT_TRUE(zem::test::waitUntil([&] { return hand.isLinked(); }, 2000));

    hand.debugSetPos(2, 100, 3900, -20);
    hand.debugGetPos(2);
    ASSERT_TRUE(zem::test::waitUntil([&] { return posDebug.count() == 1; }, 2000));
    // The values went out as 100, 3900 and -20 and return with the 3900 first, as in each such
    // signal.
    EXPECT_EQ(posDebug.at(0), (QVariantList{3900, 100, -20}));

    EXPECT_EQ(hand.executeCommand(mml("SET HANDPOS: OBJECT=H, TYPE=ALLPOS, LittleFinger=10, RingFinger=20, "
                                      "MiddleFinger=30, IndexFinger=40, ThumbUpFinger=50, ThumbDownFinger=60;")), 0);
    // The fast polling brings the new positions back without any request from here.
    EXPECT_TRUE(zem::test::waitUntil([&] {
        // The wait ends only when all six fingers have reached their angles in the same pass.
        for (int f = 1; f <= 6; ++f)
            if (hand.fingerAngle(f) != 10 * f)
                return false;
        return true;
    }, 3000));
    EXPECT_GE(pos.count(), 5);
}

// Every placed hand has an operation object, most never connected: its supervision is made when it
// connects and its fast polling at the first command; the hand then gets what it got before.
TEST_F(HandOnPty, TheSupervisionAndTheFastPollingAreMadeWhenFirstNeeded)
{
    RobotHandOper hand;
    hand.createController();
    EXPECT_FALSE(hand.hasKeepAlive());
    EXPECT_FALSE(hand.hasFingerSync());
    EXPECT_FALSE(hand.isLinked());
    EXPECT_FALSE(hand.isFingerSyncActive());
    hand.closeHand(); // stops what does not exist yet
    // Closing gave up the id, so a new controller is needed before connecting. Creating one still
    // makes no supervision.
    hand.createController();
    EXPECT_FALSE(hand.hasKeepAlive());

    QSignalSpy link(&hand, &RobotHandOper::sigConnectStateChg);
    ASSERT_EQ(hand.connectHandRS485(sim->portPath(), 115200, 8, 1, false), 0);
    EXPECT_TRUE(hand.hasKeepAlive());
    ASSERT_TRUE(zem::test::waitUntil([&] { return hand.isLinked(); }, 2000));
    ASSERT_FALSE(link.isEmpty());
    EXPECT_EQ(link.last().at(1).toBool(), true) << "the link state still goes out";
    // A live link alone starts no fast polling; the object for it appears with the command that
    // follows.
    EXPECT_FALSE(hand.hasFingerSync());

    ASSERT_EQ(hand.executeCommand(mml("SET HANDPOS: OBJECT=H, TYPE=ALLPOS, LittleFinger=10, RingFinger=20, "
                                      "MiddleFinger=30, IndexFinger=40, ThumbUpFinger=50, ThumbDownFinger=60;")), 0);
    EXPECT_TRUE(hand.hasFingerSync());
    EXPECT_TRUE(hand.isFingerSyncActive());
    EXPECT_TRUE(zem::test::waitUntil([&] { return hand.fingerAngle(6) == 60; }, 3000)) << "the polling reads back";
}

// Puts a simulated hand with id 7 on device 0, channel 0 of the simulated bus. Tests reach it only
// by connecting with the same three numbers.
class HandOnCan : public SimBusTest
{
protected:
    void SetUp() override
    {
        SimBusTest::SetUp();
        node = std::make_shared<SimHandCanNode>(7, nullptr);
        bus->attachNode(Kind::ControlCan, 0, 0, node);
    }
    void TearDown() override
    {
        // Removes the controllers before the bus they were opened on is taken down.
        controllertable::clear();
        SimBusTest::TearDown();
    }
    std::shared_ptr<SimHandCanNode> node;
};

TEST_F(HandOnCan, ConnectsByIdAndReadsPositionsAndState)
{
    RobotHandOper hand;
    hand.createController();
    QSignalSpy state(&hand, &RobotHandOper::sigHandFingerStateDebug);
    ASSERT_EQ(hand.connectHandCan(0, 0, 1000, 7), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return hand.isLinked(); }, 2000));
    hand.movFinger(4, 150, 70, 5000, 2000, 1000);
    // Each pass sends a fresh request and gives the reply 30 ms to arrive, because an early answer
    // may show the finger still on its way to 70.
    ASSERT_TRUE(zem::test::waitUntil([&] {
        hand.getHandPos();
        QTest::qWait(30);
        return hand.fingerAngle(4) == 70;
    }, 3000));
    hand.debugGetState(4);
    ASSERT_TRUE(zem::test::waitUntil([&] { return state.count() == 1; }, 2000));
    EXPECT_EQ(state.at(0).at(0).toInt(), 4);
    // The last value of the state signal is the position, here the 70 reached by the move.
    EXPECT_EQ(state.at(0).at(4).toInt(), 70);

    RobotHandOper absent;
    absent.createController();
    // The result tells only that the bus could be opened. Whether a hand answers shows later in
    // isLinked, which stays false for the whole wait.
    EXPECT_EQ(absent.connectHandCan(0, 0, 1000, 9), 0) << "nobody answers id 9, but the bus is there";
    QTest::qWait(700);
    EXPECT_FALSE(absent.isLinked());
}

TEST_F(HandOperTest, TheManagerRoutesByNameAndAll)
{
    HandOperMng mng;
    const int a = mng.createHand();
    const int b = mng.createHand();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    mng.setName(a, "left");
    mng.setName(b, "right");
    EXPECT_EQ(mng.getName(a), "left");
    EXPECT_EQ(mng.getName(999), QString());
    EXPECT_EQ(mng.getCtrlIdByName("right"), b);
    // Names are compared with regard to case, so Right does not find right. An unknown name gives
    // -1, while an unknown id gives an empty name.
    EXPECT_EQ(mng.getCtrlIdByName("Right"), -1);
    QStringList names = mng.getNameList();
    names.sort();
    EXPECT_EQ(names, (QStringList{"left", "right"}));

    QSignalSpy angles(&mng, &HandOperMng::sigHandAngleChg);
    // Neither hand is linked: the view shows the move, and the line is told as not delivered.
    QString refusal;
    // The move is shown in the view, yet the line counts as failed because it did not reach a
    // hand; the refusal names that hand and says it is not connected.
    EXPECT_EQ(mng.executeCommand("SET FINGERPOS: OBJECT=right, FINGER=RING_FINGER, Position=33;", refusal), -1);
    EXPECT_TRUE(refusal.contains("right") && refusal.contains("未连接")) << refusal.toStdString();
    ASSERT_EQ(angles.count(), 1);
    EXPECT_EQ(angles.at(0), (QVariantList{b, 2, 33.0, 1000.0}));
    EXPECT_EQ(mng.executeCommand("SET HANDACTION: OBJECT=ALL, ACTION=CLOSE;", refusal), -1);
    EXPECT_TRUE(refusal.contains("left") && refusal.contains("right")) << refusal.toStdString();
    // One signal from the single finger before, plus six fingers on each of the two hands: 1 + 12
    // = 13.
    EXPECT_EQ(angles.count(), 13);
    EXPECT_EQ(mng.hand(a)->fingerAngle(1), 90);
    EXPECT_EQ(mng.hand(b)->fingerAngle(1), 90);
    EXPECT_EQ(mng.executeCommand("SET HANDACTION: OBJECT=all, ACTION=CLOSE;"), -1);
    EXPECT_EQ(mng.executeCommand("SET HANDACTION: OBJECT=nobody, ACTION=CLOSE;"), -1);
    EXPECT_EQ(mng.executeCommand("SET HANDACTION: ACTION=CLOSE;"), -1);
    EXPECT_EQ(mng.executeCommand("SET HANDACTION: OBJECT=left, ACTION=WAVE;"), -1);
    EXPECT_EQ(mng.executeCommand("SET RUNMODE: OBJECT=left, RUNMODE=STOP;"), -1);
    // A position the hand does not take is refused before anything moves, even in the view.
    for (const char *value : {"91", "-1", "", "abc", "45,5"}) {
        // Emptied each time so that every value must bring its own reason; a text left from the
        // last round would hide a missing one.
        refusal.clear();
        EXPECT_EQ(mng.executeCommand(QString("SET FINGERPOS: OBJECT=left, FINGER=INDEX_FINGER, Position=%1;").arg(value),
                                     refusal), -1) << value;
        EXPECT_FALSE(refusal.isEmpty()) << value;
    }
    // Still 13, so none of the refused lines moved a finger in the view.
    EXPECT_EQ(angles.count(), 13);

    mng.rmvHand(a);
    EXPECT_FALSE(mng.isHandExist(a));
    EXPECT_EQ(Hand_Destroy(a), 2) << "its controller went with it";
    mng.rmvHand(a);
    mng.rmvHand(b);
    // With no hand left there is none that could fail, so a line for ALL succeeds, while
    // connecting by a removed id gives -1.
    EXPECT_EQ(mng.executeCommand("SET HANDACTION: OBJECT=ALL, ACTION=OPEN;"), 0);
    EXPECT_EQ(mng.connectHand(b, 0, 0, 1000, 7), -1);
    EXPECT_EQ(mng.connectHand(b, "x", 9600, 8, 1, false), -1);
}

TEST_F(HandOnPty, ARemovedHandReportsNothingMore)
{
    HandOperMng mng;
    const int id = mng.createHand();
    QSignalSpy link(&mng, &HandOperMng::sigConnectStateChg);
    EXPECT_EQ(mng.connectHand(id, sim->portPath(), 115200, 8, 1, false), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return link.count() == 1; }, 2000));
    mng.rmvHand(id);
    // Leaves time for a late loss-of-link signal. The count stays at 1, so the manager reports no
    // lost link for a hand it removes, unlike an operation object that is closed by itself.
    QTest::qWait(700);
    EXPECT_EQ(link.count(), 1);
    EXPECT_FALSE(ctrlIdOperMap().contains(id));
}

} // namespace

namespace {

using zem::test::waitUntil;

// A port name is refused whole, with its reason, never cut; the record keeps the rest at 0.
TEST_F(HandOperTest, PortNamesThatDoNotFitAreRefusedNotCut)
{
    const QString byId = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    struct Case {
        QString name;
        int fit;
    };
    // The expected codes are 0 for a name that fits, 1 for an empty one, 2 for one over 99
    // characters and 3 for characters outside Latin-1. The letter Ü is within Latin-1 and fits;
    // the Chinese ones do not.
    const Case cases[] = {
        {QStringLiteral("/dev/ttyUSB0"), 0},
        {byId, 0},
        {QString(99, 'p'), 0},
        {QString(), 1},
        {QString(100, 'p'), 2},
        {QStringLiteral("/dev/ttyÜSB0"), 0},
        {QStringLiteral("/dev/串口0"), 3},
    };
    RobotHandOper hand;
    for (const Case &c : cases) {
        EXPECT_EQ(hand.portNameFit(c.name), c.fit) << c.name.toStdString();
        // closeHand at the end of each round gives up the controller, so every name starts with a
        // new one.
        ASSERT_GE(hand.createController(), 0);
        const int result = hand.connectHandRS485(c.name, 115200, 8, 1, false);
        if (c.fit != 0) {
            // A value of its own for refused names lets a caller tell them from a port that failed
            // to open. For names that fit, the result is left unchecked and the stored name is
            // compared instead.
            EXPECT_EQ(result, RobotHandOper::kNameRefused) << c.name.toStdString();
        } else {
            // The name is stored whole (the port need not exist for the record to be kept).
            EXPECT_EQ(serialPortName(hand.connPara().para.serial), c.name);
        }
        // The name meant for the agent's machine obeys the same rule, although it is kept in
        // another part of the record.
        const int agent = hand.connectTargetHand("127.0.0.1", "127.0.0.1", 1, 2, hand.ctrlId(), c.name, 115200, 3,
                                                 0, false);
        if (c.fit != 0) {
            EXPECT_EQ(agent, RobotHandOper::kNameRefused) << c.name.toStdString();
        } else {
            EXPECT_EQ(serialPortName(hand.connPara().agent.targetPara.serial), c.name);
        }
        hand.closeHand();
    }
}

// The agent lists only names that its 32-byte reply fields carry whole; a longer name or one
// outside Latin-1 is left out with a warning rather than sent cut. The client reads UTF-8.
TEST_F(HandOperTest, AgentAddressesAndPortsThatDoNotFitAreRefusedNotCut)
{
    RobotHandOper hand;
    ASSERT_GE(hand.createController(), 0);
    // Cut to 16 bits, 2222 + 65536 would become 2222 and look like a valid port, so the full
    // number has to be tested before it is stored.
    EXPECT_EQ(hand.connectTargetHand("127.0.0.1", "127.0.0.1", 2222 + 65536, 2, hand.ctrlId(), "ttyS0", 115200, 8, 1,
                                     false),
              RobotHandOper::kNameRefused);
    // The second address has 16 characters and would need 17 bytes with its terminator, one more
    // than its field has.
    EXPECT_EQ(hand.connectTargetHand("127.0.0.1", "127.000.000.0001", 2222, 2, hand.ctrlId(), "ttyS0", 115200, 8, 1,
                                     false),
              RobotHandOper::kNameRefused);
    // 65536 is one above the largest port. The search answers with false where the connect returns
    // a code.
    EXPECT_FALSE(hand.searchTargetHand("127.0.0.1", "127.0.0.1", 2222, 65536));
    EXPECT_FALSE(hand.searchTargetHand("127.000.000.0001", "127.0.0.1", 2222, 0));
}

TEST_F(HandOperTest, TheAgentsPortListLeavesOutNamesItCannotCarryWhole)
{
    // Three of the five fit: 31 characters and the terminator fill the 32 bytes exactly, and Ä is
    // within Latin-1. The by-id path is too long, and the fourth name lies outside Latin-1.
    const QStringList ports{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyÄ1"),
                            QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"),
                            QStringLiteral("/dev/串口0"), QString(31, 'x')};
    // Starts from the default functions and replaces only the port list. The setting is global,
    // which is why the defaults are put back at the end.
    AgentDeviceApi api = localAgentDefaultDeviceApi();
    api.serialPortNames = [ports] { return ports; };
    setLocalAgentDeviceApi(api);
    LocalAgentServerAddr addr{};
    std::strcpy(addr.ip, "127.0.0.1");
    ASSERT_NE(LocalAgent_OpenServer(&addr), 0);
    LocalAgent_Server()->setAllowedClients({QHostAddress(QHostAddress::LocalHost)});
    // The address was zero-filled and no port was set, so the port the server really got has to be
    // asked for.
    const uint16_t serverPort = LocalAgent_Server()->boundPort();

    // Binding to port 0 lets the system pick a free port. The probe is closed again so that the
    // search can bind that number itself.
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
    const int localPort = probe.localPort();
    probe.close();

    RobotHandOper hand;
    ASSERT_TRUE(hand.searchTargetHand("127.0.0.1", "127.0.0.1", serverPort, localPort));
    QStringList names;
    // The predicate stores the list on each pass, so names holds the first answer that was not
    // empty when the wait ends.
    EXPECT_TRUE(waitUntil([&] { return !(names = hand.searchTargetHandRes()).isEmpty(); }, 3000));
    EXPECT_EQ(names, (QStringList{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyÄ1"), QString(31, 'x')}));
    hand.closeSearchHand();

    // The server goes away with a delay; its end is awaited before the device functions it uses
    // are changed back.
    LocalAgent_ServerDis();
    waitUntil([] { return LocalAgent_Server() == nullptr; }, 1000);
    setLocalAgentDeviceApi(localAgentDefaultDeviceApi());
}

TEST(HandQueryObject, SendsMaxCountPlusOneTimesThenTimesOut)
{
    RobotHandOper owner; // no controller yet: the sends fail, which the query object does not notice
    // With 15 ms between sends and a maximum count of 1, one send comes from the constructor and
    // one from the timer, and the next tick reports the time-out. The object is on the heap
    // because the handler below deletes it.
    auto *query = new HandQueryObject(&owner, handtestQuery(), 15, 1);
    EXPECT_EQ(query->sendCount(), 1) << "the first send happens in the constructor";
    int timeouts = 0;
    int sends = 0;
    int type = 0;
    // The count is copied out here, as the object is gone once the event loop runs again.
    // deleteLater is needed because the signal comes from the object's own tick, which still has
    // to return.
    QObject::connect(query, &HandQueryObject::sigQueryTimeout, query, [&, query](RobotHandCtrlCmd &cmd) {
        ++timeouts;
        sends = query->sendCount();
        type = cmd.type;
        query->deleteLater(); // the owner's way of removing it from inside the tick
    });
    ASSERT_TRUE(zem::test::waitUntil([&] { return timeouts == 1; }, 1000));
    // More than three further intervals pass, so a query that kept running would have reported a
    // second time-out.
    QTest::qWait(50);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(sends, 2);
    EXPECT_EQ(type, 102);
}

} // namespace
