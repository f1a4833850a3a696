/*
 * Takes the slave count from a running master of the requested type, gives 0 while anyRunning()
 * reports another one, and otherwise opens the library itself, directly or on a guarded worker,
 * and closes it again.
 */
#include "EcatSlaveCount.h"
#include "TransportLog.h"

#include "ECMPCIEInterface.h"
#include "EcatDeviceMap.h"
#include "TimerThread.h"

#include <QDebug>
#include <atomic>
#include <memory>

int countCardSlaves(int devType, unsigned guardMs)
{
    const int running = EcatDeviceMap::instance().runningSlaveCount(devType);
    if (running >= 0)
        return running;
    if (EcatDeviceMap::instance().anyRunning()) {
        qCDebug(lcTransport) << "countCardSlaves: the card library serves a running master; not counting device type" << devType;
        return 0;
    }
    auto card = std::make_shared<ECMPCIEInterface>();
    if (guardMs == 0) {
        const int n = card->openAndCountSlaves(devType);
        card->closeForcefully();
        return n < 0 ? 0 : n;
    }
    // The worker holds its own share of the counter and the card, so one that outlasts the guard
    // still writes to live objects. The start value -1 becomes 0 below if no count has arrived.
    auto count = std::make_shared<std::atomic<int>>(-1);
    TimerThread worker(guardMs);
    worker.task = [card, count, devType] { *count = card->openAndCountSlaves(devType); };
    if (!worker.start()) {
        qCDebug(lcTransport) << "in Motor_GetEcmXfuUsbSlvNum Failed to start TimerThread.";
        return 0;
    }
    worker.stop();
    card->closeForcefully();
    const int n = *count;
    return n < 0 ? 0 : n;
}
