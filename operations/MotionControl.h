#pragma once

// Conversions between a joint's encoder counts and its output angle.
class MotionControl
{
public:
    // Degrees: 0 when ratio is 0; encoder type 2 (output encoder): counts x 360 / 2^18;
    // any other type: counts x 360 / 2^16 / ratio.
    static double calcJointAngle(int ratio, int encoderType, int counts);
    static double calcJointRadian(int ratio, int encoderType, int counts);
    // The count that commands `degrees` (truncated toward zero); 0 when ratio is 0.
    static int calcJointCounts(int ratio, int encoderType, double degrees);
};
