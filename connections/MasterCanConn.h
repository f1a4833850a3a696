#pragma once

#include "MasterConn.h"
#include "transport/CanDeviceBase.h"
#include "transport/CanRecvRoute.h"

#include <QSet>
#include <memory>

// A controller's road to one device on a CAN bus: an app id on one channel of one adapter.
// Connections of the same device index share the adapter through the queued CAN device that
// CanDeviceMng holds; each registers a receive route for its app id. GUI thread only.
class MasterCanConn : public MasterConn
{
    Q_OBJECT

public:
    // Consecutive adapter refusals (1290) that are only counted; the next one resets and resends.
    static constexpr int kRefusalsBeforeReset = 10;

    MasterCanConn();
    ~MasterCanConn() override;

    // para: a CanConnPara (seven 32-bit fields).
    void init(const void *para, MasterController *controller, ConnRcvCallback callback) override;
    ErrCode connectToPeer() override;
    void disconnectFromPeer() override;
    // To CAN id sendBaseId + appId.
    ErrCode sendMsgToPeer(const QByteArray &msg) override;
    ErrCode sendMesgToPeer(uint32_t canId, const QByteArray &msg) override;
    // To CAN id sendBaseId + appId + motorId, into the named send queue (0..6).
    ErrCode sendRawCanWrite(const QByteArray &data, int queueType, int motorId) override;
    int64_t rawCanTargetId(int motorId) const override;
    ErrCode checkConnState() override;
    // The queries go to this connection's device id through the device's newest-only slot; the
    // answers are the frames of its reply id, heard on the thread that reads the bus.
    std::unique_ptr<LiveLink> openLiveLink(const QList<QByteArray> &queries, LiveLink::Answer answer) override;

    // Resets the device and opens this connection's channel again.
    void resetCanConn();
    // The shared device, the channel and the ids of this connection's device; null device while
    // closed.
    std::shared_ptr<CanDeviceBase> device() const { return m_device; }
    uint32_t channel() const { return m_canIndex; }
    uint32_t sendId() const { return m_sendBaseId + m_appId; }
    uint32_t replyId() const { return m_recvBaseId + m_appId; }
    // Frames to this connection's device that were dropped or refused before the bus.
    quint64 lostFrames() const { return m_lostFrames; }
    // The receive route's callback; context is the connection.
    static int onCanFrame(void *context, uint32_t canId, const QByteArray &payload);

private:
    CanRecvRoute route() const;
    void attachRoute();
    void detachRoute();
    // Drops a device that CanDeviceMng released under us (it no longer serves our index).
    void forgetReleasedDevice();
    void useDevice(std::shared_ptr<CanDeviceBase> device);
    void onFramesLost(quint32 channel, quint32 canId, quint32 count);
    ErrCode stateCheck();
    // Counts consecutive refusals; resends after a reset once they exceed the limit.
    template<typename Send>
    ErrCode countRefusals(int result, int &counter, const char *countText, const char *resetText,
                          Send resend);

    uint32_t m_deviceType = 0;
    uint32_t m_deviceIndex = 0;
    uint32_t m_canIndex = 0;
    uint32_t m_baudRate = 0;
    uint32_t m_appId = 0;
    uint32_t m_sendBaseId = 0;
    uint32_t m_recvBaseId = 0;
    std::shared_ptr<CanDeviceBase> m_device; // shared with CanDeviceMng and the other connections
    bool m_routeRegistered = false;
    // Per connection: one connection's refusals must not reset another connection's device.
    int m_sendRefusals = 0;
    int m_rawRefusals = 0;
    QSet<uint32_t> m_rawTargets; // CAN ids raw frames went to, besides the two of the device
    quint64 m_lostFrames = 0;
};
