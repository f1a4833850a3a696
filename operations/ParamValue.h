#pragma once

#include "coders/JointParamTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace paramvalue {

// The value a parameter answer stands for, as the cache keeps it: floating-point parameters
// (their 32 bits IEEE 754) scaled by 100000 to an integer, every other one as it came.
inline int32_t fromAnswer(uint8_t group, uint8_t index, int32_t raw)
{
    const jointparam::Entry *entry = jointparam::find(group, index);
    if (!entry || !entry->isFloat)
        return raw;
    float f;
    std::memcpy(&f, &raw, sizeof f);
    const double v = std::round(static_cast<double>(f) * 100000.0);
    if (!std::isfinite(v))
        return 0;
    return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

} // namespace paramvalue
