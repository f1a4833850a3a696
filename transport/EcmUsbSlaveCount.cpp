#include "EcmUsbSlaveCount.h"
#include "TransportLog.h"

#include "ECMUSBDeviceMap.h"
#include "ECMUSBInterface.h"
#include "NextwUsbLib.h"
#include "TimerThread.h"

#include <QDebug>
#include <atomic>
#include <memory>

int countUsbBoxSlaves(unsigned guardMs)
{
    // Counting opens and closes the process-wide link: never under a running box device.
    const int running = runningEcmUsbSlaveCount();
    if (running >= 0)
        return running;
    // Shared with the worker: a worker that overruns the guard is left to finish on its own.
    auto count = std::make_shared<std::atomic<int>>(-1);
    TimerThread worker(guardMs);
    worker.task = [count] {
        ECMUSBInterface usb;
        *count = usb.getSlaveCount();
    };
    if (!worker.start()) {
        qCDebug(lcTransport) << "Failed to start TimerThread.";
        return 0;
    }
    worker.stop();
    NextwUsbClose();
    const int n = *count;
    return n < 0 ? 0 : n;
}
