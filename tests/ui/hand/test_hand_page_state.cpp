#include "ControllerTable.h"
#include "HandApi.h"
#include "HandDebugAnswers.h"
#include "HandFingerSlots.h"
#include "HandPageState.h"
#include "RobotHandOper.h"
#include "SimHandSerial.h"
#include "TestWait.h"

#include <QSignalSpy>
#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using zem::test::waitUntil;

struct HandPageTest : ::testing::Test {
    void TearDown() override { controllertable::clear(); }
};

// A debug answer (type 101) of sub-type `sub`, `bytes` its payload.
RobotHandQueryResult debugReply(uint8_t sub, std::initializer_list<uint8_t> bytes)
{
    RobotHandQueryResult r{};
    r.type = 101;
    r.sub = sub;
    std::copy(bytes.begin(), bytes.end(), r.payload);
    return r;
}

// The open state comes from the link's signal alone: a hand that answers opens the page, a lost
// link closes it (the send stops first), a silent hand is given up after the wait.
TEST_F(HandPageTest, TheOpenStateFollowsTheLinkSignal)
{
    SimHandSerial sim;
    ASSERT_TRUE(sim.isOpen());
    RobotHandOper hand(nullptr, 100, 50);
    HandPageState state;
    state.setHand(&hand);
    state.setConnectTimeoutMs(1500);
    QSignalSpy closing(&state, &HandPageState::sigClosing);
    QSignalSpy lost(&state, &HandPageState::sigLinkLost);
    QSignalSpy noAnswer(&state, &HandPageState::sigNoAnswer);

    ASSERT_GE(hand.createController(), 0);
    ASSERT_EQ(hand.connectHandRS485(sim.portPath(), 115200, 8, 1, false), 0);
    state.openStarted();
    EXPECT_TRUE(state.connecting());
    EXPECT_FALSE(state.handOpen());
    ASSERT_TRUE(waitUntil([&] { return state.handOpen(); }, 3000));
    EXPECT_FALSE(state.connecting());

    sim.hand().setAnswering(false);
    ASSERT_TRUE(waitUntil([&] { return !state.handOpen(); }, 3000));
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(closing.count(), 1);
    EXPECT_LT(hand.ctrlId(), 0) << "the hand was closed with its link";

    // An Open whose hand never answers.
    ASSERT_GE(hand.createController(), 0);
    ASSERT_EQ(hand.connectHandRS485(sim.portPath(), 115200, 8, 1, false), 0);
    state.openStarted();
    ASSERT_TRUE(waitUntil([&] { return noAnswer.count() == 1; }, 3000));
    EXPECT_FALSE(state.handOpen());
    EXPECT_FALSE(state.connecting());
    EXPECT_EQ(lost.count(), 1);

    // Closing by the user reports no loss.
    sim.hand().setAnswering(true);
    ASSERT_GE(hand.createController(), 0);
    ASSERT_EQ(hand.connectHandRS485(sim.portPath(), 115200, 8, 1, false), 0);
    state.openStarted();
    ASSERT_TRUE(waitUntil([&] { return state.handOpen(); }, 3000));
    state.closeHand();
    EXPECT_FALSE(state.handOpen());
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(closing.count(), 3);
}

