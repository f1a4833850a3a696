#pragma once

#include "CANInterface.h"
#include "CanDataStruct.h"
#include "CanRecvRoute.h"
#include "ErrCode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Adapter kinds a connection names by its device type.
constexpr uint32_t kCanDeviceTypeControlCan = 4; // 0 means the same adapter kind
constexpr uint32_t kCanDeviceTypePcan = 5;
constexpr uint32_t kCanChannelCount = 12;

// One opened CAN adapter with up to 12 channels, shared by the connections that register a
// receive route in it. Open, close, reset and route changes happen on the owner's (GUI) thread;
// state reads and route lookups may come from any thread.
class CanDeviceBase : public QObject
{
    Q_OBJECT
public:
    enum DeviceState { DeviceNotOpen = 0, DeviceOpen = 1, DeviceClosed = 2, DeviceReset = 3 };
    enum ChannelState { ChannelNotStarted = 0, ChannelStarted = 1, ChannelClosed = 2 };

    explicit CanDeviceBase(QObject *parent = nullptr);
    ~CanDeviceBase() override;

    // Routes: a route is stored under its app id, app id + reply base id and app id + 0x480.
    // When two connections register the same key, the later one receives and the earlier one
    // takes over again once the later one is removed; removing a route removes only the entries
    // that the same context registered.
    void registerRoute(const CanRecvRoute &route);
    void unregisterRoute(const CanRecvRoute &route);
    int getRouteCount() const;
    // Reply-id map first, then the PT reply map.
    bool findRoute(uint32_t canId, CanRecvRoute &route) const;

    // A frame tap sees each received frame of `canId` on the thread that reads it, before the
    // frame goes on to the owner's thread (where its route still receives it): for work that
    // must not wait for the owner's thread. Any thread; removeFrameTap returns once the tap
    // runs no more. A tap must be quick and must not call back into the device.
    using FrameTap = std::function<void(const CanDataStruct &frame)>;
    int addFrameTap(uint32_t canId, FrameTap tap);
    void removeFrameTap(int key);
    // Called by the reading thread for every frame it reads.
    void tapFrame(const CanDataStruct &frame);

    virtual int checkDeviceState();
    virtual int checkChannelState(uint32_t channel);
    virtual int openCan(uint32_t deviceType, uint32_t deviceIndex, uint32_t channel, uint32_t baudRate) = 0;
    virtual int closeCan() = 0;
    virtual int reset() = 0;
    virtual int sendMsg(uint32_t channel, uint32_t canId, const uint8_t *data, int len) = 0;
    // A query of which only the newest counts (a sample's live values): its frames, sent one
    // after the other as soon as the device can, a newer query to the same id replacing one not
    // yet sent. Any thread.
    virtual int sendNewest(uint32_t channel, uint32_t canId, const QList<QByteArray> &frames)
    {
        for (const QByteArray &f : frames) {
            if (int r = sendMsg(channel, canId, reinterpret_cast<const uint8_t *>(f.constData()), int(f.size())))
                return r;
        }
        return 0;
    }
    // Send into a named queue; devices without queues do not support it (1).
    virtual int sendQueued(uint32_t channel, uint32_t canId, const uint8_t *data, int len, int queueType,
                           int motorId);
    virtual bool isReset();
    virtual int toErrCode(int adapterResult);

    int deviceState() const { return m_deviceState.load(); }
    int channelState(uint32_t channel) const;

signals:
    // One received frame; emitted on the reading thread.
    void signalRcvData(CanDataStruct canData);
    // The adapter refused a frame that had been queued (emitted on the channel's worker thread),
    // or a full send queue dropped queued frames (emitted on the sending thread, once per send
    // that dropped any, with the last dropped frame's id); `consecutive` counts refusals and drops
    // on that channel since its last good send.
    void signalSendFailed(quint32 channel, quint32 canId, int consecutive);
    // `count` frames to `canId` on `channel` never reached the bus: a full send queue dropped them
    // (emitted on the sending thread, once per send that dropped any) or the adapter refused them
    // (emitted on the channel's worker thread). Connections count them for their device.
    void signalFramesLost(quint32 channel, quint32 canId, quint32 count);
    // The adapter stopped answering (unplugged, its library or bench gone): the device closed it
    // and is not open; the next openCan opens it again. Emitted on the owner's thread.
    void signalAdapterLost(QString reason);
    // openCan started `channel` (a first open, or a reopen after a loss). Owner's thread.
    void signalChannelOpened(quint32 channel);

protected:
    static constexpr uint32_t kPtReplyBase = 0x480;

    void setDeviceState(int state) { m_deviceState.store(state); }
    void setChannelState(uint32_t channel, int state);
    void setAllChannelStates(int state);
    // Hands a received frame to its route's callback (outside the route mutex).
    void dispatchFrame(const CanDataStruct &frame, bool warnUnrouted);

    std::unique_ptr<CANInterface> m_adapter;

private:
    using RouteStack = QList<CanRecvRoute>; // newest last
    static void addTo(QHash<uint32_t, RouteStack> &map, uint32_t key, const CanRecvRoute &route);
    static void removeFrom(QHash<uint32_t, RouteStack> &map, uint32_t key, const void *context);

    mutable std::mutex routeMutex;
    QHash<uint32_t, RouteStack> routesByAppId;
    QHash<uint32_t, RouteStack> routesByReplyId;
    QHash<uint32_t, RouteStack> routesByPtReplyId;

    struct TapEntry {
        int key;
        uint32_t canId;
        FrameTap tap;
    };
    std::mutex m_tapMutex; // guards m_taps; held while a tap runs
    std::vector<TapEntry> m_taps;
    int m_nextTapKey = 1;
    std::atomic<bool> m_hasTaps{false};

    std::atomic<int> m_deviceState{DeviceNotOpen};
    std::array<std::atomic<int>, kCanChannelCount> m_channelState{};
};
