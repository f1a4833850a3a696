/*
 * Drives an adapter directly: sendMsg passes a frame to the driver on the caller's thread until
 * the window's quota is used up, then parks it in m_heldBack for onWindowTick. openCan opens the
 * adapter once, starts the receive task and the window timer, then brings up the requested
 * channel. The receive task taps and emits frames on a pool thread, and a queued connection brings
 * them to dispatchFrame on the device's thread. m_deviceMutex guards sending and opening, while
 * the receive task works without it, so that task has to end before the adapter is closed or
 * replaced.
 */
#include "CanDevice.h"
#include "TransportLog.h"

#include "PCANWinInterface.h"
#include "ZhcxCANInterface.h"

#include <QDebug>
#include <QThreadPool>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {
constexpr int kMaxFrameBytes = 8;
}

CanDevice::CanDevice(QObject *parent, int windowMs) : CanDeviceBase(parent), m_windowMs(windowMs)
{
    // Connected once, so a reopened device still delivers each frame once.
    connect(this, &CanDeviceBase::signalRcvData, this, &CanDevice::onSignalRcvData, Qt::QueuedConnection);
}

CanDevice::~CanDevice()
{
    qCDebug(lcTransport) << "析构CanDevice";
    qCInfo(lcTransport) << "[0716]析构CanDevice";
    if (m_windowTimer) {
        m_windowTimer->stop();
        delete m_windowTimer;
        m_windowTimer = nullptr;
    }
    // Ends the receive task, whose lambda captures this, before any member it uses is destroyed.
    closeCan();
    std::lock_guard lock(m_deviceMutex);
    m_heldBack.clear();
    m_adapter.reset();
}

int CanDevice::openCan(uint32_t deviceType, uint32_t deviceIndex, uint32_t channel, uint32_t baudRate)
{
    std::unique_lock lock(m_deviceMutex);
    qCInfo(lcTransport).noquote() << "in openCan" << deviceType << deviceIndex << channel << baudRate << "\n";
    if (channel >= kCanChannelCount) {
        qCInfo(lcTransport) << "in openCan invalid" << deviceType << deviceIndex << channel << baudRate;
        return ERR_CAN_INIT;
    }
    // The adapter is opened once for all channels; a later call for another channel skips this
    // block and just starts that channel. The old adapter can be replaced here because leaving
    // DeviceOpen goes through closeCan, which has ended the receive task.
    if (deviceState() != DeviceOpen) {
        uint32_t type = deviceType;
        if (deviceType == 0 || deviceType == kCanDeviceTypeControlCan) {
            type = kCanDeviceTypeControlCan;
            m_adapter = std::make_unique<ZhcxCANInterface>();
        } else if (deviceType == kCanDeviceTypePcan) {
            m_adapter = std::make_unique<PCANWinInterface>();
        } else {
            qCInfo(lcTransport) << "in openCan unsupported deviceType:" << deviceType;
            return ERR_CAN_OPEN_OTHER;
        }
        qCDebug(lcTransport).nospace().noquote() << "in openCan canIdx = " << channel << " device state is NOT OK";
        const int r = m_adapter->openDevice(type, deviceIndex, int32_t(baudRate));
        if (r != 1) {
            qCInfo(lcTransport) << "in openCan can open device failed." << r << deviceType << deviceIndex << channel << baudRate;
            return toErrCode(r);
        }
        setAllChannelStates(ChannelNotStarted);
        setDeviceState(DeviceOpen);
        // The task may start before any channel is up: receiveLoop skips a channel until it is
        // marked started.
        startReceiveTask();
        if (!m_windowTimer) {
            m_windowTimer = new QTimer(this);
            connect(m_windowTimer, &QTimer::timeout, this, &CanDevice::onWindowTick);
        }
        m_windowTimer->start(m_windowMs);
    } else {
        qCInfo(lcTransport) << "in openCan canIdx =" << channel << "device state is OK";
    }

    if (checkChannelState(channel) == SUCCESS) {
        qCInfo(lcTransport) << "in openCan canIdx =" << channel << "channel state is OK";
        return SUCCESS;
    }
    qCInfo(lcTransport) << "in openCan canIdx =" << channel << "channel state is NOT OK";
    // A failure here or in startCAN leaves the adapter open and the channel not started, so the
    // next openCan for it retries these two steps without opening the device again.
    if (m_adapter->initCAN(channel) != 1) {
        qCInfo(lcTransport) << "in openCan can INIT failed." << deviceType << deviceIndex << channel << baudRate;
        return ERR_CAN_INIT;
    }
    if (m_adapter->startCAN(channel) != 1) {
        qCInfo(lcTransport) << "in openCan can START failed." << deviceType << deviceIndex << channel << baudRate;
        return ERR_CAN_START;
    }
    // Set last, because this state lets sendMsg and the receive task use the channel.
    setChannelState(channel, ChannelStarted);
    return SUCCESS;
}

// m_closeMutex lets one close run at a time. The receive task is stopped first because it reads
// from the adapter without m_deviceMutex.
int CanDevice::closeCan()
{
    std::lock_guard closeLock(m_closeMutex);
    stopReceiveTask();
    // Waits for a send in progress, so the driver is never closed under it.
    std::lock_guard lock(m_deviceMutex);
    if (m_adapter && deviceState() == DeviceOpen)
        m_adapter->closeDevice();
    setDeviceState(DeviceClosed);
    setAllChannelStates(ChannelClosed);
    return SUCCESS;
}

