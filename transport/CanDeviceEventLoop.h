#pragma once

#include "CanDataStruct.h"
#include "IEventLoop.h"

#include <cstdint>
#include <vector>

class CanDeviceQueued;

// The pass a queued CAN device installs on each channel's worker: send one task per queue,
// then read up to 500 received frames and emit them. The device stops the worker before it goes.
class CanDeviceEventLoop : public IEventLoop
{
public:
    CanDeviceEventLoop(CanDeviceQueued *device, uint32_t channel);

    bool iterate(int workerIndex, UnionQueue &queues) override;
    int intervalMs() const override { return 1; }

private:
    CanDeviceQueued *m_device; // not owned
    uint32_t m_channel;
    std::vector<CanDataStruct> m_frames;
};
