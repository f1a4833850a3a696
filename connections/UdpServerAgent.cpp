/*
 * Serves remote clients over UDP and drives local motor and hand controllers for them, one
 * controller per link. A datagram runs through handleIncomingMessage: a check of its first bytes,
 * decoding, the allowed list for creation and search requests, then the handler of its type.
 * Device results take the other way: relayMotorRecord may be called on any thread, finds the link
 * by controller id and moves to the agent's thread, where relayRecord sends. The link tables,
 * admissions, searches and server pointer are shared under m_mutex, which is released before
 * device calls and before signals are emitted. Methods whose names end in Locked expect the caller
 * to hold it.
 */
#include "UdpServerAgent.h"
#include "ConnectionsLog.h"

#include "MasterUdpConn.h"
#include "SerialPortSettings.h"
#include "UdpServer.h"
#include "coders/UdpAgentCoder.h"
#include "platform/FunctionThread.h"
#include "platform/ThreadHandover.h"
#include "transport/ErrCode.h"

#include <QDebug>
#include <QMutexLocker>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

namespace {

// The server that the query-result functions relay through. Set and cleared on the server's
// thread; read from any thread that delivers results.
std::atomic<UdpServerAgent *> g_relayTarget{nullptr};

// Exact data lengths of the two command records. handleDataMessage refuses any other length, so a
// change here changes what clients must send.
constexpr int kJointCmdLen = 62;
constexpr int kHandCmdLen = 16;
// Upper limits that checkTarget puts on targets named by clients. Both are inclusive: slave 40 and
// slot 11 pass, 41 and 12 do not.
constexpr int kMaxSlaveId = 40;
constexpr int kMaxChannelSlot = 11;

// Tells whether a datagram comes from the client endpoint of a link. The port must match too,
// since two clients on one machine differ only there.
bool isFrom(const DeviceConnInfo &info, const QHostAddress &ip, quint16 port)
{
    return info.clientPort == port && info.clientAddress.isEqual(ip, QHostAddress::ConvertV4MappedToIPv4);
}

// Compares addresses with IPv4-mapped IPv6 forms converted, because a dual-stack socket can report
// an IPv4 peer in the mapped form. A plain == would treat the two forms as different clients.
bool sameAddress(const QHostAddress &a, const QHostAddress &b)
{
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

// The reason byte of a disconnect indication: why the server ended the link.
constexpr uint8_t kEndedByShutdown = 0;
// These values travel to the client in the data length byte of the indication, so they are part of
// the wire format.
constexpr uint8_t kEndedByOperator = 1;
constexpr uint8_t kEndedSilent = 2;

} // namespace

// Brings the limits into range before anything uses them: the link count lies between 1 and
// kMaxServerLinks, the number of ids there are to give out, and both times are at least 1 ms. The
// log callback gets an empty text when the count stands for further peers together rather than for
// one message.
UdpServerAgent::UdpServerAgent(AgentDeviceApi api, QObject *parent, int maxLinks, int refusalLogMs, int linkIdleMs,
                               int admissionWaitMs)
    : QObject(parent)
    , m_api(std::move(api))
    , m_refusals(new CountedLog(
          [](const QString &text, quint64 count) {
              if (text.isEmpty())
                  qCWarning(lcConnections).noquote() << "Refused" << count << "datagrams of further peers";
              else
                  qCWarning(lcConnections).noquote() << text << (count == 1 ? QStringLiteral("[1 datagram]")
                                                                            : QStringLiteral("[%1 datagrams]").arg(count));
          },
          refusalLogMs, this))
    , m_maxLinks(qBound(1, maxLinks, kMaxServerLinks))
    , m_linkIdleMs(qMax(1, linkIdleMs))
    , m_admissionWaitMs(qMax(1, admissionWaitMs))
    , m_housekeeping(new QTimer(this))
{
    m_clock.start();
    // The timer runs at a quarter of the shorter limit, but not faster than 10 ms or slower than
    // 1000 ms. With 2000 ms idle time and 60000 ms admission wait it ticks every 500 ms, so a
    // silent link is ended up to about 500 ms after its limit.
    m_housekeeping->setInterval(qBound(10, qMin(m_linkIdleMs, m_admissionWaitMs) / 4, 1000));
    connect(m_housekeeping, &QTimer::timeout, this, &UdpServerAgent::housekeeping);
    m_housekeeping->start();
    // Results go to the server constructed last. The destructor takes that into account when it
    // clears the pointer.
    g_relayTarget.store(this);
}

// Replaces the whole list, leaving out null addresses and repeats; an IPv4 address and its mapped
// form count as one, and the first is kept. Running links are not touched, since the list is
// consulted only for creation and search requests.
void UdpServerAgent::setAllowedClients(const QList<QHostAddress> &addresses)
{
    {
        QMutexLocker lock(&m_mutex);
        m_allowed.clear();
        for (const QHostAddress &a : addresses) {
            if (a.isNull())
                continue;
            const bool known = std::any_of(m_allowed.cbegin(), m_allowed.cend(),
                                           [&](const QHostAddress &b) { return sameAddress(a, b); });
            if (!known)
                m_allowed.append(a);
        }
    }
    // Emitted after the lock is released, so a slot connected directly can call allowedClients(),
    // which takes the mutex.
    emit allowedClientsChanged();
}

QList<QHostAddress> UdpServerAgent::allowedClients() const
{
    QMutexLocker lock(&m_mutex);
    return m_allowed;
}

// An empty list allows no one: creation and search requests from every address then go to
// holdForAdmission.
bool UdpServerAgent::isAllowed(const QHostAddress &address) const
{
    QMutexLocker lock(&m_mutex);
    return std::any_of(m_allowed.cbegin(), m_allowed.cend(), [&](const QHostAddress &a) { return sameAddress(a, address); });
}

QList<AgentAdmission> UdpServerAgent::pendingAdmissions() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending;
}

// Returns a copy taken under the lock. A link in it may have ended by the time the caller acts on
// it, so endLink looks the id up again.
QList<DeviceConnInfo> UdpServerAgent::links() const
{
    QMutexLocker lock(&m_mutex);
    return m_deviceConnections.values();
}

