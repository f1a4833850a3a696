/*
 * Links controllers to devices behind a UDP agent server, with several links able to share one
 * bound socket. Process-wide tables map a controller to a local id and a local id to its link
 * entry, guarded by one read-write lock. connectToPeer enters or reuses a link and sends a create
 * request; the link only carries messages once the server's create response has marked the entry
 * connected. Incoming datagrams are filtered by link id and sender, decoded, and then update the
 * tables or go on to the controller. Live links and searches use the same agents beside that path,
 * and the live gate cuts live links off before their link goes away.
 */
#include "MasterUdpConn.h"
#include "ConnectionsLog.h"

#include "UdpAgentIo.h"
#include "coders/UdpAgentCoder.h"

#include <QDebug>
#include <QMap>
#include <QReadWriteLock>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <exception>

namespace {

// Local ids travel in one byte. 0 stands for "no link" in the lookups and 255 for "none free",
// which leaves 1 to 254 for real links.
constexpr int kMaxLocalId = 254;
constexpr int kNoLocalId = 255;

// Process-wide link tables. Internal helpers ending in Locked expect the caller to hold
// connectionLock (read or write) and take no lock themselves, so no read lock is ever nested.
QMap<int, DeviceConnection> &sharedConnections()
{
    static QMap<int, DeviceConnection> t;
    return t;
}

QMap<int, int> &controllerToLocalId()
{
    static QMap<int, int> t;
    return t;
}

QReadWriteLock &connectionLock()
{
    static QReadWriteLock lock;
    return lock;
}

// Has to be set before connecting: without a resolver controllerId() yields -1, and
// createConnection refuses negative ids.
std::function<int(MasterController *)> &controllerIdResolver()
{
    static std::function<int(MasterController *)> r;
    return r;
}

int localIdLocked(int controllerId, bool warn = true)
{
    // A missing controller yields 0, which cannot be mistaken for a link because generated ids
    // start at 1.
    const int id = controllerToLocalId().value(controllerId, 0);
    if (id == 0 && warn)
        qCWarning(lcConnections) << "未找到 controllerId 对应的 localagentId：" << controllerId;
    return id;
}

// Picks the lowest id without an entry: with 1 and 3 in use it returns 2. Nothing is reserved
// here, so the caller has to insert the entry under the same write lock, or a second caller could
// be given the same id.
int generateLocalAgentIdLocked()
{
    for (int id = 1; id <= kMaxLocalId; ++id) {
        if (!sharedConnections().contains(id)) {
            qCDebug(lcConnections) << "generateLocalAgentId:" << id;
            return id;
        }
    }
    qCWarning(lcConnections) << "No available localagentId found (all IDs 1-" << kMaxLocalId << " are in use)";
    return kNoLocalId;
}

// Removes the link of localId and the controller's mapping; closes the agent when no other link
// holds it. The caller holds the write lock.
bool removeConnectionLocked(int localId, int controllerId)
{
    bool removed = false;
    auto &conns = sharedConnections();
    auto it = conns.find(localId);
    if (it != conns.end()) {
        int other = 0;
        for (auto o = conns.cbegin(); o != conns.cend(); ++o) {
            // Agents are compared by pointer, so this finds links that share the very same socket.
            // Entries without an agent do not count as users.
            if (o.key() != localId && o->udpAgent && o->udpAgent == it->udpAgent) {
                other = o.key();
                break;
            }
        }
        if (other != 0) {
            qCDebug(lcConnections) << "Other connection" << other << "still using UDP agent, keeping it alive";
            if (it->udpAgent)
                qCDebug(lcConnections) << "Keeping UDP agent alive for other connections, localId:" << localId;
        } else if (it->udpAgent) {
            qCDebug(lcConnections) << "No other connections using UDP agent, disconnecting for localId:" << localId;
            // Closing the agent while another link still used it would cut that link off too, so
            // this branch is reached only when the search above found no other user.
            it->udpAgent->close();
            it->udpAgent.reset();
        }
        conns.erase(it);
        qCDebug(lcConnections) << "Removed device connection for localId:" << localId;
        removed = true;
    }
    if (controllerToLocalId().remove(controllerId) > 0) {
        qCDebug(lcConnections) << "Removed controller mapping for controllerId:" << controllerId;
        removed = true;
    }
    // True when either the entry or the mapping was there. Calling again with the same ids is
    // harmless and returns false.
    return removed;
}

QString textField(const char *field, int size = 16)
{
    // The text ends at the first NUL or after size bytes, so a field filled to the last byte is
    // read without running past it. The longest dotted IPv4 text has 15 characters and fits into
    // 16 bytes with its NUL.
    return QString::fromLatin1(field, int(qstrnlen(field, size)));
}

// One number inside a raw target block: its name for the log, its byte offset from the start of
// the block, and how its bytes are read.
struct FieldDef {
    const char *name;
    int offset;
    enum Kind { I32Signed, U32, U16, U8 } kind;
};

// Reads byte by byte from little-endian data, because the fields lie at odd offsets where a plain
// pointer cast would be misaligned. The result is widened to qint64 so that each kind fits without
// loss of sign or range.
qint64 fieldValue(const uint8_t *block, const FieldDef &f)
{
    const uint8_t *p = block + f.offset;
    switch (f.kind) {
    case FieldDef::I32Signed:
        return qFromLittleEndian<int32_t>(p);
    case FieldDef::U32:
        // The cast back to uint32_t keeps large values positive: four bytes of 0xFF give
        // 4294967295 here, but -1 as I32Signed.
        return uint32_t(qFromLittleEndian<int32_t>(p));
    case FieldDef::U16:
        return qFromLittleEndian<uint16_t>(p);
    case FieldDef::U8:
        return *p;
    }
    return 0;
}

} // namespace

