/*
 * Walks one process through overlapping timer period requests, checking that the finest period
 * still held is the one reported; the requests are shared state, so the order of begins and ends
 * matters.
 */
#include "TimerResolution.h"

#include <gtest/gtest.h>

TEST(TimerResolution, PeriodsAreCountedPerUser)
{
    TIMECAPS caps{};
    ASSERT_EQ(timeGetDevCaps(&caps, sizeof caps), TIMERR_NOERROR);
    EXPECT_EQ(caps.wPeriodMin, 1u);
    EXPECT_EQ(timeGetDevCaps(nullptr, sizeof caps), TIMERR_NOCANDO);

    ASSERT_EQ(currentTimerPeriodMs(), 0u);
    EXPECT_EQ(timeBeginPeriod(0), TIMERR_NOCANDO);
    EXPECT_EQ(timeEndPeriod(5), TIMERR_NOCANDO) << "ending a period never begun";

    ASSERT_EQ(timeBeginPeriod(5), TIMERR_NOERROR);
    ASSERT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
    // Held twice from here: the first end leaves one 1 ms holder, the second falls back to 5.
    ASSERT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(currentTimerPeriodMs(), 1u);
    ASSERT_EQ(timeEndPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(currentTimerPeriodMs(), 1u) << "a second user still holds 1 ms";
    ASSERT_EQ(timeEndPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(currentTimerPeriodMs(), 5u);
    applyTimerResolutionToThisThread();
    ASSERT_EQ(timeEndPeriod(5), TIMERR_NOERROR);
    EXPECT_EQ(currentTimerPeriodMs(), 0u);
    applyTimerResolutionToThisThread();
}
