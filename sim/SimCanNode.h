#pragma once

#include "SimCanWire.h"

#include <atomic>
#include <cstdint>

class SimCanBus;

// A simulated device on one segment (adapter channel) of the simulated CAN bus. It hears the
// host's frames only while it is powered and its bit rate matches the channel's; what it sends
// reaches the host on the same terms.
//
// Thread-safety: onFrame runs on the bus server's thread (or the test's, when a test drives the
// bus directly); send may be called from any thread.
class SimCanNode
{
public:
    explicit SimCanNode(uint32_t bitRateKbps) : m_bitRate(bitRateKbps * 1000) {}
    virtual ~SimCanNode();

    // A frame the host sent on this node's segment.
    virtual void onFrame(const simcan::Frame &frame) = 0;
    // Power came back: start again from the power-on state.
    virtual void onPowerOn() {}

    uint32_t bitRate() const { return m_bitRate.load(); }
    void setBitRateKbps(uint32_t kbps) { m_bitRate.store(kbps * 1000); }

protected:
    // Puts a frame on the segment; dropped when the node is detached.
    void send(const simcan::Frame &frame);

private:
    friend class SimCanBus;
    std::atomic<SimCanBus *> m_bus{nullptr};
    std::atomic<uint32_t> m_bitRate;
};
