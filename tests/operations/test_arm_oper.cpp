/*
 * Checks how RobotArmOper turns calls into command payloads, follows a query until its reply or
 * time-out, and converts replies to degrees, positions and track names. The ArmOperTest cases
 * mainly work without a network: a command sink catches what the object sends, and handleRsp feeds
 * it hand-built replies. The ArmOnLoopback cases run it against a simulated arm over a real link,
 * where effects arrive later and have to be waited for. Kind numbers pair queries with replies: 4
 * is the position, 5 the joints.
 */
#include "ArmApi.h"
#include "ArmLoopback.h"
#include "ControllerTable.h"
#include "CtrlIdOperMap.h"
#include "RobotArmOper.h"
#include "SimArm.h"
#include "TestWait.h"
#include "coders/WireMsgTable.h"

#include <QSignalSpy>
#include <QTest>
#include <QtNumeric>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Stands in for the link: keeps the commands in sending order and answers 0 to each, leaving out
// the controller id. The sink holds this, so the Recorder must stay at its address while commands
// can be sent.
struct Recorder {
    std::vector<RobotArmCtrlCmd> sent;
    RobotArmOper::CommandSink sink()
    {
        return [this](int, const RobotArmCtrlCmd &cmd) {
            sent.push_back(cmd);
            return 0;
        };
    }
};

// Takes the whole array, so stray bytes after the used fields show up in a comparison too.
QByteArray payloadOf(const RobotArmCtrlCmd &cmd)
{
    return QByteArray(reinterpret_cast<const char *>(cmd.payload), sizeof cmd.payload);
}

// A 17-byte payload from little-endian pieces.
struct Bytes {
    QByteArray b;
    Bytes &u8(int v) { b.append(char(uint8_t(v))); return *this; }
    // Low byte first, in two's complement: -203 is 0xFF35 and becomes 35 FF.
    Bytes &i16(int v) { u8(v & 0xFF); return u8((v >> 8) & 0xFF); }
    Bytes &i32(int32_t v) { i16(v & 0xFFFF); return i16((v >> 16) & 0xFFFF); }
    // Appends the float's bit pattern, not its rounded value: 0.5f is 0x3F000000 and becomes 00 00
    // 00 3F.
    Bytes &f32(float f) { int32_t bits; std::memcpy(&bits, &f, 4); return i32(bits); }
    // Fills up with zeros, so b may hold at most 17 bytes; the two plan commands use all 17 and
    // take b as it is.
    QByteArray padded() const { return b + QByteArray(17 - b.size(), '\0'); }
};

// Builds a zeroed result with the values packed from payload byte 0, two bytes apiece. Six values
// take 12 bytes; the list has to fit the payload.
RobotArmQueryResult reply(uint8_t kind, std::initializer_list<int> i16s)
{
    RobotArmQueryResult r;
    std::memset(&r, 0, sizeof r);
    r.kind = kind;
    int at = 0;
    for (int v : i16s) {
        wiretable::writeU16(r.payload + at, uint16_t(int16_t(v)));
        at += 2;
    }
    return r;
}

// The year fills bytes 0 and 1 as a 16-bit value; month to minute follow as single bytes.
RobotArmQueryResult dateReply(int year, int month, int day, int hour, int minute)
{
    RobotArmQueryResult r = reply(6, {year});
    r.payload[2] = uint8_t(month);
    r.payload[3] = uint8_t(day);
    r.payload[4] = uint8_t(hour);
    r.payload[5] = uint8_t(minute);
    return r;
}

class ArmOperTest : public ::testing::Test
{
protected:
    // connectArm registers controllers in a table shared by the tests, so it is emptied before the
    // next one.
    void TearDown() override { controllertable::clear(); }
};

