#pragma once

// Which send queue of the channel worker a frame goes to: route 0 motion, 1 setting, 2 general,
// 3 position, 4 torque, 5 velocity, 6 CSP query.
struct QueuedSendRoute {
    int route = 2;
    int motorId = 0;
};
