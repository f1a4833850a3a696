#include "AgentServerOper.h"

#include "AddressText.h"

#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <cstring>

AgentServerOper::AgentServerOper(QObject *parent, InterfaceSource interfaces)
    : QObject(parent)
    , m_interfaces(interfaces ? std::move(interfaces) : InterfaceSource(&AgentServerOper::systemInterfaces))
{
}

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
    std::memset(&addr, 0, sizeof addr);
    const QByteArray text = ip.toUtf8().left(int(sizeof addr.ip) - 1);
    std::memcpy(addr.ip, text.constData(), size_t(text.size()));
    addr.port = static_cast<uint16_t>(port);
    return addr;
}

bool AgentServerOper::openServer(const QString &ip, int port)
{
    // The text goes to the server as it is: only an address the user chose is bound, and a text
    // that names no address is refused there rather than read as "every interface".
    const LocalAgentServerAddr addr = serverAddress(ip, port);
    return LocalAgent_OpenServer(&addr) != 0;
}

bool AgentServerOper::serverDis()
{
    return LocalAgent_ServerDis() != 0;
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
    if (trimmed.isEmpty() || trimmed.size() > 5)
        return -1;
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    const int port = trimmed.toInt();
    return port >= 1 && port <= 65535 ? port : -1;
}