// Decides whether two target blocks describe the same device setup, which lets createConnection
// share a local id instead of making a new one. Byte 0 holds the connection type and selects which
// fields are compared; the first difference ends the comparison and is logged. Both pointers must
// refer to complete blocks, since the offsets are not checked against a length.
bool MasterUdpConn::compareConnPara(const uint8_t *cached, const uint8_t *fresh)
{
    if (cached[0] != fresh[0]) {
        qCDebug(lcConnections) << "Connection type differs: cached=" << cached[0] << "new=" << fresh[0];
        return false;
    }
    // Offsets count from the type byte and the fields are packed without padding. For CAN, the
    // 32-bit values therefore start at 1, 5, 9, 13 and 17.
    static const FieldDef can[] = {{"deviceType", 1, FieldDef::U32}, {"deviceIndex", 5, FieldDef::U32},
                                   {"canIndex", 9, FieldDef::U32},   {"baudRate", 13, FieldDef::U32},
                                   {"appId", 17, FieldDef::U32}};
    // The port name takes bytes 1 to 100, so the first number after it starts at 101.
    static const FieldDef serial[] = {{"baudrate", 101, FieldDef::I32Signed},
                                      {"dataBits", 105, FieldDef::I32Signed},
                                      {"stopBits", 109, FieldDef::I32Signed},
                                      {"parity", 113, FieldDef::I32Signed}};
    static const FieldDef ecat[] = {{"devType", 1, FieldDef::U32},   {"devIndex", 5, FieldDef::U16},
                                    {"dcActCode", 7, FieldDef::U16}, {"cycTime", 9, FieldDef::U32},
                                    {"slvID", 13, FieldDef::U32},    {"opMode", 17, FieldDef::U8}};
    const FieldDef *fields = nullptr;
    int count = 0;
    const char *category = nullptr;
    switch (cached[0]) {
    case 1:
        fields = can, count = 5, category = "CAN";
        break;
    case 2: {
        // The name is compared separately from the numbers and only up to its NUL, so leftover
        // bytes behind the terminator do not make two equal ports look different.
        const QString a = QString::fromUtf8(reinterpret_cast<const char *>(cached + 1),
                                            int(qstrnlen(reinterpret_cast<const char *>(cached + 1), 100)));
        const QString b = QString::fromUtf8(reinterpret_cast<const char *>(fresh + 1),
                                            int(qstrnlen(reinterpret_cast<const char *>(fresh + 1), 100)));
        if (a != b) {
            qCDebug(lcConnections) << "Serial port portName differs: cached=" << a << "new=" << b;
            return false;
        }
        fields = serial, count = 4, category = "Serial";
        break;
    }
    case 4:
        fields = ecat, count = 6, category = "EtherCAT";
        break;
    // A type without a field table never counts as identical, so such a link gets a local id of
    // its own even when the blocks match byte for byte.
    default:
        qCWarning(lcConnections) << "Unknown connection type:" << cached[0];
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const qint64 a = fieldValue(cached, fields[i]);
        const qint64 b = fieldValue(fresh, fields[i]);
        if (a != b) {
            qCDebug(lcConnections).noquote() << QStringLiteral("%1 %2 differs: cached=%3 new=%4")
                                      .arg(QLatin1String(category), QLatin1String(fields[i].name))
                                      .arg(a)
                                      .arg(b);
            return false;
        }
    }
    return true;
}

namespace {

// The raw bytes from targetConnType onwards. The offsets in compareConnPara and the block copied
// into the create request both count from here.
const uint8_t *targetBlock(const MasterConnPara &p)
{
    return reinterpret_cast<const uint8_t *>(&p.agent.targetConnType);
}

// What a datagram on a shared agent is to the link of localId made with the server at
// server:serverPort. The one rule of who is heard, seen in the raw bytes (tag, length, sender id,
// link id) before anything is decoded: messages about another link on the agent are that link's
// business, and only the server a link was made with speaks for it.
enum class LinkDatagram { OtherLink, NotItsServer, Heard };

LinkDatagram linkDatagram(const QByteArray &data, const QHostAddress &sender, quint16 senderPort, int localId,
                          const QHostAddress &server, quint16 serverPort)
{
    // The size test keeps the index valid; a datagram too short to carry a link id is judged by
    // its sender alone. The cast matters where char is signed: id 200 would otherwise read as -56
    // and never match.
    if (data.size() > agentmsg::kWireReceiverId && uint8_t(data[agentmsg::kWireReceiverId]) != localId)
        return LinkDatagram::OtherLink;
    // An IPv4 sender may be reported in IPv6-mapped form on a dual-stack socket. The conversion
    // makes both forms of the same address equal.
    if (senderPort != serverPort || !sender.isEqual(server, QHostAddress::ConvertV4MappedToIPv4))
        return LinkDatagram::NotItsServer;
    return LinkDatagram::Heard;
}

// A joint's live query over its link: sent from the agent's I/O thread, its answers heard there.
// The gate is the connection's: once the connection closes it, the link sends and hears no more.
class AgentLiveLink : public LiveLink
{
public:
    AgentLiveLink(std::shared_ptr<MasterUdpConn::LiveGate> gate, int localId, const QString &serverIp,
                  quint16 serverPort, QList<QByteArray> queries, Answer answer)
        : m_gate(std::move(gate))
        , m_serverIp(serverIp)
        , m_serverPort(serverPort)
        , m_queries(std::move(queries))
    {
        // Held while the tap is added and its key recorded, so closeLiveGate on another thread
        // either runs first and leaves no io, or runs later and finds the key to remove.
        std::lock_guard lock(m_gate->mutex);
        if (!m_gate->io)
            return;
        const QHostAddress server(serverIp);
        // The tap captures copies and not this, so running it on the I/O thread touches no member
        // of the link object.
        m_tapKey = m_gate->io->addTap([localId, server, serverPort, answer = std::move(answer)](
                                          const QByteArray &data, const QHostAddress &sender, quint16 senderPort) {
            if (linkDatagram(data, sender, senderPort, localId, server, serverPort) == LinkDatagram::Heard)
                answer(data);
        });
        if (m_tapKey != 0)
            m_gate->tapKeys.push_back(m_tapKey);
    }
    // Removes the tap only if it is still listed. After closeLiveGate the tap is gone already, and
    // the shared gate is still valid here even if the connection itself has been destroyed.
    ~AgentLiveLink() override
    {
        std::lock_guard lock(m_gate->mutex);
        if (m_gate->io && tapped())
            m_gate->io->removeTap(m_tapKey);
        std::erase(m_gate->tapKeys, m_tapKey);
    }
    // Returns false when the gate is closed, when the tap could not be set up or has been removed,
    // or when the post is not accepted. Holding the mutex keeps the gate from being closed between
    // the check and the post.
    bool ask() override
    {
        std::lock_guard lock(m_gate->mutex);
        return m_gate->io && tapped() && m_gate->io->post(m_queries, m_serverIp, m_serverPort, m_pending);
    }

private:
    // The key list in the gate is the reference, since closeLiveGate clears it without knowing the
    // link objects. The caller holds the gate's mutex.
    bool tapped() const
    {
        return m_tapKey != 0 && std::find(m_gate->tapKeys.begin(), m_gate->tapKeys.end(), m_tapKey) != m_gate->tapKeys.end();
    }