// Keeps a request from an address that is not allowed until the operator answers. Each address has
// one entry, which collects its requests from any port, so the operator is asked once per address.
// Returns true if the request waits, also when the same one was already held, and false if it was
// dropped. The client gets no reply in either case.
bool UdpServerAgent::holdForAdmission(const CtrlMsg &msg, const QByteArray &data, const QHostAddress &ip, quint16 port)
{
    AgentAdmission::Request request;
    request.port = port;
    request.datagram = data;
    QString what;
    switch (msg.msgType) {
    case AGENT_CREATE_REQ:
        request.ask = AgentAdmission::Ask::CreateLink;
        // This copy tells which device is asked for. When the operator agrees, the request is
        // replayed from the stored datagram, not from this block.
        std::memcpy(&request.target, UdpAgentCoder::bytesAt(msg, agentmsg::kTargetBlock), kAgentTargetBlockSize);
        what = QStringLiteral("creation");
        break;
    case AGENT_SEARCH_REQ:
        request.ask = AgentAdmission::Ask::SearchDevices;
        what = QStringLiteral("search");
        break;
    // Reached for hand searches only: the caller passes creation, search and hand search requests,
    // and the first two have their own cases.
    default:
        request.ask = AgentAdmission::Ask::SearchPorts;
        what = QStringLiteral("hand search");
        break;
    }
    const QString peer = peerText(ip, port);
    {
        QMutexLocker lock(&m_mutex);
        const bool refused = std::any_of(m_refusedByOperator.cbegin(), m_refusedByOperator.cend(),
                                         [&](const QHostAddress &a) { return sameAddress(a, ip); });
        // The operator's refusal counts only while the address is not on the allowed list, because
        // handleIncomingMessage asks isAllowed first and does not come here for an allowed
        // address.
        if (refused) {
            refuse(QStringLiteral("Refused %1 request from %2: the operator refused this address").arg(what, peer));
            return false;
        }
        auto it = std::find_if(m_pending.begin(), m_pending.end(),
                               [&](const AgentAdmission &a) { return sameAddress(a.address, ip); });
        if (it == m_pending.end()) {
            if (m_pending.size() >= kMaxPendingAddresses) {
                refuse(QStringLiteral("Refused %1 request from %2: not on the allowed list, and %3 addresses already "
                                      "wait for the operator")
                           .arg(what, peer, QString::number(kMaxPendingAddresses)));
                return false;
            }
            AgentAdmission fresh;
            fresh.requestId = m_nextRequestId++;
            fresh.address = ip;
            // The waiting time runs from the first request of the address. Later requests join the
            // entry without renewing it, so a client that keeps asking does not keep it alive.
            fresh.askedMs = m_clock.elapsed();
            m_pending.append(fresh);
            // Taken anew after the append, which may move the list's storage and leave older
            // iterators invalid.
            it = std::prev(m_pending.end());
        }
        // A client that repeats its request adds nothing: the same bytes from the same port are
        // held once. The same bytes from another port are a second request, since the answer has
        // to go to that port.
        const bool held = std::any_of(it->requests.cbegin(), it->requests.cend(), [&](const AgentAdmission::Request &r) {
            return r.port == port && r.datagram == data;
        });
        if (held) {
            refuse(QStringLiteral("Refused %1 request from %2: not on the allowed list (the operator is asked)").arg(what, peer));
            return true;
        }
        if (it->requests.size() >= kMaxHeldRequests) {
            refuse(QStringLiteral("Refused %1 request from %2: not on the allowed list, and %3 of its requests already "
                                  "wait for the operator")
                       .arg(what, peer, QString::number(kMaxHeldRequests)));
            return false;
        }
        it->requests.append(request);
    }
    refuse(QStringLiteral("Refused %1 request from %2: not on the allowed list (the operator is asked)").arg(what, peer));
    // Reached only when a request was added. Repeats and dropped requests return earlier, so a
    // client that sends in a loop does not make listeners refresh each time.
    emit pendingAdmissionsChanged();
    return true;
}

// Settles the entry of one address. Returns false if the id is unknown, which includes an entry
// that expired or was answered before. The decision covers the address, not the single request, so
// later requests from it are decided without asking.
bool UdpServerAgent::answerAdmission(int requestId, bool allow)
{
    AgentAdmission answered;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                     [&](const AgentAdmission &a) { return a.requestId == requestId; });
        if (it == m_pending.end())
            return false;
        // Copied before the erase, because the held requests are still needed once the entry is
        // gone and the lock released.
        answered = *it;
        m_pending.erase(it);
        if (allow)
            m_allowed.append(answered.address);
        else
            m_refusedByOperator.append(answered.address);
    }
    qCWarning(lcConnections).noquote() << "The operator" << (allow ? "allowed" : "refused") << "agent client"
                                       << answered.address.toString();
    emit pendingAdmissionsChanged();
    if (!allow)
        return true;
    emit allowedClientsChanged();
    // The address is on the allowed list by now; otherwise these datagrams would only be held
    // again. Each one takes the full path from the start with its own port, so a held creation
    // request still has to pass the target and capacity checks, and its response goes to the port
    // that asked.
    for (const AgentAdmission::Request &r : std::as_const(answered.requests))
        handleIncomingMessage(r.datagram, answered.address, r.port);
    return true;
}

bool UdpServerAgent::endLink(int localagentId)
{
    return endLinkWithReason(localagentId, kEndedByOperator, "ended by the operator");
}

// Ends a link from the server's side: stop the devices, tell the client, forget the link, and
// destroy the controller after kStopGraceMs. Returns false if the link does not exist. A failed
// stop is logged and does not keep the link alive.
bool UdpServerAgent::endLinkWithReason(int localagentId, uint8_t reason, const char *why)
{
    DeviceConnInfo info;
    if (!findLink(localagentId, info))
        return false;
    // The joints stop before their controller goes: a destroyed controller leaves a joint
    // turning at the client's last speed, and its connection drops what is still queued, so the
    // controller is destroyed only once the stop has had time to leave.
    if (m_api.stopDevice && info.controllerId >= 0) {
        const int r = m_api.stopDevice(info.controllerId, info.isHand);
        if (r != SUCCESS)
            qCWarning(lcConnections) << "Could not stop the devices of agent link" << localagentId << "error:" << r;
    }
    qCWarning(lcConnections).noquote() << "Ended agent link" << localagentId << "of"
                                       << peerText(info.clientAddress, info.clientPort) << "-" << why;
    // Must come before the removal below: the indication finds the client's address and id in the
    // link's entry.
    sendDisconnectIndication(localagentId, reason);
    removeDeviceConnection(localagentId); // nothing more reaches the controller
    emit linksChanged();
    if (info.controllerId < 0)
        return true;
    // From here the controller belongs to m_retiring, not to a link. The list is used without the
    // mutex, so the methods that touch it must run on the agent's thread.
    m_retiring.append({info.controllerId, info.isHand});
    // The timer carries only the id. If shutdown() destroyed the controller in the meantime,
    // destroyRetired finds no entry and does nothing.
    QTimer::singleShot(kStopGraceMs, this, [this, ctrl = info.controllerId] { destroyRetired(ctrl); });
    return true;
}

