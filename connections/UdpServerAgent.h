#pragma once

#include "AgentDeviceApi.h"
#include "MasterConnPara.h"
#include "coders/CtrlMsg.h"
#include "transport/CountedLog.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <cstdint>

class UdpServer;

// One device connection that a remote client created on this PC.
struct DeviceConnInfo {
    int controllerId = -1;
    bool isHand = false;
    MasterConnPara connPara{};
    bool connected = false;
    QHostAddress clientAddress;
    quint16 clientPort = 0;
    int localagentId = 0;
    int clientLocalagentId = 0;
};

// The agent server: lets a host tool on another PC create controllers here, drive them and get
// their query results back, and answers device searches. It is a remote-control surface, so a
// link answers only the address and port that created it, server ids are drawn at random, request
// parameters are checked against what this PC has, and the number of links is bounded. Lives on
// the thread that created it (the GUI thread); the mutex guards the tables and is never held
// across a call into the device API.
class UdpServerAgent : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxServerLinks = 254;

    // refusalLogMs: the interval of the refused-datagram lines.
    explicit UdpServerAgent(AgentDeviceApi api, QObject *parent = nullptr, int maxLinks = kMaxServerLinks,
                            int refusalLogMs = CountedLog::kDefaultIntervalMs);
    ~UdpServerAgent() override;

    bool start(const QString &ip, quint16 port);
    // Ends every link (the clients get a disconnect indication, the controllers are destroyed)
    // and closes the socket.
    void shutdown();
    // The port really bound (the system's choice when 0 was asked); 0 without a server.
    uint16_t boundPort() const;
    bool isListening() const { return m_server != nullptr; }

    int linkCount() const;
    // The server id of a controller's link, or -1.
    int getLocalAgentId(int controllerId) const;
    bool findLink(int localagentId, DeviceConnInfo &out) const;

    // The query-result functions given to the device API: relay one record (its first field is
    // the controller id) through the registered server; -1 without one. Any thread.
    static int relayMotorRecord(const void *record, int size);
    static int relayHandRecord(const void *record, int size);

signals:
    void msgReceived(QByteArray data, int localagentId);

private slots:
    void handleIncomingMessage(const QByteArray &data, const QHostAddress &ip, ushort port);

private:
    // Drops, before any decoding, what the server never takes and link requests whose sender is
    // not the link's client.
    bool acceptBeforeDecoding(const QByteArray &data, const QHostAddress &ip, quint16 port) const;
    // Counts a refused datagram under its text, which names the peer: one line a second per peer
    // and reason gives the count.
    void refuse(const QString &text) const;
    static QString peerText(const QHostAddress &ip, quint16 port);
    bool handleCreateRequest(const CtrlMsg &msg, const QHostAddress &ip, quint16 port);
    bool handleDataMessage(const CtrlMsg &msg, const QHostAddress &ip, quint16 port);
    bool handleDisconnectRequest(const CtrlMsg &msg, const QHostAddress &ip, quint16 port);
    void handleSearchRequest(const QHostAddress &ip, quint16 port);
    bool handleSearchHandRequest(const QHostAddress &ip, quint16 port);
    void answerSearches(const SearchNum &counts);
    bool checkTarget(const MasterConnPara &para, QString &why) const;
    int generateLocalAgentIdLocked();
    void sendCreateResponse(int localagentId, int clientLocalagentId);
    bool sendMsgToClient(const QByteArray &frame, int localagentId);
    void relayRecord(int ctrlId, const QByteArray &record);
    bool sendDisconnectIndication(int localagentId, uint8_t reason);
    bool cleanupDeviceConnection(int localagentId);
    bool removeDeviceConnection(int localagentId);
    void closeServerLocked();

    AgentDeviceApi m_api;
    CountedLog *m_refusals; // child
    const int m_maxLinks;
    QSet<int> m_usedLocalIds;
    UdpServer *m_server = nullptr; // owned; deleted later on close
    mutable QMutex m_mutex;
    QHostAddress m_serverAddress;
    quint16 m_serverPort = 0;
    QMap<int, DeviceConnInfo> m_deviceConnections;
    QMap<int, int> m_controllerIdToLocalAgentId;
    bool m_countRunning = false;
    QList<QPair<QHostAddress, quint16>> m_pendingSearches;
};
