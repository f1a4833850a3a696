#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUdpSocket>
#include <cstdint>

// One UDP socket bound to a local address and port; every datagram that arrives becomes a
// signal with its sender, so the agent link can check who sent it. Lives on the thread that
// created it (its agent's I/O thread); no locks.
class UdpClient : public QObject
{
    Q_OBJECT

public:
    explicit UdpClient(QObject *parent = nullptr);

    void setLocalPort(uint16_t port) { m_localPort = port; }
    uint16_t localPort() const { return m_localPort; }

    // Binds to localAddress (any address when empty) and the stored port; false on failure.
    bool bind(const QString &localAddress);
    // The byte count the socket reports, or -1.
    int sendTo(const QByteArray &data, const QString &ip, uint16_t port);
    // Always true.
    bool close();
    QAbstractSocket::SocketState state() const { return m_socket.state(); }
    // The port the socket really holds (the chosen one when bound to port 0).
    uint16_t boundPort() const { return m_socket.localPort(); }

signals:
    void messageReceived(const QByteArray &data, const QHostAddress &sender, quint16 senderPort);

public slots:
    void readPendingDatagrams();

private:
    QUdpSocket m_socket;
    uint16_t m_localPort = 0;
};
