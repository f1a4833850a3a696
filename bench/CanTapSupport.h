#pragma once

// What the CAN streaming benches share: a node that stamps every frame the host sends, the bit
// count of a frame, and the spread of intervals.
#include "SimCanNode.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

// Hears every frame the host sends on its segment and never answers.
class BusTap : public SimCanNode
{
public:
    BusTap() : SimCanNode(1000) {}
    void onFrame(const simcan::Frame &frame) override
    {
        Heard h{std::chrono::steady_clock::now(), frame.id, frame.len, frame.data[0], {}};
        std::copy(frame.data, frame.data + std::min<size_t>(frame.len, h.data.size()), h.data.begin());
        std::lock_guard lock(m_mutex);
        m_frames.push_back(h);
    }
    struct Heard {
        std::chrono::steady_clock::time_point at;
        uint32_t id;
        uint8_t len;
        uint8_t first; // the SDO command specifier on a CANopen channel
        std::array<uint8_t, 8> data;
    };
    std::vector<Heard> take()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_frames, {});
    }

private:
    std::mutex m_mutex;
    std::vector<Heard> m_frames;
};

// Bits of a standard data frame: nominal, and with the most stuff bits the frame can carry.
inline double frameBits(uint8_t len, bool worstStuffing)
{
    const double nominal = 47 + 8.0 * len;
    return worstStuffing ? nominal + std::floor((34 + 8.0 * len - 1) / 4) : nominal;
}

struct Stats {
    double mean = 0, sd = 0, max = 0, min = 1e9;
};

inline Stats intervalStats(const std::vector<double> &ms)
{
    Stats s;
    if (ms.empty())
        return s;
    for (double v : ms) {
        s.mean += v;
        s.max = std::max(s.max, v);
        s.min = std::min(s.min, v);
    }
    s.mean /= double(ms.size());
    for (double v : ms)
        s.sd += (v - s.mean) * (v - s.mean);
    s.sd = std::sqrt(s.sd / double(ms.size()));
    return s;
}

