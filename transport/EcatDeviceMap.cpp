/*
 * Keeps one card master per card index, created on first request and dropped once it reports no
 * connections or when everything is released. Letting a handle go is what stops that master's
 * threads. The count and state queries walk the same map, so they answer just for masters it still
 * holds.
 */
#include "EcatDeviceMap.h"
#include "TransportLog.h"

#include "ECMPCIEDevice.h"

#include <QDebug>

EcatDeviceMap &EcatDeviceMap::instance()
{
    static EcatDeviceMap map;
    return map;
}

ECMPCIEDevice *EcatDeviceMap::find(unsigned devIndex) const
{
    const auto it = m_devices.find(devIndex);
    return it == m_devices.end() ? nullptr : it->second.get();
}

ECMPCIEDevice *EcatDeviceMap::findOrCreate(unsigned devIndex)
{
    auto &slot = m_devices[devIndex];
    if (!slot) {
        slot = ECMPCIEDevice::create();
        slot->deviceIndex = int(devIndex);
    }
    return slot.get();
}

int EcatDeviceMap::releaseECATDevice(unsigned devIndex)
{
    const auto it = m_devices.find(devIndex);
    if (it == m_devices.end() || !it->second) {
        qCDebug(lcTransport) << "in releaseECATDevice device is nullptr";
        return 0;
    }
    const int n = it->second->connectionCount();
    qCDebug(lcTransport) << "in releaseECATDevice deviceIndex = " << devIndex << "has " << n << " slv connections";
    if (n > 0)
        return n;
    qCDebug(lcTransport) << "in releaseECATDevice device num <= 0";
    // The entry leaves the map before the device is let go, so find() already returns null for
    // this index while the threads are stopping.
    ECMPCIEDevice::Handle device = std::move(it->second);
    m_devices.erase(it);
    device.reset();
    qCDebug(lcTransport) << "in releaseECATDevice device ECAT Master connect release, delete EcatDevice.";
    return 0;
}

int EcatDeviceMap::runningSlaveCount(int devType) const
{
    for (const auto &[index, device] : m_devices) {
        // State 1 is required here while anyRunning() accepts every state but 2, so a master in
        // another state gives -1 here and true there.
        if (device && device->deviceState() == 1 && device->devType() == devType)
            return device->slaveCount();
    }
    return -1;
}

bool EcatDeviceMap::anyRunning() const
{
    for (const auto &[index, device] : m_devices) {
        if (device && device->deviceState() != 2)
            return true;
    }
    return false;
}

void EcatDeviceMap::releaseAll()
{
    auto devices = std::move(m_devices);
    m_devices.clear();
    devices.clear();
}
