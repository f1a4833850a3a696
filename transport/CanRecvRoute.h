#pragma once

#include "ErrCode.h"

#include <QByteArray>
#include <cstdint>

// Receive callback of a route: context, the frame's CAN id, its payload. The dispatcher drops
// the result.
using CanRouteCallback = int (*)(void *context, uint32_t canId, const QByteArray &payload);

// What a connection registers in its CAN device to receive the frames of its device on the bus.
struct CanRecvRoute {
    uint32_t appId = 0;
    uint32_t sendBaseId = 0;
    uint32_t recvBaseId = 0;
    void *context = nullptr; // the registering connection; not owned
    CanRouteCallback callback = nullptr;
};