// One finger order everywhere: the page's rows (thumb up, thumb down, index, middle, ring,
// little) go to the hand's slots 5, 6, 4, 3, 2, 1, and a report comes back into the same rows.
TEST_F(HandPageTest, PageRowsMapToTheHandsFingerSlotsBothWays)
{
    static_assert(handslots::slotsFromRows({1, 2, 3, 4, 5, 6}) == std::array<int, 6>{6, 5, 4, 3, 1, 2});
    static_assert(handslots::rowsFromSlots(handslots::slotsFromRows({7, 8, 9, 10, 11, 12}))
                  == std::array<int, 6>{7, 8, 9, 10, 11, 12});
    RobotHandOper hand;
    EXPECT_EQ(hand.slotsFromRows(40, 90, 42, 0, 1, 2), (QVariantList{2, 1, 0, 42, 40, 90}));
    // The rows after a gesture hold what the hand takes for it: OK is index 45, thumb up 90, thumb down 45.
    EXPECT_EQ(hand.gestureRows(7), (QVariantList{90, 45, 45, 0, 0, 0}));
    EXPECT_EQ(hand.gestureRows(3), (QVariantList{90, 90, 0, 90, 90, 90}));
    EXPECT_TRUE(hand.gestureRows(8).isEmpty());

    // A report (slot 6 first in the signal) reaches the rows once per Open, clamped as the hand is.
    HandPageState state;
    state.setHand(&hand);
    QSignalSpy rows(&state, &HandPageState::sigFingerRows);
    RobotHandQueryResult r{};
    r.type = 102;
    const int16_t pos[6] = {80, 60, 40, 20, 10, 120}; // slots 1..6
    for (int i = 0; i < 6; ++i)
        std::memcpy(r.payload + 2 + 2 * i, &pos[i], 2);
    hand.handleRsp(r);
    EXPECT_EQ(rows.count(), 0) << "no hand open on the page";
    state.openStarted();
    EXPECT_FALSE(state.rowsKnown());
    hand.handleRsp(r);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toList(), (QVariantList{10, 90, 20, 40, 60, 80}));
    EXPECT_TRUE(state.rowsKnown());
    hand.handleRsp(r);
    EXPECT_EQ(rows.count(), 1) << "later reports leave the user's rows alone";
    state.closeHand();
    EXPECT_FALSE(state.rowsKnown()) << "after a close the rows are the old hand's";
}

// Answers are matched by the finger they name and by group; bytes are unsigned.
TEST_F(HandPageTest, DebugAnswersCountOnlyForTheFingerTheyName)
{
    RobotHandOper hand;
    HandDebugAnswers answers;
    answers.setHand(&hand);
    QSignalSpy shown(&answers, &HandDebugAnswers::sigAnswer);

    answers.setFingerID(3);
    hand.handleRsp(debugReply(2, {1, 10, 0, 0xFF, 0x0F, 0xEC, 0xFF})); // a late answer for finger 1
    EXPECT_FALSE(answers.posRead());
    EXPECT_TRUE(answers.values("pos").isEmpty());
    EXPECT_EQ(shown.count(), 0);

    struct Case {
        uint8_t sub;
        std::initializer_list<uint8_t> bytes;
        const char *group;
        QVariantList values;
    };
    const Case cases[] = {
        {2, {3, 10, 0, 0xFF, 0x0F, 0xEC, 0xFF}, "pos", {10, 4095, -20}},
        {3, {3, 0xC8}, "uninstall", {200}},
        {4, {3, 0xFF, 5, 0x80}, "torque", {255, 5, 128}},
        {5, {3, 0x18, 0xFC, 0xF0}, "current", {-1000, 240}},
        {6, {3, 0x00, 0x80, 0xFF, 0x7F, 0x9C, 0xC8, 0xFF}, "work", {-32768, 32767, 156, 200, 255}},
    };
    for (const Case &c : cases) {
        hand.handleRsp(debugReply(c.sub, c.bytes));
        EXPECT_TRUE(answers.isRead(c.group)) << c.group;
        EXPECT_EQ(answers.values(c.group), c.values) << c.group;
    }
    EXPECT_TRUE(answers.workRead() && answers.posRead() && answers.torqueRead() && answers.currentRead()
                && answers.uninstallRead());

    // Another finger's answer of a group already read leaves it as it was.
    hand.handleRsp(debugReply(4, {1, 1, 1, 1}));
    EXPECT_EQ(answers.values("torque"), (QVariantList{255, 5, 128}));

    // A change of finger forgets everything until it is read again.
    QSignalSpy forgotten(&answers, &HandDebugAnswers::sigForgotten);
    answers.setFingerID(1);
    EXPECT_EQ(forgotten.count(), 1);
    EXPECT_FALSE(answers.posRead() || answers.workRead() || answers.torqueRead());
    hand.handleRsp(debugReply(4, {1, 1, 2, 3}));
    EXPECT_EQ(answers.values("torque"), (QVariantList{1, 2, 3}));
}

} // namespace
