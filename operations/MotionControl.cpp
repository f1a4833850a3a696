/*
 * Converts encoder counts to output degrees or radians and back, with canConvert guarding both
 * directions.
 */
#include "MotionControl.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr double kOutputCountsPerTurn = 262144.0;
constexpr double kMotorCountsPerTurn = 65536.0;
}

int MotionControl::usableReduceRatio(const QVariant &value)
{
    bool ok = false;
    const double n = value.toDouble(&ok);
    // Fractions are cut, so 100.9 is kept as 100, while 0.5 lies below 1 and gives 101.
    if (!ok || !std::isfinite(n) || n < 1 || n > std::numeric_limits<int>::max())
        return kDefaultReduceRatio;
    return static_cast<int>(n);
}

bool MotionControl::canConvert(int ratio, int encoderType)
{
    return encoderType == 2 || ratio > 0;
}

double MotionControl::calcJointAngle(int ratio, int encoderType, int counts)
{
    if (!canConvert(ratio, encoderType))
        return 0;
    if (encoderType == 2)
        return counts * 360.0 / kOutputCountsPerTurn;
    return counts * 360.0 / kMotorCountsPerTurn / ratio;
}

double MotionControl::calcJointRadian(int ratio, int encoderType, int counts)
{
    return calcJointAngle(ratio, encoderType, counts) * std::numbers::pi / 180.0;
}

std::optional<int> MotionControl::calcJointCounts(int ratio, int encoderType, double degrees)
{
    if (!canConvert(ratio, encoderType) || !std::isfinite(degrees))
        return std::nullopt;
    // 90 degrees give 65536 counts on an output encoder, and 65536 * 101 / 4 = 1654784 on a motor
    // encoder with ratio 101.
    const double counts = std::trunc(encoderType == 2 ? degrees * kOutputCountsPerTurn / 360.0
                                                      : degrees * kMotorCountsPerTurn * ratio / 360.0);
    // Checked while still a double: casting a value outside int's range is undefined.
    if (counts > std::numeric_limits<int>::max() || counts < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(counts);
}
