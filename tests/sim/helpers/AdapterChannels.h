// What the client-exit tests and the adapter holder they start agree on: the bit rates, the
// farewell frame and how the ControlCAN channel is opened.
#pragma once

#include "ControlCanLib.h"
#include "PcanBasicLib.h"

#include <cstdint>

namespace adapterchannels {

constexpr TPCANBaudrate kPcan1M = 0x0014;
constexpr uint32_t kFarewellId = 0x7A1; // sent by the holder at exit, looked for by the test

inline bool openControlCanChannel()
{
    VCI_INIT_CONFIG config{};
    config.AccMask = 0xFFFFFFFFu;
    config.Timing0 = 0x00;
    config.Timing1 = 0x14; // 1 Mbit/s
    return VCI_OpenDevice(VCI_USBCAN2, 0, 0) == 1 && VCI_InitCAN(VCI_USBCAN2, 0, 0, &config) == 1
           && VCI_StartCAN(VCI_USBCAN2, 0, 0) == 1;
}

} // namespace adapterchannels