TEST_F(ArmOperTest, EveryCommandFillsItsPayloadInTableOrder)
{
    struct Case {
        const char *what;
        std::function<void(RobotArmOper &)> call;
        int type;
        QByteArray payload;
    };
    const QVariantList six{1, 2, 3, 4, 5, 6};
    // Lengths travel in tenths and angles in milliradians: 100.04 becomes 1000, -20.25 becomes
    // -203, 90 degrees become 1571. In the six-value planmoveCoordinate case the first three
    // numbers are therefore 10, 20, 30 and the last three 70, 87, 105. The track calls share type
    // 12 and differ in their first byte, setArm sends its second argument first, and the text
    // entry "x" in moveJoint travels as 0.
    const std::vector<Case> cases = {
        {"execMovePos", [](RobotArmOper &a) { a.execMovePos(11, 0.5f, 1.25f); }, 1,
         Bytes().i32(11).f32(0.5f).f32(1.25f).padded()},
        {"execMoveJoint", [](RobotArmOper &a) { a.execMoveJoint(4, 0.5f); }, 2, Bytes().i32(4).f32(0.5f).padded()},
        {"execMoveOrigin", [](RobotArmOper &a) { a.execMoveOrigin(); }, 3, Bytes().padded()},
        {"execSetMoveSpeed", [](RobotArmOper &a) { a.execSetMoveSpeed(2500); }, 7, Bytes().i32(2500).padded()},
        {"execIncMoveSpeed", [](RobotArmOper &a) { a.execIncMoveSpeed(); }, 8, Bytes().padded()},
        {"execDecMoveSpeed", [](RobotArmOper &a) { a.execDecMoveSpeed(); }, 9, Bytes().padded()},
        {"execOpenClaw", [](RobotArmOper &a) { a.execOpenClaw(); }, 10, Bytes().padded()},
        {"execCloseClaw", [](RobotArmOper &a) { a.execCloseClaw(); }, 11, Bytes().padded()},
        {"trackStart", [](RobotArmOper &a) { a.trackStart(2); }, 12, Bytes().u8(0).i32(2).padded()},
        {"trackDelete", [](RobotArmOper &a) { a.trackDelete(4); }, 12, Bytes().u8(1).i32(4).padded()},
        {"trackSave", [](RobotArmOper &a) { a.trackSave(3); }, 12, Bytes().u8(2).i32(3).padded()},
        {"trackImport", [](RobotArmOper &a) { a.trackImport(0); }, 12, Bytes().u8(3).i32(0).padded()},
        {"trackStateChange 0", [](RobotArmOper &a) { a.trackStateChange(0, 2); }, 12, Bytes().u8(4).i32(2).padded()},
        {"trackStateChange 7", [](RobotArmOper &a) { a.trackStateChange(7, 2); }, 12, Bytes().u8(5).i32(2).padded()},
        {"trackLocalSet", [](RobotArmOper &a) { a.trackLocalSet(9); }, 12, Bytes().u8(6).i32(9).padded()},
        {"trackDemoStart", [](RobotArmOper &a) { a.trackDemoStart(); }, 12, Bytes().u8(7).i32(0).padded()},
        // Halves go away from zero; angles in milliradians.
        {"moveCoordinate", [](RobotArmOper &a) { a.moveCoordinate({100.04, -20.25, 3, 90, 0, -45}); }, 13,
         Bytes().i16(1000).i16(-203).i16(30).i16(1571).i16(0).i16(-785).padded()},
        // The product a × 1000 is taken in single precision: -170.369 gives -2973, not -2974.
        {"moveCoordinate single", [](RobotArmOper &a) { a.moveCoordinate({0, 0, 0, -170.369, 0, 0}); }, 13,
         Bytes().i16(0).i16(0).i16(0).i16(-2973).i16(0).i16(0).padded()},
        // The quotient a / 180 in single precision: -154.097 gives -2689, not -2690.
        {"moveJoint", [](RobotArmOper &a) { a.moveJoint({90, -45, -154.097, 0, "x", 180}); }, 14,
         Bytes().i16(1571).i16(-785).i16(-2689).i16(0).i16(0).i16(3142).padded()},
        {"planmoveCoordinate", [six](RobotArmOper &a) { a.planmoveCoordinate(3, six, 1200, 2, 15); }, 15,
         Bytes().u8(3).i16(10).i16(20).i16(30).i16(70).i16(87).i16(105).i16(1200).u8(2).u8(15).b},
        {"planmoveJoint", [six](RobotArmOper &a) { a.planmoveJoint(255, six, -5, 1, 255); }, 16,
         Bytes().u8(255).i16(17).i16(35).i16(52).i16(70).i16(87).i16(105).i16(-5).u8(1).u8(255).b},
        {"tcpControl", [](RobotArmOper &a) { a.tcpControl(-1); }, 17, Bytes().i32(-1).padded()},
        {"keyboradControl", [](RobotArmOper &a) { a.keyboradControl(200); }, 18, Bytes().u8(200).padded()},
        {"handleControl", [](RobotArmOper &a) { a.handleControl(); }, 19, Bytes().padded()},
        {"tabletControl", [](RobotArmOper &a) { a.tabletControl(); }, 20, Bytes().padded()},
        {"setArm", [](RobotArmOper &a) { a.setArm(3, 1); }, 21, Bytes().i32(1).i32(3).padded()},
    };
    // A fresh object and recorder per case, so exactly one command must come from one call.
    for (const Case &c : cases) {
        RobotArmOper arm;
        Recorder rec;
        arm.setCommandSink(rec.sink());
        c.call(arm);
        ASSERT_EQ(rec.sent.size(), 1u) << c.what;
        EXPECT_EQ(rec.sent[0].type, c.type) << c.what;
        EXPECT_EQ(payloadOf(rec.sent[0]).toHex(' '), c.payload.toHex(' ')) << c.what;
    }
}

