#include "MotionControl.h"

#include <cmath>
#include <numbers>

double MotionControl::calcJointAngle(int ratio, int encoderType, int counts)
{
    if (ratio == 0)
        return 0;
    if (encoderType == 2)
        return counts * 360.0 / 262144.0;
    return counts * 360.0 / 65536.0 / ratio;
}

double MotionControl::calcJointRadian(int ratio, int encoderType, int counts)
{
    return calcJointAngle(ratio, encoderType, counts) * std::numbers::pi / 180.0;
}

int MotionControl::calcJointCounts(int ratio, int encoderType, double degrees)
{
    if (ratio == 0)
        return 0;
    const double counts = encoderType == 2 ? degrees * 262144.0 / 360.0 : degrees * 65536.0 * ratio / 360.0;
    return static_cast<int>(std::trunc(counts));
}
