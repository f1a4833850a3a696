/*
 * Drives a joint module and a CANopen drive through the flat Motor_ calls, from connecting to
 * destroying, and checks what comes back. The two long sequences are plain functions that take the
 * fixture, so the same steps run both with and without the override of overInterfaces. Commands go
 * out through Motor_ExecuteCmd, and answers are picked up with waitValue or query under the id
 * that connected returned. The remaining tests cover parameter writes, saving, error clearing, the
 * sign of limits and a callback that destroys its own controller.
 */
#include "JointBusFixture.h"
#include "MotorCanOpenCtrller.h"
#include "coders/JointParamTable.h"

#include <cmath>

using namespace jointparam;

namespace {

// Polls the live values until the position settles; returns the positions seen.
std::vector<int32_t> followPosition(int ctrlId, int32_t target, int timeoutMs)
{
    std::vector<int32_t> seen;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // The live values are asked for anew in each round, so every position added to the list
        // answers a fresh request.
        const MotorCtrlCmd live = makeMotorCtrlCmd(MOTOR_CMD_LIVE_QUERY, 0);
        EXPECT_EQ(Motor_ExecuteCmd(ctrlId, &live), 0);
        int32_t pos = 0;
        // A round without an answer adds nothing, and the list stays empty if none arrives.
        if (JointBusTest::waitValue(ctrlId, kGroupPosition, idx::PositionActual, pos, 500))
            seen.push_back(pos);
        // Settled means less than 200 away: for target 400000, 399801 ends the loop and 399800
        // does not. On a timeout the list is returned as it stands, so callers must check its last
        // value themselves.
        if (!seen.empty() && std::abs(seen.back() - target) < 200)
            break;
        // qWait keeps the event loop running during the pause.
        QTest::qWait(50);
    }
    return seen;
}

// The same module and drive, reached with no bench through the stand-ins' interface road.
class JointOverInterfaces : public JointBusTest
{
protected:
    bool overInterfaces() const override { return true; }
};

// ASSERT_ macros leave only this function, not the test that calls it, so a caller must not add
// steps that rely on its success.
void moduleIsIdentifiedMovedToATargetStoppedAndDestroyed(JointBusTest &t)
{
    const int id = t.connected(5);
    ASSERT_GE(id, 0);
    const int32_t model = t.query(id, kGroupDevice, idx::MotorModel);
    // The model number sits in bits 8 to 15 of the model word; the cast makes it signed, so a byte
    // of 0xFF would read as -1.
    EXPECT_EQ(int8_t((model >> 8) & 0xFF), 7); // model number
    EXPECT_NE((model >> 24) & 0xFF, 0);        // B variant
    EXPECT_EQ(t.query(id, kGroupRatio, idx::Ratio), 101);

    const int32_t target = 400000;
    const MotorCtrlCmd move = makeMotorRunMode(motormode::Position, target);
    ASSERT_EQ(Motor_ExecuteCmd(id, &move), 0);
    const auto seen = followPosition(id, target, 4000);
    // Also guards the front() and back() calls below, which need a list that is not empty.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_LT(seen.front(), seen.back());
    // Each position may fall at most 5 below the one before it: after 1000, 995 still passes and
    // 994 fails.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], seen[i - 1] - 5); // approaches, does not swing back
    EXPECT_NEAR(seen.back(), target, 200);

    const MotorCtrlCmd stop = makeMotorRunMode(motormode::Stop, 0);
    ASSERT_EQ(Motor_ExecuteCmd(id, &stop), 0);
    EXPECT_EQ(t.query(id, kGroupRunMode, 0), motormode::Stop);

    // Once destroyed, the id leads to no controller, and a command sent to it gives status 2
    // instead of reaching the old object.
    EXPECT_EQ(Motor_Destroy(id), 0);
    EXPECT_EQ(findController(id), nullptr);
    EXPECT_EQ(Motor_ExecuteCmd(id, &stop), 2);
}

