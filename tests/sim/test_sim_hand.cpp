/*
 * Drives a simulated hand through its message handler and checks what it does and answers. The
 * tests build the fields of each message byte by byte, hand them over through send(), and compare
 * the replies or the state of the hand. Where movement matters, the hand runs on a FakeClock, so
 * time passes when a test adds to it and positions can be worked out exactly.
 */
#include "SimHand.h"
#include "coders/WireMsgTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;

struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    SimHand::Clock fn()
    {
        // The returned function keeps a pointer to this clock, so the clock has to outlive the
        // hand; the tests declare it first.
        return [this] { return now; };
    }
};

QByteArray i16s(std::vector<int> v, std::vector<uint8_t> head = {})
{
    QByteArray b(reinterpret_cast<const char *>(head.data()), qsizetype(head.size()));
    for (int x : v) {
        // Low byte first, with negatives in two's complement: -5 becomes FB FF.
        b.append(char(uint16_t(x) & 0xFF));
        b.append(char(uint16_t(x) >> 8));
    }
    return b;
}

std::vector<SimHand::Reply> send(SimHand &h, HandMsg m, const QByteArray &fields, uint8_t t = handwire::kRs485)
{
    return h.handle(m, reinterpret_cast<const uint8_t *>(fields.constData()), int(fields.size()), t);
}

TEST(SimHand, FingersMoveTowardTheirTargetsAtTheCommandedSpeed)
{
    FakeClock clock;
    SimHand hand(clock.fn());
    // Finger 2 to 80 at speed 1000 (100 positions per second).
    QByteArray move = QByteArray("\x02\x96", 2) + i16s({80, 0, 1000, 500});
    send(hand, HandMsg::FingerMove, move);
    clock.now += 250ms;
    // A quarter of a second at 100 positions per second gives 25. One more second would give 125,
    // but the finger stops at its target of 80.
    EXPECT_NEAR(hand.position(2), 25.0, 1e-9);
    clock.now += 1s;
    EXPECT_DOUBLE_EQ(hand.position(2), 80.0);
    EXPECT_DOUBLE_EQ(hand.position(1), 0.0);

    // Targets beyond the travel are held to 0..90; a finger outside 1..6 changes nothing.
    send(hand, HandMsg::MultiSet, i16s({200, -5, 90, 45, 10, 0}, {1}));
    EXPECT_EQ(hand.target(1), 90);
    EXPECT_EQ(hand.target(2), 0);
    send(hand, HandMsg::FingerMove, QByteArray("\x07\x96", 2) + i16s({10, 0, 1000, 500}));
    // The message for finger 7 is counted too, although it moves nothing.
    EXPECT_EQ(hand.messagesHandled(), 3);

    // Powered off, it does not move and takes no new targets.
    send(hand, HandMsg::Power, QByteArray(1, char(handwire::kPowerOff)));
    // Finger 1 still has its target of 90 here, so it would move in the next second if power were
    // on.
    const double at = hand.position(1);
    clock.now += 1s;
    EXPECT_DOUBLE_EQ(hand.position(1), at);
    send(hand, HandMsg::Action, QByteArray(1, char(2)));
    EXPECT_EQ(hand.target(2), 0);
    send(hand, HandMsg::Action, QByteArray(1, char(handwire::kActionPowerOn)), handwire::kCan);
    EXPECT_TRUE(hand.powered());
}

TEST(SimHand, PositionReportsTakeTheTransportsForm)
{
    FakeClock clock;
    SimHand hand(clock.fn());
    send(hand, HandMsg::Action, QByteArray(1, char(7)));
    clock.now += 2s;
    const auto rs = send(hand, HandMsg::PositionQuery, {});
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rs[0].msg, HandMsg::Positions);
    // One byte per finger on RS485: 0x2D is 45 and 0x5A is 90. CAN splits the same six positions
    // over two replies of three 16-bit values, led by 0 or 1.
    EXPECT_EQ(rs[0].fields, QByteArray("\x00\x00\x00\x2D\x5A\x2D", 6));
    const auto can = send(hand, HandMsg::PositionQuery, {}, handwire::kCan);
    ASSERT_EQ(can.size(), 2u);
    EXPECT_EQ(can[0].fields, i16s({0, 0, 0}, {0}));
    EXPECT_EQ(can[1].fields, i16s({45, 90, 45}, {1}));
    // What a transport lacks goes unanswered.
    EXPECT_TRUE(send(hand, HandMsg::DebugGetTorque, QByteArray(1, char(1)), handwire::kCan).empty());
    hand.setAnswering(false);
    EXPECT_TRUE(send(hand, HandMsg::PositionQuery, {}).empty());
}

TEST(SimHand, SettingsSurviveAPowerCycleOnlyWhenWrittenToTheEeprom)
{
    SimHand hand;
    send(hand, HandMsg::DebugSetPos, i16s({100, 3900, -20}, {3}));
    // From here on finger 4 writes to the EEPROM; finger 3 was set without this.
    send(hand, HandMsg::DebugSetEeprom, QByteArray("\x04\x02", 2));
    send(hand, HandMsg::DebugSetCurrent, QByteArray("\x04", 1) + i16s({600}) + QByteArray("\x07", 1));
    const auto limits = send(hand, HandMsg::DebugGetPos, QByteArray(1, char(3)));
    ASSERT_EQ(limits.size(), 1u);
    EXPECT_EQ(limits[0].fields, i16s({100, 3900, -20}, {3}));

    hand.powerCycle();
    EXPECT_EQ(hand.settings(3), SimHand::FingerSettings{}) << "written without EEPROM writing on";
    EXPECT_EQ(hand.settings(4).protCurrent, 600);
    EXPECT_EQ(hand.settings(4).protCurrentTime, 7);
    const auto state = send(hand, HandMsg::DebugGetState, QByteArray(1, char(4)));
    ASSERT_EQ(state.size(), 1u);
    EXPECT_EQ(state[0].msg, HandMsg::DebugState);
    EXPECT_EQ(state[0].fields.size(), 7);
}

} // namespace
