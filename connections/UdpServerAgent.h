#pragma once

#include "AgentDeviceApi.h"
#include "MasterConnPara.h"
#include "coders/CtrlMsg.h"
#include "transport/CountedLog.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QHash>
#include <QSet>
#include <QTimer>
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
    qint64 lastHeardMs = 0; // on the server's clock: when the client last sent for this link
};

// What a client not on the allowed list asked for, held until the operator answers.
struct AgentAdmission {
    enum class Ask { CreateLink, SearchDevices, SearchPorts };
    struct Request {
        Ask ask = Ask::CreateLink;
        MasterConnPara target{}; // of a creation request: the device it would open
        quint16 port = 0;        // the sender's port
        QByteArray datagram;     // replayed when the operator allows the address
    };
    int requestId = 0;
    QHostAddress address;
    QList<Request> requests; // distinct, in arrival order
    qint64 askedMs = 0;
};

// The agent server: lets a host tool on another PC create controllers here, drive them and get
// their query results back, and answers device searches. It is a remote-control surface, so only
// addresses on the operator's allowed list are served: what another address asks is held (a few
// at a time) until the operator allows or refuses that address. A link answers only the address
// and port that created it, server ids are drawn at random, request parameters are checked
// against what this PC has, the number of links is bounded, and a link whose client has sent
// nothing for the idle limit is ended with its devices stopped. Lives on the thread that created
// it (the GUI thread); the mutex guards the tables and is never held across a call into the
// device API.
class UdpServerAgent : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxServerLinks = 254;
    // A client's joint and hand objects ask for a position every 2 s while their link is up: a
    // link silent for five of those periods has lost its client.
    static constexpr int kLinkIdleMs = 10000;
    // Addresses waiting for the operator's answer, and what is held of each.
    static constexpr int kMaxPendingAddresses = 4;
    static constexpr int kMaxHeldRequests = 8;
    // A question nobody answered is dropped after this time; the client has to ask again.
    static constexpr int kAdmissionWaitMs = 120000;
    // Search answers to one address per window, so a forged sender gets little.
    static constexpr int kSearchAnswersPerWindow = 10;
    static constexpr int kSearchWindowMs = 1000;
    static constexpr int kMaxPendingSearches = 16;
    // How long an ended link's controller stays after its stop was sent, so the stop leaves
    // before the connection that queues it goes.
    static constexpr int kStopGraceMs = 150;

    // refusalLogMs: the interval of the refused-datagram lines. linkIdleMs: how long a link may
    // stay silent before it is ended.
    explicit UdpServerAgent(AgentDeviceApi api, QObject *parent = nullptr, int maxLinks = kMaxServerLinks,
                            int refusalLogMs = CountedLog::kDefaultIntervalMs, int linkIdleMs = kLinkIdleMs,
                            int admissionWaitMs = kAdmissionWaitMs);
    ~UdpServerAgent() override;

    // The client addresses the operator allows; only these are served.
    void setAllowedClients(const QList<QHostAddress> &addresses);
    QList<QHostAddress> allowedClients() const;
    bool isAllowed(const QHostAddress &address) const;
    // What waits for the operator, oldest first.
    QList<AgentAdmission> pendingAdmissions() const;
    // The operator's answer for one waiting address: allowed, the address joins the list and what
    // it asked is handled now; refused, it is dropped and the address is not asked about again
    // while this server runs. False when nothing waits under that id.
    bool answerAdmission(int requestId, bool allow);
    // The live links, by server id.
    QList<DeviceConnInfo> links() const;
    // Ends a link on the operator's word: its devices are stopped, its client told, its
    // controller destroyed. False without such a link.
    bool endLink(int localagentId);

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
    void linksChanged();
    void allowedClientsChanged();
    void pendingAdmissionsChanged();

private slots:
    void handleIncomingMessage(const QByteArray &data, const QHostAddress &ip, ushort port);

private:
    // Drops, before any decoding, what the server never takes and link requests whose sender is
    // not the link's client.
    bool acceptBeforeDecoding(const QByteArray &data, const QHostAddress &ip, quint16 port) const;
    // Holds what an address not on the list asks, for the operator; false when it is not held.
    bool holdForAdmission(const CtrlMsg &msg, const QByteArray &data, const QHostAddress &ip, quint16 port);
    void housekeeping();
    // Stops the link's devices, tells its client and destroys its controller.
    bool endLinkWithReason(int localagentId, uint8_t reason, const char *why);
    // Counts a refused datagram under its text, which names the peer: one line a second per peer
    // and reason gives the count.
    void refuse(const QString &text) const;
    static QString peerText(const QHostAddress &ip, quint16 port);
    bool handleCreateRequest(const CtrlMsg &msg, const QHostAddress &ip, quint16 port);
    bool handleDataMessage(const CtrlMsg &msg, const QHostAddress &ip, quint16 port);
    bool handleDisconnectRequest(const CtrlMsg &msg, const QHostAddress &ip, quint16 port);
    void handleSearchRequest(const QHostAddress &ip, quint16 port);
    bool searchAnswerDueLocked(const QHostAddress &ip, quint16 port, const char *what);
    bool handleSearchHandRequest(const QHostAddress &ip, quint16 port);
    void answerSearches(const SearchNum &counts);
    bool checkTarget(const MasterConnPara &para, QString &why) const;
    int generateLocalAgentIdLocked();
    void sendCreateResponse(int localagentId, int clientLocalagentId);
    bool sendMsgToClient(const QByteArray &frame, int localagentId);
    void relayRecord(int ctrlId, const QByteArray &record);
    // Tells the link's client that the server ended it; the link itself stays.
    bool sendDisconnectIndication(int localagentId, uint8_t reason);
    void destroyRetired(int controllerId);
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
    struct SearchWindow {
        qint64 startMs = 0;
        int count = 0;
    };
    QHash<QString, SearchWindow> m_searchWindows; // by address text
    const int m_linkIdleMs;
    const int m_admissionWaitMs;
    QElapsedTimer m_clock;
    QTimer *m_housekeeping; // child
    QList<QHostAddress> m_allowed;
    QList<QHostAddress> m_refusedByOperator;
    QList<AgentAdmission> m_pending;
    int m_nextRequestId = 1;
    QList<QPair<int, bool>> m_retiring; // controller id, hand: stopped, destroyed after the grace
};