// Destroys a controller whose link has already ended. It may be called by the timer and by
// shutdown() for the same id; only the call that finds the entry acts.
void UdpServerAgent::destroyRetired(int controllerId)
{
    for (qsizetype i = 0; i < m_retiring.size(); ++i) {
        if (m_retiring.at(i).first != controllerId)
            continue;
        // The entry leaves the list before the destroy call, so the controller is not tried a
        // second time, even if the call fails. That is also what lets the loop in shutdown() come
        // to an end.
        const bool hand = m_retiring.takeAt(i).second;
        const auto &destroy = hand ? m_api.handDestroy : m_api.motorDestroy;
        const int r = destroy ? destroy(controllerId) : ERR_NO_CONTROLLER;
        if (r != SUCCESS)
            qCWarning(lcConnections) << "Failed to remove controller from manager" << controllerId << "error:" << r;
        return;
    }
}

// Ends links whose client has gone silent, drops admissions the operator left unanswered and
// clears old search windows. A link is heard at its creation, at a repeated creation request and
// at a data request from its client. With a limit of 2000 ms and the last request at 5000, a tick
// at 7000 still keeps the link and the next one ends it.
void UdpServerAgent::housekeeping()
{
    const qint64 now = m_clock.elapsed();
    QList<int> silent;
    bool expired = false;
    {
        QMutexLocker lock(&m_mutex);
        for (const DeviceConnInfo &info : std::as_const(m_deviceConnections))
            if (now - info.lastHeardMs > m_linkIdleMs)
                silent.append(info.localagentId);
        expired = m_pending.removeIf([&](const AgentAdmission &a) { return now - a.askedMs > m_admissionWaitMs; }) > 0;
        // A window that has run out would be restarted by the next search anyway, so erasing it
        // changes no decision. It keeps the table from growing with every address that once
        // searched.
        for (auto it = m_searchWindows.begin(); it != m_searchWindows.end();)
            it = now - it->startMs >= kSearchWindowMs ? m_searchWindows.erase(it) : std::next(it);
    }
    if (expired)
        emit pendingAdmissionsChanged();
    const QByteArray why = QStringLiteral("its client sent nothing for %1 ms").arg(m_linkIdleMs).toUtf8();
    // Done after the loop and outside the lock: ending a link removes it from the table that was
    // being walked, and it takes the mutex itself.
    for (int id : std::as_const(silent))
        endLinkWithReason(id, kEndedSilent, why.constData());
}

// The relay pointer is cleared only if it still names this object. If another server was
// constructed later, results continue to go there.
UdpServerAgent::~UdpServerAgent()
{
    shutdown();
    UdpServerAgent *self = this;
    g_relayTarget.compare_exchange_strong(self, nullptr);
}

// Opens the socket, replacing one that is already open. Links are kept over such a restart, and
// their clients are then answered from the new socket. On failure no server remains, so
// boundPort() gives 0 and sends are refused.
bool UdpServerAgent::start(const QString &ip, quint16 port)
{
    QMutexLocker lock(&m_mutex);
    if (m_server)
        closeServerLocked();
    // Created without a parent, so it is freed by closeServerLocked. It belongs to the thread that
    // calls start(), which must therefore be the agent's own, where the sends are made.
    m_server = new UdpServer();
    m_serverAddress = QHostAddress(ip);
    m_serverPort = port;
    if (!m_server->start(ip, port)) {
        qCWarning(lcConnections) << "Failed to start UDP server on" << ip << ":" << port;
        closeServerLocked();
        return false;
    }
    if (!connect(m_server, &UdpServer::messageReceived, this, &UdpServerAgent::handleIncomingMessage)) {
        qCWarning(lcConnections) << "Failed to connect message signal";
        closeServerLocked();
        return false;
    }
    return true;
}

// The caller holds m_mutex. Does nothing if no server is open.
void UdpServerAgent::closeServerLocked()
{
    if (!m_server)
        return;
    m_server->disconnectSocket();
    // Cuts the connection to handleIncomingMessage before the object goes. Deletion waits for the
    // event loop, because this can be reached from a slot that the server's own signal called.
    disconnect(m_server, nullptr, nullptr, nullptr);
    m_server->deleteLater();
    m_server = nullptr;
}

// Reports the port the socket really has, which can differ from the one asked for when start() is
// given port 0. Without a server it is 0.
uint16_t UdpServerAgent::boundPort() const
{
    QMutexLocker lock(&m_mutex);
    return m_server ? m_server->boundPort() : 0;
}

// Ends all links, waits once for the stops to leave, destroys the controllers and closes the
// socket last, since the indications to the clients still need it. It blocks the calling thread
// for kStopGraceMs if there is a controller to destroy. A second call finds nothing left and just
// resets the fields.
void UdpServerAgent::shutdown()
{
    QList<int> ids;
    {
        // The ids are copied first, because each ended link removes itself from the table.
        QMutexLocker lock(&m_mutex);
        ids = m_deviceConnections.keys();
    }
    // Links are freed, not left behind with their controllers: stop the devices, tell each
    // client, then destroy.
    for (int id : ids)
        endLinkWithReason(id, kEndedByShutdown, "the server stops");
    // One wait serves all: with three links the thread sleeps kStopGraceMs once, not three times.
    // Controllers of links ended shortly before, whose timers have not fired yet, are in the list
    // too and are destroyed here.
    if (!m_retiring.isEmpty()) {
        // Nothing may be left behind: give the stops their time here, once for all links.
        QThread::msleep(kStopGraceMs);
        while (!m_retiring.isEmpty())
            destroyRetired(m_retiring.first().first);
    }
    QMutexLocker lock(&m_mutex);
    m_deviceConnections.clear();
    m_controllerIdToLocalAgentId.clear();
    m_usedLocalIds.clear();
    qCWarning(lcConnections) << "deviceConnections cleared.";
    m_serverAddress = QHostAddress();
    m_serverPort = 0;
    // A device count may still be running. It ends in answerSearches, which then finds no one
    // waiting and resets m_countRunning; until then a new search joins that count.
    m_pendingSearches.clear();
    m_pending.clear();
    if (!m_server)
        return;
    closeServerLocked();
    qCDebug(lcConnections) << "UdpServerAgent shutdown completed";
}

int UdpServerAgent::linkCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_deviceConnections.size());
}

// Gives -1 for a negative id, for an empty table and for a controller without a link. -1 cannot be
// mistaken for a link id, since those start at 1.
int UdpServerAgent::getLocalAgentId(int controllerId) const
{
    if (controllerId < 0) {
        qCWarning(lcConnections) << "Invalid controllerId:" << controllerId;
        return -1;
    }
    QMutexLocker lock(&m_mutex);
    if (m_controllerIdToLocalAgentId.isEmpty()) {
        qCWarning(lcConnections) << "controllerIdToLocalAgentId map is empty";
        return -1;
    }
    return m_controllerIdToLocalAgentId.value(controllerId, -1);
}

