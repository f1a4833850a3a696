#pragma once

#include <array>
#include <atomic>
#include <cstdint>

// Ramp for far position targets in cyclic synchronous position mode: accelerates towards a
// per-drive maximum step, slows down near the target, snaps to it when close and slows down first
// when the target jumps to the other side of the drive. One instance per master device, so two
// masters whose drives share logical ids never share ramp state.
// rampNextPosition runs on the device's exchange thread; setRampMaxStep may come from any thread.
class EcatPositionRamp
{
public:
    static constexpr int kDrives = 128;

    struct State {
        int32_t stepSize = 100;
        float smoothedStep = 100.0f;
        int32_t lastTarget = 0;
        bool hasLastTarget = false;
    };

    EcatPositionRamp();

    // Position to command this cycle. An id outside 0..127 gets the actual position (the drive
    // holds) rather than a jump to the target.
    int rampNextPosition(int id, int actual, int target);
    void resetRampState(int id);
    // Maximum step = speed x 10, at most 50000; 20000 when that is 0 or less.
    void setRampMaxStep(int id, int speed);

    int32_t maxStep(int id) const;
    State state(int id) const;
    void setState(int id, const State &s) { if (valid(id)) m_state[size_t(id)] = s; }

private:
    static bool valid(int id) { return id >= 0 && id < kDrives; }

    std::array<State, kDrives> m_state{};
    std::array<std::atomic<int32_t>, kDrives> m_maxStep;
};
