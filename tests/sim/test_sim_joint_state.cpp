/*
 * Drives the simulated joint through its public calls and checks how it behaves over simulated
 * time. A test sets a joint up with parameters, friction or an identity, gives it a command, and
 * then moves its clock with advance(), whose argument is in seconds; results are read back as raw
 * values or through the parameter groups. Nothing waits for real time, so a run of several seconds
 * costs only the computation. The tests build their own joints and share no state, so their order
 * does not matter.
 */
#include "SimJointState.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace jointparam;
using Mode = SimJointState::Mode;

namespace {

TEST(SimJointState, PositionModeApproachesTheTargetWithoutOvershootAndWithinLimits)
{
    SimJointState s;
    const double target = 2'000'000;
    ASSERT_TRUE(s.command(Mode::Position, target));
    // A new joint is expected to start at position 0, so the first distance is the whole target.
    // Each step may then grow the distance by at most one count, which lets rounding through but
    // not a swing back.
    double lastDistance = target;
    for (int i = 0; i < 80; ++i) {
        s.advance(0.05);
        const double distance = std::abs(target - s.position());
        EXPECT_LE(distance, lastDistance + 1.0) << "at step " << i;
        EXPECT_LE(std::abs(s.speed()), s.readParam(kGroupSpeed, idx::MaxSpeed) + 1);
        EXPECT_LE(std::abs(s.current()), s.readParam(kGroupCurrent, idx::MaxCurrent) + 1);
        lastDistance = distance;
    }
    // By now 80 steps of 0.05 s, or 4 s of simulated time, have passed.
    EXPECT_LT(std::abs(target - s.position()), 100);
    EXPECT_LE(s.position(), target + 0.005 * target);
    EXPECT_EQ(s.readParam(kGroupPosition, idx::PositionActual), std::lround(s.position()));
}

TEST(SimJointState, SpeedModeSettlesAndALowerCurrentLimitSlowsTheRunUp)
{
    // Gives the start time in ms of the step after which the speed first lies within 30 of 3000,
    // or -1 if that does not happen in 5 s. Reaching it in the third step gives 20, in the first
    // step 0; the checks for more than 0 below therefore refuse both a timeout and an instant
    // jump.
    auto timeToReach = [](int maxCurrent) {
        SimJointState s;
        s.writeParam(kGroupCurrent, idx::MaxCurrent, maxCurrent);
        s.command(Mode::Speed, 3000);
        for (int ms = 0; ms < 5000; ms += 10) {
            s.advance(0.01);
            if (std::abs(s.speed() - 3000) < 30)
                return ms;
        }
        return -1;
    };
    const int fast = timeToReach(10000);
    const int slow = timeToReach(4000);
    ASSERT_GT(fast, 0);
    ASSERT_GT(slow, 0);
    EXPECT_GT(slow, fast);
}

TEST(SimJointState, StopBringsTheMotorToRestAndHoldsPosition)
{
    SimJointState s;
    s.command(Mode::Speed, 2000);
    s.advance(1.0);
    ASSERT_GT(s.speed(), 1900);
    s.stop();
    s.advance(1.0);
    EXPECT_EQ(s.speed(), 0);
    const double held = s.position();
    s.advance(1.0);
    // Exact equality is meant: at rest the position may not creep even by a fraction of a count.
    EXPECT_EQ(s.position(), held);
    EXPECT_EQ(s.runModeIndex(), 5);
}

TEST(SimJointState, ParameterStoreKeepsOnlySavedValuesOverAPowerCycle)
{
    // All cases write 77 over a default of 50. Unsaved, it is lost at the power cycle; saved, it
    // stays; saved and then reset, it goes back to 50, so the reset must reach the stored value
    // too.
    struct Case {
        bool save;
        bool factoryReset;
        int32_t expected;
    } cases[] = {{false, false, 50}, {true, false, 77}, {true, true, 50}};
    for (const auto &c : cases) {
        SimJointState s;
        ASSERT_TRUE(s.writeParam(kGroupPosition, 4, 77)); // GET_POSITION_KP
        if (c.save)
            s.save();
        if (c.factoryReset)
            s.factoryReset();
        s.powerCycle();
        EXPECT_EQ(s.readParam(kGroupPosition, 4), c.expected) << c.save << c.factoryReset;
    }
    SimJointState s;
    EXPECT_FALSE(s.writeParam(kGroupPosition, idx::PositionActual, 5)); // read-only
    EXPECT_FALSE(s.writeParam(103, 5, 5));                             // no such parameter
}

TEST(SimJointState, FaultsStopTheMotorAndRefuseCommandsUntilCleared)
{
    SimJointState s;
    s.command(Mode::Speed, 2000);
    s.advance(0.5);
    s.raiseError(1u << 6); // over-current
    EXPECT_EQ(s.mode(), Mode::Stop);
    EXPECT_FALSE(s.command(Mode::Speed, 2000));
    // The fault changes the mode at once, but the speed needs simulated time to fall to 0.
    s.advance(1.0);
    EXPECT_EQ(s.speed(), 0);
    EXPECT_EQ(s.readParam(kGroupDevice, idx::ErrorStatus), 1 << 6);
    s.clearErrors();
    EXPECT_TRUE(s.command(Mode::Speed, 2000));

    // A bus voltage beyond the limits raises over- or under-voltage by itself.
    s.setBusVoltage(70);
    // The mask looks at this one bit, so other bits in the error word do not disturb the check.
    EXPECT_EQ(s.errorWord() & (1u << 1), 1u << 1);
    s.clearErrors();
    s.setBusVoltage(10);
    EXPECT_EQ(s.errorWord() & (1u << 2), 1u << 2);
}

TEST(SimJointState, IdentityShowsInTheModelWord)
{
    SimJointState::Identity id;
    id.modelNumber = -3;
    id.bVariant = true;
    id.ratio = 51;
    SimJointState s(id);
    const int32_t model = s.readParam(kGroupDevice, idx::MotorModel);
    // The model number is a signed byte in bits 8 to 15: -3 is held as 0xFD, and the cast to
    // int8_t restores the sign.
    EXPECT_EQ(int8_t((model >> 8) & 0xFF), -3);
    EXPECT_NE((model >> 24) & 0xFF, 0);
    EXPECT_EQ(s.readParam(kGroupRatio, idx::Ratio), 51);
}

} // namespace

