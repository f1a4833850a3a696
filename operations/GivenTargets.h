#pragma once

#include <optional>

// The targets a run-mode command gives a joint, by the recording's three target columns
// (目标电流, 目标速度, 目标位置). A mode whose target is none of the three (torque) gives all 0;
// a mode that carries no target of its own (PT, the force modes) gives nothing and the last
// targets stay.
struct GivenTargets {
    int current = 0;
    int speed = 0;
    int position = 0;

    static std::optional<GivenTargets> of(int mode, int value, int value1);
    friend bool operator==(const GivenTargets &, const GivenTargets &) = default;
};