TEST_F(ArmOperTest, RefusesValuesThatDoNotFitTheirFieldsInsteadOfCuttingThem)
{
    const QVariantList six{1, 2, 3, 4, 5, 6};
    // 3276.8 in tenths is 32768, one more than a signed 16-bit field holds, and 1900 degrees are
    // about 33161 milliradians. The loop, jaw, pause and keyboard values must fit one byte, 0 to
    // 255, and a joint list needs six entries.
    const std::vector<std::pair<const char *, std::function<void(RobotArmOper &)>>> cases = {
        {"pause 300", [six](RobotArmOper &a) { a.planmoveJoint(1, six, 100, 0, 300); }},
        {"loop 256", [six](RobotArmOper &a) { a.planmoveJoint(256, six, 100, 0, 1); }},
        {"jaw -1", [six](RobotArmOper &a) { a.planmoveCoordinate(1, six, 100, -1, 1); }},
        {"speed 40000", [six](RobotArmOper &a) { a.planmoveCoordinate(1, six, 40000, 0, 1); }},
        {"x beyond 16 bits", [](RobotArmOper &a) { a.moveCoordinate({3276.8, 0, 0, 0, 0, 0}); }},
        {"joint beyond 16 bits", [](RobotArmOper &a) { a.moveJoint({0, 0, 0, 0, 0, 1900}); }},
        {"five entries", [](RobotArmOper &a) { a.moveJoint({0, 0, 0, 0, 0}); }},
        {"keyboard type 256", [](RobotArmOper &a) { a.keyboradControl(256); }},
    };
    for (const auto &[what, call] : cases) {
        RobotArmOper arm;
        Recorder rec;
        arm.setCommandSink(rec.sink());
        call(arm);
        EXPECT_TRUE(rec.sent.empty()) << what;
    }
}

// The first send and two repeats make three; the second call falls within the running query and
// adds no send and no time-out of its own.
TEST_F(ArmOperTest, AQueryIsSentThreeTimesOnceAndEndsInOneTimeOut)
{
    RobotArmOper arm;
    Recorder rec;
    arm.setCommandSink(rec.sink());
    QSignalSpy timeouts(&arm, &RobotArmOper::sigArmQueryCmdTimeout);
    arm.execQueryJoint();
    QTest::qWait(10);
    arm.execQueryJoint(); // joins the running query
    ASSERT_TRUE(zem::test::waitUntil([&] { return timeouts.count() == 1; }, 2000));
    EXPECT_EQ(rec.sent.size(), 3u);
    EXPECT_EQ(timeouts.at(0).at(1).value<RobotArmCtrlCmd>().type, 5);
    EXPECT_FALSE(arm.isQueryPending(5));
    // Leaves time for a fourth send or a second time-out to show up.
    QTest::qWait(80);
    EXPECT_EQ(timeouts.count(), 1);
    EXPECT_EQ(rec.sent.size(), 3u);

    arm.execQueryJoint(); // a new query may start after the time-out
    EXPECT_EQ(rec.sent.size(), 4u);
}

