#pragma once

#include "transport/ErrCode.h"

#include <QByteArray>
#include <cstdint>

class MasterController;

// What every connection hands its controller for each reception: the CAN id on CAN, 0 on
// every other kind, then the bytes as received.
struct ConnRcvMsg {
    uint32_t id = 0;
    QByteArray data;
};

// Plain function so that controllers of any kind can be called back without a virtual call
// through a layer that may not know them; the first argument is passed back unchanged.
using ConnRcvCallback = ErrCode (*)(MasterController *controller, const ConnRcvMsg *msg);
