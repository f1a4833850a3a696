#include "CanDeviceMng.h"
#include "TransportLog.h"

#include "ChannelThreadPool.h"

#include <QDebug>

CanDeviceMng &CanDeviceMng::instance()
{
    // Never deleted, so that a connection destroyed late during exit can still release its
    // device; the devices themselves are released at exit by the guard.
    static CanDeviceMng *mng = new CanDeviceMng;
    static struct ReleaseAtExit {
        ~ReleaseAtExit() { mng->releaseAllCanDevices(); }
    } guard;
    return *mng;
}

CanDeviceMng::CanDeviceMng()
{
    // Built first, the pool is destroyed after the devices that use it.
    ChannelThreadPool::instance();
}

CanDeviceMng::~CanDeviceMng()
{
    releaseAllCanDevices();
}

std::shared_ptr<CanDeviceBase> CanDeviceMng::findCanDevice(uint32_t deviceIndex) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_devices.find(deviceIndex);
    return it == m_devices.end() ? nullptr : it->second;
}

void CanDeviceMng::insertCanDevice(uint32_t deviceIndex, std::shared_ptr<CanDeviceBase> device)
{
    std::shared_ptr<CanDeviceBase> replaced;
    std::lock_guard lock(m_mutex);
    auto &slot = m_devices[deviceIndex];
    replaced.swap(slot);
    slot = std::move(device);
}

void CanDeviceMng::releaseCanDevice(uint32_t deviceIndex)
{
    std::shared_ptr<CanDeviceBase> device;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_devices.find(deviceIndex);
        if (it == m_devices.end())
            return;
        if (!it->second) {
            m_devices.erase(it);
            return;
        }
        if (it->second->getRouteCount() >= 1)
            return;
        device = std::move(it->second);
        m_devices.erase(it);
    }
    qCInfo(lcTransport) << "delete device.";
    device->closeCan();
    device.reset(); // deleted here unless a holder still keeps it
    qCInfo(lcTransport) << "Alloc CAN connect release, delete canDevice.";
}

void CanDeviceMng::releaseAllCanDevices()
{
    std::map<uint32_t, std::shared_ptr<CanDeviceBase>> devices;
    {
        std::lock_guard lock(m_mutex);
        devices.swap(m_devices);
    }
    for (auto &[index, device] : devices) {
        if (device)
            device->closeCan();
        device.reset();
    }
    qCInfo(lcTransport) << "[0716][CanDeviceMng]clear all devices";
}

size_t CanDeviceMng::deviceCount() const
{
    std::lock_guard lock(m_mutex);
    return m_devices.size();
}
