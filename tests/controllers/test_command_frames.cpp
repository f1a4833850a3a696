/*
 * Sends motor commands through the real CAN stack and compares the frames that reach the simulated
 * bus, byte by byte, for the own protocol and for CANopen. Each test holds a table of commands
 * with their expected frames, and one helper runs it against a connected controller. Cases run in
 * order on the same controller, and a write to a gain maximum or limit changes the scaling with
 * which later PT frames are packed, so their order matters. The simulated node is muted first, so
 * its answers play no part.
 */
#include "JointBusFixture.h"
#include "coders/JointParamTable.h"
#include "coders/PtFrameCodec.h"

#include <bit>

using namespace jointparam;

namespace {

// Comparing the vectors also compares the frame length, so a short frame differs from the same
// bytes padded to eight.
struct Wire {
    uint32_t id;
    std::vector<uint8_t> bytes;
    bool operator==(const Wire &o) const { return id == o.id && bytes == o.bytes; }
};

// Lets a failed comparison print frames in hex. The bytes are cast to int because a stream would
// write uint8_t as characters, and std::dec restores the stream for later output.
std::ostream &operator<<(std::ostream &os, const Wire &w)
{
    os << std::hex << w.id << ":";
    for (uint8_t b : w.bytes)
        os << " " << int(b);
    return os << std::dec;
}

struct FrameCase {
    const char *what;
    MotorCtrlCmd cmd;
    std::vector<Wire> frames;
};

MotorCtrlCmd fw(uint8_t sub, int32_t a = 0, int32_t b = 0)
{
    MotorCtrlCmd c = makeMotorCtrlCmd(MOTOR_CMD_FILE_DOWNLOAD, sub);
    setCmdValue(c, 0, a);
    setCmdValue(c, 1, b);
    return c;
}

// The first value carries the length and the bytes follow from offset 4. The length is not sent:
// {1, 2, 3} goes out as a frame of three bytes. The caller keeps the bytes within c.data.
MotorCtrlCmd fwData(std::vector<uint8_t> bytes)
{
    MotorCtrlCmd c = fw(4, int32_t(bytes.size()));
    std::memcpy(c.data + 4, bytes.data(), bytes.size());
    return c;
}

MotorCtrlCmd pt(float kp, float kd, float pos, float speed, float torque)
{
    MotorCtrlCmd c = makeMotorCtrlCmd(MOTOR_CMD_PT_DATA, 0);
    c.pt.kp = kp;
    c.pt.kd = kd;
    c.pt.targetPos = pos;
    c.pt.targetSpeed = speed;
    c.pt.targetTorque = torque;
    return c;
}

// The expected bytes come from packControl itself, so the PT cases check the CAN id, the values
// and the scaling in use, not the bit layout.
std::vector<uint8_t> ptBytes(float kp, float kd, float pos, float speed, float torque,
                             const PtScaling &scaling = PtScaling::defaults())
{
    const QByteArray f = ptframe::packControl({kp, kd, pos, speed, torque}, scaling);
    return std::vector<uint8_t>(f.begin(), f.end());
}

// Sends each command through the whole stack and compares what reached the bus.
void expectFrames(JointBusTest &t, int ctrlId, const std::vector<FrameCase> &cases)
{
    for (const FrameCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The count runs on over all cases, so each case measures from its own starting point.
        const uint64_t before = t.simBus().hostFrameCount(SimCanBus::Kind::Pcan, 0, 0);
        ASSERT_EQ(Motor_ExecuteCmd(ctrlId, &c.cmd), 0);
        ASSERT_TRUE(zem::test::waitUntil([&] {
            return t.simBus().hostFrameCount(SimCanBus::Kind::Pcan, 0, 0) >= before + c.frames.size();
        }));
        QTest::qWait(5); // nothing more than expected may follow
        const auto log = t.simBus().hostFrames(SimCanBus::Kind::Pcan, 0, 0);
        // The wait above accepts more frames than expected; this exact check, after the pause,
        // catches the extra ones. It also ensures that the last entries of the log belong to this
        // command.
        ASSERT_EQ(t.simBus().hostFrameCount(SimCanBus::Kind::Pcan, 0, 0), before + c.frames.size());
        std::vector<Wire> got;
        for (size_t i = log.size() - c.frames.size(); i < log.size(); ++i)
            got.push_back({log[i].id, std::vector<uint8_t>(log[i].data, log[i].data + log[i].len)});
        EXPECT_EQ(got, c.frames);
    }
}

TEST_F(JointBusTest, OwnProtocolCommandsBecomeTheseFrames)
{
    const int id = connected(5);
    // On this protocol the CAN id of a command is the module's id; only PT data uses another one,
    // 0x505.
    const auto w = [](std::vector<uint8_t> b) { return Wire{5, std::move(b)}; };
    // The force and PT limit writes below also rescale the PT data frame.
    PtScaling written = PtScaling::defaults();
    // Mirrors two writes from the table: force index 5 sets kpMax and PT index 1 sets torqueMin.
    // The PT data case must stay behind both, since it expects this scaling.
    written.kpMax = 250.0f;
    written.torqueMin = -2.0f;
    // Numbers travel low byte first: 8000 is 0x1F40 and goes out as 40 1F 00 00, and -1000 as 18
    // FC FF FF. Floats are sent as their raw bits, so 250.0f, 0x437A0000, ends in 7A 43. Cyclic
    // position swaps its arguments: 1024 fills the first four bytes and 300 the last two.
    const std::vector<FrameCase> cases = {
        {"query", makeMotorQuery(104, 2), {w({0x9B, 0x40, 104, 2})}},
        {"write", makeMotorParaWrite(102, 0, 8000), {w({0x9B, 0x20, 102, 0, 0x40, 0x1F, 0, 0})}},
        {"force write", makeMotorFloatWrite(MOTOR_CMD_SET_FORCE_PARA, 5, 250.0f),
         {w({0x9B, 0x20, 108, 5, 0x00, 0x00, 0x7A, 0x43})}},
        {"PT limit write", makeMotorFloatWrite(MOTOR_CMD_SET_PT_PARA, 1, -2.0f),
         {w({0x9B, 0x20, 110, 1, 0x00, 0x00, 0x00, 0xC0})}},
        {"servo on", makeMotorControl(motorcontrol::ServoOn), {w({0x9C, 0x20, 0, 0, 0, 0, 0, 0})}},
        {"enter bootloader", makeMotorControl(motorcontrol::EnterBootloader), {w({0x9C, 0x20, 9, 0, 0, 0, 0, 0})}},
        {"live query", makeMotorCtrlCmd(MOTOR_CMD_LIVE_QUERY, 0), {w({0x14})}},
        {"current", makeMotorRunMode(motormode::Current, -1000), {w({0x04, 0x18, 0xFC, 0xFF, 0xFF})}},
        {"speed", makeMotorRunMode(motormode::Speed, 1000), {w({0x06, 0xE8, 0x03, 0, 0})}},
        {"position", makeMotorRunMode(motormode::Position, 65536), {w({0x08, 0, 0, 1, 0})}},
        {"output position", makeMotorRunMode(motormode::PositionOut, 2), {w({0x0A, 2, 0, 0, 0})}},
        {"torque", makeMotorRunMode(motormode::Torque, 3), {w({0x05, 3, 0, 0, 0})}},
        {"stop", makeMotorRunMode(motormode::Stop, 0), {w({0x02, 5})}},
        {"profile position", makeMotorRunMode(motormode::ProfilePosition, 256, 100, 0x3F),
         {w({0x10, 0, 1, 0, 0, 100, 0, 0x3F})}},
        {"profile speed", makeMotorRunMode(motormode::ProfileSpeed, 7), {w({0x1C, 7, 0, 0, 0})}},
        {"profile torque", makeMotorRunMode(motormode::ProfileTorque, -2), {w({0x1D, 0xFE, 0xFF})}},
        {"cyclic position (speed first)", makeMotorRunMode(motormode::Csp, 300, 1024),
         {w({0x41, 0, 4, 0, 0, 0x2C, 0x01})}},
        {"cyclic speed", makeMotorRunMode(motormode::Css, 9), {w({0x1E, 9, 0, 0, 0})}},
        {"cyclic torque", makeMotorRunMode(motormode::Cst, 10), {w({0x1F, 10, 0, 0, 0})}},
        {"8-byte profile position", makeMotorRunMode(motormode::ProfilePosition8Byte, 1, 2, 0x1F),
         {w({0x11, 1, 0, 0, 0, 2, 0, 0x1F})}},
        {"PT mode", makeMotorRunMode(motormode::Pt, 0), {w({0x02, 21})}},
        {"PT data", pt(100, 1, 0.5f, -1, 2), {Wire{0x505, ptBytes(100, 1, 0.5f, -1, 2, written)}}},
        {"prepare", fw(0), {w({0xD3})}},
        {"handshake", fw(1), {w({0xD5})}},
        {"block header", fw(2, 3, 1), {w({3, 0, 0, 0, 1, 0, 0, 0})}},
        {"block check", fw(3, 5, 0x7E), {w({5, 0, 0, 0, 0x7E, 0, 0, 0})}},
        {"data", fwData({1, 2, 3}), {w({1, 2, 3})}},
        {"block end", fw(5, 40), {w({0xAA, 0x55, 0x55, 0xAA, 40, 0, 0, 0})}},
        {"block commit", fw(6), {w({0xAA, 0x55, 0x55, 0xAA, 0x55, 0xAA, 0xAA, 0x55})}},
    };
    module->setAnswering(false);
    expectFrames(*this, id, cases);

    // PT configuration stays with the controller on this protocol: nothing goes out. The module
    // unpacks over the maxima and torque limits it holds, so a set with others is refused.
    const auto *c = dynamic_cast<MotorController *>(findController(id));
    // Taken before the refused set, so the count check further down covers both the refused and
    // the accepted one.
    const uint64_t before = simBus().hostFrameCount(Kind::Pcan, 0, 0);
    MotorCtrlCmd config = makeMotorCtrlCmd(MOTOR_CMD_PT_CONFIG, 0);
    config.pt.kpMax = 200;
    EXPECT_NE(Motor_ExecuteCmd(id, &config), 0);
    EXPECT_FLOAT_EQ(c->ptScaling().kpMax, 250.0f) << "a refused set leaves the scaling";
    // These two match what the earlier writes left, so the set is accepted; kt is not among the
    // compared values and may change.
    config.pt.kpMax = 250;
    config.pt.torqueMin = -2;
    config.pt.kt = 0.3f;
    ASSERT_EQ(Motor_ExecuteCmd(id, &config), 0);
    QTest::qWait(10);
    EXPECT_EQ(simBus().hostFrameCount(Kind::Pcan, 0, 0), before);
    EXPECT_FLOAT_EQ(c->ptScaling().kt, 0.3f);
    EXPECT_FLOAT_EQ(c->ptScaling().kdMax, 5.0f); // zeros keep the stored value

    // A written gain maximum or PT limit is what later PT frames are packed with.
    struct Write { MotorCmdType type; uint8_t index; float value; float PtScaling::*field; };
    // Pairs each written index with the scaling field it must change, as a member pointer so that
    // one loop can check them all.
    const Write writes[] = {
        {MOTOR_CMD_SET_FORCE_PARA, 2, 0.4f, &PtScaling::kt},
        {MOTOR_CMD_SET_FORCE_PARA, 5, 400.0f, &PtScaling::kpMax},
        {MOTOR_CMD_SET_FORCE_PARA, 6, 4.0f, &PtScaling::kdMax},
        {MOTOR_CMD_SET_PT_PARA, 0, 30.0f, &PtScaling::torqueMax},
        {MOTOR_CMD_SET_PT_PARA, 1, -30.0f, &PtScaling::torqueMin},
        {MOTOR_CMD_SET_PT_PARA, 2, -8.0f, &PtScaling::currentMin},
        {MOTOR_CMD_SET_PT_PARA, 3, 8.0f, &PtScaling::currentMax},
    };
    for (const Write &wr : writes) {
        MotorCtrlCmd write = makeMotorFloatWrite(wr.type, wr.index, wr.value);
        // The scaling is checked right after the call, without a wait, so it must be updated by
        // the time Motor_ExecuteCmd returns.
        ASSERT_EQ(Motor_ExecuteCmd(id, &write), 0);
        EXPECT_FLOAT_EQ(c->ptScaling().*wr.field, wr.value) << int(wr.type) << " " << int(wr.index);
    }
    const float kdBefore = c->ptScaling().kdMax;
    MotorCtrlCmd gain = makeMotorFloatWrite(MOTOR_CMD_SET_FORCE_PARA, 0, 12.0f); // Kp itself: no scale
    ASSERT_EQ(Motor_ExecuteCmd(id, &gain), 0);
    // Still the 400 written in the loop above, not the 12 just sent.
    EXPECT_FLOAT_EQ(c->ptScaling().kpMax, 400.0f);
    EXPECT_FLOAT_EQ(c->ptScaling().kdMax, kdBefore);
}

TEST_F(JointBusTest, CanOpenCommandsBecomeTheseSdoSequences)
{
    // Protocol type 1 selects CANopen, and 3 is the drive's node id.
    const int id = connected(3, 1);
    // SDO requests go to 0x600 plus the node id. The first byte tells the kind: 0x40 reads, while
    // 0x2F, 0x2B and 0x23 write one, two or four bytes. The object index follows low byte first,
    // so 0x40, 0x60 is object 0x6040, the controlword.
    const auto s = [](std::vector<uint8_t> b) { return Wire{0x603, std::move(b)}; };
    const auto cw = [&](uint16_t v) { return s({0x2B, 0x40, 0x60, 0, uint8_t(v), uint8_t(v >> 8), 0, 0}); };
    const auto mode = [&](uint8_t m) { return s({0x2F, 0x60, 0x60, 0, m, 0, 0, 0}); };
    // The order within a sequence matters. Servo on steps through 0x06, 0x07 and 0x0F because the
    // drive's state machine advances one state at a time. Profile position writes target and speed
    // before the controlword 0x3F, whose bit 4, low in the 0x0F before it, makes the drive take
    // the new target. PT data is expected with the default scaling, as no case before it writes a
    // limit.
    const std::vector<FrameCase> cases = {
        {"query", makeMotorQuery(104, 2), {s({0x40, 0x64, 0x60, 0, 0, 0, 0, 0})}},
        {"manufacturer query", makeMotorQuery(100, 0), {s({0x40, 0x00, 0x21, 1, 0, 0, 0, 0})}},
        {"write 16-bit object", makeMotorParaWrite(102, 0, 8000), {s({0x2B, 0x73, 0x60, 0, 0x40, 0x1F, 0, 0})}},
        {"servo on", makeMotorControl(motorcontrol::ServoOn), {cw(0x06), cw(0x07), cw(0x0F)}},
        {"clear error", makeMotorControl(motorcontrol::ClearError), {cw(0x80)}},
        {"save", makeMotorControl(motorcontrol::SaveParameter), {s({0x23, 0x10, 0x10, 1, 's', 'a', 'v', 'e'})}},
        {"profile speed", makeMotorRunMode(motormode::ProfileSpeed, 1000),
         {mode(3), s({0x23, 0xFF, 0x60, 0, 0xE8, 3, 0, 0}), cw(0x0F)}},
        {"profile position", makeMotorRunMode(motormode::ProfilePosition, 256, 100, 0x3F),
         {mode(1), s({0x23, 0x7A, 0x60, 0, 0, 1, 0, 0}), cw(0x0F), s({0x23, 0x81, 0x60, 0, 100, 0, 0, 0}),
          cw(0x3F)}},
        {"cyclic torque", makeMotorRunMode(motormode::Cst, -5),
         {mode(10), s({0x2B, 0x71, 0x60, 0, 0xFB, 0xFF, 0, 0}), cw(0x0F)}},
        {"stop", makeMotorRunMode(motormode::Stop, 0), {cw(0x010F)}},
        {"PT mode", makeMotorRunMode(motormode::Pt, 0), {s({0x2B, 0x05, 0x20, 0, 0x04, 0x02, 0, 0})}},
        {"live query", makeMotorCtrlCmd(MOTOR_CMD_LIVE_QUERY, 0),
         {s({0x40, 0x78, 0x60, 0, 0, 0, 0, 0}), s({0x40, 0x6C, 0x60, 0, 0, 0, 0, 0}),
          s({0x40, 0x64, 0x60, 0, 0, 0, 0, 0})}},
        {"PT data", pt(100, 1, 0.5f, -1, 2), {Wire{0x503, ptBytes(100, 1, 0.5f, -1, 2)}}},
    };
    // With the drive silent, the frames of a sequence must all go out although no SDO answer
    // arrives.
    drive->setAnswering(false);
    expectFrames(*this, id, cases);

    // A PT configuration is also written to the drive, in this order.
    MotorCtrlCmd config = makeMotorCtrlCmd(MOTOR_CMD_PT_CONFIG, 0);
    // kpMax and kdMax stay zero in this set, so the expected frames contain no write for them.
    config.pt.ratio = 51;
    config.pt.kt = 0.2f;
    config.pt.kp = 10;
    config.pt.kd = 1;
    config.pt.torqueMax = 20;
    config.pt.torqueMin = -20;
    config.pt.currentMin = -5;
    config.pt.currentMax = 5;
    // Manufacturer objects 0x2108 (force control) and 0x210A (PT limits), subindex = index + 1.
    auto f32 = [](uint8_t objLow, uint8_t sub, float v) {
        // The float's bits are sent, not a rounded integer: 10.0f is 0x41200000 and travels as 00
        // 00 20 41. Only the ratio goes out as an integer.
        const uint32_t b = std::bit_cast<uint32_t>(v);
        return Wire{0x603, {0x23, objLow, 0x21, sub, uint8_t(b), uint8_t(b >> 8), uint8_t(b >> 16), uint8_t(b >> 24)}};
    };
    expectFrames(*this, id,
                 {{"PT configuration", config,
                   {s({0x23, 0x91, 0x60, 1, 51, 0, 0, 0}), f32(0x08, 3, 0.2f), f32(0x08, 1, 10), f32(0x08, 2, 1),
                    f32(0x0A, 1, 20), f32(0x0A, 2, -20), f32(0x0A, 3, -5), f32(0x0A, 4, 5)}}});

    // The gain maxima the set gives reach the drive with the stored scaling, so the drive unpacks
    // a PT frame's Kp over the maximum it was packed with; what the set leaves at zero (ratio, KT,
    // the limits) is not written and stays as it was.
    MotorCtrlCmd gains = makeMotorCtrlCmd(MOTOR_CMD_PT_CONFIG, 0);
    gains.pt.kpMax = 100;
    gains.pt.kdMax = 2;
    gains.pt.kp = 40;
    gains.pt.kd = 0.5f;
    // Subindices 6 and 7 are the maxima, matching force indices 5 and 6 of the own protocol. They
    // are expected before the gains themselves.
    expectFrames(*this, id,
                 {{"PT gain maxima", gains, {f32(0x08, 6, 100), f32(0x08, 7, 2), f32(0x08, 1, 40), f32(0x08, 2, 0.5f)}}});
    const auto *c = dynamic_cast<MotorController *>(findController(id));
    EXPECT_FLOAT_EQ(c->ptScaling().kpMax, 100.0f);
    EXPECT_FLOAT_EQ(c->ptScaling().kdMax, 2.0f);
    EXPECT_EQ(c->ptScaling().ratio, 51) << "the ratio the set left at 0 stays";
    // The 20 comes from the first configuration; the second left the limit at zero, which keeps
    // the stored value.
    EXPECT_FLOAT_EQ(c->ptScaling().torqueMax, 20.0f);
}

} // namespace
