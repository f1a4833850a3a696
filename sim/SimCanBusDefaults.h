#pragma once

class SimCanBus;

// The bench's CAN hardware: one ControlCAN adapter (index 0, two channels) and a PCAN USB
// adapter (two channels), with search-probe nodes 1 and 2 at 1000 kbit/s on channel 0 of each.
void addDefaultCanBusSetup(SimCanBus &bus);
