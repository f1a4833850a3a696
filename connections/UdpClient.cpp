/*
 * Turns a UDP socket into a stream of messageReceived signals. The port is set first, then bind
 * claims it and connects readyRead to readPendingDatagrams, which emits the datagrams one by one.
 * close cuts that connection along with the socket, so receiving again takes another bind.
 */
#include "UdpClient.h"
#include "ConnectionsLog.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QNetworkProxy>

UdpClient::UdpClient(QObject *parent) : QObject(parent)
{
    m_socket.setProxy(QNetworkProxy::NoProxy); // the agent is on the bench's network, never behind a proxy
}

bool UdpClient::bind(const QString &localAddress)
{
    const QHostAddress address = localAddress.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4)
                                                        : QHostAddress(localAddress);
    if (!m_socket.bind(address, m_localPort, QAbstractSocket::ReuseAddressHint)) {
        qCDebug(lcConnections) << "Failed to bind the socket! Error:" << m_socket.errorString();
        return false;
    }
    if (!connect(&m_socket, &QUdpSocket::readyRead, this, &UdpClient::readPendingDatagrams)) {
        qCDebug(lcConnections) << "Failed to connect readyRead signal!";
        return false;
    }
    return true;
}

int UdpClient::sendTo(const QByteArray &data, const QString &ip, uint16_t port)
{
    const qint64 n = m_socket.writeDatagram(data, QHostAddress(ip), port);
    if (n < 0) {
        qCDebug(lcConnections) << "Failed to send the datagram!" << ip << port;
        return -1;
    }
    return int(n);
}

bool UdpClient::close()
{
    // Removes every connection from the socket before closing it, so the close itself triggers no
    // slot.
    disconnect(&m_socket, nullptr, nullptr, nullptr);
    m_socket.close();
    qCDebug(lcConnections) << "UdpClient disconnected and resources released";
    return true;
}

void UdpClient::readPendingDatagrams()
{
    // QUdpSocket does not announce further datagrams while an announced one is unread, so each
    // call has to empty the queue; leaving one behind would stall reception.
    while (m_socket.hasPendingDatagrams()) {
        const qint64 size = m_socket.pendingDatagramSize();
        QByteArray data(size > 0 ? size : 0, Qt::Uninitialized);
        QHostAddress sender;
        quint16 senderPort = 0;
        // A zero-length datagram still has to be read to leave the queue.
        char scratch = 0;
        const qint64 n = size > 0 ? m_socket.readDatagram(data.data(), size, &sender, &senderPort)
                                  : m_socket.readDatagram(&scratch, 1, &sender, &senderPort);
        // A zero-length datagram also ends here with n equal to 0, so messageReceived never
        // carries empty data. One bad read does not stop the rest of the queue.
        if (n <= 0) {
            qCWarning(lcConnections) << "Failed to read UDP datagram!";
            continue;
        }
        data.resize(n);
        emit messageReceived(data, sender, senderPort);
    }
}
