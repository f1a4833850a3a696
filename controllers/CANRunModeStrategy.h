#pragma once

#include "IRunModeStrategy.h"

// The joint module's own CAN protocol: the plain modes, or the profile modes with variant 2.
class CANRunModeStrategy : public IRunModeStrategy
{
public:
    int positionRunMode() const override { return variant() == 2 ? kModeProfilePosition : kModePosition; }
    int speedRunMode() const override { return variant() == 2 ? kModeProfileSpeed : kModeSpeed; }
    int currentRunMode() const override { return variant() == 2 ? kModeProfileTorque : kModeCurrent; }
};
