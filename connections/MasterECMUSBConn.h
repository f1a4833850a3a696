#pragma once

#include "MasterConn.h"
#include "MasterConnPara.h"
#include "transport/EcmUsbSdoReceiver.h"

#include <QHash>
#include <array>
#include <functional>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class ECMUSBDevice;

// Connection kind 5: one joint module behind the USB EtherCAT master box. It sends no bytes
// itself: each SDO-shaped request of the EtherCAT coder is dispatched by its tag (cs << 24 |
// index << 8 | subindex) to a handler that queues work on the shared ECMUSBDevice of its device
// index; answers come back as SDO-reply frames. GUI thread only.
class MasterECMUSBConn : public MasterConn, public EcmUsbSdoReceiver
{
    Q_OBJECT
public:
    struct ExtraInfo {
        MasterECMUSBConn *conn = nullptr;
        MasterController *user = nullptr;
        uint32_t rspCode = 0;
    };
    using Handler = std::function<ErrCode(void *device, const QByteArray &msg, const ExtraInfo &info)>;

    MasterECMUSBConn();
    ~MasterECMUSBConn() override;

    void init(const void *para, MasterController *controller, ConnRcvCallback callback) override;
    ErrCode connectToPeer() override;
    void disconnectFromPeer() override;
    ErrCode sendMsgToPeer(const QByteArray &msg) override;
    ErrCode checkConnState() override { return m_device ? SUCCESS : static_cast<ErrCode>(1); }
    void onRcvSDOData(int slvId, int index, int subIdx, int val) override;
    // The process values of the queries are taken from the next response after the query, the
    // objects read by SDO from their replies, both on the box's exchange thread; the answers are
    // handed over there as reply frames. A read still queued answers the newer query too, so a
    // query meanwhile queues nothing more.
    std::unique_ptr<LiveLink> openLiveLink(const QList<QByteArray> &queries, LiveLink::Answer answer) override;

    int slvID() const { return m_para ? m_para->slvID : -1; }
    int posOffset(int slvId) const { return slvId >= 1 && slvId <= 40 ? m_posOffset[size_t(slvId)] : 0; }

    static const QHash<uint32_t, Handler> &msgHandlerMap();
    static const QHash<uint32_t, uint32_t> &reqRspCodeMap();
    static const std::map<int, std::map<int, uint32_t>> &sdoRspCodeMap();
    // An SDO reply's value in controller units.
    static int32_t hostValue(int index, int32_t value);

    // The box as the live links reach it from other threads: null once this connection no longer
    // holds its slave; the response taps of its links are removed then.
    struct LiveGate {
        std::mutex mutex;
        ECMUSBDevice *device = nullptr;
        std::vector<int> tapKeys;
        std::atomic<int32_t> posOffset{0}; // the slave's home offset (0x60B0)
    };

private:
    static ErrCode pdoReader(void *device, const ExtraInfo &info, int kind);
    void deliver(uint32_t rspCode, int32_t value, int width);
    void closeLiveGate();

    const EcatConnPara *m_para = nullptr; // the controller's own copy, read live
    MasterController *m_user = nullptr;
    ECMUSBDevice *m_device = nullptr; // owned by the device map
    bool m_registered = false; // a refused duplicate must not deregister the first connection's slave
    std::array<int32_t, 41> m_posOffset{};
    std::shared_ptr<LiveGate> m_liveGate = std::make_shared<LiveGate>();
};
