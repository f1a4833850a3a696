/*
 * Checks the step-by-step positions that EcatPositionRamp hands out on the way to a target. A
 * caller feeds the last returned position back in on each cycle, while the ramp keeps the step
 * size and heading per id between calls. The tests follow that loop through acceleration, arrival,
 * reversal, step limits and ids outside the tables.
 */
#include "EcatPositionRamp.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs the given number of cycles and returns each position. Since a is a reference, the caller
// can carry on from the last one.
std::vector<int> follow(EcatPositionRamp &ramp, int id, int &a, int target, int cycles)
{
    std::vector<int> out;
    for (int i = 0; i < cycles; ++i) {
        a = ramp.rampNextPosition(id, a, target);
        out.push_back(a);
    }
    return out;
}

} // namespace

TEST(EcatPositionRamp, FarMoveAcceleratesFortyCountsPerCycle)
{
    EcatPositionRamp ramp;
    int a = 0;
    // The steps are 140, 180, 220, 260, 300 and 340: the resting step of 100 grows by 40 before
    // each move.
    EXPECT_EQ(follow(ramp, 0, a, 100000, 6), (std::vector<int>{140, 320, 540, 800, 1100, 1440}));
    // The limit of 400 cycles ends the loop if the ramp never arrives, and the check after it then
    // fails.
    for (int i = 0; i < 400 && a != 100000; ++i) {
        const int before = a;
        a = ramp.rampNextPosition(0, a, 100000);
        ASSERT_LE(a - before, 20000);
        ASSERT_GT(a, before) << "never passes back";
        ASSERT_LE(a, 100000) << "never passes the goal";
    }
    EXPECT_EQ(a, 100000);
    EXPECT_EQ(ramp.state(0).stepSize, 100) << "reset on arrival";
}

TEST(EcatPositionRamp, NearTargetIsReachedInOneStep)
{
    EcatPositionRamp ramp;
    EXPECT_EQ(ramp.rampNextPosition(3, 1000, 1400), 1400);
}

TEST(EcatPositionRamp, ReversalSlowsDownTowardsTheOldTargetFirst)
{
    // Heading for +100000 at step 1000, standing at 5000, the target moves to the other side.
    EcatPositionRamp r;
    r.setState(2, {1000, 1000.0f, 100000, true});
    int a = 5000;
    // The moves are +800, +600, +400, +200 and +100, still towards the old target, and only then
    // -120 and -160 towards the new one.
    EXPECT_EQ(follow(r, 2, a, -100000, 7), (std::vector<int>{5800, 6400, 6800, 7000, 7100, 6980, 6820}));
}

TEST(EcatPositionRamp, MaxStepBoundsAndSmallMaxStepUsesTheDefaultNearZone)
{
    EcatPositionRamp ramp;
    // The maximum step is ten times the speed, capped at 50000, so 6000 gives 50000 rather than
    // 60000. Zero and negative speeds fall back to 20000.
    const struct {
        int speed, expected;
    } cases[] = {{3000, 30000}, {6000, 50000}, {0, 20000}, {-5, 20000}, {3276, 32760}};
    for (const auto &c : cases) {
        ramp.setRampMaxStep(4, c.speed);
        EXPECT_EQ(ramp.maxStep(4), c.expected) << c.speed;
    }
    // M = 500 (speed 50): g = 100; a step is never above M.
    ramp.setRampMaxStep(5, 50);
    int a = 0;
    for (int i = 0; i < 50; ++i) {
        const int before = a;
        a = ramp.rampNextPosition(5, a, 1000000);
        ASSERT_LE(a - before, 500);
    }
}

TEST(EcatPositionRamp, IdsOutsideTheTablesHoldTheDrive)
{
    EcatPositionRamp ramp;
    // An id outside the tables gets its current position back, so the drive is told to stay where
    // it is.
    EXPECT_EQ(ramp.rampNextPosition(128, 10, 100000), 10);
    EXPECT_EQ(ramp.rampNextPosition(-1, 10, 100000), 10);
    ramp.setRampMaxStep(200, 100); // ignored, no crash
}
