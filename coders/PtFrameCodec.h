#pragma once

#include <QByteArray>
#include <cstdint>

// The 8-byte frames of the PT (position-torque hybrid) mode, shared by the CAN coders and the
// simulated devices. Each value is mapped linearly over its range into an unsigned bit field and
// the fields are packed into one little-endian 64-bit word (layout in docs/joint-module-protocol.md).
struct PtScaling {
    float kt = 0.1f;
    int32_t ratio = 100;
    float torqueMin = -50.0f;
    float torqueMax = 50.0f;
    float currentMin = -10.0f;
    float currentMax = 10.0f;
    float kpMax = 500.0f;
    float kdMax = 5.0f;

    // A scaling that would divide by nothing or invert a range is replaced by the defaults.
    bool isPlausible() const;
    static PtScaling defaults() { return {}; }
    // What frames are packed with: this scaling, or the defaults when it is implausible.
    PtScaling usable() const { return isPlausible() ? *this : defaults(); }
    // This scaling with a PT parameter set's positive scale values and non-zero minima in place
    // of its own; the set's zeros keep them.
    PtScaling merged(const PtScaling &set) const;
    // Whether control frames packed after `set` (the merged scaling, or the defaults when that is
    // implausible) would mean something else than over this scaling: another Kp or Kd maximum or
    // torque limit.
    bool packsDifferently(const PtScaling &set) const;
};

struct PtControl {
    float kp = 0;
    float kd = 0;
    float position = 0; // rad
    float speed = 0;    // rad/s
    float torque = 0;   // Nm
};

struct PtStatus {
    uint8_t error = 0;
    float position = 0; // rad
    float speed = 0;    // rad/s
    float current = 0;  // A
    float coilTemp = 0; // degC
    float boardTemp = 0;
};

namespace ptframe {

constexpr float kPositionRange = 12.5f; // +-rad
constexpr float kSpeedRange = 18.0f;    // +-rad/s
constexpr int kFrameBytes = 8;

// Values beyond a range are clamped to its ends; an implausible scaling packs with the defaults.
QByteArray packControl(const PtControl &c, const PtScaling &s);
bool unpackControl(const QByteArray &frame, const PtScaling &s, PtControl &out);

QByteArray packStatus(const PtStatus &st, const PtScaling &s);
bool unpackStatus(const QByteArray &frame, const PtScaling &s, PtStatus &out);

// Linear mapping of one field; exposed for the tests of the bit layout.
uint32_t toBits(float value, float min, float max, int bits);
float fromBits(uint32_t raw, float min, float max, int bits);

} // namespace ptframe
