/*
 * Every call and property read here asks LocalAgent_Server() for the server anew and copes with a
 * null one, so links and pending questions are never cached and a missing server reads as empty or
 * false. The allowed client list takes the other route: the configuration holds it, openServer()
 * pushes it to the server through attachServer(), and a list the server changes comes back through
 * its signal to be saved. The signals connected there, with those of emitAllChanged(), tell
 * bindings to read the properties again.
 */
#include "AgentServerOper.h"

#include "AddressText.h"
#include "AppLog.h"
#include "ConfigFile.h"
#include "connections/SerialPortSettings.h"

#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <cstring>

// An empty std::function throws when called, so a missing source is replaced here and m_interfaces
// can be called unchecked. A null config stays null until config() resolves it.
AgentServerOper::AgentServerOper(QObject *parent, InterfaceSource interfaces, ConfigFile *config)
    : QObject(parent)
    , m_interfaces(interfaces ? std::move(interfaces) : InterfaceSource(&AgentServerOper::systemInterfaces))
    , m_config(config)
{
}

ConfigFile *AgentServerOper::config() const
{
    // The process-wide file only when it is needed: listing addresses writes nothing.
    return m_config ? m_config : ConfigFile::instance();
}

QString AgentServerOper::describeTarget(const MasterConnPara &para)
{
    // connType decides which member of para.para is read, so a new type needs its case here before
    // its fields may be used; until then the default shows the bare number.
    switch (para.connType) {
    case 1: {
        const CanConnPara &c = para.para.can;
        // Device type 5 is described by its channel alone: appId 3 with canIndex 0 gives joint ID
        // 3 on PCAN channel 0. Other types also need the device index.
        if (c.deviceType == 5)
            return tr("关节 ID %1（PCAN 通道 %2）").arg(c.appId).arg(c.canIndex);
        return tr("关节 ID %1（ControlCAN 设备 %2 通道 %3）").arg(c.appId).arg(c.deviceIndex).arg(c.canIndex);
    }
    case 2:
        return tr("机械手（串口 %1）").arg(serialPortName(para.para.serial));
    case 4:
        return tr("关节（EtherCAT 主站卡，从站 %1）").arg(para.para.ecat.slvID);
    case 5:
        return tr("关节（USB EtherCAT 主站，从站 %1）").arg(para.para.ecat.slvID);
    default:
        return tr("未知设备（连接类型 %1）").arg(para.connType);
    }
}

QString AgentServerOper::describeRequest(const AgentAdmission::Request &request)
{
    // With no default label, the compiler can warn when a new Ask has no text; a value outside the
    // enum gives an empty string.
    switch (request.ask) {
    case AgentAdmission::Ask::CreateLink:
        return tr("连接并控制 %1").arg(describeTarget(request.target));
    case AgentAdmission::Ask::SearchDevices:
        return tr("查询本机的设备数量");
    case AgentAdmission::Ask::SearchPorts:
        return tr("查询本机的串口");
    }
    return {};
}

bool AgentServerOper::listening() const
{
    return LocalAgent_Server() && LocalAgent_Server()->isListening();
}

QVariantList AgentServerOper::links() const
{
    QVariantList out;
    if (!LocalAgent_Server())
        return out;
    for (const DeviceConnInfo &info : LocalAgent_Server()->links()) {
        out.append(QVariantMap{
            {QStringLiteral("linkId"), info.localagentId},
            {QStringLiteral("client"), info.clientAddress.toString() + u':' + QString::number(info.clientPort)},
            {QStringLiteral("device"), describeTarget(info.connPara)},
        });
    }
    return out;
}

// Entries are compared in the form QHostAddress prints, so the same address stored with and
// without surrounding spaces is listed once. Text that doesn't parse is dropped from the result,
// and the stored order is kept.
QStringList AgentServerOper::allowedClients() const
{
    // The configuration holds the list whether or not a server runs.
    QStringList out;
    const QStringList stored = config()->readAgentAllowedClients();
    for (const QString &text : stored) {
        const QHostAddress address(text.trimmed());
        if (!address.isNull() && !out.contains(address.toString()))
            out.append(address.toString());
    }
    return out;
}

QVariantMap AgentServerOper::admissionRequest() const
{
    if (!LocalAgent_Server())
        return {};
    const QList<AgentAdmission> pending = LocalAgent_Server()->pendingAdmissions();
    if (pending.isEmpty())
        return {};
    // Only the head of the list is shown; its requestId is what the answer must carry back to
    // answerAdmission().
    const AgentAdmission &first = pending.first();
    QStringList asks;
    for (const AgentAdmission::Request &r : first.requests)
        asks.append(describeRequest(r));
    return {
        {QStringLiteral("requestId"), first.requestId},
        {QStringLiteral("address"), first.address.toString()},
        {QStringLiteral("asks"), asks.join(u'\n')},
    };
}

bool AgentServerOper::endLink(int linkId)
{
    return LocalAgent_Server() && LocalAgent_Server()->endLink(linkId);
}

bool AgentServerOper::answerAdmission(int requestId, bool allow)
{
    return LocalAgent_Server() && LocalAgent_Server()->answerAdmission(requestId, allow);
}

