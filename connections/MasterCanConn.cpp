/*
 * Carries a controller's messages over one channel of a CAN device that several connections may
 * share through CanDeviceMng. connectToPeer finds or creates the device, registers a receive route
 * and opens the channel if needed; received frames return through the static onCanFrame with the
 * connection as context. disconnectFromPeer removes only the route, while the destructor also
 * gives up the device. Both send paths check the channel first and pass their result through
 * countRefusals, which puts up with some adapter refusals before it resets and resends.
 */
#include "MasterCanConn.h"
#include "ConnectionsLog.h"

#include "MasterConnPara.h"
#include "transport/CanDeviceMng.h"
#include "transport/CanDeviceQueued.h"

#include <QDebug>
#include <algorithm>

namespace {
// The largest 29-bit extended CAN identifier.
constexpr uint64_t kMaxCanId = 0x1FFFFFFF;

// 0 names the ControlCAN adapter as 4 does.
uint32_t adapterKind(uint32_t deviceType)
{
    return deviceType == 0 ? kCanDeviceTypeControlCan : deviceType;
}

// Empty data still yields a readable address; callers pass its length of 0 along with it.
const uint8_t *bytesOf(const QByteArray &data)
{
    static const uint8_t empty = 0;
    return data.isEmpty() ? &empty : reinterpret_cast<const uint8_t *>(data.constData());
}
// Holds the shared device, so that a link outliving its connection still sends nowhere harmful.
class CanLiveLink : public LiveLink
{
public:
    CanLiveLink(std::shared_ptr<CanDeviceBase> device, uint32_t channel, uint32_t sendId, uint32_t replyId,
                QList<QByteArray> queries, Answer answer)
        : m_device(std::move(device))
        , m_channel(channel)
        , m_sendId(sendId)
        , m_queries(std::move(queries))
    {
        m_tapKey = m_device->addFrameTap(replyId, [answer = std::move(answer)](const CanDataStruct &frame) {
            // Copies at most 8 bytes, whatever length the frame states, and gives the answer its
            // own copy of them.
            answer(QByteArray(reinterpret_cast<const char *>(frame.data), int(std::min<uint32_t>(frame.len, 8))));
        });
    }
    // The tap is removed while the device is still held, since members are released only after
    // this body has run.
    ~CanLiveLink() override { m_device->removeFrameTap(m_tapKey); }
    // Goes straight to the device, so a refused query neither touches the connection's refusal
    // counters nor resets the adapter.
    bool ask() override { return m_device->sendNewest(m_channel, m_sendId, m_queries) == SUCCESS; }

private:
    std::shared_ptr<CanDeviceBase> m_device;
    uint32_t m_channel;
    uint32_t m_sendId;
    QList<QByteArray> m_queries;
    int m_tapKey = 0;
};
} // namespace

MasterCanConn::MasterCanConn() = default;

MasterCanConn::~MasterCanConn()
{
    if (!m_device)
        return;
    // The route must go while m_device is still set, as detachRoute does nothing without it. The
    // manager is told last, under the index the device was taken with.
    detachRoute();
    useDevice(nullptr);
    CanDeviceMng::instance().releaseCanDevice(m_deviceIndex);
}

void MasterCanConn::init(const void *para, MasterController *controller, ConnRcvCallback callback)
{
    // With null parameters only the receiver changes; ids and route stay as they are.
    if (para) {
        // The route is keyed by these parameters: move it along, never leave it behind
        // pointing at us under the old keys.
        const bool routed = m_routeRegistered;
        detachRoute();
        const auto *can = static_cast<const CanConnPara *>(para);
        m_deviceType = uint32_t(can->deviceType);
        m_deviceIndex = uint32_t(can->deviceIndex);
        m_canIndex = uint32_t(can->canIndex);
        m_baudRate = uint32_t(can->baudRate);
        m_appId = uint32_t(can->appId);
        m_sendBaseId = uint32_t(can->sendBaseId);
        m_recvBaseId = uint32_t(can->recvBaseId);
        // Restored only if it was registered before, so init alone does not start reception.
        if (routed)
            attachRoute();
    }
    setReceiver(controller, callback);
}

// Built afresh for registering and for unregistering, so the ids must not change while a route is
// registered; init therefore detaches before it assigns them.
CanRecvRoute MasterCanConn::route() const
{
    CanRecvRoute r;
    r.appId = m_appId;
    r.sendBaseId = m_sendBaseId;
    r.recvBaseId = m_recvBaseId;
    r.context = const_cast<MasterCanConn *>(this);
    r.callback = &MasterCanConn::onCanFrame;
    return r;
}

void MasterCanConn::attachRoute()
{
    // The flag makes repeated calls harmless, so connectToPeer can attach on every attempt without
    // registering twice.
    if (m_device && !m_routeRegistered) {
        m_device->registerRoute(route());
        m_routeRegistered = true;
    }
}

