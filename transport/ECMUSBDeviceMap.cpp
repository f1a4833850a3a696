/*
 * Keeps one device per index in a function-local map that owns the devices through their handles.
 * Allocation returns a raw pointer plus a flag that is true when the call created the device.
 * Release erases an entry only when no connection is registered on it, while discard erases it
 * regardless. Nothing here takes a lock.
 */
#include "ECMUSBDeviceMap.h"
#include "TransportLog.h"

#include "ECMUSBDevice.h"

#include <QDebug>
#include <algorithm>
#include <map>
#include <memory>

namespace {
std::map<int, ECMUSBDevice::Handle> &deviceMap()
{
    static std::map<int, ECMUSBDevice::Handle> map;
    return map;
}
} // namespace

std::pair<ECMUSBDevice *, bool> allocECATDevice(int devIndex)
{
    auto &map = deviceMap();
    auto it = map.find(devIndex);
    if (it != map.end()) {
        qCDebug(lcTransport) << "in allocECATDevice find existed device and deviceIndex = " << devIndex;
        return {it->second.get(), false};
    }
    qCDebug(lcTransport) << "in allocECATDevice create new device and deviceIndex = " << devIndex;
    auto &slot = map[devIndex];
    slot = ECMUSBDevice::create();
    return {slot.get(), true};
}

void releaseECMUSBDevice(int devIndex)
{
    auto &map = deviceMap();
    auto it = map.find(devIndex);
    if (it == map.end()) {
        qCInfo(lcTransport) << "Alloc ecmusb find no connect";
        return;
    }
    if (it->second->getConnCount() > 0)
        return;
    map.erase(it);
    qCInfo(lcTransport) << "Alloc ecmusb connect release, delete ecmusb device";
}

void discardECMUSBDevice(int devIndex)
{
    deviceMap().erase(devIndex);
}

int runningEcmUsbSlaveCount()
{
    // The first entry in index order with started threads decides. Its count of -1 before the
    // set-axis answer becomes 0.
    for (const auto &entry : deviceMap())
        if (entry.second->threadsStarted())
            return std::max(0, entry.second->slaveCount()); // still discovering: none yet
    return -1;
}