// A reply ends the query of its own kind: kind 5 arrives while kind 4 stays pending. Milliradians
// become degrees (1000 gives 57.2958) and tenths become lengths (1057 gives 105.7).
TEST_F(ArmOperTest, AReplyEndsItsQueryAndUpdatesTheCache)
{
    RobotArmOper arm;
    Recorder rec;
    arm.setCommandSink(rec.sink());
    QSignalSpy timeouts(&arm, &RobotArmOper::sigArmQueryCmdTimeout);
    QSignalSpy changed(&arm, &RobotArmOper::sigArmChanged);
    EXPECT_EQ(arm.getJointAngles(), "0 , 0 , 0 , 0 , 0 , 0");

    arm.execQueryJoint();
    arm.execQueryPos();
    arm.handleRsp(reply(5, {1000, -500, 0, 0, 0, 1571}));
    EXPECT_FALSE(arm.isQueryPending(5));
    EXPECT_TRUE(arm.isQueryPending(4));
    arm.handleRsp(reply(4, {1057, -20, 3, 1571, 0, -785}));
    // Gives a timer left running by an answered query the chance to resend or time out.
    QTest::qWait(150);
    EXPECT_EQ(timeouts.count(), 0);
    EXPECT_EQ(rec.sent.size(), 2u);
    EXPECT_EQ(changed.count(), 2);

    EXPECT_NEAR(arm.getJointAngle(1), 57.2958, 1e-3);
    EXPECT_NEAR(arm.getJointAngle(2), -28.6479, 1e-3);
    EXPECT_TRUE(arm.getJointAngles().startsWith("57.2958 , -28.6479 , 0 , 0 , 0 , 90.0")) << arm.getJointAngles().toStdString();
    EXPECT_FLOAT_EQ(arm.getPosAngle(1), 105.7f);
    EXPECT_FLOAT_EQ(arm.getPosAngle(2), -2.0f);
    EXPECT_NEAR(arm.getPosAngle(6), 90.01, 0.01); // Pitch: the first angle of the reply
    EXPECT_NEAR(arm.getPosAngle(5), 0.0, 1e-6);   // Roll: the second
    EXPECT_NEAR(arm.getPosAngle(4), -44.98, 0.01); // Yaw: the third
    // Indexes count from 1 to 6; just outside that range the getters return 0.
    EXPECT_EQ(arm.getPosAngle(7), 0.0f);
    EXPECT_EQ(arm.getJointAngle(0), 0.0f);
    EXPECT_EQ(arm.getJointAngle(7), 0.0f);
}

// Each date report is one of the arm's tracks: two tracks saved in one minute are two entries.
TEST_F(ArmOperTest, TrackNamesComeFromTheReportedDatesOncePerTrack)
{
    RobotArmOper arm;
    QSignalSpy txt(&arm, &RobotArmOper::sigTxtChanged);
    QSignalSpy end(&arm, &RobotArmOper::sigTrackEnd);
    QSignalSpy changed(&arm, &RobotArmOper::sigArmChanged);

    EXPECT_EQ(arm.getImportTxts(), QVariantList{}) << "no name before the arm reported a date";
    arm.handleRsp(dateReply(2024, 7, 15, 9, 5));
    arm.handleRsp(dateReply(2024, 7, 15, 9, 5));
    EXPECT_EQ(arm.getImportTxts(), (QVariantList{"20240715_0905.txt", "20240715_0905.txt"}));
    EXPECT_EQ(arm.getImportTxts(), (QVariantList{"20240715_0905.txt", "20240715_0905.txt"})) << "reading adds nothing";
    arm.handleRsp(dateReply(2024, 10, 5, 14, 30));
    // The month is padded to two digits but the day is not: 5 October 2024 gives 2024105, and 2
    // January 2025 gives 2025012.
    EXPECT_EQ(arm.getImportTxts(), (QVariantList{"20240715_0905.txt", "20240715_0905.txt", "2024105_1430.txt"}));
    EXPECT_EQ(arm.tracks()->nameOf(2), "2024105_1430.txt") << "the third report is the arm's track 2";
    // An unknown name removes nothing, and a name held twice loses one entry per call.
    arm.delImportTxt("nothing.txt");
    arm.delImportTxt("20240715_0905.txt");
    EXPECT_EQ(arm.getImportTxts(), (QVariantList{"20240715_0905.txt", "2024105_1430.txt"}));
    EXPECT_EQ(txt.count(), 3);
    arm.clearImportTxts();
    EXPECT_EQ(arm.getImportTxts(), QVariantList{}) << "deleting everything forgets the last date too";
    arm.handleRsp(dateReply(2025, 1, 2, 3, 4));
    EXPECT_EQ(arm.getImportTxts(), QVariantList{"2025012_0304.txt"});

    RobotArmQueryResult state = reply(22, {});
    state.payload[0] = 1;
    arm.handleRsp(state);
    EXPECT_EQ(end.count(), 0);
    // State 2 ends the track, state 1 does not.
    state.payload[0] = 2;
    arm.handleRsp(state);
    EXPECT_EQ(end.count(), 1);
    // Four date reports and two state replies make six.
    EXPECT_EQ(changed.count(), 6);
}

