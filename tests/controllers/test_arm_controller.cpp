/*
 * Drives the arm API over loopback TCP against a simulated arm and checks both the status codes
 * and the effect on the arm. Small helpers pack command payloads byte by byte; answers and link
 * states come back through callbacks into two static lists, which the tests poll with a timeout.
 * Those lists are shared, so a test empties them before an action whose outcome it wants to see,
 * or an older entry would satisfy the wait.
 */
#include "ArmApi.h"
#include "ControllerTable.h"
#include "SimArm.h"
#include "TestWait.h"
#include "coders/WireMsgTable.h"
#include "transport/ErrCode.h"

#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// The callbacks are plain functions without a context argument, so they can reach the collected
// results only through static storage. It outlives a single test, which is why SetUp empties it.
std::vector<RobotArmQueryResult> &results()
{
    static std::vector<RobotArmQueryResult> r;
    return r;
}
std::vector<int> &states()
{
    static std::vector<int> s;
    return s;
}
int collect(RobotArmQueryResult *r)
{
    // The result is copied, so the test can read it after the callback has returned.
    results().push_back(*r);
    return 0;
}
int collectState(const ArmConnStateInfo *s)
{
    states().push_back(s->state);
    return 0;
}

MasterConnPara tcpRecord(const char *ip, quint16 port)
{
    MasterConnPara p;
    std::memset(&p, 0, sizeof p);
    p.connType = 0;
    // Fifteen characters hold the longest dotted IPv4 address, such as 255.255.255.255. At that
    // length strncpy adds no terminator, so the end of the text relies on the memset above.
    std::strncpy(p.para.tcp.ip, ip, 15);
    p.para.tcp.port = port;
    p.protType = 4;
    return p;
}

// The payload starts as zeros, so commands without arguments can be sent as they are and the
// helpers below set only the bytes they need.
RobotArmCtrlCmd command(int32_t type)
{
    RobotArmCtrlCmd c;
    std::memset(&c, 0, sizeof c);
    c.type = type;
    return c;
}

// Payload layout is the id at byte 0, a at 4 and b at 8. For type 1 these are the linear and the
// angular step; for type 2 the tests give only a, the joint step in radians.
RobotArmCtrlCmd jog(int32_t type, int32_t id, float a, float b = 0)
{
    RobotArmCtrlCmd c = command(type);
    std::memcpy(c.payload, &id, 4);
    std::memcpy(c.payload + 4, &a, 4);
    std::memcpy(c.payload + 8, &b, 4);
    return c;
}

// Packs 32-bit values one after another from byte 0; the caller keeps the list within the payload.
RobotArmCtrlCmd ints(int32_t type, std::initializer_list<int32_t> values)
{
    RobotArmCtrlCmd c = command(type);
    int at = 0;
    for (int32_t v : values) {
        std::memcpy(c.payload + at, &v, 4);
        at += 4;
    }
    return c;
}

// Layout: loop at byte 0, six 16-bit angles at 1 to 12, speed at 13, jaw at 15, pause at 16. The
// list should hold exactly six angles: missing ones stay zero, and a seventh would land on the
// speed's bytes and be overwritten. Negative angles travel as two's complement, so -200 becomes
// 0xFF38.
RobotArmCtrlCmd planJoint(uint8_t loop, std::initializer_list<int16_t> mrad, int16_t speed, uint8_t jaw, uint8_t pause)
{
    RobotArmCtrlCmd c = command(16);
    c.payload[0] = loop;
    int at = 1;
    for (int16_t v : mrad) {
        wiretable::writeU16(c.payload + at, uint16_t(v));
        at += 2;
    }
    wiretable::writeU16(c.payload + 13, uint16_t(speed));
    c.payload[15] = jaw;
    c.payload[16] = pause;
    return c;
}

// The id follows the sub command directly at byte 1, which is not aligned for an int32_t, hence
// the memcpy.
RobotArmCtrlCmd track(uint8_t sub, int32_t id)
{
    RobotArmCtrlCmd c = command(12);
    c.payload[0] = sub;
    std::memcpy(c.payload + 1, &id, 4);
    return c;
}