// Copies the entry out so that callers can work on it without the lock. The copy does not follow
// later changes, and on false out is left as it was.
bool UdpServerAgent::findLink(int localagentId, DeviceConnInfo &out) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_deviceConnections.constFind(localagentId);
    if (it == m_deviceConnections.cend())
        return false;
    out = *it;
    return true;
}

// Looks at the first byte, and for data and disconnect requests at the link id, to turn datagrams
// away before the cost of decoding. True means only that the decoder may have it; the handlers
// check the sender again on the decoded message.
bool UdpServerAgent::acceptBeforeDecoding(const QByteArray &data, const QHostAddress &ip, quint16 port) const
{
    if (data.isEmpty())
        return true; // the decoder reports it
    const uint8_t tag = uint8_t(data[0]);
    const bool request = tag == kAgentTagBase + AGENT_CREATE_REQ || tag == kAgentTagBase + AGENT_DATA_REQ ||
                         tag == kAgentTagBase + AGENT_DISCONNECT_REQ || tag == kAgentTagBase + AGENT_SEARCH_REQ ||
                         tag == kAgentTagBase + AGENT_SEARCH_HAND_REQ;
    if (!request) {
        // Agent messages other than the five requests end here, because a server has no use for
        // them.
        const bool agentTag = tag >= kAgentTagBase && tag < kAgentTagBase + kAgentMsgTypeCount;
        if (agentTag)
            refuse(QStringLiteral("Unknown message type: %1 from %2").arg(QString::number(tag - kAgentTagBase), peerText(ip, port)));
        return !agentTag; // foreign tags go on to the decoder, which names them
    }
    if (tag != kAgentTagBase + AGENT_DATA_REQ && tag != kAgentTagBase + AGENT_DISCONNECT_REQ)
        return true; // anyone may create a link or search
    // Data and disconnect requests speak for an existing link: only its client may send them, and
    // the link id sits at a fixed place in the datagram (tag, length, sender id, link id).
    if (data.size() <= agentmsg::kWireReceiverId)
        return true; // too short to name a link: the decoder refuses it
    const int id = uint8_t(data[agentmsg::kWireReceiverId]);
    QMutexLocker lock(&m_mutex);
    const auto it = m_deviceConnections.constFind(id);
    if (it == m_deviceConnections.cend()) {
        // A disconnect for a link that is already gone has nothing left to do and is dropped
        // without a log entry. Data for such a link is logged, since that client still believes it
        // is connected.
        if (tag == kAgentTagBase + AGENT_DATA_REQ)
            refuse(QStringLiteral("No connection found for peer localagentId: %1 (from %2)").arg(QString::number(id), peerText(ip, port)));
        return false;
    }
    if (!isFrom(*it, ip, port)) {
        refuse(QStringLiteral("Refused %1 request from %2 for localagentId: %3 (not the client of the link)")
                   .arg(tag == kAgentTagBase + AGENT_DATA_REQ ? QStringLiteral("data") : QStringLiteral("disconnect"),
                        peerText(ip, port), QString::number(id)));
        return false;
    }
    return true;
}

// Entry for datagrams from the socket and for held ones replayed by answerAdmission. A message
// that fails a step is dropped, and its sender hears nothing.
void UdpServerAgent::handleIncomingMessage(const QByteArray &data, const QHostAddress &ip, ushort port)
{
    if (!acceptBeforeDecoding(data, ip, port))
        return;
    UdpAgentCoder coder;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    const int r = coder.decodeMsg(data, msg);
    if (r != SUCCESS) {
        refuse(QStringLiteral("Failed to decode message, error code: %1 (from %2)").arg(QString::number(r), peerText(ip, port)));
        return;
    }
    // Data and disconnect requests skip the allowed list: they work only on a link that exists,
    // and only for its own client.
    const bool asksAdmission =
        msg.msgType == AGENT_CREATE_REQ || msg.msgType == AGENT_SEARCH_REQ || msg.msgType == AGENT_SEARCH_HAND_REQ;
    if (asksAdmission && !isAllowed(ip)) {
        holdForAdmission(msg, data, ip, port);
        return;
    }
    switch (msg.msgType) {
    case AGENT_CREATE_REQ:
        handleCreateRequest(msg, ip, port);
        break;
    case AGENT_DATA_REQ:
        handleDataMessage(msg, ip, port);
        break;
    case AGENT_DISCONNECT_REQ:
        handleDisconnectRequest(msg, ip, port);
        break;
    case AGENT_SEARCH_REQ:
        handleSearchRequest(ip, port);
        break;
    case AGENT_SEARCH_HAND_REQ:
        handleSearchHandRequest(ip, port);
        break;
    default:
        refuse(QStringLiteral("Unknown message type: %1 from %2").arg(QString::number(msg.msgType), peerText(ip, port)));
        break;
    }
}

QString UdpServerAgent::peerText(const QHostAddress &ip, quint16 port)
{
    return ip.toString() + u':' + QString::number(port);
}

// Logs a refusal through the counting log, so repeats become one line with a number. Some callers
// hold m_mutex here, so the log callback must not call back into methods that take it.
void UdpServerAgent::refuse(const QString &text) const
{
    m_refusals->add(text);
}

// Checks the device a client names before any controller is created for it. On false, why holds
// the reason for the log.
bool UdpServerAgent::checkTarget(const MasterConnPara &para, QString &why) const
{
    switch (para.connType) {
    case 1: {
        const CanConnPara &c = para.para.can;
        if (c.deviceType != 4 && c.deviceType != 5) {
            why = QStringLiteral("CAN device type %1 is not an adapter kind").arg(c.deviceType);
            return false;
        }
        // Type 4 has two channels per device: index 5 with channel 1 gives slot 11 and passes,
        // index 6 with channel 0 gives 12 and does not. For type 5 the channel alone is the slot.
        // The sum is done in 64 bits, so a huge index from the datagram does not overflow it.
        const long long slot = c.deviceType == 4 ? 2LL * c.deviceIndex + c.canIndex : c.canIndex;
        if (c.deviceIndex < -1 || c.canIndex < 0 || slot < 0 || slot > kMaxChannelSlot) {
            why = QStringLiteral("CAN device index %1 / channel %2 out of range").arg(c.deviceIndex).arg(c.canIndex);
            return false;
        }
        return true;
    }
    case 2: {
        const char *name = para.para.serial.portName;
        // The name comes from the network and may lack its terminating zero, so the search stops
        // at the end of the array. A length equal to the array size means that no zero was found.
        const int len = int(qstrnlen(name, sizeof para.para.serial.portName));
        if (len == 0 || len >= int(sizeof para.para.serial.portName)) {
            why = QStringLiteral("serial port name missing or not terminated");
            return false;
        }
        const QString port = serialPortName(para.para.serial);
        // Only ports this PC lists can be opened, so a client cannot have some other path opened.
        // Without a serialPortNames function the list is empty and every name is refused.
        const QStringList listed = m_api.serialPortNames ? m_api.serialPortNames() : QStringList();
        if (!listed.contains(port)) {
            why = QStringLiteral("serial port %1 is not a port of this PC").arg(port);
            return false;
        }
        return true;
    }
    case 4:
    case 5:
        if (para.para.ecat.slvID < 1 || para.para.ecat.slvID > kMaxSlaveId) {
            why = QStringLiteral("EtherCAT slave id %1 out of range 1-%2").arg(para.para.ecat.slvID).arg(kMaxSlaveId);
            return false;
        }
        return true;
    default:
        why = QStringLiteral("unsupported");
        return false;
    }
}

