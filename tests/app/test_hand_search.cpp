// The hand search through real hand operation objects, the CAN stack and a simulated hand on
// the simulated bus (ControlCAN adapter 0).
#include "SearchBusTest.h"
#include "AppTestSupport.h"
#include "ControllerTable.h"
#include "CtrlIdOperMap.h"
#include "HandController.h"
#include "HandSearch.h"
#include "SimHandCanNode.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using zem::test::waitUntil;

namespace {

class HandSearchTest : public SearchBusTest<HandSearch>
{
protected:
    std::shared_ptr<SimHandCanNode> hand(uint32_t id, uint32_t kbps = 1000)
    {
        auto node = std::make_shared<SimHandCanNode>(id, std::make_shared<SimHand>(), kbps);
        bus->attachNode(Kind::ControlCan, 0, 0, node);
        return node;
    }
    bool released() const
    {
        return search->searchObjectCount() == 0 && ctrlIdOperMap().isEmpty() && controllertable::count() == 0;
    }
};

TEST_F(HandSearchTest, ScanReportsAnAnsweringHandOnceAndEndsWithinItsBudget)
{
    hand(7);
    QSignalSpy found(search.get(), &ControllerSearch::sigAddDevice);
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(search->startSearch(0, 0, 0, 1000, 60, 5, 9), 1);
    EXPECT_EQ(search->searchObjectCount(), 5);
    EXPECT_EQ(search->startSearch(0, 0, 0, 1000, 60, 5, 9), -5) << "busy";
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 2000));
    EXPECT_LT(clock.elapsed(), 5 * 60 + 300);
    // Connecting and probing both ask for the positions: still one record, with only "ID".
    QTest::qWait(100);
    EXPECT_EQ(ids(found), QList<int>{7});
    EXPECT_EQ(found.at(0).at(0).toJsonObject(), (QJsonObject{{"ID", 7}}));
    EXPECT_FALSE(search->isSearching());
    EXPECT_TRUE(released());

    // A second pass finds it again, with fresh objects.
    found.clear();
    ASSERT_EQ(search->startSearch(0, 0, 0, 1000, 60, 7, 7), 1);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 2; }, 2000));
    EXPECT_EQ(ids(found), QList<int>{7});
    EXPECT_TRUE(released());
}

TEST_F(HandSearchTest, AHandThatStaysSilentOrListensAtAnotherRateIsNotReported)
{
    hand(3)->hand().setAnswering(false);
    hand(4, 250);
    QSignalSpy found(search.get(), &ControllerSearch::sigAddDevice);
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(search->startSearch(0, 0, 0, 1000, 50, 1, 6), 1);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 2000));
    EXPECT_LT(clock.elapsed(), 6 * 50 + 300) << "bounded by the overall time-out";
    EXPECT_TRUE(found.isEmpty());
    EXPECT_TRUE(released());

    ASSERT_EQ(search->startSearch(0, 0, 0, 250, 50, 1, 6), 1);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 2; }, 2000));
    EXPECT_EQ(ids(found), QList<int>{4});
}

TEST_F(HandSearchTest, StoppingFromTheFoundHandlerEndsTheScanAndReleasesEverything)
{
    hand(2);
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    QObject::connect(search.get(), &ControllerSearch::sigAddDevice, search.get(), [this] { search->stopSearch(); });
    ASSERT_EQ(search->startSearch(0, 0, 0, 1000, 200, 1, 4), 1);
    ASSERT_TRUE(waitUntil([&] { return finished.count() >= 1; }, 2000));
    EXPECT_FALSE(search->isSearching());
    EXPECT_TRUE(waitUntil([&] { return released(); }, 500));
    QTest::qWait(250); // later answers and time-outs of the released objects change nothing
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(HandSearchTest, AnAbsentAdapterGivesItsOpenResultAndLeavesNothingBehind)
{
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    const int result = search->startSearch(3, 0, 0, 1000, 50, 1, 3); // no adapter 3 on the bus
    // The adapter library's own open result reaches the caller, not "probe under way".
    EXPECT_GE(result, -4);
    EXPECT_LE(result, 0);
    EXPECT_FALSE(search->isSearching());
    EXPECT_TRUE(released());
    QTest::qWait(100);
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(HandSearchTest, ATargetSearchIsRefusedAtOnce)
{
    hand(7);
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    EXPECT_EQ(search->startTargetSearch("127.0.0.1", "127.0.0.1", 2222, 2223, 0, 0, 0, 1000, 50, 1, 9), -1);
    EXPECT_FALSE(search->isSearching());
    EXPECT_TRUE(released());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(HandSearchTest, NoFreeHandControllerGivesItsOwnCodeAndKeepsNothing)
{
    hand(7);
    // Leave room for exactly one hand controller.
    while (controllertable::count() < controllertable::kMaxControllers - 1)
        ASSERT_GE(controllertable::registerController(std::make_unique<HandController>()), 0);
    // Not -1: that is the adapter's "device missing", which the user must be able to tell apart.
    EXPECT_EQ(search->startSearch(0, 0, 0, 1000, 50, 7, 8), HandSearch::kNoController);
    EXPECT_FALSE(search->isSearching());
    EXPECT_EQ(search->searchObjectCount(), 0);
    EXPECT_EQ(controllertable::count(), controllertable::kMaxControllers - 1);
}

TEST_F(HandSearchTest, AConnectionThatFailsForAnotherReasonGivesUpTheIdAtOnce)
{
    QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
    QElapsedTimer clock;
    clock.start();
    // Channel 5 does not exist on the two-channel adapter: not an adapter-open failure.
    ASSERT_EQ(search->startSearch(0, 0, 5, 1000, 500, 1, 3), 1);
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 3000));
    EXPECT_LT(clock.elapsed(), 500) << "not held until the overall time-out of 1500 ms";
    EXPECT_TRUE(released());
}

TEST_F(HandSearchTest, ADetectionFindsAHandAtItsOwnRateOncePerPass)
{
    hand(9, 250);
    QSignalSpy found(search.get(), &ControllerSearch::sigAddDevice);
    QSignalSpy errors(search.get(), &ControllerSearch::sigBaudRateDetectionError);
    ASSERT_EQ(search->startBaudRateDetection(0, 0, 100), 0);
    EXPECT_TRUE(search->isDetecting());
    // 1000 and 500 time out, then the 250 pass hears the hand.
    ASSERT_TRUE(waitUntil([&] { return !found.isEmpty(); }, 5000));
    EXPECT_EQ(search->currentBaudRate(), 250);
    EXPECT_EQ(ids(found), QList<int>{9});
    search->stopDetection();
    EXPECT_FALSE(search->isDetecting());
    EXPECT_TRUE(released());
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
