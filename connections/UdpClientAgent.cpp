#include "UdpClientAgent.h"
#include "ConnectionsLog.h"

#include "UdpClient.h"

#include <QDebug>

UdpClientAgent::UdpClientAgent() : QObject(nullptr) {}

UdpClientAgent::~UdpClientAgent()
{
    if (m_client) {
        m_client->close();
        delete m_client;
    }
}

bool UdpClientAgent::connectToServer(const QString &ip, uint16_t tarPort, uint16_t localPort,
                                     const QString &localIp)
{
    // The old client goes first so that its port is free for the new one.
    delete m_client;
    m_client = new UdpClient(this);
    m_client->setLocalPort(localPort);
    if (!m_client->bind(localIp)) {
        qCDebug(lcConnections) << "Connection failed to server:" << ip << ":" << tarPort;
        return false;
    }
    connect(m_client, &UdpClient::messageReceived, this, &UdpClientAgent::onMessageReceived);
    return true;
}

int UdpClientAgent::send(const QByteArray &data, const QString &ip, int port)
{
    if (!m_client || m_client->state() != QAbstractSocket::BoundState) {
        qCWarning(lcConnections) << "Invalid send state:"
                   << (m_client ? m_client->state() : QAbstractSocket::UnconnectedState);
        return -1;
    }
    return m_client->sendTo(data, ip, uint16_t(port & 0xFFFF));
}

bool UdpClientAgent::close()
{
    return m_client ? m_client->close() : false;
}

uint16_t UdpClientAgent::boundPort() const
{
    return m_client && m_client->state() == QAbstractSocket::BoundState ? m_client->boundPort() : 0;
}

void UdpClientAgent::onMessageReceived(const QByteArray &data, const QHostAddress &sender, quint16 senderPort)
{
    emit msgReceived(data, sender, senderPort);
}

UdpClientAgentPtr makeUdpClientAgent()
{
    // The socket closes at once so its port is free; the object goes when control returns.
    return UdpClientAgentPtr(new UdpClientAgent, [](UdpClientAgent *agent) {
        agent->close();
        agent->deleteLater();
    });
}