    std::shared_ptr<MasterUdpConn::LiveGate> m_gate;
    QString m_serverIp;
    quint16 m_serverPort;
    QList<QByteArray> m_queries;
    std::shared_ptr<std::atomic<bool>> m_pending = std::make_shared<std::atomic<bool>>(false);
    int m_tapKey = 0;
};

} // namespace

MasterUdpConn::MasterUdpConn() : m_coder(std::make_unique<UdpAgentCoder>())
{
    // Zeroed parameters read as an empty target address, so connectToPeer without a preceding init
    // ends with ERR_AGENT_LINK_SETUP.
    std::memset(&m_connPara, 0, sizeof m_connPara);
}

MasterUdpConn::~MasterUdpConn()
{
    closeLiveGate();
}

// Detaches the live links at once: their taps are removed, their keys forgotten, and with io empty
// a later ask() returns false. The link objects stay with their owners and may be destroyed
// afterwards. Calling it on a closed gate does nothing. Callers run it before taking
// connectionLock, so the two locks are not held together.
void MasterUdpConn::closeLiveGate()
{
    std::lock_guard lock(m_liveGate->mutex);
    if (m_liveGate->io) {
        for (int key : m_liveGate->tapKeys)
            m_liveGate->io->removeTap(key);
    }
    m_liveGate->tapKeys.clear();
    m_liveGate->io.reset();
}

std::unique_ptr<LiveLink> MasterUdpConn::openLiveLink(const QList<QByteArray> &queries, LiveLink::Answer answer)
{
    int localId = 0;
    DeviceConnection entry;
    // The order matters: validateConnection fills localId and entry, and only then does
    // entry.isConnected mean anything. A link that is not confirmed yet gets nullptr.
    if (queries.isEmpty() || !m_udpAgent || !m_agentBound || !validateConnection(localId, entry) || !entry.isConnected)
        return nullptr;
    {
        // Opens the gate, or sets it again for a further link on the same agent. The block ends
        // before the link is built, because the link's constructor locks the same mutex.
        std::lock_guard lock(m_liveGate->mutex);
        m_liveGate->io = m_udpAgent->io();
    }
    auto link = std::make_unique<AgentLiveLink>(m_liveGate, localId, textField(entry.connPara.agent.targetIp),
                                                entry.connPara.agent.tarPort, queries, std::move(answer));
    return link;
}

void MasterUdpConn::setControllerIdResolver(std::function<int(MasterController *)> resolver)
{
    controllerIdResolver() = std::move(resolver);
}

// Yields -1 without a controller or resolver. Several callers hold connectionLock here, some of
// them for writing, so the resolver must not call back into functions that take this lock, such as
// getLocalIdByControllerId.
int MasterUdpConn::controllerId() const
{
    if (!m_controller || !controllerIdResolver())
        return -1;
    return controllerIdResolver()(m_controller);
}

void MasterUdpConn::init(const void *para, MasterController *controller, ConnRcvCallback callback)
{
    // Null keeps the parameters of the previous init; otherwise para must point to a complete
    // MasterConnPara.
    if (para)
        std::memcpy(&m_connPara, para, sizeof m_connPara);
    m_controller = controller;
    setReceiver(controller, callback);
}

int MasterUdpConn::getLocalIdByControllerId(int controllerId)
{
    QReadLocker lock(&connectionLock());
    return localIdLocked(controllerId);
}

// 0 means either an unknown link or one whose create response has not arrived, since new entries
// start with targetId 0.
int MasterUdpConn::getPeerLocalId(int localId)
{
    QReadLocker lock(&connectionLock());
    const auto it = sharedConnections().constFind(localId);
    return it == sharedConnections().cend() ? 0 : it->targetId;
}

bool MasterUdpConn::findConnection(int localId, DeviceConnection &out)
{
    QReadLocker lock(&connectionLock());
    const auto it = sharedConnections().constFind(localId);
    if (it == sharedConnections().cend())
        return false;
    // A copy, so the caller can use it after the lock is gone. It does not follow later changes of
    // the entry, but its shared pointer keeps the agent object alive.
    out = *it;
    return true;
}

int MasterUdpConn::connectionCount()
{
    QReadLocker lock(&connectionLock());
    return int(sharedConnections().size());
}

// SUCCESS only means that the create request was sent. The link is usable after
// handleCreateAgentRsp has run; until then checkConnState returns ERR_AGENT_LINK_NOT_CONFIRMED for
// a new entry.
ErrCode MasterUdpConn::connectToPeer()
{
    closeLiveGate(); // links of an earlier link of this object
    const QString target = textField(m_connPara.agent.targetIp);
    if (QHostAddress(target).isNull()) {
        qCWarning(lcConnections) << "Invalid or missing target IP address:" << target;
        return ERR_AGENT_LINK_SETUP;
    }
    if (!createConnection(m_connPara)) {
        qCWarning(lcConnections) << "Failed to create UDP connection";
        return ERR_AGENT_LINK_NOT_CONFIRMED;
    }
    if (!sendAgentCreationRequest(m_connPara)) {
        qCWarning(lcConnections) << "Failed to sendAgentCreationRequest";
        // The controller deletes us without a disconnect: give the id back now.
        QWriteLocker lock(&connectionLock());
        const int ctrl = controllerId();
        const int localId = localIdLocked(ctrl, false);
        // An entry this object created is removed with the mapping. If the id was reused from an
        // identical link, only this controller's mapping goes and the other controller's entry
        // stays.
        if (m_ownsEntry)
            removeConnectionLocked(localId, ctrl);
        else
            controllerToLocalId().remove(ctrl);
        return ERR_AGENT_BODY_LENGTH;
    }
    // Unique, because connecting again may reuse the same agent; a second connection of the slot
    // would handle each datagram twice.
    connect(m_udpAgent.get(), &UdpClientAgent::msgReceived, this, &MasterUdpConn::HandleReceived,
            Qt::UniqueConnection);
    return SUCCESS;
}

