#pragma once

#include "CanDeviceBase.h"

#include <map>
#include <memory>
#include <mutex>

// Process-wide map from device index to the shared CAN device of that index.
//
// Devices are held by shared pointer: a connection that keeps its pointer after the device was
// released (releaseAllCanDevices while connections exist) holds a closed device that answers
// every send with 1288, never a dangling one. Use from the GUI thread; the map itself is locked.
class CanDeviceMng
{
public:
    // The process-wide map; usable until the process ends, its devices released at exit.
    static CanDeviceMng &instance();

    CanDeviceMng();
    ~CanDeviceMng(); // releases every device, as releaseAllCanDevices does

    std::shared_ptr<CanDeviceBase> findCanDevice(uint32_t deviceIndex) const;
    void insertCanDevice(uint32_t deviceIndex, std::shared_ptr<CanDeviceBase> device);
    // Closes and drops the device when no route is left in it.
    void releaseCanDevice(uint32_t deviceIndex);
    // Closes and drops every device, in ascending index order.
    void releaseAllCanDevices();
    size_t deviceCount() const;

private:
    mutable std::mutex m_mutex;
    std::map<uint32_t, std::shared_ptr<CanDeviceBase>> m_devices;
};
