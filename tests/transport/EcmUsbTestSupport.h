#pragma once

#include "ECMUSBDevice.h"

// Short watchdog period, stall limit and close pauses, so recovery paths run within a test.
inline ECMUSBDevice::Timing fastUsbTiming()
{
    ECMUSBDevice::Timing t;
    t.watchdogPeriodMs = 10;
    t.blockLimitMs = 300;
    t.failLimit = 100;
    t.closeDisableMs = 5;
    t.closeInitMs = 5;
    return t;
}
