#pragma once

class SimCanBus;

// The bench's joints, so that the app finds some out of the box: joint modules of the own
// protocol with ids 3, 4 and 5 and a CANopen drive with node id 8, at 1000 kbit/s on channel 0
// of the ControlCAN adapter and of the PCAN adapter. `staticFrictionNm` is the breakaway torque
// of the modules' outputs in both directions (0: none). All of them have an output encoder, as the
// workspace takes its joints: their position loop counts 262144 an output turn.
void addDefaultJoints(SimCanBus &bus, double staticFrictionNm = 0);