// Takes the oldest matching result and drops it together with everything that came before it. With
// kinds 5, 4, 5 in the list, waiting for 4 leaves only the last 5. Waits must therefore follow the
// order of arrival, because an earlier result of another kind is lost. On a timeout the list and
// out stay unchanged.
template<typename Accept>
bool waitResult(uint8_t kind, Accept accept, RobotArmQueryResult *out = nullptr, int timeoutMs = 3000)
{
    return zem::test::waitUntil(
        [&] {
            for (size_t i = 0; i < results().size(); ++i) {
                if (results()[i].kind == kind && accept(results()[i])) {
                    if (out)
                        *out = results()[i];
                    results().erase(results().begin(), results().begin() + long(i) + 1);
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
}

// Reads the i-th 16-bit value of a report: milliradians in a joint report (kind 5), and tenths of
// a millimetre for the first value of a position report (kind 4).
int16_t field(const RobotArmQueryResult &r, int i)
{
    return wiretable::readI16(r.payload + 2 * i);
}

// Unlike waitResult this removes nothing, so an old state keeps matching until states() is
// cleared. In these tests 0 means connected, 1 a link that ended and 2 a failed attempt.
bool sawState(int state)
{
    for (int s : states())
        if (s == state)
            return true;
    return false;
}

class ArmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        results().clear();
        states().clear();
        SimArm::Config c;
        // Port 0 lets the system pick a free port; the tests read the real one from arm->port().
        c.port = 0;
        c.reportPeriodMs = 40;
        c.tickMs = 5;
        arm = std::make_unique<SimArm>(c);
        ASSERT_TRUE(arm->listen());
    }
    void TearDown() override
    {
        // Controllers go before the arm, so none is left to see its link drop during teardown.
        controllertable::clear();
        arm.reset();
    }
    // Both callbacks are installed before Arm_Connect, so the first state change cannot be missed.
    int connectedArm()
    {
        const MasterConnPara p = tcpRecord("127.0.0.1", arm->port());
        const int id = Arm_Create(&p);
        EXPECT_GE(id, 0);
        EXPECT_EQ(Arm_SetQueryCallback(id, &collect), 0);
        EXPECT_EQ(Arm_SetConnStateCallback(id, &collectState), 0);
        EXPECT_EQ(Arm_Connect(id), 0);
        EXPECT_TRUE(zem::test::waitUntil([] { return sawState(0); }));
        // The client can see the link up before the simulated arm has accepted it, so both ends
        // are awaited.
        EXPECT_TRUE(zem::test::waitUntil([&] { return arm->clientCount() == 1; }));
        return id;
    }
    std::unique_ptr<SimArm> arm;
};

TEST_F(ArmTest, JogsReportsPlansAndTracksOverLoopbackTcp)
{
    const int id = connectedArm();

    // Reports arrive without asking.
    EXPECT_TRUE(waitResult(4, [](const RobotArmQueryResult &) { return true; }));
    // If a joint report came before the position report above, that wait has dropped it; this one
    // is then met by the next periodic report.
    EXPECT_TRUE(waitResult(5, [](const RobotArmQueryResult &) { return true; }));

    // Joint 1 one step of 0.05 rad (joint steps are radians, sent in hundredths): 50 mrad in the
    // next joint report.
    const RobotArmCtrlCmd j1 = jog(2, 1, 0.05f);
    ASSERT_EQ(Arm_ExecuteCmd(id, &j1), 0);
    RobotArmQueryResult r;
    EXPECT_TRUE(waitResult(5, [](const RobotArmQueryResult &q) { return field(q, 0) == 50; }, &r));
    // Truncated in single precision: 1.05 travels as 104 and turns the joint 1.04 rad.
    const double before = arm->joints()[1];
    const RobotArmCtrlCmd j2 = jog(2, 4, 1.05f); // JointBinus_2
    ASSERT_EQ(Arm_ExecuteCmd(id, &j2), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return arm->joints()[1] != before; }));
    // Id 4 turns the second joint backwards, hence the minus sign. The tight tolerance tells 1.04
    // from the requested 1.05.
    EXPECT_NEAR(arm->joints()[1] - before, -1.04, 1e-9);

    // Cartesian step along X of 12.5 mm (beyond one byte of hundredths), then a yaw step of 1 degree.
    const double x = arm->pose()[0];
    const RobotArmCtrlCmd px = jog(1, 1, 12.5f, 1.0f);
    ASSERT_EQ(Arm_ExecuteCmd(id, &px), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return arm->pose()[0] != x; }));
    EXPECT_NEAR(arm->pose()[0] - x, 12.5, 1e-9);
    const double yaw = arm->pose()[5];
    // Both step sizes travel with each Cartesian jog and the axis selects one: axis 1 above used
    // the 12.5 mm, axis 7 must use the 1.0 degree.
    const RobotArmCtrlCmd py = jog(1, 7, 12.5f, 1.0f);
    ASSERT_EQ(Arm_ExecuteCmd(id, &py), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return arm->pose()[5] != yaw; }));
    EXPECT_NEAR(arm->pose()[5] - yaw, 1.0, 1e-9);

    // A planned joint move with the gripper closing at the point.
    const RobotArmCtrlCmd plan = planJoint(1, {500, -200, 300, 0, 100, 0}, 2500, 2, 1);
    ASSERT_EQ(Arm_ExecuteCmd(id, &plan), 0);
    EXPECT_TRUE(waitResult(5, [](const RobotArmQueryResult &q) {
        return field(q, 0) == 500 && field(q, 1) == -200 && field(q, 2) == 300 && field(q, 4) == 100;
    }));
    EXPECT_TRUE(zem::test::waitUntil([&] { return arm->clawClosed(); }));

    const RobotArmCtrlCmd queryPos = command(4);
    // Position reports from during the move are dropped, or the wait below could return a pose the
    // arm has already left.
    results().clear();
    ASSERT_EQ(Arm_ExecuteCmd(id, &queryPos), 0);
    ASSERT_TRUE(waitResult(4, [](const RobotArmQueryResult &) { return true; }, &r));
    EXPECT_EQ(r.ctrlId, id);
    // The report counts tenths of a millimetre, so rounding may cost 0.05; 0.06 leaves a little
    // room for floating point.
    EXPECT_NEAR(field(r, 0) / 10.0, arm->pose()[0], 0.06);

    // Import: one date report per stored track; a demo play reports playing, then ended.
    const RobotArmCtrlCmd import = track(3, 0);
    ASSERT_EQ(Arm_ExecuteCmd(id, &import), 0);
    ASSERT_TRUE(waitResult(6, [](const RobotArmQueryResult &) { return true; }, &r));
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(r.payload), 6), QByteArray("\xE8\x07\x0A\x10\x0F\x1E", 6));
    // The wait above removed the first date report, so this one needs a second track's report.
    EXPECT_TRUE(waitResult(6, [](const RobotArmQueryResult &) { return true; }));
    const RobotArmCtrlCmd demo = track(7, 0);
    ASSERT_EQ(Arm_ExecuteCmd(id, &demo), 0);
    EXPECT_TRUE(waitResult(22, [](const RobotArmQueryResult &q) { return q.payload[0] == 1; }));
    EXPECT_TRUE(waitResult(22, [](const RobotArmQueryResult &q) { return q.payload[0] == 2; }, nullptr, 5000));

    const RobotArmCtrlCmd speed = ints(7, {4000});
    ASSERT_EQ(Arm_ExecuteCmd(id, &speed), 0);
    const RobotArmCtrlCmd load = ints(21, {0, 3});
    ASSERT_EQ(Arm_ExecuteCmd(id, &load), 0);
    EXPECT_TRUE(zem::test::waitUntil([&] { return arm->speed() == 4000 && arm->load() == 3; }));
}

