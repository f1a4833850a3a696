/*
 * Runs one worker pass for a channel: queued sends first, then a batch of reads, tapped and
 * emitted on the worker's thread.
 */
#include "CanDeviceEventLoop.h"

#include "CanDeviceQueued.h"
#include "UnionQueue.h"

CanDeviceEventLoop::CanDeviceEventLoop(CanDeviceQueued *device, uint32_t channel)
    : m_device(device), m_channel(channel), m_frames(CanDeviceQueued::kReadBatch)
{
}

bool CanDeviceEventLoop::iterate(int, UnionQueue &queues)
{
    queues.runPass();
    // The worker is installed before openCan marks the channel started, so early passes skip
    // reading.
    if (!m_device || m_device->checkChannelState(m_channel) != SUCCESS)
        return true;
    const int n = m_device->readFrames(m_channel, m_frames.data(), CanDeviceQueued::kReadBatch);
    for (int i = 0; i < n; ++i) {
        m_device->tapFrame(m_frames[size_t(i)]);
        emit m_device->signalRcvData(m_frames[size_t(i)]);
    }
    return true;
}