// Finds or creates the agent and the table entry for this controller. A link with the same local
// address and port already owns the socket, so its agent is shared instead of binding again.
// Example: the first controller binds and gets id 1; a second one with the same target block also
// gets id 1, while one that differs only in baud rate gets id 2 on the same agent. m_ownsEntry
// records whether this call inserted the entry.
bool MasterUdpConn::createConnection(const MasterConnPara &para)
{
    const QString localIp = textField(para.agent.localIp);
    const QString targetIp = textField(para.agent.targetIp);
    const uint16_t localPort = para.agent.localPort;
    const uint16_t tarPort = para.agent.tarPort;
    const int ctrl = controllerId();
    m_ownsEntry = false;
    if (!m_controller || ctrl < 0) {
        qCWarning(lcConnections) << "Controller is null during connection creation";
        return false;
    }

    UdpClientAgentPtr shared;
    int reuseId = 0;
    bool identical = false;
    {
        // A read lock is enough for the search. It has to be released before the write lock below,
        // because QReadWriteLock cannot be upgraded.
        QReadLocker lock(&connectionLock());
        for (auto it = sharedConnections().cbegin(); it != sharedConnections().cend(); ++it) {
            if (textField(it->connPara.agent.localIp) != localIp || it->connPara.agent.localPort != localPort)
                continue;
            uint32_t canIndex;
            // Copied with memcpy because offset 9 is not aligned for a 32-bit read. The value is
            // used only for the log.
            std::memcpy(&canIndex, targetBlock(it->connPara) + 9, 4);
            qCDebug(lcConnections) << "Found existing connection with IP:" << localIp << "and port:" << localPort;
            qCDebug(lcConnections) << "  Existing canIndex:" << canIndex;
            if (!it->udpAgent) {
                qCWarning(lcConnections) << "Found connection but UDP agent is null for IP:" << localIp << "and port:" << localPort;
                continue;
            }
            shared = it->udpAgent;
            reuseId = it.key();
            identical = compareConnPara(targetBlock(it->connPara), targetBlock(para));
            break;
        }
    }

    if (shared) {
        m_udpAgent = shared;
        m_agentBound = true;
        QWriteLocker lock(&connectionLock());
        // The tables may have changed between the two locks, so the entry is looked up again
        // before its id is handed out. If it has gone, a new id is made; the local shared pointer
        // has kept the agent object alive.
        if (identical && sharedConnections().contains(reuseId)) {
            qCDebug(lcConnections) << "Found identical connection parameters, reusing localagentId:" << reuseId;
            controllerToLocalId()[ctrl] = reuseId;
            qCDebug(lcConnections) << "Updated controller ID to local ID mapping: controllerId=" << ctrl << "localId=" << reuseId;
            return true;
        }
        qCDebug(lcConnections) << "Connection parameters differ, generating new localagentId while reusing UDP agent";
        const int id = generateLocalAgentIdLocked();
        if (id == kNoLocalId) {
            qCWarning(lcConnections) << "Failed to generate new localagentId";
            return false;
        }
        // Starts with targetId 0 and not connected; the server's create response fills in both.
        sharedConnections().insert(id, DeviceConnection{id, 0, para, shared, false});
        controllerToLocalId()[ctrl] = id;
        m_ownsEntry = true;
        qCDebug(lcConnections) << "Updated controller ID to local ID mapping: controllerId=" << ctrl << "localId=" << id;
        return true;
    }

    qCDebug(lcConnections) << "No reusable connection found, creating new UDP agent for IP:" << localIp << "and port:"
             << localPort << ctrl;
    m_udpAgent = makeUdpClientAgent();
    // Called without connectionLock, so other links can go on using the tables while the socket is
    // being set up.
    if (!m_udpAgent->connectToServer(targetIp, tarPort, localPort, localIp)) {
        qCWarning(lcConnections) << "Failed to bind to" << localIp << ":" << localPort;
        qCWarning(lcConnections) << targetIp << "tarPort" << tarPort << "is occupied and no reusable connection found.";
        qCWarning(lcConnections) << "Please check if another instance is running or try a different port.";
        m_udpAgent.reset();
        m_agentBound = false;
        return false;
    }
    m_agentBound = true;
    QWriteLocker lock(&connectionLock());
    const int id = generateLocalAgentIdLocked();
    if (id == kNoLocalId) {
        qCWarning(lcConnections) << "Failed to generate new localagentId";
        // Without an id there is no entry to own the new agent, so it is given up here and the
        // object returns to its unbound state.
        m_udpAgent.reset();
        m_agentBound = false;
        return false;
    }
    qCDebug(lcConnections) << "Adding new connection to shared storage:";
    qCDebug(lcConnections) << "  LocalId:" << id;
    qCDebug(lcConnections) << "  TargetIp:" << targetIp;
    qCDebug(lcConnections) << "  TargetPort:" << tarPort;
    qCDebug(lcConnections) << "  LocalPort:" << localPort;
    qCDebug(lcConnections) << "  UDP agent:" << (m_udpAgent ? "valid" : "null");
    sharedConnections().insert(id, DeviceConnection{id, 0, para, m_udpAgent, false});
    controllerToLocalId()[ctrl] = id;
    m_ownsEntry = true;
    qCDebug(lcConnections) << "Updated controller ID to local ID mapping: controllerId=" << ctrl << "localId=" << id;
    qCDebug(lcConnections) << "=== Connection Creation Completed ===\n";
    return true;
}