// Packs 16-bit values from offset on. An offset of 1 keeps byte 0 free for the loop count of a
// plan, and a seventh value then lands at byte 13, where a plan has its speed.
RobotArmCtrlCmd six(int32_t type, std::initializer_list<int16_t> values, int offset = 0)
{
    RobotArmCtrlCmd c = command(type);
    int at = offset;
    for (int16_t v : values) {
        wiretable::writeU16(c.payload + at, uint16_t(v));
        at += 2;
    }
    return c;
}

// The commands without a reply, each seen in the arm's state.
TEST_F(ArmTest, EveryCommandReachesTheArm)
{
    const int id = connectedArm();
    auto run = [&](const RobotArmCtrlCmd &c) { EXPECT_EQ(Arm_ExecuteCmd(id, &c), 0) << c.type; };
    auto eventually = [](auto condition) { return zem::test::waitUntil(condition, 3000); };

    run(command(8));
    EXPECT_TRUE(eventually([&] { return arm->speed() == 2600; }));
    // Command 9 lowers the speed by 100 each time, so two of them take 2600 to 2400.
    run(command(9));
    run(command(9));
    EXPECT_TRUE(eventually([&] { return arm->speed() == 2400; }));
    // Closing comes first, so that the opening after it has a state to change.
    run(command(11));
    EXPECT_TRUE(eventually([&] { return arm->clawClosed(); }));
    run(command(10));
    EXPECT_TRUE(eventually([&] { return !arm->clawClosed(); }));

    run(six(14, {100, 200, -300, 400, -500, 600}));
    EXPECT_TRUE(eventually([&] {
        const auto j = arm->joints();
        return std::abs(j[0] - 0.1) < 1e-9 && std::abs(j[2] + 0.3) < 1e-9 && std::abs(j[5] - 0.6) < 1e-9;
    }));
    run(command(3));
    // Waiting for the arm to stand still as well keeps this move from running into the Cartesian
    // one below.
    EXPECT_TRUE(eventually([&] { return arm->joints() == std::array<double, 6>{} && !arm->isMoving(); }));

    // Pose in tenths of a millimetre and milliradians; rx goes to roll, ry to pitch, rz to yaw.
    run(ints(7, {5000}));
    // The pose holds angles in degrees with pitch before roll: rx of 100 mrad must show as 5.73
    // degrees in p[4], and ry of 200 mrad as 11.46 degrees in p[3].
    run(six(13, {3000, -1000, 5000, 100, 200, 300}));
    EXPECT_TRUE(eventually([&] {
        const auto p = arm->pose();
        return std::abs(p[0] - 300) < 1e-9 && std::abs(p[1] + 100) < 1e-9 && std::abs(p[2] - 500) < 1e-9 &&
               std::abs(p[3] - 0.2 * 180 / std::numbers::pi) < 1e-9 && std::abs(p[4] - 0.1 * 180 / std::numbers::pi) < 1e-9;
    }));
    // Type 15 is the Cartesian counterpart of planJoint with the same layout: loop at byte 0, six
    // pose values from byte 1, speed 1000 at byte 13 and jaw 2, which closes the gripper, at byte
    // 15.
    RobotArmCtrlCmd plan = six(15, {2000, 0, 4000, 0, 0, 0, 1000}, 1);
    plan.payload[0] = 1;
    plan.payload[15] = 2;
    run(plan);
    EXPECT_TRUE(eventually([&] { return std::abs(arm->pose()[0] - 200) < 1e-9 && arm->clawClosed(); }));
}