// Works in three stages: under the lock it looks for a repeat, a device already in use and a free
// place; without the lock it creates and connects the controller; under the lock again it enters
// the link. Once the controller exists, each failure destroys it before returning. On failure the
// client gets no answer.
bool UdpServerAgent::handleCreateRequest(const CtrlMsg &msg, const QHostAddress &ip, quint16 port)
{
    MasterConnPara para;
    // Cleared first, so fields the target block does not cover have a fixed value. isAgent is set
    // after the copy, so the client's bytes do not decide it.
    std::memset(&para, 0, sizeof para);
    std::memcpy(&para, UdpAgentCoder::bytesAt(msg, agentmsg::kTargetBlock), kAgentTargetBlockSize);
    para.isAgent = 0;
    const int clientId = UdpAgentCoder::byteAt(msg, agentmsg::kSenderId);

    {
        QMutexLocker lock(&m_mutex);
        for (const DeviceConnInfo &info : std::as_const(m_deviceConnections)) {
            // A repeat from the same client endpoint gets the first answer again; another
            // endpoint with the same client id is another client.
            if (info.clientLocalagentId == clientId && isFrom(info, ip, port)) {
                // The id is copied because info refers into the table, which others may change
                // after the unlock. The lock must go before the response, which takes it again. A
                // repeat also counts as a sign of life.
                const int id = info.localagentId;
                m_deviceConnections[id].lastHeardMs = m_clock.elapsed();
                lock.unlock();
                sendCreateResponse(id, clientId);
                return true;
            }
        }
        // One device, one client: a second controller on the same device would take its replies.
        for (const DeviceConnInfo &info : std::as_const(m_deviceConnections)) {
            if (MasterUdpConn::compareConnPara(reinterpret_cast<const uint8_t *>(&info.connPara),
                                               reinterpret_cast<const uint8_t *>(&para))) {
                refuse(QStringLiteral("Refused creation request from %1: device already linked by %2")
                           .arg(peerText(ip, port), peerText(info.clientAddress, info.clientPort)));
                return false;
            }
        }
        // Tested early, so that no device is opened for a client that cannot get an id.
        // generateLocalAgentIdLocked tests again, because the lock is released in between.
        if (m_usedLocalIds.size() >= m_maxLinks) {
            qCWarning(lcConnections) << "Too many agents, cannot generate new id.";
            qCWarning(lcConnections) << "Failed to allocate server local ID";
            return false;
        }
    }

    const int type = para.connType;
    const bool hand = type == 2;
    // The protocol follows from the connection type and overwrites whatever the client sent. For
    // example, type 2, the hand on a serial port, gets 6, and type 5 gets 3.
    switch (type) {
    case 1:
        para.protType = 0;
        break;
    case 2:
        para.protType = 6;
        break;
    case 4:
        para.protType = 2;
        break;
    case 5:
        para.protType = 3;
        break;
    default:
        qCWarning(lcConnections) << "Unsupported connection type:" << type;
        return false;
    }
    QString why;
    if (!checkTarget(para, why)) {
        refuse(QStringLiteral("Refused creation request from %1: %2").arg(peerText(ip, port), why));
        return false;
    }

    // Picks the destroy function that matches the kind of controller created. Its result is not
    // looked at, since the request has failed already.
    auto destroy = [&](int id) {
        if (hand ? bool(m_api.handDestroy) : bool(m_api.motorDestroy))
            hand ? m_api.handDestroy(id) : m_api.motorDestroy(id);
    };
    // A missing create function gives -1 and so takes the same path as a failed creation.
    const int ctrlId = hand ? (m_api.handCreate ? m_api.handCreate() : -1)
                            : (m_api.motorCreate ? m_api.motorCreate() : -1);
    if (ctrlId < 0) {
        qCWarning(lcConnections) << (hand ? "Failed to create robot hand controller" : "Failed to create controller");
        return false;
    }
    if (!m_api.controllerExists || !m_api.controllerExists(ctrlId)) {
        qCWarning(lcConnections) << (hand ? "Failed to get robot hand controller instance" : "Failed to get controller instance");
        destroy(ctrlId);
        return false;
    }
    if (type == 1)
        qCDebug(lcConnections) << "Connecting CAN device with controller ID:" << ctrlId;
    const int connected = hand ? (m_api.handConnect ? m_api.handConnect(ctrlId, para) : ERR_CREATE_CONN_FAIL)
                               : (m_api.motorConnect ? m_api.motorConnect(ctrlId, para) : ERR_CREATE_CONN_FAIL);
    if (connected != SUCCESS) {
        qCWarning(lcConnections) << (hand ? "Failed to connect serial port device, error:" : "Failed to connect CAN device, error:")
                   << connected;
        destroy(ctrlId);
        return false;
    }
    if (!hand && type != 1 && !m_api.controllerExists(ctrlId)) {
        qCWarning(lcConnections) << "Failed to get connected controller instance";
        destroy(ctrlId);
        return false;
    }
    // Set before the link is entered. A result that arrives in between finds no link for its
    // controller, and relayMotorRecord drops it.
    if (m_api.setQueryRelay && m_api.setQueryRelay(ctrlId, hand) != SUCCESS) {
        qCWarning(lcConnections) << "Failed to set query result relay for controller" << ctrlId;
        destroy(ctrlId);
        return false;
    }

    int id = -1;
    {
        // Both tables are filled under one lock, so a result delivered on another thread does not
        // find an id whose link is not there yet.
        QMutexLocker lock(&m_mutex);
        id = generateLocalAgentIdLocked();
        if (id >= 0) {
            DeviceConnInfo info;
            info.controllerId = ctrlId;
            info.isHand = hand;
            info.connPara = para;
            info.connected = true;
            info.clientAddress = ip;
            info.clientPort = port;
            info.localagentId = id;
            info.clientLocalagentId = clientId;
            info.lastHeardMs = m_clock.elapsed();
            m_deviceConnections.insert(id, info);
            m_controllerIdToLocalAgentId.insert(ctrlId, id);
        }
    }
    // The controller was connected without the lock, so the last id may have been taken meanwhile.
    // It is then given up again.
    if (id < 0) {
        qCWarning(lcConnections) << "Failed to allocate server local ID";
        destroy(ctrlId);
        return false;
    }
    qCInfo(lcConnections).noquote() << "Agent link" << id << "created for" << peerText(ip, port);
    emit linksChanged();
    sendCreateResponse(id, clientId);
    return true;
}

