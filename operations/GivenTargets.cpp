#include "GivenTargets.h"

#include "MotorTypeHelper.h"

using P = MotorTypeHelper;

std::optional<GivenTargets> GivenTargets::of(int mode, int value, int value1)
{
    switch (mode) {
    case P::MODE_CURRENT:
    case P::MODE_CYCLIC_SYNCHRONOUS_TORQUE: // given in mA on this side
        return GivenTargets{value, 0, 0};
    case P::MODE_SPEED:
    case P::MODE_PROFILE_SPEED:
    case P::MODE_CYCLIC_SYNCHRONOUS_SPEED:
        return GivenTargets{0, value, 0};
    case P::MODE_POSITION:
    case P::MODE_POSITION_OUT: // the output side's counts, read against 外圈位置
    case P::MODE_CYCLIC_SYNCHRONOUS_POSITION:
        return GivenTargets{0, 0, value};
    case P::MODE_PROFILE_POSITION:
    case P::MODE_PROFILE_POSITION_8BIT:
        return GivenTargets{0, value1, value}; // the profile speed is the speed it is given
    case P::MODE_TORQUE:
    case P::MODE_PROFILE_TORQUE:
    case P::MODE_STOP:
        return GivenTargets{};
    default:
        return std::nullopt;
    }
}
