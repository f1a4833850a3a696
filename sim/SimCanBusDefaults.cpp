/*
 * Fills a bus with one two-channel adapter of each kind and puts two SimSearchNode objects on
 * channel 0 of each.
 */
#include "SimCanBusDefaults.h"

#include "SimCanBus.h"
#include "SimSearchNode.h"

void addDefaultCanBusSetup(SimCanBus &bus)
{
    using Kind = SimCanBus::Kind;
    bus.addAdapter(Kind::ControlCan, 0, 2);
    bus.addAdapter(Kind::Pcan, 0, 2);
    for (Kind kind : {Kind::ControlCan, Kind::Pcan}) {
        bus.attachNode(kind, 0, 0, std::make_shared<SimSearchNode>(1, 1));
        bus.attachNode(kind, 0, 0, std::make_shared<SimSearchNode>(2, 1));
    }
}
