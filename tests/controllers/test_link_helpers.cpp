#include "CtrlKeepAlive.h"
#include "CtrlSync.h"
#include "FsmState.h"
#include "TestWait.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CtrlKeepAlive, LosesTheLinkAfterTheMissLimitUnlessAnswersResetTheCount)
{
    CtrlKeepAlive keepAlive;
    QSignalSpy lost(&keepAlive, &CtrlKeepAlive::sigLinkLost);
    QSignalSpy state(&keepAlive, &CtrlKeepAlive::sigStateChg);
    QSignalSpy ticks(&keepAlive, &CtrlKeepAlive::sigPeriodTimeOut);
    keepAlive.start(30, 5, 3);
    keepAlive.setLinkState(true);
    ASSERT_EQ(state.count(), 1);
    EXPECT_TRUE(state.at(0).at(0).toBool());

    // Answers keep coming: the count never reaches the limit.
    for (int i = 0; i < 8; ++i) {
        QTest::qWait(10);
        keepAlive.resetMissCount();
    }
    EXPECT_EQ(lost.count(), 0);
    EXPECT_TRUE(keepAlive.isLinked());

    // Silence: lost after the limit, then ticking on at the unlinked period.
    ASSERT_TRUE(zem::test::waitUntil([&] { return lost.count() == 1; }, 1000));
    EXPECT_FALSE(keepAlive.isLinked());
    ASSERT_EQ(state.count(), 2);
    EXPECT_FALSE(state.at(1).at(0).toBool());
    const int before = ticks.count();
    QTest::qWait(60);
    EXPECT_GE(ticks.count() - before, 3); // 5 ms ticks, not 30 ms ones
    EXPECT_EQ(lost.count(), 1);           // not lost twice while down
    keepAlive.stop();
}

// The heartbeat counts as missed as soon as its reply window has passed, long before the miss
// limit drops the link; an answer ends it at once.
TEST(CtrlKeepAlive, AHeartbeatIsMissedOnceItsReplyWindowHasPassed)
{
    CtrlKeepAlive keepAlive;
    QSignalSpy ticks(&keepAlive, &CtrlKeepAlive::sigPeriodTimeOut);
    EXPECT_FALSE(keepAlive.hasMissed(20)) << "not started";
    keepAlive.start(200, 200, 3);
    keepAlive.setLinkState(true);
    keepAlive.resetMissCount(); // answered
    EXPECT_FALSE(keepAlive.hasMissed(20));
    ASSERT_TRUE(zem::test::waitUntil([&] { return ticks.count() == 1; }, 1000));
    EXPECT_FALSE(keepAlive.hasMissed(20)) << "the heartbeat just went out";
    ASSERT_TRUE(zem::test::waitUntil([&] { return keepAlive.hasMissed(20); }, 150)) << "its window passed";
    EXPECT_TRUE(keepAlive.isLinked()) << "the link stands until the miss limit";
    keepAlive.resetMissCount();
    EXPECT_FALSE(keepAlive.hasMissed(20)) << "answered";
    // Two ticks without an answer: missed whatever the window.
    ASSERT_TRUE(zem::test::waitUntil([&] { return keepAlive.missCount() >= 1; }, 1000));
    EXPECT_TRUE(keepAlive.hasMissed(100000));
    keepAlive.stop();
    EXPECT_FALSE(keepAlive.isRunning());
}

TEST(CtrlKeepAlive, SettingTheSameStateAgainSignalsNothing)
{
    CtrlKeepAlive keepAlive;
    QSignalSpy state(&keepAlive, &CtrlKeepAlive::sigStateChg);
    keepAlive.setLinkState(false);
    EXPECT_EQ(state.count(), 0);
    keepAlive.setLinkState(true);
    keepAlive.setLinkState(true);
    EXPECT_EQ(state.count(), 1);
}

TEST(FsmState, TimesOutFiveTimesThenReachesMaxAndStops)
{
    FsmState fsm(10, 5);
    QSignalSpy timeouts(&fsm, &FsmState::sigStateTimeOut);
    QSignalSpy reachMax(&fsm, &FsmState::sigStateTimeOutReachMax);
    fsm.enterState(3);
    ASSERT_TRUE(zem::test::waitUntil([&] { return reachMax.count() == 1; }, 2000));
    EXPECT_EQ(timeouts.count(), 5);
    EXPECT_EQ(reachMax.at(0).at(0).toInt(), 3);
    EXPECT_FALSE(fsm.isActive());
    QTest::qWait(40);
    EXPECT_EQ(timeouts.count(), 5);

    // Entering a state again starts the count afresh; stop keeps the count for the owner to clear.
    fsm.enterState(4);
    ASSERT_TRUE(zem::test::waitUntil([&] { return timeouts.count() == 7; }, 1000));
    fsm.stop();
    EXPECT_EQ(fsm.timeoutCount(), 2);
    fsm.clearTimeoutCount();
    EXPECT_EQ(fsm.timeoutCount(), 0);
    QTest::qWait(30);
    EXPECT_EQ(timeouts.count(), 7);
}

TEST(CtrlSync, SyncsEveryPeriodUntilTheDurationEnds)
{
    CtrlSync sync;
    QSignalSpy syncs(&sync, &CtrlSync::sigSyncTimeOut);
    QSignalSpy done(&sync, &CtrlSync::sigDurationTimeout);
    sync.start(5, 60);
    ASSERT_TRUE(zem::test::waitUntil([&] { return done.count() == 1; }, 1000));
    EXPECT_GE(syncs.count(), 5);
    EXPECT_FALSE(sync.isActive());
    const int after = syncs.count();
    QTest::qWait(30);
    EXPECT_EQ(syncs.count(), after);

    sync.start(5, 1000);
    QTest::qWait(20);
    sync.stop();
    const int stopped = syncs.count();
    QTest::qWait(30);
    EXPECT_EQ(syncs.count(), stopped);
    EXPECT_EQ(done.count(), 1);
}

} // namespace