TEST_F(ArmOperTest, OnlyDottedIpv4AddressesAreArmAddresses)
{
    const struct {
        const char *text;
        bool ok;
    } cases[] = {
        {"192.168.1.10", true}, {"127.0.0.2", true}, {"0.0.0.0", true}, {"255.255.255.255", true},
        {"192.168.100.1001", false}, // cut to 15 characters it would name another host
        {"192.168.", false}, {"", false}, {"192.168.1", false}, {"1.2.3.4.5", false},
        {"256.1.1.1", false}, {"192.168.01.1", false}, {" 192.168.1.1", false}, {"192.168.1.1 ", false},
        {"a.b.c.d", false}, {"192.168.1.-1", false}, {"::1", false}, {"localhost", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RobotArmOper::isArmAddress(QString::fromLatin1(c.text)), c.ok) << c.text;

    RobotArmOper arm;
    arm.connectArm("192.168.100.1001");
    EXPECT_EQ(arm.ctrlId(), -1) << "a refused address registers no arm";
}

// Step times scale must be a whole count that fits 16 unsigned bits: 655 x 100 is 65500 and
// passes, 656 x 100 is 65600 and fails, and 0.123 x 100 is 12.3, not whole. Negative steps, NaN
// and a scale of 0 are refused as well.
TEST_F(ArmOperTest, AJogStepTravelsWhenTheArmGetsTheSameNumber)
{
    const struct {
        double step;
        int scale;
        bool ok;
    } cases[] = {
        {0.3, 100, true}, {0.1, 100, true}, {0.15, 100, true}, {0.5, 100, true}, {6.05, 100, true},
        {1.05, 100, true}, // carried as the float above 1.05, so the cut gives 105
        {1, 100, true}, {5, 100, true}, {90, 100, true}, {655, 100, true}, {656, 100, false},
        {1, 1000, true}, {65, 1000, true}, {66, 1000, false},
        {0, 100, true}, {-1, 100, false}, {0.123, 100, false}, {qQNaN(), 100, false}, {1, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RobotArmOper::jogStepTravels(c.step, c.scale), c.ok) << c.step << " x " << c.scale;
}

// The controller cuts step × scale in single precision; every step the pickers offer must
// still arrive as its own count.
TEST_F(ArmOperTest, JogCommandsCarryStepsThatTheControllerKeeps)
{
    const struct {
        float step;
        int scale;
        int count;
    } cases[] = {
        {0.3f, 100, 30}, {0.1f, 100, 10}, {0.15f, 100, 15}, {0.5f, 100, 50}, {1.05f, 100, 105}, {6.05f, 100, 605},
        {5, 100, 500}, {90, 100, 9000}, {1, 1000, 1000}, {0.123f, 100, 12},
    };
    for (const auto &c : cases) {
        RobotArmOper arm;
        RobotArmCtrlCmd sent{};
        arm.setCommandSink([&](int, const RobotArmCtrlCmd &cmd) {
            sent = cmd;
            return 0;
        });
        float carried = 0;
        // The scale picks the command: with 100 the step goes to execMoveJoint, where it follows
        // one 4-byte field, and otherwise to execMovePos, where it follows two, hence the offsets
        // 4 and 8 below.
        if (c.scale == 100) {
            arm.execMoveJoint(3, c.step);
        } else {
            arm.execMovePos(3, 1, c.step);
        }
        const int32_t bits = wiretable::readI32(sent.payload + (c.scale == 100 ? 4 : 8));
        std::memcpy(&carried, &bits, sizeof carried);
        // Applies the controller's own cut to the carried float. 1.05f lies slightly below 1.05
        // and times 100 would be cut to 104, so the command has to carry the next float up to
        // arrive as 105; 0.123 is cut to 12.
        EXPECT_EQ(ArmController::scaledStep(carried, float(c.scale)), c.count) << c.step;
    }
}

// 20-byte plan frames in a 1 MiB buffer: 52428 fit, one more would be dropped.
TEST_F(ArmOperTest, PlansBeyondTheSendBufferAreRefused)
{
    const struct {
        qint64 commands;
        bool fits;
    } cases[] = {{0, true}, {510, true}, {52428, true}, {52429, false}, {200 * 255 * 2, false}, {-1, false}};
    // 52428 frames take 1048560 of the 1048576 bytes; one more would need 1048580. A negative
    // count is refused.
    for (const auto &c : cases)
        EXPECT_EQ(RobotArmOper::planFitsSendBuffer(c.commands), c.fits) << c.commands;
}

TEST_F(ArmOperTest, DestructionUnregistersTheObjectAndItsController)
{
    // Kept outside the block so the id can be looked up after the object is gone.
    int id = -1;
    SimArm sim(SimArm::Config{QHostAddress::LocalHost, 0, 0});
    ASSERT_TRUE(sim.listen());
    {
        RobotArmOper arm(nullptr, sim.port());
        arm.connectArm("127.0.0.1");
        id = arm.ctrlId();
        ASSERT_GE(id, 0);
        EXPECT_EQ(ctrlIdOperMap().value(id), &arm);
        arm.execQueryJoint();
    } // a pending query goes with the object
    EXPECT_FALSE(ctrlIdOperMap().contains(id));
    EXPECT_EQ(Arm_Destroy(id), 2) << "the controller went with its object";
    // A timer that outlived its object could fire during this wait.
    QTest::qWait(100);
}

using ArmOnLoopback = ArmLoopback;

TEST_F(ArmOnLoopback, ConnectsQueriesTheJointsAndReportsTheLinkGoingDown)
{
    ASSERT_TRUE(connectUp());
    // Set in radians, while the getters give degrees: 0.5 becomes 28.648.
    sim->setJoints({0.5, -0.25, 0, 0, 0, 1.0});
    QSignalSpy rsp(arm.get(), &RobotArmOper::sigArmQueryCmdRsp);
    QSignalSpy timeouts(arm.get(), &RobotArmOper::sigArmQueryCmdTimeout);
    arm->execQueryJoint();
    arm->execQueryJoint();
    ASSERT_TRUE(zem::test::waitUntil([&] { return rsp.count() >= 1; }, 2000));
    EXPECT_NEAR(arm->getJointAngle(1), 28.648, 0.01);
    EXPECT_NEAR(arm->getJointAngle(2), -14.324, 0.01);
    EXPECT_NEAR(arm->getJointAngle(6), 57.296, 0.01);
    QTest::qWait(120);
    EXPECT_EQ(timeouts.count(), 0);

    arm->execQueryPos();
    ASSERT_TRUE(zem::test::waitUntil([&] { return !arm->isQueryPending(4); }, 2000));
    EXPECT_NEAR(arm->getPosAngle(1), sim->pose()[0], 0.1);

    // A new spy sees just the reports from here on, so the earlier link-up is not mistaken for the
    // disconnect; 0 means up, 1 means down.
    QSignalSpy tcp(arm.get(), &RobotArmOper::sigTcpState);
    arm->disconnectArm();
    ASSERT_TRUE(zem::test::waitUntil([&] { return !tcp.isEmpty(); }, 2000));
    EXPECT_EQ(tcp.last().at(0).toInt(), 1);
    EXPECT_GE(arm->ctrlId(), 0) << "the controller stays registered";
    ASSERT_TRUE(connectUp()) << "the same controller connects again";
}

TEST_F(ArmOnLoopback, ANewAddressIsReachedOnlyOnceTheLinkIsDown)
{
    ASSERT_TRUE(connectUp());
    // connectUp returns on the arm object's report; the simulator may count the client a little
    // later.
    ASSERT_TRUE(zem::test::waitUntil([&] { return sim->clientCount() == 1; }, 2000));
    SimArm::Config other;
    other.address = QHostAddress("127.0.0.2");
    // connectArm takes an address but no port, so the second simulator has to listen on the same
    // port at another address.
    other.port = sim->port();
    other.reportPeriodMs = 0;
    SimArm second(other);
    if (!second.listen())
        GTEST_SKIP() << "127.0.0.2 cannot be bound here";
    const int id = arm->ctrlId();
    arm->connectArm("127.0.0.2");
    QTest::qWait(100);
    EXPECT_EQ(sim->clientCount(), 1) << "while connected a new address changes nothing";
    EXPECT_EQ(second.clientCount(), 0);

    QSignalSpy tcp(arm.get(), &RobotArmOper::sigTcpState);
    arm->disconnectArm();
    ASSERT_TRUE(zem::test::waitUntil([&] { return !tcp.isEmpty(); }, 2000));
    arm->connectArm("127.0.0.2");
    EXPECT_EQ(arm->ctrlId(), id);
    // Both counts are needed: the new link is up and the old one is gone.
    ASSERT_TRUE(zem::test::waitUntil([&] { return second.clientCount() == 1 && sim->clientCount() == 0; }, 3000));
    arm->execSetMoveSpeed(1234);
    EXPECT_TRUE(zem::test::waitUntil([&] { return second.speed() == 1234; }, 2000));
}

TEST_F(ArmOnLoopback, PointQueuesPlayAsPlannedMovesAndTracksAreNamedByTheirDates)
{
    ASSERT_TRUE(connectUp());
    arm->execSetMoveSpeed(5000);
    arm->setArm(2, 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return sim->speed() == 5000 && sim->load() == 2; }, 2000));

    // A joint queue of two points, the second closing the gripper.
    arm->planmoveJoint(1, {10, 20, 30, 0, 0, 0}, 5000, 0, 0);
    arm->planmoveJoint(1, {-10, 5, 15, 20, 0, 45}, 5000, 2, 1);
    // Waits for the start first; right after the call the arm may still stand still, and waiting
    // for the stop alone would end too early.
    ASSERT_TRUE(zem::test::waitUntil([&] { return sim->isMoving(); }, 2000));
    ASSERT_TRUE(zem::test::waitUntil([&] { return !sim->isMoving(); }, 5000));
    const auto j = sim->joints();
    // These are the second point's angles in radians: -10 degrees is -0.175, 20 is 0.349 and 45 is
    // 0.785, so the queue was played to its end.
    EXPECT_NEAR(j[0], -0.175, 1e-3);
    EXPECT_NEAR(j[3], 0.349, 1e-3);
    EXPECT_NEAR(j[5], 0.785, 1e-3);
    EXPECT_TRUE(sim->clawClosed());

    // The arm's stored tracks come back as dated names.
    sim->addStoredTrack({QDateTime(QDate(2024, 3, 5), QTime(14, 30)), {}});
    QSignalSpy txt(arm.get(), &RobotArmOper::sigTxtChanged);
    arm->trackImport(0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return txt.count() >= 1; }, 2000));
    EXPECT_TRUE(arm->getImportTxts().contains("2024035_1430.txt"));

    // A taught track replayed ends with sigTrackEnd.
    QSignalSpy end(arm.get(), &RobotArmOper::sigTrackEnd);
    // State 0 starts the teaching and the later call with 1 ends it, so the move between them is
    // what trackStart(1) replays.
    arm->trackStateChange(0, 1);
    arm->moveJoint({5, 5, 5, 5, 5, 5});
    QTest::qWait(150);
    arm->trackStateChange(1, 1);
    arm->trackStart(1);
    EXPECT_TRUE(zem::test::waitUntil([&] { return end.count() == 1; }, 5000));
}

} // namespace