// The caller holds m_mutex. The id counts as used from here until removeDeviceConnection returns
// it. Gives -1 if the limit is reached.
int UdpServerAgent::generateLocalAgentIdLocked()
{
    if (m_usedLocalIds.size() >= m_maxLinks) {
        qCWarning(lcConnections) << "Too many agents, cannot generate new id.";
        return -1;
    }
    // Drawn at random among the free ids 1 to 254 so that a link's id says nothing about the
    // next one; 255 stays out because clients read it as "no id".
    QList<int> free;
    for (int id = 1; id <= kMaxServerLinks; ++id)
        if (!m_usedLocalIds.contains(id))
            free.append(id);
    if (free.isEmpty()) {
        qCWarning(lcConnections) << "Could not find available ID.";
        return -1;
    }
    // The draw is an index into the free ids, not an id. With three ids in use out of 254, the
    // list has 251 entries and the index runs from 0 to 250.
    const int id = free.at(int(QRandomGenerator::global()->bounded(qsizetype(free.size()))));
    m_usedLocalIds.insert(id);
    return id;
}

// Tells the client its link id. If the datagram is lost, the client can repeat its request and
// handleCreateRequest sends this answer again without opening a second controller.
void UdpServerAgent::sendCreateResponse(int localagentId, int clientLocalagentId)
{
    DeviceConnInfo info;
    if (!findLink(localagentId, info)) {
        qCWarning(lcConnections) << "No connection found for localagentId:" << localagentId;
        return;
    }
    if (info.controllerId < 0) {
        qCWarning(lcConnections) << "No controller found for localagentId:" << localagentId;
        return;
    }
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = AGENT_CREATE_RSP;
    // Each side puts its own id in the sender field. For link 17 of client 3 the response carries
    // sender 17 and receiver 3, and the client's data requests carry sender 3 and receiver 17.
    UdpAgentCoder::setByteAt(msg, agentmsg::kSenderId, uint8_t(localagentId));
    UdpAgentCoder::setByteAt(msg, agentmsg::kReceiverId, uint8_t(clientLocalagentId));
    UdpAgentCoder coder;
    const QByteArray frame = coder.encodeMsg(msg);
    if (frame.isEmpty()) {
        qCWarning(lcConnections) << "Failed to encode creation response message";
        return;
    }
    sendMsgToClient(frame, localagentId);
}

// Sends to the endpoint stored with the link, so the link must still be in the table. The lock is
// held during the send so that the server is not closed meanwhile. True means the datagram was
// passed on, not that it arrived, as UDP gives no receipt.
bool UdpServerAgent::sendMsgToClient(const QByteArray &frame, int localagentId)
{
    QMutexLocker lock(&m_mutex);
    if (!m_server) {
        qCWarning(lcConnections) << "UDP server not initialized";
        return false;
    }
    const auto it = m_deviceConnections.constFind(localagentId);
    if (it == m_deviceConnections.cend()) {
        qCWarning(lcConnections) << "sendMsgToClient No connection found for peer localagentId:" << localagentId;
        return false;
    }
    return m_server->sendTo(frame, it->clientAddress, it->clientPort) > 0;
}

// Hands a command record to the link's controller. It checks the sender again, now with the client
// id, which acceptBeforeDecoding does not read.
bool UdpServerAgent::handleDataMessage(const CtrlMsg &msg, const QHostAddress &ip, quint16 port)
{
    const int id = UdpAgentCoder::byteAt(msg, agentmsg::kReceiverId);
    int ctrlId = -1;
    bool hand = false;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_deviceConnections.constFind(id);
        if (it == m_deviceConnections.cend()) {
            refuse(QStringLiteral("No connection found for peer localagentId: %1 (from %2)").arg(QString::number(id), peerText(ip, port)));
            return false;
        }
        if (!isFrom(*it, ip, port) || UdpAgentCoder::byteAt(msg, agentmsg::kSenderId) != it->clientLocalagentId) {
            refuse(QStringLiteral("Refused data request from %1 for localagentId: %2 (not the client of the link)")
                       .arg(peerText(ip, port), QString::number(id)));
            return false;
        }
        if (it->controllerId < 0) {
            qCWarning(lcConnections) << "Invalid devInfo.controller";
            return false;
        }
        ctrlId = it->controllerId;
        hand = it->isHand;
        // Set before the record is checked, so a request with a wrong length still shows that the
        // client is alive.
        m_deviceConnections[id].lastHeardMs = m_clock.elapsed();
    }
    const int len = UdpAgentCoder::byteAt(msg, agentmsg::kDataLen);
    const uint8_t first = UdpAgentCoder::byteAt(msg, agentmsg::kData);
    // The record must be the whole record of the link's controller kind: the controller reads
    // its full size from the bytes it is given.
    const bool ok = hand ? (len == kHandCmdLen && first >= 1 && first <= 102) : len == kJointCmdLen;
    // The length has to suit this link, not just be one of the two: 62 bytes on a hand link are
    // refused, and so is a hand record whose first byte is 0 or 103.
    if (!ok) {
        refuse(QStringLiteral("Invalid command length. Expected: %1 or %2 but got: %3 (from %4)")
                   .arg(QString::number(kJointCmdLen), QString::number(kHandCmdLen), QString::number(len),
                        peerText(ip, port)));
        return false;
    }
    // The bytes are copied out of the message, and the command runs without the lock, because a
    // result it brings about may enter relayMotorRecord, which takes the mutex.
    const QByteArray record(reinterpret_cast<const char *>(UdpAgentCoder::bytesAt(msg, agentmsg::kData)), len);
    const int r = m_api.executeCmd ? m_api.executeCmd(ctrlId, hand, record) : ERR_NO_CONTROLLER;
    if (r != SUCCESS) {
        qCWarning(lcConnections) << "executeCmd failed with error:" << r;
        return false;
    }
    return true;
}

