/*
 * Sends through one load of the bus pointer, so test and call agree.
 */
#include "SimCanNode.h"

#include "SimCanBus.h"

SimCanNode::~SimCanNode() = default;

void SimCanNode::send(const simcan::Frame &frame)
{
    if (SimCanBus *bus = m_bus.load())
        bus->transmitFromNode(this, frame);
}
