#pragma once

#include "SimCanNode.h"
#include "SimHand.h"

#include <memory>

// A dexterous hand on the simulated CAN bus: it hears the frames of its id and answers on the same
// id, one reply per frame (a position report takes two). The hand model may be shared with other
// nodes or a serial front end.
//
// Thread-safety: onFrame runs on the bus thread; the hand guards itself.
class SimHandCanNode : public SimCanNode
{
public:
    SimHandCanNode(uint32_t handId, std::shared_ptr<SimHand> hand, uint32_t bitRateKbps = 1000);

    void onFrame(const simcan::Frame &frame) override;
    void onPowerOn() override;

    uint32_t handId() const { return m_id; }
    SimHand &hand() { return *m_hand; }

private:
    const uint32_t m_id;
    std::shared_ptr<SimHand> m_hand;
};
