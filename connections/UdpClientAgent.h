#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

class UdpClient;

// The client end of the agent link: one UdpClient, bound on connectToServer, through which the
// connection objects that share this local endpoint send and receive whole datagrams. Held by
// shared pointer (no Qt parent); lives on the GUI thread.
class UdpClientAgent : public QObject
{
    Q_OBJECT

public:
    UdpClientAgent();
    ~UdpClientAgent() override;

    // Replaces the client by a fresh one bound to localIp:localPort; ip and tarPort name the
    // peer for the failure log only.
    bool connectToServer(const QString &ip, uint16_t tarPort, uint16_t localPort, const QString &localIp);
    // The byte count sent, or -1 (not bound, or the socket refused).
    int send(const QByteArray &data, const QString &ip, int port);
    // The client's close, or false without a client.
    bool close();
    // The local port really bound (the system's choice when 0 was asked); 0 when unbound.
    uint16_t boundPort() const;

signals:
    void msgReceived(QByteArray data, QHostAddress sender, quint16 senderPort);

public slots:
    void onMessageReceived(const QByteArray &data, const QHostAddress &sender, quint16 senderPort);

private:
    UdpClient *m_client = nullptr; // child of this agent
};

using UdpClientAgentPtr = std::shared_ptr<UdpClientAgent>;

// A new agent whose last holder lets it go by deleteLater: holders may drop it from inside one
// of its own signals.
UdpClientAgentPtr makeUdpClientAgent();
