#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUdpSocket>
#include <cstdint>

// The agent server's socket: bound to one address and port, every datagram becomes a signal
// with its sender. Lives on the thread that created it.
class UdpServer : public QObject
{
    Q_OBJECT

public:
    UdpServer();

    bool start(const QString &ip, quint16 port);
    // Bytes written, or -1.
    qint64 sendTo(const QByteArray &data, const QHostAddress &address, quint16 port);
    void disconnectSocket();
    uint16_t boundPort() const { return m_socket.localPort(); }

signals:
    void messageReceived(QByteArray data, QHostAddress ip, ushort port);

private slots:
    void readPendingDatagrams();

private:
    QUdpSocket m_socket;
};
