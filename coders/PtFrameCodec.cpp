/*
 * Packs PT control and status values into 64-bit words and back, mapping each value linearly onto
 * an unsigned bit field. Pack and unpack both pass the given scaling through usable(), so the two
 * ends must hold equal scalings for a raw field to mean the same value. PtScaling also merges
 * parameter sets and tells whether a merge would change the meaning of control frames.
 */
#include "PtFrameCodec.h"

#include <algorithm>
#include <cmath>

// Comparisons with NaN are false and so reject it; the isfinite calls are there for infinities. kt
// and ratio take no part, as the packing does not use them.
bool PtScaling::isPlausible() const
{
    return kpMax >= 1.0f && kdMax >= 0.1f && torqueMax > 0.0f && torqueMin < torqueMax &&
           currentMin < currentMax && std::isfinite(kpMax) && std::isfinite(kdMax) &&
           std::isfinite(torqueMin) && std::isfinite(torqueMax) && std::isfinite(currentMin) &&
           std::isfinite(currentMax);
}

PtScaling PtScaling::merged(const PtScaling &set) const
{
    PtScaling next = *this;
    if (set.kt > 0)
        next.kt = set.kt;
    if (set.ratio > 0)
        next.ratio = set.ratio;
    if (set.torqueMax > 0)
        next.torqueMax = set.torqueMax;
    if (set.currentMax > 0)
        next.currentMax = set.currentMax;
    if (set.kpMax > 0)
        next.kpMax = set.kpMax;
    if (set.kdMax > 0)
        next.kdMax = set.kdMax;
    // Minima may be negative, so here only zero means "keep the current value".
    if (set.torqueMin != 0)
        next.torqueMin = set.torqueMin;
    if (set.currentMin != 0)
        next.currentMin = set.currentMin;
    return next;
}

bool PtScaling::packsDifferently(const PtScaling &set) const
{
    const PtScaling next = merged(set).usable();
    // Current limits are left out because a control word has no current field.
    return next.kpMax != kpMax || next.kdMax != kdMax || next.torqueMin != torqueMin || next.torqueMax != torqueMax;
}

