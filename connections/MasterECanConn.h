#pragma once

#include "MasterConn.h"
#include "MasterConnPara.h"

#include <QHash>
#include <QSet>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class ECMPCIEDevice;
class MasterECanConn;

// Per-request context handed to every handler.
struct ExtraInfo {
    MasterECanConn *conn = nullptr;
    void *user = nullptr; // the controller
    uint32_t rspCode = 0;
};

// What parseSDOMsg reads from a request frame.
struct SdoTarget {
    ECMPCIEDevice *device = nullptr;
    uint32_t slvId = 0;
    uint16_t index = 0;
    uint8_t subIndex = 0;
    bool valid = false;
};

// Connection type 4: one joint module behind an EtherCAT master card. It never writes bytes to a
// wire: it reads the SDO-like request code of each encoded message, lets a handler turn it into
// tasks on the shared card master, and answers value requests with SDO-like reply frames that
// reach the controller on the GUI thread as if a drive had sent them. GUI thread only.
class MasterECanConn : public MasterConn
{
    Q_OBJECT

public:
    using Handler = ErrCode (*)(void *device, const QByteArray &msg, ExtraInfo info);

    MasterECanConn() = default;
    ~MasterECanConn() override; // queued replies hold a guarded pointer and drop themselves

    void init(const void *para, MasterController *controller, ConnRcvCallback callback) override;
    ErrCode connectToPeer() override;
    void disconnectFromPeer() override;
    ErrCode sendMsgToPeer(const QByteArray &msg) override;
    ErrCode checkConnState() override;
    // The reads of the queries run on the card master's exchange thread: the process image's
    // values by an exchange tap after the next exchange (by SDO outside OP), the objects read by
    // SDO among the non-realtime tasks; the answers are handed over there as reply frames. A read
    // still waiting takes the newest values when it runs, so a query meanwhile adds nothing.
    std::unique_ptr<LiveLink> openLiveLink(const QList<QByteArray> &queries, LiveLink::Answer answer) override;

    static const QHash<uint32_t, Handler> &msgHandlerMap();
    static const QHash<uint32_t, uint32_t> &reqRspCodeMap();
    static const QSet<uint32_t> &runningKeySet();
    static uint32_t requestCode(const QByteArray &msg);
    static QByteArray replyFrame(uint32_t rspCode, int32_t value, int width);

    int slvId() const { return m_para ? m_para->slvID : -1; }
    int devIndex() const { return m_devIndex; }
    bool hasController() const { return hasReceiver(); }
    void *controller() const { return m_controller; }
    // Hands a reply frame to the controller; dropped when init gave no receiver.
    void deliverReply(const QByteArray &frame) const { deliverToController(0, frame); }

    static SdoTarget parseSDOMsg(void *device, const QByteArray &msg, const ExtraInfo &info);

    // The card master as the live links reach it from other threads: null once this connection
    // no longer holds its slave (the master may go then).
    struct LiveGate {
        std::mutex mutex;
        ECMPCIEDevice *device = nullptr;
        std::vector<int> tapKeys; // the links' exchange taps on it
    };

private:
    ECMPCIEDevice *device();
    void closeLiveGate();

    int m_devIndex = -1;
    const EcatConnPara *m_para = nullptr; // into the controller's own record
    void *m_controller = nullptr;
    bool m_registered = false;
    std::shared_ptr<LiveGate> m_liveGate; // while registered
};
