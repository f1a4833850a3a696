#include "UdpServer.h"
#include "ConnectionsLog.h"

#include <QDebug>
#include <QNetworkProxy>

namespace {

constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;

} // namespace

UdpServer::UdpServer() : QObject(nullptr)
{
    m_socket.setProxy(QNetworkProxy::NoProxy); // clients reach it directly on the bench's network
}

bool UdpServer::start(const QString &ip, quint16 port)
{
    const QHostAddress address(ip);
    // A text that names no address would bind every interface.
    if (address.isNull() || !m_socket.bind(address, port)) {
        qCCritical(lcConnections) << "Failed to bind server on" << ip << ":" << port;
        return false;
    }
    // Every datagram is read on this object's thread, which also serves the links; while it is
    // busy the kernel queues what arrives, and the default queue (about 200 small datagrams on
    // Linux) overflows in a burst of clients beside a stream of junk, dropping commands unseen.
    // The kernel caps the request at its own limit (net.core.rmem_max).
    m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBufferBytes);
    if (!connect(&m_socket, &QUdpSocket::readyRead, this, &UdpServer::readPendingDatagrams)) {
        qCDebug(lcConnections) << "Failed to connect readyRead signal!";
        return false;
    }
    return true;
}

void UdpServer::readPendingDatagrams()
{
    while (m_socket.hasPendingDatagrams()) {
        const qint64 size = m_socket.pendingDatagramSize();
        QByteArray data(size > 0 ? size : 1, Qt::Uninitialized);
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 n = m_socket.readDatagram(data.data(), data.size(), &sender, &senderPort);
        if (n < 0)
            continue;
        data.resize(n);
        emit messageReceived(data, sender, senderPort);
    }
}

qint64 UdpServer::sendTo(const QByteArray &data, const QHostAddress &address, quint16 port)
{
    return m_socket.writeDatagram(data, address, port);
}

void UdpServer::disconnectSocket()
{
    disconnect(&m_socket, nullptr, nullptr, nullptr);
    // The port is free at once, so a server opened again on it right away can bind; the object
    // itself goes later from the event loop.
    m_socket.close();
}
