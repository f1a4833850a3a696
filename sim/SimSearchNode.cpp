/*
 * Counts the frames sent to one id and answers the search probes among them.
 */
#include "SimSearchNode.h"

#include <algorithm>

void SimSearchNode::onFrame(const simcan::Frame &frame)
{
    if (frame.id != m_nodeId)
        return;
    m_heard.fetch_add(1);
    if (frame.len != 1 || frame.data[0] != 0x64)
        return;
    simcan::Frame answer;
    answer.id = m_nodeId;
    // A set length of 12 becomes 8; a length of 2 leaves out the model id.
    answer.len = std::min<uint8_t>(m_answerLength.load(), 8);
    answer.data[0] = 0x64;
    answer.data[1] = 0x00;
    answer.data[2] = m_modelId;
    for (int i = 0; i < m_copies.load(); ++i)
        send(answer);
}