// Asks the server to set up its side of the link. The entry must already exist, because its local
// id goes out as the sender id and comes back as the receiver id of the answer. The target block
// is copied as raw bytes. Must be called without connectionLock, which getLocalIdByControllerId
// takes.
bool MasterUdpConn::sendAgentCreationRequest(const MasterConnPara &para)
{
    if (!m_controller) {
        qCWarning(lcConnections) << "Controller is null";
        return false;
    }
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = AGENT_CREATE_REQ;
    UdpAgentCoder::setByteAt(msg, agentmsg::kSenderId, uint8_t(getLocalIdByControllerId(controllerId())));
    std::memcpy(UdpAgentCoder::bytesAt(msg, agentmsg::kTargetBlock), targetBlock(para), kAgentTargetBlockSize);
    const QByteArray bytes = m_coder->encodeMsg(msg);
    if (!m_udpAgent || m_udpAgent->send(bytes, textField(para.agent.targetIp), para.agent.tarPort) == -1) {
        qCWarning(lcConnections) << "Failed to send connect message";
        return false;
    }
    return true;
}

// Completes the handshake begun by sendAgentCreationRequest. The response carries our local id as
// receiver and the server's own id for the link as sender; the latter is kept as targetId and
// addresses the later disconnect request.
void MasterUdpConn::handleCreateAgentRsp(const CtrlMsg &msg)
{
    if (!m_controller) {
        qCWarning(lcConnections) << "Controller is null during handling create agent response";
        return;
    }
    QWriteLocker lock(&connectionLock());
    const int ctrl = controllerId();
    const int localId = UdpAgentCoder::byteAt(msg, agentmsg::kReceiverId);
    // Checked under the write lock against the current mapping, so an answer to a link this
    // controller has since given up changes nothing.
    if (localId != localIdLocked(ctrl, false))
        return;
    auto it = sharedConnections().find(localId);
    if (it == sharedConnections().end()) {
        qCWarning(lcConnections) << "Connection not found in shared storage for localagentId:" << localId;
        return;
    }
    it->targetId = UdpAgentCoder::byteAt(msg, agentmsg::kSenderId);
    it->isConnected = true;
    qCDebug(lcConnections) << "=== Handling Create Agent Response ===Updated connection info:"
             << "LocalId:" << localId << "TargetId:" << it->targetId << "IsConnected:" << "true" << ctrl;
}

// Sends msg unchanged, so the caller has to pass bytes already encoded for the agent. The link
// must be confirmed: before the create response arrives the result is
// ERR_AGENT_LINK_NOT_CONFIRMED.
ErrCode MasterUdpConn::sendMsgToPeer(const QByteArray &msg)
{
    if (!m_udpAgent || !m_agentBound) {
        qCWarning(lcConnections) << "UDP agent is not initialized or not bound";
        return ERR_CAN_NOT_OPEN;
    }
    // Held until the send is done, since the iterator below points into the shared table and a
    // writer could remove the entry. Only the Locked lookup may be used here, as the lock is not
    // recursive.
    QReadLocker lock(&connectionLock());
    if (!m_controller) {
        qCWarning(lcConnections) << "Controller is null";
        return ERR_AGENT_LINK_SETUP;
    }
    const int ctrl = controllerId();
    const int localId = localIdLocked(ctrl);
    const auto it = sharedConnections().constFind(localId);
    if (localId == 0 || it == sharedConnections().cend()) {
        qCWarning(lcConnections) << "Invalid local ID for controller ID:" << ctrl << "localId:" << localId;
        return ERR_AGENT_LINK_SETUP;
    }
    if (!it->isConnected || !it->udpAgent) {
        qCWarning(lcConnections) << "Connection is not established for localId:" << localId;
        return ERR_AGENT_LINK_NOT_CONFIRMED;
    }
    // Tested after the link checks, so an empty message reports a broken link but sends nothing on
    // a good one.
    if (msg.isEmpty())
        return SUCCESS;
    const QString ip = textField(it->connPara.agent.targetIp);
    const uint16_t port = it->connPara.agent.tarPort;
    if (m_udpAgent->send(msg, ip, port) == -1) {
        qCWarning(lcConnections) << "Failed to send message to" << ip << ":" << port;
        return ERR_ENCODE_NO_BYTES;
    }
    return SUCCESS;
}

// Answers from the tables without asking the server: it tells whether a create response was
// recorded and the entry still exists.
ErrCode MasterUdpConn::checkConnState()
{
    if (!m_udpAgent)
        return ERR_CAN_NOT_OPEN;
    QReadLocker lock(&connectionLock());
    if (!m_controller) {
        qCWarning(lcConnections) << "Controller is null";
        return ERR_AGENT_LINK_SETUP;
    }
    const int localId = localIdLocked(controllerId());
    const auto it = sharedConnections().constFind(localId);
    if (it == sharedConnections().cend())
        return ERR_AGENT_LINK_NOT_CONFIRMED;
    if (!it->isConnected) {
        qCWarning(lcConnections) << "DeviceConnection notConnected" << localId;
        return ERR_AGENT_LINK_NOT_CONFIRMED;
    }
    return SUCCESS;
}

// Refuses in every case, whatever the arguments, and sends nothing.
ErrCode MasterUdpConn::sendRawCanWrite(const QByteArray &, int, int)
{
    qCWarning(lcConnections) << "Raw CAN frames cannot travel over the UDP agent link";
    return ERR_UNSUPPORTED_CMD;
}

void MasterUdpConn::disconnectFromPeer()
{
    closeLiveGate();
    if (!m_controller)
        return;
    const int ctrl = controllerId();
    const int localId = getLocalIdByControllerId(ctrl);
    qCDebug(lcConnections) << "disconnectFromPeer getLocalIdByControllerId" << localId << ctrl;
    if (localId == 0)
        return;
    // Goes before the removal because the request takes the peer id, the address and the agent
    // from the entry. A failed request does not stop the local cleanup.
    sendDisconnectRequest(localId);
    QWriteLocker lock(&connectionLock());
    if (sharedConnections().contains(localId)) {
        sharedConnections().remove(localId);
        controllerToLocalId().remove(ctrl);
    }
}