TEST_F(ArmTest, DisconnectsAndReconnectsToAnotherAddress)
{
    const int id = connectedArm();
    EXPECT_EQ(Arm_Disconnect(id), 0);
    EXPECT_TRUE(zem::test::waitUntil([] { return sawState(1); }));
    const RobotArmCtrlCmd origin = command(3);
    // Without a link a command is refused at once.
    EXPECT_EQ(Arm_ExecuteCmd(id, &origin), ERR_CONN_STATE);
    EXPECT_TRUE(zem::test::waitUntil([&] { return arm->clientCount() == 0; }));

    SimArm::Config c;
    // Another loopback address and not just another port, so the test shows that the whole address
    // is replaced.
    c.address = QHostAddress(QStringLiteral("127.0.0.2"));
    c.port = 0;
    c.reportPeriodMs = 40;
    SimArm other(c);
    ASSERT_TRUE(other.listen());
    // The 0 from the first connection must go, or the wait below would succeed before the new link
    // is up.
    states().clear();
    const MasterConnPara there = tcpRecord("127.0.0.2", other.port());
    EXPECT_EQ(Arm_Connect(id, &there), 0);
    EXPECT_TRUE(zem::test::waitUntil([] { return sawState(0); }));
    EXPECT_TRUE(zem::test::waitUntil([&] { return other.clientCount() == 1; }));
    EXPECT_EQ(arm->clientCount(), 0);

    // Moving on while connected: the old link closes, the new address takes over.
    states().clear();
    const MasterConnPara back = tcpRecord("127.0.0.1", arm->port());
    EXPECT_EQ(Arm_Connect(id, &back), 0);
    EXPECT_TRUE(zem::test::waitUntil([&] { return arm->clientCount() == 1 && other.clientCount() == 0; }));
    EXPECT_TRUE(sawState(0));
    // The same address again while connected changes nothing.
    states().clear();
    EXPECT_EQ(Arm_Connect(id, &back), 0);
    // Without a record, Arm_Connect uses the address given last.
    EXPECT_EQ(Arm_Connect(id), 0);
    // A condition that is never met makes this a 100 ms wait, giving an unwanted state callback
    // time to arrive.
    zem::test::waitUntil([] { return false; }, 100);
    EXPECT_TRUE(states().empty());
    EXPECT_EQ(arm->clientCount(), 1);
    const RobotArmCtrlCmd q = command(5);
    results().clear();
    ASSERT_EQ(Arm_ExecuteCmd(id, &q), 0);
    EXPECT_TRUE(waitResult(5, [](const RobotArmQueryResult &) { return true; }));
}

