#pragma once

#include "MasterConn.h"
#include "MasterConnPara.h"
#include "SearchNum.h"
#include "UdpClientAgent.h"
#include "coders/CtrlMsg.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class UdpAgentCoder;
class UdpAgentIo;

// One link of the process-wide connection table: a local agent id, the server's id for the same
// link, the record it was made from and the agent (socket) its traffic uses.
struct DeviceConnection {
    int localId = 0;
    int targetId = 0;
    MasterConnPara connPara{};
    UdpClientAgentPtr udpAgent;
    bool isConnected = false;
};

// Connection type 6: relays a controller's agent messages to an agent server over UDP. Objects
// naming the same local address and port share one agent; every controller gets a local agent id
// (1 to 254) in two process-wide tables guarded by one read-write lock. Without a controller the
// object serves the device-count and hand searches. GUI thread only (the lock guards the tables
// against the device API's other callers all the same).
class MasterUdpConn : public MasterConn
{
    Q_OBJECT

public:
    MasterUdpConn();
    ~MasterUdpConn() override;

    // para: the whole connection record.
    void init(const void *para, MasterController *controller, ConnRcvCallback callback) override;
    ErrCode connectToPeer() override;
    void disconnectFromPeer() override;
    ErrCode sendMsgToPeer(const QByteArray &msg) override;
    ErrCode checkConnState() override;
    // The queries (agent data requests as sendMsgToPeer takes them) sent from the agent's I/O
    // thread, and every datagram the link's server sends for the link handed whole to `answer`
    // there; null while the link is not confirmed. The link ends with this object's link.
    std::unique_ptr<LiveLink> openLiveLink(const QList<QByteArray> &queries, LiveLink::Answer answer) override;
    // Raw CAN frames have no agent message: refused (1) rather than sent as a datagram the server
    // cannot read.
    ErrCode sendRawCanWrite(const QByteArray &data, int queueType, int motorId) override;

    // The controllers layer tells how to read a controller's registry id (the tables' key).
    static void setControllerIdResolver(std::function<int(MasterController *)> resolver);

    // Whether two 117-byte target blocks (type byte, then parameters) name the same device.
    static bool compareConnPara(const uint8_t *cached, const uint8_t *fresh);

    static int getLocalIdByControllerId(int controllerId);
    static int getPeerLocalId(int localId);
    // A copy of the link of a local id, or none.
    static bool findConnection(int localId, DeviceConnection &out);
    static int connectionCount();

    // The client disconnect of the device API: request, then drop the link of the controller.
    bool disconnectClient(int controllerId);
    // Closes and drops this object's agent; the tables stay as they are.
    void closeClient();
    // Closes every agent and empties both tables; no server is told.
    static void forceDisconnectAll();

    // Searches (objects without controller): bind a fresh agent to the record's local endpoint
    // and ask its target. False when the bind or the send failed.
    bool sendSearchRequest(const MasterConnPara &para);
    bool sendSearchHandRequest(const MasterConnPara &para);
    QList<QByteArray> getSerialPortList() const;
    // The port this object's agent really holds (0 when none), for callers that let the system pick.
    uint16_t agentPort() const { return m_udpAgent ? m_udpAgent->boundPort() : 0; }

signals:
    void searchCountChanged(SearchNum m_deviceCountInfo);
    void searchHandChanged();

public slots:
    void HandleReceived(const QByteArray &data, const QHostAddress &sender, quint16 senderPort);
    void handleSearchRsp(const QByteArray &data, const QHostAddress &sender, quint16 senderPort);
    void handleSearchHandRsp(const QByteArray &data, const QHostAddress &sender, quint16 senderPort);

public:
    // What the live links of this object share with it: the agent's I/O side while the link
    // lasts, and the links' taps on it.
    struct LiveGate {
        std::mutex mutex;
        std::shared_ptr<UdpAgentIo> io; // null once closed
        std::vector<int> tapKeys;
    };

private:
    int controllerId() const;
    // Ends every live link of this object: once it returns, none sends or hears.
    void closeLiveGate();
    bool createConnection(const MasterConnPara &para);
    bool sendAgentCreationRequest(const MasterConnPara &para);
    bool sendDisconnectRequest(int localId);
    bool validateConnection(int &localId, DeviceConnection &entry);
    bool isOwnLocalId(int localId) const;
    void handleCreateAgentRsp(const CtrlMsg &msg);
    void handleDisconnectRsp(const CtrlMsg &msg);
    void handleDisconnectInd(const CtrlMsg &msg);
    void handleReceivedAgentMessage(const CtrlMsg &msg);
    bool sendSearch(const MasterConnPara &para, uint32_t type, const char *sendFailText);
    bool fromSearchTarget(const QHostAddress &sender, quint16 senderPort) const;

    MasterConnPara m_connPara{};
    UdpClientAgentPtr m_udpAgent;
    std::unique_ptr<UdpAgentCoder> m_coder;
    bool m_agentBound = false;
    QList<QByteArray> m_serialPorts;
    MasterController *m_controller = nullptr; // not owned: the controller owns us
    bool m_ownsEntry = false; // createConnection added the entry (rather than joining one)
    QHostAddress m_searchAddress;
    quint16 m_searchPort = 0;
    std::shared_ptr<LiveGate> m_liveGate = std::make_shared<LiveGate>();
};