// Tells the server to drop its side, naming the link by both ids. Takes connectionLock itself, so
// callers must not hold it, and it leaves the tables as they are; removing the entry is up to the
// caller.
bool MasterUdpConn::sendDisconnectRequest(int localId)
{
    QWriteLocker lock(&connectionLock());
    const auto it = sharedConnections().constFind(localId);
    if (it == sharedConnections().cend()) {
        qCWarning(lcConnections) << "No connection found for localagentId:" << localId;
        return false;
    }
    if (!it->udpAgent) {
        qCWarning(lcConnections) << "No UDP agent found for localagentId:" << localId;
        return false;
    }
    if (!it->isConnected) {
        qCWarning(lcConnections) << "Connection is not established for localagentId:" << localId;
        return false;
    }
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = AGENT_DISCONNECT_REQ;
    // The roles are the reverse of the incoming messages: our id is the sender here, and the id
    // learned from the create response is the receiver.
    UdpAgentCoder::setByteAt(msg, agentmsg::kSenderId, uint8_t(it->localId));
    UdpAgentCoder::setByteAt(msg, agentmsg::kReceiverId, uint8_t(it->targetId));
    const QByteArray bytes = m_coder->encodeMsg(msg);
    if (bytes.isEmpty()) {
        qCWarning(lcConnections) << "Failed to encode disconnect message for localagentId:" << localId;
        return false;
    }
    if (it->udpAgent->send(bytes, textField(it->connPara.agent.targetIp), it->connPara.agent.tarPort) == -1) {
        qCWarning(lcConnections) << "Failed to send disconnect request for localagentId:" << localId;
        return false;
    }
    return true;
}

// Ends the link of a given controller, which need not be the one this object serves. The server is
// told first, then the entry and the mapping are removed, and the agent is closed if no other link
// uses it.
bool MasterUdpConn::disconnectClient(int controllerId)
{
    // Controller ids start at 0 here, so only negative ids name no controller.
    if (controllerId < 0)
        return false;
    // The lambda limits the read lock to the lookup. sendDisconnectRequest takes the write lock
    // and would wait for ever if it were still held.
    const int localId = [&] {
        QReadLocker lock(&connectionLock());
        return localIdLocked(controllerId, false);
    }();
    if (localId == 0) {
        qCWarning(lcConnections) << "No local ID found for local controller ID:" << controllerId;
        return false;
    }
    // The gate belongs to this object's own link, so it stays open when another controller is
    // disconnected.
    if (controllerId == this->controllerId())
        closeLiveGate();
    // Only logged: an unconfirmed link or an unreachable server must not keep the local id
    // occupied.
    if (!sendDisconnectRequest(localId))
        qCWarning(lcConnections) << "Failed to send disconnect request for local ID:" << localId;
    QWriteLocker lock(&connectionLock());
    const bool removed = removeConnectionLocked(localId, controllerId);
    if (removed)
        qCDebug(lcConnections) << "Successfully disconnected client for controller ID:" << controllerId;
    else
        qCWarning(lcConnections) << "Failed to remove connection for controller ID:" << controllerId;
    return removed;
}

void MasterUdpConn::closeClient()
{
    // Closed before the agent, so that live links stop posting to its I/O before the socket goes
    // away.
    closeLiveGate();
    if (!m_udpAgent)
        return;
    qCDebug(lcConnections) << "closeClient - disconnecting UDP agent";
    m_udpAgent->close();
    m_udpAgent.reset();
    qCDebug(lcConnections) << "closeClient - UDP agent reset";
}

// Closes the agents and empties both tables without sending disconnect requests, so the servers
// are not told.
void MasterUdpConn::forceDisconnectAll()
{
    QWriteLocker lock(&connectionLock());
    qCDebug(lcConnections) << "Force disconnecting all UDP agents";
    // Links may share an agent, so each one is remembered and closed once. The raw pointers stay
    // valid because the entries hold the agents until the table is cleared.
    QSet<UdpClientAgent *> done;
    for (auto &entry : sharedConnections()) {
        if (!entry.udpAgent || done.contains(entry.udpAgent.get()))
            continue;
        done.insert(entry.udpAgent.get());
        qCDebug(lcConnections) << "Force disconnecting UDP agent";
        entry.udpAgent->close();
    }
    sharedConnections().clear();
    controllerToLocalId().clear();
    qCDebug(lcConnections) << "All UDP agents disconnected and mappings cleared";
}

// Compares with the mapping as it is now, so it turns false as soon as the controller's link is
// removed. Takes the read lock itself; callers must not hold connectionLock.
bool MasterUdpConn::isOwnLocalId(int localId) const
{
    if (!m_controller) {
        qCWarning(lcConnections) << "Controller is null";
        return false;
    }
    QReadLocker lock(&connectionLock());
    return localId == localIdLocked(controllerId(), false);
}

// Looks up this controller's link and copies it out, so the caller can go on without the lock.
// entry is written only on success; localId may already be set when false is returned.
bool MasterUdpConn::validateConnection(int &localId, DeviceConnection &entry)
{
    if (!m_controller) {
        qCWarning(lcConnections) << "Controller is null";
        return false;
    }
    QReadLocker lock(&connectionLock());
    const int ctrl = controllerId();
    localId = localIdLocked(ctrl);
    if (localId == 0) {
        qCWarning(lcConnections) << "Invalid local ID for controller ID:" << ctrl;
        return false;
    }
    const auto it = sharedConnections().constFind(localId);
    if (it == sharedConnections().cend()) {
        qCWarning(lcConnections) << "Connection invalid: localagentId not found in shared connections" << localId;
        return false;
    }
    if (!it->udpAgent) {
        qCWarning(lcConnections) << "Connection invalid: UDP agent is null for localagentId:" << localId;
        return false;
    }
    // The mapping may by now lead to an entry on another agent than the one this object holds.
    // Such an entry must not be used to judge datagrams from our socket.
    if (it->udpAgent != m_udpAgent) {
        qCWarning(lcConnections) << "Connection invalid: udpAgent mismatch for localagentId:" << localId;
        return false;
    }
    entry = *it;
    return true;
}