namespace ptframe {
namespace {

uint64_t wordOf(const QByteArray &frame)
{
    uint64_t w = 0;
    // Shifting byte by byte gives the same word on hosts of either byte order.
    for (int i = 0; i < kFrameBytes; ++i)
        w |= uint64_t(static_cast<uint8_t>(frame[i])) << (8 * i);
    return w;
}

QByteArray bytesOf(uint64_t w)
{
    QByteArray out(kFrameBytes, '\0');
    for (int i = 0; i < kFrameBytes; ++i)
        out[i] = static_cast<char>((w >> (8 * i)) & 0xFF);
    return out;
}

uint32_t field(uint64_t w, int shift, int bits)
{
    return static_cast<uint32_t>((w >> shift) & ((uint64_t(1) << bits) - 1));
}

float tempFromByte(uint32_t b)
{
    return static_cast<float>(b) - 40.0f;
}

// Covers -40 to 215 degC in whole degrees: 25.4 is stored as 65 and reads back as 25. A non-finite
// value becomes 0, which reads back as -40.
uint32_t tempToByte(float t)
{
    if (!std::isfinite(t))
        return 0;
    return static_cast<uint32_t>(std::clamp(std::lround(t + 40.0f), 0L, 255L));
}

} // namespace

// Scales to 0..2^bits - 1 and rounds to nearest. Position 0 over +-12.5 in 16 bits gives 32767.5,
// stored as 32768, which reads back as about 0.0002: a symmetric range has no exact code for zero.
uint32_t toBits(float value, float min, float max, int bits)
{
    const uint32_t top = (uint32_t(1) << bits) - 1;
    // Written negated so that a NaN limit is caught as well as an empty or inverted range, before
    // the division below.
    if (!(max > min))
        return 0;
    // std::clamp would let NaN through, and lround has no defined result for it.
    if (std::isnan(value))
        value = min;
    const float v = std::clamp(value, min, max);
    const double scaled = (double(v) - min) * top / (double(max) - min);
    return static_cast<uint32_t>(std::clamp<double>(std::lround(scaled), 0, top));
}

// A raw value above the field's maximum is capped, so the result stays within the range.
float fromBits(uint32_t raw, float min, float max, int bits)
{
    const uint32_t top = (uint32_t(1) << bits) - 1;
    return static_cast<float>(min + double(std::min(raw, top)) * (double(max) - min) / top);
}

// Control word: position 0-15, speed 16-27, Kp 28-39, Kd 40-48, torque 49-60, bits 61-63 zero.
QByteArray packControl(const PtControl &c, const PtScaling &scaling)
{
    const PtScaling s = scaling.usable();
    uint64_t w = 0;
    // toBits never exceeds its width, so the fields can be or-ed together without masking. With
    // the default limits a torque of 10 becomes 60 * 4095 / 100 = 2457.
    w |= uint64_t(toBits(c.position, -kPositionRange, kPositionRange, 16));
    w |= uint64_t(toBits(c.speed, -kSpeedRange, kSpeedRange, 12)) << 16;
    w |= uint64_t(toBits(c.kp, 0.0f, s.kpMax, 12)) << 28;
    w |= uint64_t(toBits(c.kd, 0.0f, s.kdMax, 9)) << 40;
    w |= uint64_t(toBits(c.torque, s.torqueMin, s.torqueMax, 12)) << 49;
    return bytesOf(w);
}

bool unpackControl(const QByteArray &frame, const PtScaling &scaling, PtControl &out)
{
    // Longer frames are accepted and the extra bytes ignored; on a short one `out` is left
    // untouched.
    if (frame.size() < kFrameBytes)
        return false;
    const PtScaling s = scaling.usable();
    const uint64_t w = wordOf(frame);
    out.position = fromBits(field(w, 0, 16), -kPositionRange, kPositionRange, 16);
    out.speed = fromBits(field(w, 16, 12), -kSpeedRange, kSpeedRange, 12);
    out.kp = fromBits(field(w, 28, 12), 0.0f, s.kpMax, 12);
    out.kd = fromBits(field(w, 40, 9), 0.0f, s.kdMax, 9);
    out.torque = fromBits(field(w, 49, 12), s.torqueMin, s.torqueMax, 12);
    return true;
}

// Status word: error 0-7, position 8-23, speed 24-35, current 36-47, coil 48-55, board 56-63
// (temperatures as degC + 40).
QByteArray packStatus(const PtStatus &st, const PtScaling &scaling)
{
    const PtScaling s = scaling.usable();
    // The error is a uint8_t, so it fills bits 0-7 and no more.
    uint64_t w = st.error;
    w |= uint64_t(toBits(st.position, -kPositionRange, kPositionRange, 16)) << 8;
    w |= uint64_t(toBits(st.speed, -kSpeedRange, kSpeedRange, 12)) << 24;
    w |= uint64_t(toBits(st.current, s.currentMin, s.currentMax, 12)) << 36;
    w |= uint64_t(tempToByte(st.coilTemp)) << 48;
    w |= uint64_t(tempToByte(st.boardTemp)) << 56;
    return bytesOf(w);
}

bool unpackStatus(const QByteArray &frame, const PtScaling &scaling, PtStatus &out)
{
    if (frame.size() < kFrameBytes)
        return false;
    const PtScaling s = scaling.usable();
    const uint64_t w = wordOf(frame);
    out.error = static_cast<uint8_t>(field(w, 0, 8));
    out.position = fromBits(field(w, 8, 16), -kPositionRange, kPositionRange, 16);
    out.speed = fromBits(field(w, 24, 12), -kSpeedRange, kSpeedRange, 12);
    out.current = fromBits(field(w, 36, 12), s.currentMin, s.currentMax, 12);
    out.coilTemp = tempFromByte(field(w, 48, 8));
    out.boardTemp = tempFromByte(field(w, 56, 8));
    return true;
}

} // namespace ptframe