// False means nothing was changed: the text is no address or isn't on the list.
bool AgentServerOper::removeAllowedClient(const QString &address)
{
    const QHostAddress gone(address);
    QStringList kept = allowedClients();
    if (gone.isNull() || !kept.removeOne(gone.toString()))
        return false;
    // Saved before the server is told, so that the handler from attachServer() finds the
    // configuration already equal when the server reports this same list, and neither saves nor
    // signals a second time.
    saveAllowedClients(kept);
    if (UdpServerAgent *server = LocalAgent_Server()) {
        QList<QHostAddress> addresses;
        for (const QString &text : std::as_const(kept))
            addresses.append(QHostAddress(text));
        server->setAllowedClients(addresses); // its signal saves the same list again
    }
    emit allowedClientsChanged();
    return true;
}

// A failed sync is only logged. Callers carry on and announce the change, so a removal still
// returns true.
void AgentServerOper::saveAllowedClients(const QStringList &addresses)
{
    config()->updateAgentAllowedClients(addresses);
    if (!config()->sync())
        qCWarning(lcApp).noquote() << "AgentServerOper: the allowed client list could not be saved in"
                                   << config()->filePath() << "- it holds for this run only";
}

// Needs an existing server, hence the call after LocalAgent_OpenServer(). It runs on every open,
// and the unique connections keep a repeat on the same server from delivering linksChanged or
// admissionRequestChanged twice.
void AgentServerOper::attachServer()
{
    UdpServerAgent *server = LocalAgent_Server();
    if (!server)
        return;
    QList<QHostAddress> addresses;
    for (const QString &text : allowedClients())
        addresses.append(QHostAddress(text));
    server->setAllowedClients(addresses);
    connect(server, &UdpServerAgent::linksChanged, this, &AgentServerOper::linksChanged, Qt::UniqueConnection);
    connect(server, &UdpServerAgent::pendingAdmissionsChanged, this, &AgentServerOper::admissionRequestChanged,
            Qt::UniqueConnection);
    connect(server, &UdpServerAgent::allowedClientsChanged, this, [this, server] {
        QStringList texts;
        for (const QHostAddress &a : server->allowedClients())
            texts.append(a.toString());
        // Breaks the echo of setAllowedClients(): with A, B on both sides nothing happens, while
        // A, B, C from the server against a stored A, B is saved and announced. Order counts in
        // the comparison.
        if (texts != allowedClients()) {
            saveAllowedClients(texts);
            emit allowedClientsChanged();
        }
    });
}

// allowedClientsChanged is left out because that list is read from the configuration and is
// announced where it is changed.
void AgentServerOper::emitAllChanged()
{
    emit listeningChanged();
    emit linksChanged();
    emit admissionRequestChanged();
}

// Interfaces that are down or loopback are kept with their flags; getLocalIPv4Addresses() filters
// them, so an injected source passes the same filter.
QList<AgentServerOper::InterfaceInfo> AgentServerOper::systemInterfaces()
{
    QList<InterfaceInfo> out;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : all) {
        InterfaceInfo info;
        info.up = interface.flags().testFlag(QNetworkInterface::IsUp);
        info.loopBack = interface.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            info.addresses.append(entry.ip());
        out.append(info);
    }
    return out;
}

LocalAgentServerAddr AgentServerOper::serverAddress(const QString &ip, int port)
{
    LocalAgentServerAddr addr;
    // Zeroing the whole record first supplies the terminator, since the copy below takes at most
    // one byte less than the field holds.
    std::memset(&addr, 0, sizeof addr);
    const QByteArray text = ip.toUtf8().left(int(sizeof addr.ip) - 1);
    std::memcpy(addr.ip, text.constData(), size_t(text.size()));
    // The cast wraps instead of failing: 70000 becomes 4464. Range checking is left to
    // portNumber() beforehand.
    addr.port = static_cast<uint16_t>(port);
    return addr;
}

bool AgentServerOper::openServer(const QString &ip, int port)
{
    // The text goes to the server as it is: only an address the user chose is bound, and a text
    // that names no address is refused there rather than read as "every interface".
    const LocalAgentServerAddr addr = serverAddress(ip, port);
    const bool open = LocalAgent_OpenServer(&addr) != 0;
    attachServer();
    // Sent after a failed open too, so bindings show the state the server is really in.
    emitAllChanged();
    return open;
}

bool AgentServerOper::serverDis()
{
    const bool stopped = LocalAgent_ServerDis() != 0;
    emitAllChanged();
    return stopped;
}

bool AgentServerOper::sendClientDis(int controlid)
{
    return LocalAgent_SendClientDis(controlid) != 0;
}

void AgentServerOper::localAgent_Close()
{
    LocalAgent_Close();
}

QStringList AgentServerOper::getLocalIPv4Addresses() const
{
    QStringList out;
    const QHostAddress loopBack(QHostAddress::LocalHost);
    for (const InterfaceInfo &interface : m_interfaces()) {
        if (!interface.up || interface.loopBack)
            continue;
        for (const QHostAddress &address : interface.addresses) {
            // The loopback address is also compared by value, which catches it on an interface
            // that lacks the loopback flag.
            if (address.protocol() == QAbstractSocket::IPv4Protocol && address != loopBack)
                out.append(address.toString());
        }
    }
    return out;
}

bool AgentServerOper::isIPv4Address(const QString &text)
{
    return isDottedIPv4(text);
}

int AgentServerOper::portNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Five characters at most keep toInt() from overflowing. Leading zeros count: "00080" gives
    // 80, but "000080" gives -1.
    if (trimmed.isEmpty() || trimmed.size() > 5)
        return -1;
    // Checked by hand because toInt() would accept a sign, as in "+80".
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    const int port = trimmed.toInt();
    return port >= 1 && port <= 65535 ? port : -1;
}