TEST_F(ArmTest, RefusesTypesItDoesNotKnowAndValuesThatDoNotFitTheirField)
{
    const int id = connectedArm();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Status 1 refuses the type, 5 refuses a value. Linear and joint steps travel as hundredths in
    // 16 bits: 655.35 becomes 65535 and fits, 655.36 becomes 65536 and does not, nor does a joint
    // step of 700, which becomes 70000. Angular steps are finer and reach their limit at 65.536
    // already.
    struct Case {
        RobotArmCtrlCmd cmd;
        int status;
        const char *what;
    } cases[] = {
        {command(6), 1, "type 6"},
        {command(0), 1, "type 0"},
        {command(22), 1, "type 22"},
        {jog(1, 1, 655.35f, 1.0f), 0, "largest linear step"},
        {jog(1, 1, 655.36f, 1.0f), 5, "linear step beyond 16 bits"},
        {jog(1, 1, 1.0f, 65.536f), 5, "angular step beyond 16 bits"},
        {jog(1, 1, -0.5f, 1.0f), 5, "negative step"},
        {jog(1, 1, nan, 1.0f), 5, "step not a number"},
        {jog(1, 256, 1.0f, 1.0f), 5, "axis beyond a byte"},
        {jog(2, 1, 6.05f), 0, "largest joint step of the picker"},
        {jog(2, -1, 1.0f), 5, "negative joint id"},
        {jog(2, 1, 700.0f), 5, "joint step beyond 16 bits"},
        {ints(7, {65536}), 5, "speed beyond 16 bits"},
        {ints(7, {-1}), 5, "negative speed"},
        {ints(21, {0, 300}), 5, "load beyond a byte"},
        {ints(21, {256, 1}), 5, "channel beyond a byte"},
        {ints(17, {1}), 0, "control from the host"},
        {command(20), 0, "control from the tablet"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Arm_ExecuteCmd(id, &c.cmd), c.status) << c.what;
    EXPECT_EQ(Arm_ExecuteCmd(id, nullptr), ERR_DATA_MISSING);
    // An explicit null record is an error, whereas leaving the record out means the last address.
    EXPECT_EQ(Arm_Connect(id, nullptr), ERR_DATA_MISSING);
    EXPECT_EQ(Arm_Create(nullptr), -1);
    const RobotArmCtrlCmd q = command(5);
    for (int r : {Arm_Connect(200), Arm_Disconnect(200), Arm_ExecuteCmd(200, &q), Arm_SetQueryCallback(200, &collect),
                  Arm_SetConnStateCallback(200, &collectState), Arm_Destroy(200)})
        EXPECT_EQ(r, ERR_NO_CONTROLLER);
    // The link is still up here, so a state reported by the destroy itself would show in the
    // emptied list.
    states().clear();
    EXPECT_EQ(Arm_Destroy(id), 0);
    EXPECT_TRUE(states().empty()) << "a controller being destroyed reports nothing";
    EXPECT_EQ(Arm_ExecuteCmd(id, &q), ERR_NO_CONTROLLER);
}

TEST_F(ArmTest, ReportsALinkTheArmDropsAndConnectsAgainOnRequest)
{
    const int id = connectedArm();
    states().clear();
    arm->dropClients();
    EXPECT_TRUE(zem::test::waitUntil([] { return sawState(1); }));
    const RobotArmCtrlCmd q = command(5);
    EXPECT_EQ(Arm_ExecuteCmd(id, &q), ERR_CONN_STATE);
    states().clear();
    EXPECT_EQ(Arm_Connect(id), 0);
    EXPECT_TRUE(zem::test::waitUntil([] { return sawState(0); }));
    results().clear();
    ASSERT_EQ(Arm_ExecuteCmd(id, &q), 0);
    EXPECT_TRUE(waitResult(5, [](const RobotArmQueryResult &) { return true; }));
}

TEST_F(ArmTest, ReportsAFailedConnectionAndSendsNothingBeforeTheLinkIsUp)
{
    // The port is read while the arm still listens; after close() nothing accepts connections
    // there, so the attempt must fail.
    const quint16 port = arm->port();
    arm->close();
    const MasterConnPara p = tcpRecord("127.0.0.1", port);
    const int id = Arm_Create(&p);
    Arm_SetConnStateCallback(id, &collectState);
    const RobotArmCtrlCmd q = command(5);
    EXPECT_EQ(Arm_ExecuteCmd(id, &q), ERR_CONN_STATE) << "before any connect";
    EXPECT_EQ(Arm_Connect(id), 0);
    // Arm_Connect only starts the attempt and returns 0, so this call, made without a wait in
    // between, finds the link not yet up.
    EXPECT_EQ(Arm_ExecuteCmd(id, &q), ERR_CONN_STATE) << "while connecting";
    EXPECT_TRUE(zem::test::waitUntil([] { return sawState(2); }));
    EXPECT_FALSE(sawState(0));
}

} // namespace
