#pragma once

#include <QVariant>
#include <optional>

// Conversions between a joint's encoder counts and its output angle. A joint with an output
// encoder (encoder type 2) counts the output itself, 262144 counts a turn, and needs no ratio;
// any other joint counts motor turns (65536 counts each) and needs its reduction ratio.
class MotionControl
{
public:
    // The ratio a joint is given when nothing usable is known.
    static constexpr int kDefaultReduceRatio = 101;
    // The ratio to keep for a joint: 0, negative, missing or not a number means the default.
    static int usableReduceRatio(const QVariant &value);

    // Whether counts and angles of this joint can be converted (the ratio is known or not needed).
    static bool canConvert(int ratio, int encoderType);

    // Degrees; 0 when the conversion is not possible (see canConvert).
    static double calcJointAngle(int ratio, int encoderType, int counts);
    static double calcJointRadian(int ratio, int encoderType, int counts);
    // The count that commands `degrees` (truncated toward zero); nothing when the conversion is
    // not possible or the count does not fit.
    static std::optional<int> calcJointCounts(int ratio, int encoderType, double degrees);
};
