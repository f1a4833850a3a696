#pragma once

// The quality test's times shortened so that a test can wait for a whole run.
#include "MotorAutoTest.h"

namespace autotestfixture {

inline MotorAutoTest::Timing shortTiming()
{
    MotorAutoTest::Timing t;
    t.stepGapMs = 20;
    t.stopSettleMs = 20;
    t.rampIntervalMs = 30;
    t.batteryDelayMs = 20;
    t.factorySaveDelayMs = 20;
    t.shortSleepMs = 10;
    t.settleMs = 20;
    t.longSettleMs = 40;
    t.pollFastMs = 50;
    t.pollLimitMs = 60;
    t.pollTemperatureMs = 100;
    t.longWaitMs = 5000;
    t.sampleWindowMs = 600;
    t.holdCheckMs = 1500;
    t.readTimeoutMs = 800;
    return t;
}

} // namespace autotestfixture