namespace {

// (forward breakaway, reverse breakaway, torque) -> whether the output moves and which way.
TEST(SimJointState, StaticFrictionHoldsTheOutputUntilTheBreakawayOfItsDirection)
{
    // A torque equal to the breakaway already moves the output (0.8 against 0.8). With 0.8 forward
    // and 1.5 reverse, -1.2 holds although it is above the forward value, which shows that the
    // directions are kept apart.
    struct Case {
        double fwd, rev, torque;
        int moves; // sign of the output's movement, 0 for none
    } cases[] = {
        {0.8, 0.8, 0.7, 0},   {0.8, 0.8, 0.8, 1},   {0.8, 0.8, -0.7, 0}, {0.8, 0.8, -0.9, -1},
        {0.8, 1.5, -1.2, 0},  {0.8, 1.5, 1.2, 1},   {0.8, 1.5, -1.5, -1},
    };
    for (const Case &c : cases) {
        SimJointState s;
        s.setStaticFriction(c.fwd, c.rev);
        // The first four arguments are zero, so the torque alone can move the output.
        ASSERT_TRUE(s.commandPt(0, 0, 0, 0, c.torque));
        s.advance(0.1);
        const double moved = s.outputPositionRad();
        if (c.moves == 0)
            EXPECT_EQ(moved, 0.0) << c.torque << " Nm against " << c.fwd << "/" << c.rev;
        else
            EXPECT_GT(moved * c.moves, 0.02) << c.torque << " Nm against " << c.fwd << "/" << c.rev;
    }
}

TEST(SimJointState, AMovingOutputComesToRestWhenTheTorqueFallsBelowTheFriction)
{
    SimJointState s;
    s.setStaticFriction(0.8, 0.8);
    ASSERT_TRUE(s.commandPt(0, 0, 0, 0, 1.0));
    s.advance(0.05);
    ASSERT_GT(s.outputSpeedRad(), 0.0);
    // Zero torque is below the 0.8 breakaway, so friction has to bring the output to a full stop,
    // not just slow it down.
    ASSERT_TRUE(s.commandPt(0, 0, 0, 0, 0.0));
    s.advance(0.2);
    const double rest = s.outputPositionRad();
    EXPECT_EQ(s.outputSpeedRad(), 0.0);
    s.advance(0.2);
    EXPECT_EQ(s.outputPositionRad(), rest);
}

} // namespace

// A module with an output encoder closes its position loop on it: the present position, the
// position targets and the limits count 262144 an output turn, whatever the ratio; a module
// without one counts 65536 a motor turn.
TEST(SimJointState, ThePositionLoopCountsTheOutputEncoderWhenThereIsOne)
{
    using namespace jointparam;
    struct Case {
        int encoders;
        double countsPerOutputTurn;
    };
    for (const Case c : {Case{2, 262144.0}, Case{1, 65536.0 * 81}}) {
        SCOPED_TRACE(c.encoders);
        SimJointState::Identity id;
        id.ratio = 81;
        id.encoders = c.encoders;
        SimJointState s(id);
        // A quarter output turn in PT mode, as the PT window commands it.
        ASSERT_TRUE(s.commandPt(200, 5, M_PI / 2, 0, 0));
        s.advance(3.0);
        ASSERT_NEAR(s.outputPositionRad(), M_PI / 2, 0.05);
        // Taken from the angle really reached, not the one commanded, so the 0.05 rad allowed
        // above does not loosen the count checks.
        const double turns = s.outputPositionRad() / (2 * M_PI);
        EXPECT_NEAR(s.readParam(kGroupPosition, idx::PositionActual), turns * c.countsPerOutputTurn, 1);
        EXPECT_NEAR(s.readParam(kGroupOutput, idx::PositionOutActual), turns * 262144, 1) << "the output side as ever";
        // Back to -20 degrees by a position target in the loop's counts.
        ASSERT_TRUE(s.command(SimJointState::Mode::Position, -c.countsPerOutputTurn * 20 / 360));
        // 20 degrees are about 14564 counts with the output encoder and 294912 without (5308416 a
        // turn).
        s.advance(5.0);
        EXPECT_NEAR(s.outputPositionRad() * 180 / M_PI, -20, 0.1);
        // A limit in the loop's counts bounds the output angle.
        ASSERT_TRUE(s.writeParam(kGroupPosition, idx::MaxPosition, int32_t(c.countsPerOutputTurn * 10 / 360)));
        // A full turn is asked for, 36 times the limit. The command is still accepted, and the
        // output has to stop at 10 degrees.
        ASSERT_TRUE(s.command(SimJointState::Mode::Position, c.countsPerOutputTurn));
        s.advance(5.0);
        EXPECT_NEAR(s.outputPositionRad() * 180 / M_PI, 10, 0.1);
    }
}