void canOpenDriveIsIdentifiedMovedToATargetStoppedAndDestroyed(JointBusTest &t)
{
    const int id = t.connected(3, 1);
    ASSERT_GE(id, 0);
    // Must be looked up after connecting, because connecting a CANopen record puts another
    // controller under the same id.
    ASSERT_NE(dynamic_cast<MotorCanOpenCtrller *>(findController(id)), nullptr);
    EXPECT_EQ(int8_t((t.query(id, kGroupDevice, idx::MotorModel) >> 8) & 0xFF), 4);
    EXPECT_EQ(t.query(id, kGroupRatio, idx::Ratio), 101);

    // This sequence switches the servo on before it moves, a step the own-protocol sequence does
    // not have.
    const MotorCtrlCmd on = makeMotorControl(motorcontrol::ServoOn);
    ASSERT_EQ(Motor_ExecuteCmd(id, &on), 0);
    // A negative target covers the other direction of travel, so the first position seen must lie
    // above the last.
    const int32_t target = -300000;
    const MotorCtrlCmd move = makeMotorRunMode(motormode::ProfilePosition, target, 4000, 0x3F);
    ASSERT_EQ(Motor_ExecuteCmd(id, &move), 0);
    const auto seen = followPosition(id, target, 4000);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_GT(seen.front(), seen.back());
    EXPECT_NEAR(seen.back(), target, 200);

    const MotorCtrlCmd stop = makeMotorRunMode(motormode::Stop, 0);
    ASSERT_EQ(Motor_ExecuteCmd(id, &stop), 0);
    // The stop is read from the simulated drive's own state, not from an answer. It is polled
    // because the drive may take up the command after the call has returned.
    ASSERT_TRUE(zem::test::waitUntil([&] {
        bool stopped = false;
        t.drive->withState([&](SimJointState &s) { stopped = s.mode() == SimJointState::Mode::Stop; });
        return stopped;
    }));
    EXPECT_EQ(Motor_Destroy(id), 0);
    EXPECT_EQ(controllertable::count(), 0);
}

TEST_F(JointBusTest, OwnProtocolModuleIsIdentifiedMovedToATargetStoppedAndDestroyed)
{
    moduleIsIdentifiedMovedToATargetStoppedAndDestroyed(*this);
}

TEST_F(JointOverInterfaces, OwnProtocolModuleIsIdentifiedMovedToATargetStoppedAndDestroyed)
{
    moduleIsIdentifiedMovedToATargetStoppedAndDestroyed(*this);
}

TEST_F(JointBusTest, CanOpenDriveIsIdentifiedMovedToATargetStoppedAndDestroyed)
{
    canOpenDriveIsIdentifiedMovedToATargetStoppedAndDestroyed(*this);
}

TEST_F(JointOverInterfaces, CanOpenDriveIsIdentifiedMovedToATargetStoppedAndDestroyed)
{
    canOpenDriveIsIdentifiedMovedToATargetStoppedAndDestroyed(*this);
}

TEST_F(JointOverInterfaces, ParameterWrittenIsEchoedAndReadBack)
{
    const int id = connected(5);
    const MotorCtrlCmd write = makeMotorParaWrite(kGroupPosition, 4, 321); // position Kp
    ASSERT_EQ(Motor_ExecuteCmd(id, &write), 0);
    // The echo of the write is awaited first; the query after it then asks for the value
    // separately.
    int32_t echoed = 0;
    ASSERT_TRUE(waitValue(id, kGroupPosition, 4, echoed));
    EXPECT_EQ(echoed, 321);
    EXPECT_EQ(query(id, kGroupPosition, 4), 321);
}

