/*
 * Checks the bit layout and the scaling of the eight-byte PT frames. Known values are packed and
 * then either inspected as one 64-bit word or unpacked and compared within one step of each field.
 * Both directions need the same PtScaling, because a frame holds only scaled integers and not
 * their ranges.
 */
#include "coders/PtFrameCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Byte 0 becomes the lowest eight bits. The cast to uint8_t stops a byte such as 0xFF from being
// sign-extended over the higher fields. The array must hold at least eight bytes.
uint64_t wordOf(const QByteArray &f)
{
    uint64_t w = 0;
    for (int i = 0; i < 8; ++i)
        w |= uint64_t(uint8_t(f[i])) << (8 * i);
    return w;
}

TEST(PtFrameCodec, ControlFieldsSitWhereTheLayoutSays)
{
    PtScaling s; // Kp 0..500, Kd 0..5, torque -50..50
    // Each value sits at an end of its range, so its field must be all ones or all zeros and a
    // shift by one bit would show.
    PtControl c{500.0f, 5.0f, 12.5f, -18.0f, 50.0f};
    const uint64_t w = wordOf(ptframe::packControl(c, s));
    EXPECT_EQ(w & 0xFFFF, 0xFFFFu);               // position at its top
    EXPECT_EQ((w >> 16) & 0xFFF, 0u);             // speed at its bottom
    EXPECT_EQ((w >> 28) & 0xFFF, 0xFFFu);         // Kp at its maximum
    EXPECT_EQ((w >> 40) & 0x1FF, 0x1FFu);         // Kd at its maximum
    EXPECT_EQ((w >> 49) & 0xFFF, 0xFFFu);         // torque at its maximum
    // The fields take 16 + 12 + 12 + 9 + 12 = 61 bits, which leaves the top three zero.
    EXPECT_EQ(w >> 61, 0u);
}

TEST(PtFrameCodec, RoundTripsWithinOneStepAndClampsBeyondTheRange)
{
    PtScaling s;
    s.kpMax = 200;
    s.torqueMin = -20;
    s.torqueMax = 30;
    const PtControl in{123.4f, 2.2f, -3.3f, 4.4f, -5.5f};
    PtControl out;
    ASSERT_TRUE(ptframe::unpackControl(ptframe::packControl(in, s), s, out));
    // One step is the width of the range divided by the highest code, here 200 / 4095, or about
    // 0.049.
    EXPECT_NEAR(out.kp, in.kp, 200.0 / 4095);
    EXPECT_NEAR(out.kd, in.kd, 5.0 / 511);
    EXPECT_NEAR(out.position, in.position, 25.0 / 65535);
    EXPECT_NEAR(out.speed, in.speed, 36.0 / 4095);
    EXPECT_NEAR(out.torque, in.torque, 50.0 / 4095);

    const PtControl wild{1e9f, -1.0f, 100.0f, std::numeric_limits<float>::quiet_NaN(), -1e9f};
    ASSERT_TRUE(ptframe::unpackControl(ptframe::packControl(wild, s), s, out));
    EXPECT_FLOAT_EQ(out.kp, 200.0f);
    EXPECT_FLOAT_EQ(out.kd, 0.0f);
    EXPECT_FLOAT_EQ(out.position, 12.5f);
    EXPECT_FLOAT_EQ(out.speed, -18.0f); // NaN packs as the range's bottom, never as garbage
    EXPECT_FLOAT_EQ(out.torque, -20.0f);
}

// One implausible member discards the whole scaling, so the frame must equal one packed with the
// defaults.
TEST(PtFrameCodec, ImplausibleScalingPacksWithTheDefaults)
{
    PtScaling bad;
    bad.kpMax = 0.5f; // below 1
    bad.torqueMax = 0;
    EXPECT_FALSE(bad.isPlausible());
    const PtControl c{250.0f, 2.5f, 0, 0, 25.0f};
    EXPECT_EQ(ptframe::packControl(c, bad), ptframe::packControl(c, PtScaling::defaults()));
}

TEST(PtFrameCodec, StatusRoundTripsAndShortFramesAreRefused)
{
    PtScaling s;
    const PtStatus in{7, 1.25f, -2.5f, 3.0f, 55.0f, 41.0f};
    PtStatus out;
    ASSERT_TRUE(ptframe::unpackStatus(ptframe::packStatus(in, s), s, out));
    EXPECT_EQ(out.error, 7);
    EXPECT_NEAR(out.position, 1.25, 25.0 / 65535);
    EXPECT_NEAR(out.speed, -2.5, 36.0 / 4095);
    EXPECT_NEAR(out.current, 3.0, 20.0 / 4095);
    // The temperatures are whole numbers here and must come back without a step of tolerance.
    EXPECT_FLOAT_EQ(out.coilTemp, 55.0f);
    EXPECT_FLOAT_EQ(out.boardTemp, 41.0f);
    EXPECT_FALSE(ptframe::unpackStatus(QByteArray(7, '\0'), s, out));
}

} // namespace
