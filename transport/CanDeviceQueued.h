#pragma once

#include "CanDeviceBase.h"
#include "CountedLog.h"
#include "QueuedSendRoute.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <mutex>
#include <shared_mutex>

// The CAN device of the CAN connections: never sends on the caller's thread. Each frame is
// classified into a send queue of its channel's worker, which sends it and polls the adapter;
// received frames come back to the device's thread and go to the matching receive route.
//
// Open, close, reset, sends and the receive dispatch run on the thread that owns the device
// (the GUI thread). The adapter is used by the workers under a shared lock and replaced only
// under the exclusive lock.
class CanDeviceQueued : public CanDeviceBase
{
    Q_OBJECT
public:
    static constexpr uint32_t kReadBatch = 500;
    static constexpr int kMaxQueueType = 6;
    static constexpr int kMaxQueuedMotorId = 39;

    explicit CanDeviceQueued(QObject *parent = nullptr);
    ~CanDeviceQueued() override;

    int openCan(uint32_t deviceType, uint32_t deviceIndex, uint32_t channel, uint32_t baudRate) override;
    int closeCan() override;
    int reset() override;
    // 0 when queued; 1289 when the channel has no worker or its queue refused; 5 above 8 bytes.
    int sendMsg(uint32_t channel, uint32_t canId, const uint8_t *data, int len) override;
    int sendQueued(uint32_t channel, uint32_t canId, const uint8_t *data, int len, int queueType,
                   int motorId) override;
    // Into a single slot of its own per CAN id, which the worker empties in every pass ahead of
    // the rings: the queries of many joints leave in one pass, not one a pass behind the rings.
    int sendNewest(uint32_t channel, uint32_t canId, const QList<QByteArray> &frames) override;
    int pushQueuedSend(uint32_t channel, uint32_t canId, const QByteArray &payload, QueuedSendRoute route);

    // Key of a frame for the route table: the first data byte, or a derived key.
    static uint32_t commandKey(const uint8_t *data, int len);
    static int resolveRouteFromCmdCode(uint32_t code);
    static int resolveRouteFromQueueType(int queueType, int motorId, QueuedSendRoute &route);

    // Called from the channel's worker. Reads that fail kReadFailuresForLoss times in a row mean
    // the adapter is gone: the device closes it on its own thread and signals the loss.
    int readFrames(uint32_t channel, CanDataStruct *frames, uint32_t maxCount);
    static constexpr int kReadFailuresForLoss = 3;

    uint32_t deviceType() const { return m_deviceType; }
    uint32_t deviceIndex() const { return m_deviceIndex; }
    QSet<int> workerIndices() const { return m_workerIndices; }
    // Frames the adapter refused after they had been queued, since the device was created.
    quint64 adapterSendFailures(uint32_t channel) const;
    // Frames a full send ring dropped (oldest first) on the channel, since the device was created.
    quint64 droppedFrames(uint32_t channel) const;

public slots:
    void onSignalRcvData(CanDataStruct canData);

private:
    friend class CanDeviceEventLoop;
    void sendFromWorker(uint32_t channel, uint32_t canId, const QByteArray &payload);
    // Queue for a frame to `canId`: while earlier frames to that id wait in a ring, later ones
    // (queries included) join that ring, so frames to one device never overtake each other; a
    // query pushed earlier goes out first because a pass serves the query queues first. Counts
    // a frame that goes to a ring as pending.
    int orderedRoute(uint32_t channel, uint32_t canId, int route);
    // A pending frame was sent, dropped or discarded.
    void releaseRing(uint32_t channel, uint32_t canId);
    void noteDropped(uint32_t channel, uint32_t canId); // under the queue's caller, no signal
    void reportDrops(uint32_t channel);
    void stopWorkers();
    void onAdapterLost(uint32_t channel);
    static void raiseTimerResolution();
    static void restoreTimerResolution();

    uint32_t m_deviceType = 0;
    uint32_t m_deviceIndex = 0;
    uint32_t m_baudRate = 0;
    QSet<int> m_workerIndices;
    mutable std::shared_mutex m_adapterLock;
    std::array<std::atomic<quint64>, kCanChannelCount> m_sendFailures{};
    std::array<std::atomic<int>, kCanChannelCount> m_consecutiveFailures{};
    std::array<std::atomic<quint64>, kCanChannelCount> m_droppedFrames{};
    std::array<std::atomic<quint32>, kCanChannelCount> m_lastDroppedId{};
    std::array<std::atomic<int>, kCanChannelCount> m_readFailures{};
    std::atomic<bool> m_lossPosted{false};
    std::mutex m_dropMutex; // guards m_unreportedDrops; taken inside a queue's lock
    // Per channel: frames dropped per CAN id since the last report.
    std::array<QHash<uint32_t, quint32>, kCanChannelCount> m_unreportedDrops;
    CountedLog m_dropLog; // one line a second per channel with the true count

    struct PendingRing {
        int ring = 0;
        int count = 0;
    };
    std::mutex m_orderMutex; // guards m_pendingRings; taken by senders and workers
    std::array<QHash<uint32_t, PendingRing>, kCanChannelCount> m_pendingRings;
};