TEST_F(JointBusTest, ParameterWrittenAndSavedSurvivesThePowerCycle)
{
    const int id = connected(5);
    const MotorCtrlCmd write = makeMotorParaWrite(kGroupPosition, 4, 123); // position Kp
    ASSERT_EQ(Motor_ExecuteCmd(id, &write), 0);
    int32_t echoed = 0;
    ASSERT_TRUE(waitValue(id, kGroupPosition, 4, echoed));
    EXPECT_EQ(echoed, 123);
    const MotorCtrlCmd save = makeMotorControl(motorcontrol::SaveParameter);
    ASSERT_EQ(Motor_ExecuteCmd(id, &save), 0);
    // Starts at -1 so that the 0 expected below can only come from the answer to the save.
    int32_t saved = -1;
    ASSERT_TRUE(waitValue(id, MOTOR_RSP_CONTROL, motorcontrol::SaveParameter, saved));
    EXPECT_EQ(saved, 0);
    // The power goes only after the save has been answered, and the query then uses the same
    // controller without connecting again.
    bus->powerCycle(module.get());
    EXPECT_EQ(query(id, kGroupPosition, 4), 123);
}

TEST_F(JointBusTest, ErrorRaisedInTheModuleIsReadAndCleared)
{
    const int id = connected(5);
    module->raiseError(1u << 6);
    // The error is raised inside the module, so bit 6, value 64, has to travel through the status
    // query to be seen here.
    EXPECT_EQ(query(id, kGroupDevice, idx::ErrorStatus), 1 << 6);
    const MotorCtrlCmd clear = makeMotorControl(motorcontrol::ClearError);
    ASSERT_EQ(Motor_ExecuteCmd(id, &clear), 0);
    // Only the arrival of this answer matters; whether the error is gone is decided by the status
    // query after it.
    int32_t done = -1;
    ASSERT_TRUE(waitValue(id, MOTOR_RSP_CONTROL, motorcontrol::ClearError, done));
    EXPECT_EQ(query(id, kGroupDevice, idx::ErrorStatus), 0);
}

} // namespace

namespace {

TEST_F(JointBusTest, CanOpenNegativeLimitsTravelAsMagnitudesAndComeBackNegative)
{
    const int id = connected(3, 1);
    // The sign has to survive the round trip: -2500 coming back as 2500 fails the test.
    for (auto [group, index, value] : {std::tuple{105, 5, -2500}, std::tuple{103, 1, -15000}}) {
        const MotorCtrlCmd write = makeMotorParaWrite(uint8_t(group), uint8_t(index), value);
        ASSERT_EQ(Motor_ExecuteCmd(id, &write), 0);
        EXPECT_EQ(query(id, uint8_t(group), uint8_t(index)), value);
    }
}

} // namespace

namespace {

int destroyOnFirstResult(MotorQueryResult *r)
{
    // The id is read before the call, and r is not touched again afterwards.
    Motor_Destroy(r->ctrlId);
    return 0;
}

// A reply handler that drops its device (as a search does when it is done) must not leave the
// receive path working on a deleted controller.
TEST_F(JointBusTest, ACallbackMayDestroyItsOwnController)
{
    // Both reply paths are tried: the answer to a parameter query, and the answer to a raw frame
    // with the capture on.
    for (bool rawCapture : {false, true}) {
        const int id = Motor_Create();
        ASSERT_EQ(Motor_SetQueryCallback(id, &destroyOnFirstResult), 0);
        const MasterConnPara p = canRecord(5);
        ASSERT_EQ(Motor_Connect(id, &p), 0);
        Motor_SetRawCanCapture(id, rawCapture);
        const uint8_t sn[6] = {0xB2, 0x40, 0, 0, 0, 0};
        const MotorCtrlCmd q = makeMotorQuery(109, 0);
        ASSERT_EQ(rawCapture ? Motor_Raw_CanWrite(id, 0, sn, 6, 2) : Motor_ExecuteCmd(id, &q), 0);
        // The callback is what destroys the controller, so its absence shows that an answer was
        // delivered.
        ASSERT_TRUE(zem::test::waitUntil([&] { return findController(id) == nullptr; }));
        // Keeps events running a little longer, so that late work on the deleted controller would
        // show up within this test.
        QTest::qWait(20);
    }
}

} // namespace