void MasterCanConn::detachRoute()
{
    if (m_device && m_routeRegistered) {
        m_device->unregisterRoute(route());
        m_routeRegistered = false;
    }
}

void MasterCanConn::forgetReleasedDevice()
{
    // If the manager lists another device for this index, or none, the held one is out of use.
    // Dropping it makes connectToPeer look up or create a device again.
    if (m_device && CanDeviceMng::instance().findCanDevice(m_deviceIndex) != m_device) {
        detachRoute();
        useDevice(nullptr);
    }
}

void MasterCanConn::useDevice(std::shared_ptr<CanDeviceBase> device)
{
    // A shared device can live on after we let go of it, so its signals must be cut or they would
    // still reach this connection.
    if (m_device)
        disconnect(m_device.get(), nullptr, this, nullptr);
    m_device = std::move(device);
    if (!m_device)
        return;
    connect(m_device.get(), &CanDeviceBase::signalFramesLost, this, &MasterCanConn::onFramesLost);
    // Every user of a shared device hears of its loss and of its return, whoever reopened it.
    connect(m_device.get(), &CanDeviceBase::signalAdapterLost, this, [this](const QString &reason) {
        // State 2 goes with the loss and 0 with the channel's return; a connection without a route
        // reports neither.
        if (m_routeRegistered)
            emit sigConnStateChg(2, reason);
    });
    connect(m_device.get(), &CanDeviceBase::signalChannelOpened, this, [this](quint32 channel) {
        if (m_routeRegistered && channel == m_canIndex)
            emit sigConnStateChg(0, QString());
    });
}

void MasterCanConn::onFramesLost(quint32 channel, quint32 canId, quint32 count)
{
    // The device's report can concern another connection's traffic, so channel and id are both
    // compared. With send base 0x600 and app id 5, the ids 0x605 and 0x505 count as ours.
    if (channel != m_canIndex)
        return;
    // Ours: the device's id, its PT id, or an id a raw frame of ours went to.
    if (canId != m_sendBaseId + m_appId && canId != 0x500 + m_appId && !m_rawTargets.contains(canId))
        return;
    // The member keeps the running total, while the signal carries only the newly lost frames.
    m_lostFrames += count;
    emit sigFramesLost(count);
}

ErrCode MasterCanConn::stateCheck()
{
    if (!m_device)
        return ERR_CAN_NOT_OPEN;
    // A device left in reset is reopened before its state is read, so a mere state check or send
    // can bring the channel back.
    if (m_device->isReset())
        resetCanConn();
    return static_cast<ErrCode>(m_device->checkChannelState(m_canIndex));
}

ErrCode MasterCanConn::checkConnState()
{
    return stateCheck();
}

void MasterCanConn::resetCanConn()
{
    if (!m_device)
        return;
    // The reset hits the shared device, while the open that follows names only this connection's
    // channel.
    m_device->reset();
    m_device->openCan(m_deviceType, m_deviceIndex, m_canIndex, m_baudRate);
}

ErrCode MasterCanConn::connectToPeer()
{
    forgetReleasedDevice();
    if (m_device) {
        // Registered again after disconnectFromPeer: an open channel without a route is deaf.
        attachRoute();
        if (stateCheck() == SUCCESS)
            return SUCCESS;
    } else {
        CanDeviceMng &mng = CanDeviceMng::instance();
        std::shared_ptr<CanDeviceBase> device = mng.findCanDevice(m_deviceIndex);
        if (!device) {
            device = std::make_shared<CanDeviceQueued>();
            mng.insertCanDevice(m_deviceIndex, device);
        } else if (const auto *queued = qobject_cast<const CanDeviceQueued *>(device.get());
                   queued
                   && (device->deviceState() == CanDeviceBase::DeviceOpen
                       || device->deviceState() == CanDeviceBase::DeviceReset)
                   && adapterKind(queued->deviceType()) != adapterKind(m_deviceType)) {
            // Another adapter kind already serves this index: sharing it would send our frames
            // through the wrong adapter.
            qCWarning(lcConnections).nospace() << "in connectToPeer deviceIndex " << m_deviceIndex
                                 << " is held by deviceType " << queued->deviceType()
                                 << ", refused deviceType " << m_deviceType;
            return ERR_CAN_OPEN_OTHER;
        }
        useDevice(std::move(device));
        // Registered before the channel is opened, so the first frames already find their
        // receiver.
        attachRoute();
        // Another connection may already have opened this channel, in which case nothing is left
        // to open.
        if (stateCheck() == SUCCESS)
            return SUCCESS;
    }
    qCDebug(lcConnections) << "in connectToPeer openCan params:"
             << "deviceType:" << m_deviceType << "deviceIndex:" << m_deviceIndex
             << "canIndex:" << m_canIndex << "baudRate:" << m_baudRate;
    // If opening fails, device and route are kept, and the next connectToPeer tries again with
    // them.
    return static_cast<ErrCode>(m_device->openCan(m_deviceType, m_deviceIndex, m_canIndex, m_baudRate));
}