// Called with each query result, on whatever thread delivers it. The first four bytes of the
// record are the controller id in the machine's byte order, so shorter records are refused. 0
// means the record was accepted for sending, -1 that there is no server, no usable record or no
// link.
int UdpServerAgent::relayMotorRecord(const void *record, int size)
{
    UdpServerAgent *agent = g_relayTarget.load();
    if (!agent || !record || size < 4)
        return -1;
    // Copied because the record belongs to the caller, while the sending may happen after this
    // call has returned.
    const QByteArray bytes(static_cast<const char *>(record), size);
    int32_t ctrlId;
    std::memcpy(&ctrlId, record, 4);
    {
        QMutexLocker lock(&agent->m_mutex);
        if (agent->m_controllerIdToLocalAgentId.value(ctrlId, -1) < 0) {
            qCWarning(lcConnections) << "未找到 controllerId 对应的 localagentId：" << ctrlId;
            return -1;
        }
    }
    // The socket belongs to the server's thread.
    if (QThread::currentThread() == agent->thread())
        agent->relayRecord(ctrlId, bytes);
    else
        zem::postHandedOver(agent, [agent, ctrlId, bytes] { agent->relayRecord(ctrlId, bytes); });
    return 0;
}

// Hand records also start with the controller id, and the link's entry supplies everything else,
// so both kinds share one path.
int UdpServerAgent::relayHandRecord(const void *record, int size)
{
    return relayMotorRecord(record, size);
}

// Runs on the agent's thread. It looks the link up again, because the link may have ended while
// the record waited to be handed over.
void UdpServerAgent::relayRecord(int ctrlId, const QByteArray &record)
{
    int id = -1;
    int clientId = 0;
    {
        QMutexLocker lock(&m_mutex);
        // For an unknown controller the id is -1, which no link has, so the lookup below fails and
        // the record is dropped.
        id = m_controllerIdToLocalAgentId.value(ctrlId, -1);
        const auto it = m_deviceConnections.constFind(id);
        if (it == m_deviceConnections.cend()) {
            qCWarning(lcConnections) << "No connection found for localId:" << id;
            return;
        }
        clientId = it->clientLocalagentId;
    }
    // A record that does not fit is dropped whole. The client gets either a complete record or
    // none.
    if (record.size() > agentmsg::kMaxIndicationData) {
        qCWarning(lcConnections) << "Message size exceeds buffer size. Truncating message.";
        return;
    }
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = RCV_AGENT_MSG_IND;
    UdpAgentCoder::setByteAt(msg, agentmsg::kSenderId, uint8_t(id));
    UdpAgentCoder::setByteAt(msg, agentmsg::kReceiverId, uint8_t(clientId));
    UdpAgentCoder::setByteAt(msg, agentmsg::kDataLen, uint8_t(record.size()));
    std::memcpy(UdpAgentCoder::bytesAt(msg, agentmsg::kData), record.constData(), size_t(record.size()));
    UdpAgentCoder coder;
    const QByteArray frame = coder.encodeMsg(msg);
    if (frame.isEmpty()) {
        qCWarning(lcConnections) << (record.size() == 20 ? "encodeMsg failed. sendCreateRobotHandRecvMsg isEmpty"
                                           : "encodeMsg failed. sendCreateRecvMsg isEmpty");
        return;
    }
    sendMsgToClient(frame, id);
}

// Ends a link at its client's request. Unlike endLink, it destroys the controller at once and
// sends no indication, since the client knows already.
bool UdpServerAgent::handleDisconnectRequest(const CtrlMsg &msg, const QHostAddress &ip, quint16 port)
{
    const int id = UdpAgentCoder::byteAt(msg, agentmsg::kReceiverId);
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_deviceConnections.constFind(id);
        if (it == m_deviceConnections.cend())
            return false;
        if (!isFrom(*it, ip, port)) {
            qCWarning(lcConnections) << "Refused disconnect request from" << ip.toString() << ":" << port
                       << "for localagentId:" << id << "(not the client of the link)";
            return false;
        }
    }
    // The controller is looked up through the link's entry, so it goes first. The entry is removed
    // even if the destruction failed, which frees the id; the return value tells whether the
    // controller went.
    const bool cleaned = cleanupDeviceConnection(id);
    removeDeviceConnection(id);
    emit linksChanged();
    return cleaned;
}

// Must be called while the link is still in the table. False means the client was not told, and
// the caller goes on regardless.
bool UdpServerAgent::sendDisconnectIndication(int localagentId, uint8_t reason)
{
    DeviceConnInfo info;
    if (!findLink(localagentId, info)) {
        qCWarning(lcConnections) << "No connection found for localagentId:" << localagentId;
        return false;
    }
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = AGENT_DISCONNECT_IND;
    UdpAgentCoder::setByteAt(msg, agentmsg::kSenderId, uint8_t(localagentId));
    UdpAgentCoder::setByteAt(msg, agentmsg::kReceiverId, uint8_t(info.clientLocalagentId));
    // An indication carries no data, so the length byte is used for the reason.
    UdpAgentCoder::setByteAt(msg, agentmsg::kDataLen, reason);
    UdpAgentCoder coder;
    const QByteArray frame = coder.encodeMsg(msg);
    if (frame.isEmpty()) {
        qCWarning(lcConnections) << "Failed to encode disconnect indication message";
        return false;
    }
    return sendMsgToClient(frame, localagentId);
}

// Destroys the link's controller but leaves the entry in place for removeDeviceConnection. A link
// without a controller counts as cleaned up.
bool UdpServerAgent::cleanupDeviceConnection(int localagentId)
{
    qCDebug(lcConnections) << "\n=== Starting Device Connection Cleanup ===";
    DeviceConnInfo info;
    if (!findLink(localagentId, info)) {
        qCWarning(lcConnections) << "No connection found for localagentId:" << localagentId;
        return false;
    }
    if (info.controllerId < 0) {
        qCWarning(lcConnections) << "No controller instance to cleanup";
        return true;
    }
    // Destroyed outside the mutex: a controller going away may still deliver a last result.
    const auto &destroy = info.isHand ? m_api.handDestroy : m_api.motorDestroy;
    const int r = destroy ? destroy(info.controllerId) : ERR_NO_CONTROLLER;
    qCDebug(lcConnections) << "Controller removal result:" << r << "controllerId:" << info.controllerId;
    if (r != SUCCESS) {
        qCWarning(lcConnections) << "Failed to remove controller from manager";
        return false;
    }
    qCWarning(lcConnections) << "Controller instance deleted successfully";
    return true;
}

// Takes the link out of all three tables under one lock. From then on results of its controller
// are dropped, and the id can be given to another client.
bool UdpServerAgent::removeDeviceConnection(int localagentId)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_deviceConnections.find(localagentId);
    if (it == m_deviceConnections.end()) {
        qCWarning(lcConnections) << "No connection found for localId:" << localagentId;
        return false;
    }
    // The controller id is read from the entry, so this has to happen before the erase.
    m_controllerIdToLocalAgentId.remove(it->controllerId);
    m_deviceConnections.erase(it);
    m_usedLocalIds.remove(localagentId);
    return true;
}

