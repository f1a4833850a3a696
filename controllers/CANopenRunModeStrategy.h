/*
 * Answers position, speed and current requests with fixed profile modes; variant() plays no part
 * here.
 */
#pragma once

#include "IRunModeStrategy.h"

// CANopen drives: the profile modes.
class CANopenRunModeStrategy : public IRunModeStrategy
{
public:
    int positionRunMode() const override { return kModeProfilePosition; }
    int speedRunMode() const override { return kModeProfileSpeed; }
    int currentRunMode() const override { return kModeProfileTorque; }
};