// Entry point for datagrams from the agent. On a shared agent each connected object receives the
// same datagram, so the raw filter, the decoder and the id check below narrow it down to the link
// it is meant for before anything is changed or delivered.
void MasterUdpConn::HandleReceived(const QByteArray &data, const QHostAddress &sender, quint16 senderPort)
{
    if (!m_udpAgent || !m_agentBound) {
        qCWarning(lcConnections) << "Received data but UDP agent is not initialized or not bound";
        return;
    }
    int localId = 0;
    DeviceConnection entry;
    // Also stops late messages: once disconnectFromPeer has dropped the mapping, the answer to its
    // request finds no link and ends here.
    if (!validateConnection(localId, entry))
        return;
    try {
        // Nothing from elsewhere reaches the decoder.
        const LinkDatagram heard = linkDatagram(data, sender, senderPort, localId,
                                                QHostAddress(textField(entry.connPara.agent.targetIp)),
                                                entry.connPara.agent.tarPort);
        if (heard == LinkDatagram::OtherLink)
            return;
        if (heard == LinkDatagram::NotItsServer) {
            qCWarning(lcConnections) << "Dropped agent message from" << sender.toString() << ":" << senderPort
                       << "for localagentId:" << localId << "(not its server)";
            return;
        }
        CtrlMsg msg;
        resetCtrlMsg(msg);
        const int r = m_coder->decodeMsg(data, msg);
        if (r != SUCCESS) {
            qCWarning(lcConnections) << "Failed to decode message:" << r;
            return;
        }
        const uint32_t type = msg.msgType;
        const bool linkMessage = type == AGENT_CREATE_RSP || type == RCV_AGENT_MSG_IND ||
                                 type == AGENT_DISCONNECT_RSP || type == AGENT_DISCONNECT_IND;
        if (!linkMessage) {
            qCWarning(lcConnections) << "Unknown message type:" << type;
            return;
        }
        // Repeated on the decoded message, because linkDatagram lets datagrams through that are
        // too short to hold the link id.
        if (UdpAgentCoder::byteAt(msg, agentmsg::kReceiverId) != localId)
            return;
        switch (type) {
        case AGENT_CREATE_RSP:
            handleCreateAgentRsp(msg);
            break;
        case RCV_AGENT_MSG_IND:
            // Looked up again at the moment of delivery, so data is dropped if the link was
            // removed since validateConnection. The disconnect handlers make the same check
            // themselves.
            if (isOwnLocalId(localId))
                handleReceivedAgentMessage(msg);
            break;
        case AGENT_DISCONNECT_RSP:
            handleDisconnectRsp(msg);
            break;
        case AGENT_DISCONNECT_IND:
            handleDisconnectInd(msg);
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        qCWarning(lcConnections) << "Error handling received data:" << e.what();
    }
}

// Unpacks relayed device data and passes it to the controller. The table lock is released before
// delivery, so the receiver may send or disconnect from within its callback without blocking on
// connectionLock.
void MasterUdpConn::handleReceivedAgentMessage(const CtrlMsg &msg)
{
    const int localId = UdpAgentCoder::byteAt(msg, agentmsg::kReceiverId);
    // Holds the agent until this method returns. The callback may disconnect and remove the entry,
    // and the agent whose signal is being handled must not be destroyed underneath it.
    UdpClientAgentPtr keepAgent;
    int peerId = 0;
    {
        QReadLocker lock(&connectionLock());
        const auto it = sharedConnections().constFind(localId);
        if (it == sharedConnections().cend()) {
            qCWarning(lcConnections) << "handleReceivedAgentMessage No connection found for localId:" << localId;
            return;
        }
        keepAgent = it->udpAgent;
        peerId = it->targetId;
    }
    const int len = UdpAgentCoder::byteAt(msg, agentmsg::kDataLen);
    // len comes from the message and can be up to 255, so it is bounded before that many bytes are
    // read from the data area.
    if (len > agentmsg::kMaxIndicationData) {
        qCWarning(lcConnections) << "Message length exceeds buffer size:" << len;
        return;
    }
    // This constructor copies the bytes, so data does not depend on msg.
    const QByteArray data(reinterpret_cast<const char *>(UdpAgentCoder::bytesAt(msg, agentmsg::kData)), len);
    if (data.isEmpty()) {
        qCWarning(lcConnections) << "Failed to create query response data";
        return;
    }
    if (!m_controller) {
        qCWarning(lcConnections) << "Controller is null";
        return;
    }
    // Every relayed datagram passes here: trace only, so collecting logs nothing by default.
    qCDebug(lcConnectionsTrace) << "Handling RCV_AGENT_MSG_IND localagentId:" << localId << "peerLocalId:" << peerId;
    if (!hasReceiver()) {
        qCWarning(lcConnections) << "Callback function is null";
        return;
    }
    // Exceptions must not pass through Qt's signal dispatch. HandleReceived catches only
    // std::exception, so other types have to be stopped here.
    try {
        deliverToController(0, data);
    } catch (const std::exception &e) {
        qCWarning(lcConnections) << "Exception in callback function:" << e.what();
    } catch (...) {
        qCWarning(lcConnections) << "Unknown exception in callback function";
    }
}

// The server's answer to a disconnect request. The link is removed only if the message carries no
// data; with a non-zero length it stays as it is.
void MasterUdpConn::handleDisconnectRsp(const CtrlMsg &msg)
{
    const int localId = UdpAgentCoder::byteAt(msg, agentmsg::kReceiverId);
    if (UdpAgentCoder::byteAt(msg, agentmsg::kDataLen) != 0 || !m_controller || !isOwnLocalId(localId))
        return;
    const int ctrl = controllerId();
    qCDebug(lcConnections) << "\n=== Handling Disconnect successful for localagentId:" << localId << "controllerId" << ctrl;
    // Done before the write lock. isOwnLocalId above has also released its read lock by now, so
    // the lock can be taken without waiting on this thread.
    closeLiveGate();
    QWriteLocker lock(&connectionLock());
    removeConnectionLocked(localId, ctrl);
}

// The server ended the link by itself. Nothing is sent back, and unlike the response the data
// length plays no part.
void MasterUdpConn::handleDisconnectInd(const CtrlMsg &msg)
{
    const int localId = UdpAgentCoder::byteAt(msg, agentmsg::kReceiverId);
    if (!m_controller || !isOwnLocalId(localId))
        return;
    closeLiveGate();
    QWriteLocker lock(&connectionLock());
    removeConnectionLocked(localId, controllerId());
}

// Sends a request that consists of nothing but its type and connects the slot for the matching
// answer. It makes no table entry and no local id, so a search is not a link and sendMsgToPeer
// cannot use it.
bool MasterUdpConn::sendSearch(const MasterConnPara &para, uint32_t type, const char *sendFailText)
{
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = type;
    const QByteArray bytes = m_coder->encodeMsg(msg);
    const QString targetIp = textField(para.agent.targetIp);
    // Replaces the agent this object held. The shared tables are not touched, so links entered
    // there keep their own agents.
    m_udpAgent = makeUdpClientAgent();
    // Remembered so that fromSearchTarget can tell the answer of the searched server from other
    // datagrams on the socket.
    m_searchAddress = QHostAddress(targetIp);
    m_searchPort = para.agent.tarPort;
    // A search whose socket could not be bound can never see its answer: report it.
    if (!m_udpAgent->connectToServer(targetIp, para.agent.tarPort, para.agent.localPort,
                                     textField(para.agent.localIp)))
        return false;
    if (m_udpAgent->send(bytes, targetIp, para.agent.tarPort) == -1) {
        qCWarning(lcConnections) << sendFailText;
        return false;
    }
    if (type == AGENT_SEARCH_REQ)
        connect(m_udpAgent.get(), &UdpClientAgent::msgReceived, this, &MasterUdpConn::handleSearchRsp);
    else
        connect(m_udpAgent.get(), &UdpClientAgent::msgReceived, this, &MasterUdpConn::handleSearchHandRsp);
    return true;
}

bool MasterUdpConn::sendSearchRequest(const MasterConnPara &para)
{
    return sendSearch(para, AGENT_SEARCH_REQ, "Failed to send connect message");
}

bool MasterUdpConn::sendSearchHandRequest(const MasterConnPara &para)
{
    return sendSearch(para, AGENT_SEARCH_HAND_REQ, "Failed to send search hand message");
}

// The counterpart of linkDatagram for searches: there is no link id to go by, so the sender's
// address and port alone decide.
bool MasterUdpConn::fromSearchTarget(const QHostAddress &sender, quint16 senderPort) const
{
    if (senderPort == m_searchPort && sender.isEqual(m_searchAddress, QHostAddress::ConvertV4MappedToIPv4))
        return true;
    qCWarning(lcConnections) << "Dropped search answer from" << sender.toString() << ":" << senderPort << "(not the searched server)";
    return false;
}

void MasterUdpConn::handleSearchRsp(const QByteArray &data, const QHostAddress &sender, quint16 senderPort)
{
    if (!fromSearchTarget(sender, senderPort))
        return;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    int r = m_coder->decodeMsg(data, msg);
    // A message that decodes well but has another type is turned into a decode error, so that it
    // takes the same way out.
    if (r == SUCCESS && msg.msgType != AGENT_SEARCH_RSP)
        r = ERR_DECODE_NO_ENTRY;
    if (r != SUCCESS) {
        qCWarning(lcConnections) << "Failed to decode message:" << r;
        return;
    }
    // The four counts are consecutive bytes from offset 6 of the message, passed on in that order.
    const uint8_t *counts = UdpAgentCoder::bytesAt(msg, 6);
    qCInfo(lcConnections) << "handleSearchRsp m_deviceCountInfo" << counts[0];
    SearchNum n{counts[0], counts[1], counts[2], counts[3]};
    emit searchCountChanged(n);
}

void MasterUdpConn::handleSearchHandRsp(const QByteArray &data, const QHostAddress &sender, quint16 senderPort)
{
    if (!fromSearchTarget(sender, senderPort))
        return;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    int r = m_coder->decodeMsg(data, msg);
    if (r == SUCCESS && msg.msgType != AGENT_SEARCH_HAND_RSP)
        r = ERR_DECODE_NO_ENTRY;
    // Reading this before r is checked does no harm, as msg was reset first; the value is used
    // only after a successful decode. The limit keeps the loop below within the name fields of the
    // message.
    const int count = UdpAgentCoder::byteAt(msg, agentmsg::kPortCount);
    if (r == SUCCESS && count > agentmsg::kMaxPortNames)
        r = ERR_AGENT_BODY_LENGTH;
    if (r != SUCCESS) {
        qCWarning(lcConnections) << "Failed to decode search hand rsp message:" << r;
        return;
    }
    // Cleared only after the answer has been accepted, so a bad datagram leaves the previous list
    // in place. A valid answer with count 0 empties the list and is still announced.
    m_serialPorts.clear();
    for (int i = 0; i < count; ++i) {
        const char *field =
            reinterpret_cast<const char *>(UdpAgentCoder::bytesAt(msg, agentmsg::kPortNames + agentmsg::kPortNameField * i));
        // Name i starts i field widths after the first. A name that fills its field has no NUL, so
        // the length is limited to the field size and cannot run into the next name.
        m_serialPorts.append(QByteArray(field, int(qstrnlen(field, agentmsg::kPortNameField))));
    }
    if (!m_serialPorts.isEmpty())
        qCDebug(lcConnections) << "第一个端口:" << m_serialPorts.first();
    emit searchHandChanged();
}

QList<QByteArray> MasterUdpConn::getSerialPortList() const
{
    if (!m_serialPorts.isEmpty())
        qCDebug(lcConnections) << "返回第一个端口:" << m_serialPorts.first();
    return m_serialPorts;
}