int CanDevice::reset()
{
    if (deviceState() != DeviceOpen)
        return SUCCESS;
    qCDebug(lcTransport) << "CanDevice::reset";
    // Has to run before the lock below, since closeCan takes the same non-recursive mutex. It
    // leaves the adapter object in place, so resetDevice can still be called on it.
    closeCan();
    {
        std::lock_guard lock(m_deviceMutex);
        if (m_adapter)
            m_adapter->resetDevice();
    }
    // Overwrites the DeviceClosed that closeCan set, so that isReset reports true.
    setDeviceState(DeviceReset);
    setAllChannelStates(ChannelNotStarted);
    return SUCCESS;
}

int CanDevice::sendMsg(uint32_t channel, uint32_t canId, const uint8_t *data, int len)
{
    std::lock_guard lock(m_deviceMutex);
    if (checkChannelState(channel) != SUCCESS) {
        qCInfo(lcTransport) << "can send message failed, channel state invalid." << channel;
        return ERR_CAN_NOT_OPEN;
    }
    if (len > kMaxFrameBytes || len < 0) {
        // A CAN frame carries at most 8 bytes; refused instead of sending a cut frame.
        qCWarning(lcTransport) << "can device, msg out of range. length:" << len;
        return ERR_INVALID_ARGUMENT;
    }
    // With 500 frames sent in this window, the 501st is copied and queued, and the caller still
    // gets SUCCESS; a later refusal by the adapter then shows up in the log alone.
    if (m_sentCount >= kWindowFrames) {
        qCDebug(lcTransportTrace) << "in sendMsg put it into queue no allow to sendData channlId =" << channel
                << "canId =" << canId;
        HeldBackMsg msg;
        msg.channel = channel;
        msg.canId = canId;
        msg.len = uint32_t(len);
        if (data && len > 0)
            std::memcpy(msg.data, data, size_t(len));
        m_heldBack.push_back(msg);
        return SUCCESS;
    }
    if (!m_adapter->sendData(channel, canId, 0, 0, data, uint8_t(len))) {
        qCInfo(lcTransport) << "Can Device Send data failed. canId:" << canId << len;
        return ERR_CAN_ADAPTER_REFUSED;
    }
    // Counts accepted frames alone; a refused one does not use up the window.
    ++m_sentCount;
    return SUCCESS;
}

int CanDevice::sendQueued(uint32_t channel, uint32_t canId, const uint8_t *data, int len, int, int)
{
    return sendMsg(channel, canId, data, len);
}

void CanDevice::onWindowTick()
{
    // The batch is copied out under the lock and sent after it is released, because sendMsg locks
    // the same mutex.
    std::vector<HeldBackMsg> batch;
    {
        std::lock_guard lock(m_deviceMutex);
        m_sentCount = 0;
        if (m_heldBack.empty())
            return;
        qCDebug(lcTransportTrace) << "sendMsgInQueue()" << m_heldBack.size();
        // At most one window's worth leaves per tick: 1200 held-back frames are taken as 500, 500
        // and 200 over three ticks.
        const size_t n = std::min<size_t>(m_heldBack.size(), kWindowFrames);
        batch.assign(m_heldBack.begin(), m_heldBack.begin() + long(n));
        m_heldBack.erase(m_heldBack.begin(), m_heldBack.begin() + long(n));
    }
    for (const HeldBackMsg &m : batch) {
        if (sendMsg(m.channel, m.canId, m.data, int(m.len)) != SUCCESS)
            qCWarning(lcTransport) << "send msg in queue fail.";
    }
}

int CanDevice::heldBackCount() const
{
    std::lock_guard lock(m_deviceMutex);
    return int(m_heldBack.size());
}

bool CanDevice::receiveTaskRunning() const
{
    std::lock_guard lock(m_taskMutex);
    return m_taskRunning;
}

void CanDevice::startReceiveTask()
{
    {
        // The flag is set here rather than inside the task, so a stop that comes before the pool
        // has started the task still waits for it.
        std::lock_guard lock(m_taskMutex);
        if (m_taskRunning)
            return;
        m_taskRunning = true;
    }
    m_receiveStop.store(false);
    QThreadPool::globalInstance()->start([this] {
        receiveLoop();
        std::lock_guard lock(m_taskMutex);
        m_taskRunning = false;
        // Notified with the mutex held, so the waiting thread cannot go on and destroy the
        // condition variable during this call.
        m_taskEnded.notify_all();
    });
}

void CanDevice::stopReceiveTask()
{
    m_receiveStop.store(true);
    std::unique_lock lock(m_taskMutex);
    // Returns at once when no task is running; otherwise the task ends after its current pass over
    // the channels.
    m_taskEnded.wait(lock, [this] { return !m_taskRunning; });
}

void CanDevice::receiveLoop()
{
    std::vector<CanDataStruct> frames(kReadBatch);
    while (!m_receiveStop.load()) {
        int total = 0;
        for (uint32_t c = 0; c < kCanChannelCount; ++c) {
            if (checkChannelState(c) != SUCCESS)
                continue;
            const int n = m_adapter->receive(c, frames.data(), kReadBatch);
            for (int i = 0; i < n && i < int(kReadBatch); ++i) {
                tapFrame(frames[size_t(i)]);
                emit signalRcvData(frames[size_t(i)]);
            }
            // A negative result counts as no frames, so an error on one channel does not cancel
            // another's: 3 and -1 give 3, and the loop goes on without the pause.
            total += std::max(n, 0);
        }
        // An idle pass pauses instead of spinning a core.
        if (total == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Runs on the device's thread through the queued connection; a frame without a route is logged.
void CanDevice::onSignalRcvData(CanDataStruct canData)
{
    dispatchFrame(canData, true);
}
