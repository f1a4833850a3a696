#pragma once

#include "CanDeviceBase.h"

#include <QTimer>
#include <condition_variable>
#include <deque>
#include <mutex>

// The direct CAN device: sends each frame at once on the caller's thread, at most 500 per
// window (10 ms); what exceeds the window is held back and sent at the next tick. One task on
// Qt's global thread pool polls every started channel. Not used by the connections.
//
// sendMsg may be called from any thread; open, close, reset and the window tick run on the
// device's thread. Close waits for the receive task and for a send in progress.
class CanDevice : public CanDeviceBase
{
    Q_OBJECT
public:
    static constexpr int kWindowFrames = 500;
    static constexpr uint32_t kReadBatch = 500;

    explicit CanDevice(QObject *parent = nullptr, int windowMs = 10);
    ~CanDevice() override;

    int openCan(uint32_t deviceType, uint32_t deviceIndex, uint32_t channel, uint32_t baudRate) override;
    int closeCan() override;
    int reset() override;
    // 0 when sent or held back; 1288 channel not started; 1290 adapter refused; 5 above 8 bytes.
    int sendMsg(uint32_t channel, uint32_t canId, const uint8_t *data, int len) override;
    int sendQueued(uint32_t channel, uint32_t canId, const uint8_t *data, int len, int queueType,
                   int motorId) override;

    int heldBackCount() const;
    bool receiveTaskRunning() const;

public slots:
    void onSignalRcvData(CanDataStruct canData);

private:
    struct HeldBackMsg {
        uint32_t channel = 0;
        uint32_t canId = 0;
        uint32_t len = 0;
        uint8_t data[64] = {};
    };

    void onWindowTick();
    void startReceiveTask();
    void stopReceiveTask();
    void receiveLoop();

    std::atomic<bool> m_receiveStop{true};
    mutable std::mutex m_deviceMutex;
    std::mutex m_closeMutex;
    std::deque<HeldBackMsg> m_heldBack;
    int m_sentCount = 0;
    QTimer *m_windowTimer = nullptr; // child of the device
    int m_windowMs;

    mutable std::mutex m_taskMutex;
    std::condition_variable m_taskEnded;
    bool m_taskRunning = false;
};