void MasterCanConn::disconnectFromPeer()
{
    qCDebug(lcConnections) << "MasterCanConn disconnectFromPeer";
    detachRoute(); // the device stays held and its channel open for the other connections
}

ErrCode MasterCanConn::sendMsgToPeer(const QByteArray &msg)
{
    return sendMesgToPeer(m_sendBaseId + m_appId, msg);
}

template<typename Send>
ErrCode MasterCanConn::countRefusals(int result, int &counter, const char *countText,
                                     const char *resetText, Send resend)
{
    // Any other result, success or failure, clears the count, so only refusals in a row add up.
    if (result != ERR_CAN_ADAPTER_REFUSED) {
        counter = 0;
        return static_cast<ErrCode>(result);
    }
    const int old = counter++;
    // Compares the count before this refusal. With a limit of 3, refusals 1 to 3 are logged and
    // answered with SUCCESS without a resend, and the 4th resets the adapter and sends again.
    if (old < kRefusalsBeforeReset) {
        qCInfo(lcConnections).noquote().nospace() << countText << counter;
        return SUCCESS;
    }
    // The counter stays up: every further refusal in a row resets and resends again.
    qCInfo(lcConnections).noquote() << resetText;
    resetCanConn();
    // The second attempt's result is returned as it is and is not counted.
    return static_cast<ErrCode>(resend());
}

ErrCode MasterCanConn::sendMesgToPeer(uint32_t canId, const QByteArray &msg)
{
    if (stateCheck() != SUCCESS)
        return ERR_CAN_NOT_OPEN;
    // Capturing msg by reference is fine because the lambda runs only within this call: once now
    // and at most once more from countRefusals.
    auto send = [this, canId, &msg] {
        return m_device->sendMsg(m_canIndex, canId, bytesOf(msg), int(msg.size()));
    };
    return countRefusals(send(), m_sendRefusals, "[0717][sendMesgToPeer Warn]falidCount = ",
                         "[0717][sendMesgToPeer]resetCanConn()", send);
}

int64_t MasterCanConn::rawCanTargetId(int motorId) const
{
    // Summed in 64 bits so that a negative motorId or a large base cannot wrap: 0x600 + 1 - 2
    // gives 0x5FF, while a sum below 0 or above the 29-bit range gives -1.
    const int64_t id64 = int64_t(m_sendBaseId) + int64_t(m_appId) + int64_t(motorId);
    return id64 < 0 || uint64_t(id64) > kMaxCanId ? -1 : id64;
}

ErrCode MasterCanConn::sendRawCanWrite(const QByteArray &data, int queueType, int motorId)
{
    if (stateCheck() != SUCCESS)
        return ERR_CAN_NOT_OPEN;
    const int64_t id64 = rawCanTargetId(motorId);
    if (id64 < 0) {
        qCWarning(lcConnections) << "sendRawCanWrite: computed CAN id out of range, id64="
                                 << int64_t(m_sendBaseId) + int64_t(m_appId) + int64_t(motorId);
        return ERR_INVALID_ARGUMENT;
    }
    const auto canId = uint32_t(id64);
    // onFramesLost looks these ids up to recognise lost raw frames. Once 64 are held, frames to
    // new ids are still sent but the ids are not remembered.
    if (m_rawTargets.size() < 64) // raw frames name a few ids; a table, not a log of them
        m_rawTargets.insert(canId);
    auto send = [this, canId, &data, queueType, motorId] {
        return m_device->sendQueued(m_canIndex, canId, bytesOf(data), int(data.size()), queueType,
                                    motorId);
    };
    // Raw frames have their own counter, so a successful controller message does not clear their
    // run of refusals, nor the other way round.
    return countRefusals(send(), m_rawRefusals, "[0717][sendRawCanWrite Warn] faildCountRaw = ",
                         "[0717][sendRawCanWrite] resetCanConn()", send);
}

int MasterCanConn::onCanFrame(void *context, uint32_t canId, const QByteArray &payload)
{
    // The context is the connection that route() stored, which is why the route has to be removed
    // before the connection is destroyed.
    const auto *conn = static_cast<const MasterCanConn *>(context);
    if (!conn)
        return ERR_ROUTE_WITHOUT_CONN;
    return conn->deliverToController(canId, payload);
}

std::unique_ptr<LiveLink> MasterCanConn::openLiveLink(const QList<QByteArray> &queries, LiveLink::Answer answer)
{
    // Without a device, as before the first connectToPeer, or without queries there is no link.
    if (!m_device || queries.isEmpty())
        return nullptr;
    // The link shares ownership of the device and keeps its own channel and ids, so a later init
    // does not redirect it.
    return std::make_unique<CanLiveLink>(m_device, m_canIndex, sendId(), replyId(), queries, std::move(answer));
}
