/*
 * Computes the position to command each cycle from the actual position, the target and per-drive
 * state kept between calls. While the old and new targets lie on the same side of the drive, the
 * step is smoothed towards the maximum. When they lie on opposite sides, the drive first slows
 * down towards the old one and then adopts the new. Both paths end in the same clamp and snap.
 */
#include "EcatPositionRamp.h"

#include <algorithm>
#include <cstdlib>

EcatPositionRamp::EcatPositionRamp()
{
    for (auto &m : m_maxStep)
        m.store(20000, std::memory_order_relaxed);
}

int EcatPositionRamp::rampNextPosition(int id, int a, int t)
{
    if (!valid(id))
        return a;
    State &s = m_state[size_t(id)];
    const int32_t M = m_maxStep[size_t(id)].load(std::memory_order_relaxed);
    if (!s.hasLastTarget) {
        s.lastTarget = t;
        s.hasLastTarget = true;
    }
    const int32_t c = s.lastTarget;
    const bool oldBelow = int64_t(c) - a < 0;
    const bool newBelow = int64_t(t) - a < 0;

    int32_t k;
    int32_t goal;
    int64_t d;
    int direction;
    if (oldBelow != newBelow) {
        // Reversal: keep heading for the old target while slowing down.
        const int32_t step = s.stepSize - 200;
        if (step < 0) {
            s.stepSize = 0;
            s.lastTarget = t;
            s.hasLastTarget = true;
            s.smoothedStep = 100.0f;
            k = 0;
        } else {
            s.stepSize = step;
            s.smoothedStep = float(step);
            // Away from the old target, a step of 500 becomes 300 and then 100; at 100 the new
            // target is stored, so the next call ramps towards it, starting again from 100.
            if (step <= 100) {
                s.lastTarget = t;
                s.hasLastTarget = true;
                s.smoothedStep = 100.0f;
            }
            k = step;
        }
        goal = c;
        d = std::llabs(int64_t(c) - a);
        direction = a < c ? 1 : -1;
    } else {
        s.lastTarget = t;
        s.hasLastTarget = true;
        goal = t;
        d = std::llabs(int64_t(t) - a);
        direction = a < t ? 1 : -1;
        const int32_t g = M > 999 ? M / 10 : 100;
        float x;
        if (d < g)
            x = 0.7f * s.smoothedStep + 0.3f * (float(d) / float(g) * float(M));
        else
            x = 0.8f * s.smoothedStep + 0.2f * float(std::min(s.stepSize + 200, M));
        // From rest with a maximum of 20000 and a far target: 0.8 x 100 + 0.2 x 300 = 140, then
        // 180, so about 40 more per call.
        s.smoothedStep = x;
        s.stepSize = int32_t(x);
        k = s.stepSize;
    }
    // The floor of 100 keeps the drive moving even when k is 0. Distance and maximum are applied
    // after it, so the step cannot pass the goal.
    int64_t step = std::max<int64_t>(k, 100);
    step = std::min<int64_t>(step, std::min<int64_t>(d, M));
    const int64_t next = int64_t(a) + direction * step;
    // A result within 499 of the goal becomes the goal: from 0 towards 1000 with a step of 600,
    // 1000 is returned instead of 600, and the next ramp starts from 100.
    if (next - goal >= -499 && next - goal <= 499) {
        s.stepSize = 100;
        s.smoothedStep = 100.0f;
        return goal;
    }
    return int(next);
}

void EcatPositionRamp::resetRampState(int id)
{
    if (!valid(id))
        return;
    m_state[size_t(id)].stepSize = 100;
    m_state[size_t(id)].smoothedStep = 100.0f;
}

void EcatPositionRamp::setRampMaxStep(int id, int speed)
{
    if (!valid(id))
        return;
    // Signed 32-bit as the drives' speeds arrive; the product wraps like the device arithmetic.
    const int32_t v = int32_t(uint32_t(speed) * 10u);
    m_maxStep[size_t(id)].store(v <= 0 ? 20000 : std::min<int32_t>(v, 50000), std::memory_order_relaxed);
}

int32_t EcatPositionRamp::maxStep(int id) const
{
    return valid(id) ? m_maxStep[size_t(id)].load(std::memory_order_relaxed) : 0;
}

EcatPositionRamp::State EcatPositionRamp::state(int id) const
{
    return valid(id) ? m_state[size_t(id)] : State{};
}
