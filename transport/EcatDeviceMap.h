#pragma once

#include "OwnerThreadDelete.h"

#include <map>
#include <memory>

class ECMPCIEDevice;

// The card masters of the process, one per card index, shared by the card connections of every
// joint on that card. GUI thread only.
class EcatDeviceMap
{
public:
    static EcatDeviceMap &instance();

    ECMPCIEDevice *find(unsigned devIndex) const;
    ECMPCIEDevice *findOrCreate(unsigned devIndex);
    // Deletes the device when no connection is registered on it any more; the remaining count.
    int releaseECATDevice(unsigned devIndex);
    // Slaves of a running device of that library device type, or -1 when none runs.
    int runningSlaveCount(int devType) const;
    bool anyRunning() const;
    void releaseAll();

private:
    std::map<unsigned, std::unique_ptr<ECMPCIEDevice, StopAndRelease<ECMPCIEDevice>>> m_devices;
};