// The caller holds m_mutex. Counts answers per address, whatever the port, in windows that start
// with the first search. If 3 answers per 1000 ms were allowed, searches at 0, 100 and 200 would
// pass, one at 300 would be refused and one at 1000 would open a new window. Refused searches do
// not lengthen the window.
bool UdpServerAgent::searchAnswerDueLocked(const QHostAddress &ip, quint16 port, const char *what)
{
    // A search is a small request with a larger answer: one address gets a few answers a
    // second, so a forged sender cannot turn the server into an amplifier.
    const QString key = ip.toString();
    const qint64 now = m_clock.elapsed();
    SearchWindow &w = m_searchWindows[key];
    // A count of 0 marks an entry just created by the lookup above, whose start time is not set
    // yet.
    if (w.count == 0 || now - w.startMs >= kSearchWindowMs) {
        w.startMs = now;
        w.count = 0;
    }
    if (w.count >= kSearchAnswersPerWindow) {
        refuse(QStringLiteral("Refused %1 request from %2: %3 searches of this address answered within %4 ms")
                   .arg(QLatin1String(what), peerText(ip, port), QString::number(kSearchAnswersPerWindow),
                        QString::number(kSearchWindowMs)));
        return false;
    }
    ++w.count;
    return true;
}

// Puts the peer on the waiting list and starts a device count unless one is running. Peers that
// ask during a count share its result, so many searches cost one count.
void UdpServerAgent::handleSearchRequest(const QHostAddress &ip, quint16 port)
{
    {
        QMutexLocker lock(&m_mutex);
        // Tested before the answer limit, so a client that repeats its search while it waits does
        // not use up its answers.
        const bool waiting = m_pendingSearches.contains({ip, port});
        if (waiting)
            return; // answered with the count that runs
        if (m_pendingSearches.size() >= kMaxPendingSearches) {
            refuse(QStringLiteral("Refused search request from %1: %2 searches wait for the count")
                       .arg(peerText(ip, port), QString::number(kMaxPendingSearches)));
            return;
        }
        if (!searchAnswerDueLocked(ip, port, "search"))
            return;
        m_pendingSearches.append({ip, port});
        if (m_countRunning)
            return; // answered together with the count already running
        // The flag and the waiting list change under the same lock as in answerSearches. A peer is
        // therefore either in the list that the running count answers or starts a new count
        // itself.
        m_countRunning = true;
    }
    // The EtherCAT counts may take seconds: count on a thread of its own and answer from ours.
    auto result = std::make_shared<SearchNum>(SearchNum{0, 0, 0, 0});
    // The worker gets its own copy of the function and shares ownership of the result, so it does
    // not touch this object, which may be destroyed while it counts.
    auto counter = m_api.deviceCounts;
    // Deleted by deleteLater once it finished.
    auto *worker = new zem::FunctionThread([result, counter] {
        // Without a count function the result stays at zeros, and the search is still answered.
        if (counter)
            *result = counter();
        zem::handoverRelease(result.get()); // the counts reach us through Qt's queued finished()
    });
    // With this as the context the lambda runs on the agent's thread, and Qt drops the connection
    // if the agent is destroyed first. It is made before start(), so the end of a short count is
    // not missed.
    connect(worker, &QThread::finished, this, [this, result] {
        zem::handoverAcquire(result.get());
        answerSearches(*result);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

// Sends one result to all peers that waited for it.
void UdpServerAgent::answerSearches(const SearchNum &counts)
{
    QList<QPair<QHostAddress, quint16>> waiting;
    {
        QMutexLocker lock(&m_mutex);
        // Taking the list and clearing the flag are one step. A search that comes after it starts
        // a fresh count instead of waiting for one that is over.
        waiting.swap(m_pendingSearches);
        m_countRunning = false;
    }
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = AGENT_SEARCH_RSP;
    std::memcpy(UdpAgentCoder::bytesAt(msg, 6), &counts, sizeof counts);
    UdpAgentCoder coder;
    const QByteArray frame = coder.encodeMsg(msg);
    QMutexLocker lock(&m_mutex);
    // The server may have been closed while the count ran; the peers then get no answer.
    if (!m_server)
        return;
    for (const auto &to : waiting)
        m_server->sendTo(frame, to.first, to.second);
}

// Answers with the serial ports of this PC, directly and without a worker. False means that
// nothing was sent: the limit was reached, no port was found or usable, or the server is closed.
bool UdpServerAgent::handleSearchHandRequest(const QHostAddress &ip, quint16 port)
{
    {
        QMutexLocker lock(&m_mutex);
        // Hand searches and device searches of one address draw on the same window, since its key
        // is the address alone.
        if (!searchAnswerDueLocked(ip, port, "hand search"))
            return false;
    }
    const QStringList names = m_api.serialPortNames ? m_api.serialPortNames() : QStringList();
    if (names.isEmpty()) {
        qCWarning(lcConnections) << "[handleSearchHandRequest] 未发现可用串口，响应不发送。";
        return false;
    }
    // A name is sent whole or not at all: a cut name would be offered and then open nothing.
    QStringList sent;
    for (const QString &name : names) {
        const PortNameFit fit = portNameFit(name, agentmsg::kPortNameField, true);
        if (fit != PortNameFit::Fits) {
            qCWarning(lcConnections) << "[handleSearchHandRequest] left out of the reply:"
                                     << portNameRefusal(name, fit, agentmsg::kPortNameField);
            continue;
        }
        // The loop goes on when the reply is full, so each port left out is named in the log.
        if (sent.size() == agentmsg::kMaxPortNames) {
            qCWarning(lcConnections) << "[handleSearchHandRequest] the reply holds" << agentmsg::kMaxPortNames
                                     << "ports; left out:" << name;
            continue;
        }
        sent.append(name);
    }
    if (sent.isEmpty())
        return false;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = AGENT_SEARCH_HAND_RSP;
    // The count tells the client how many fields are filled. Each name has a field of fixed width:
    // name 0 starts at kPortNames, and name 2 starts two field widths later.
    UdpAgentCoder::setByteAt(msg, agentmsg::kPortCount, uint8_t(sent.size()));
    for (int i = 0; i < sent.size(); ++i) {
        const QByteArray name = sent.at(i).toUtf8();
        std::memcpy(UdpAgentCoder::bytesAt(msg, agentmsg::kPortNames + agentmsg::kPortNameField * i), name.constData(),
                    size_t(name.size()));
    }
    UdpAgentCoder coder;
    const QByteArray frame = coder.encodeMsg(msg);
    if (frame.isEmpty()) {
        qCWarning(lcConnections) << "Failed to encode search hand response message";
        return false;
    }
    // Checked only now, under the lock, because the server can be closed while the names are
    // collected.
    QMutexLocker lock(&m_mutex);
    return m_server && m_server->sendTo(frame, ip, port) != 0;
}
