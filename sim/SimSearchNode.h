#pragma once

#include "SimCanNode.h"

// The least a joint module does on the bus: it answers the node-search probe (a one-byte frame
// 0x64 to its id) with [0x64, 0x00, model id] from its id. Frames to other ids are ignored.
class SimSearchNode : public SimCanNode
{
public:
    SimSearchNode(uint32_t nodeId, uint8_t modelId, uint32_t bitRateKbps = 1000)
        : SimCanNode(bitRateKbps), m_nodeId(nodeId), m_modelId(modelId)
    {
    }

    void onFrame(const simcan::Frame &frame) override;
    // How many frames addressed to this node arrived (tests use it to see what got through).
    int framesHeard() const { return m_heard.load(); }
    // Answer length in bytes (3 normally; tests use shorter answers).
    void setAnswerLength(uint8_t len) { m_answerLength = len; }
    // Answer with this many copies (duplicates on the bus).
    void setAnswerCopies(int copies) { m_copies = copies; }

private:
    uint32_t m_nodeId;
    uint8_t m_modelId;
    std::atomic<uint8_t> m_answerLength{3};
    std::atomic<int> m_copies{1};
    std::atomic<int> m_heard{0};
};
