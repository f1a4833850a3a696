#include "MasterTcpConn.h"
#include "ConnectionsLog.h"

#include "MasterConnPara.h"

#include <QDebug>
#include <QNetworkProxy>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QTime>
#include <cstring>

MasterTcpConn::MasterTcpConn(std::unique_ptr<QTcpSocket> socket, qint64 sendLimit)
    : m_socket(socket ? std::move(socket) : std::make_unique<QTcpSocket>()), m_limit(sendLimit)
{
    // Attached once for the life of the connection, so a second connectToPeer does not
    // deliver every event twice.
    // Devices sit on the bench's own network: never route them through a system proxy (whose
    // lookup may also go out to the network on every connect).
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket.get(), &QTcpSocket::connected, this, &MasterTcpConn::onConnected);
    connect(m_socket.get(), &QTcpSocket::stateChanged, this, &MasterTcpConn::onStateChanged);
    connect(m_socket.get(), &QTcpSocket::errorOccurred, this, &MasterTcpConn::onSocketError);
    connect(m_socket.get(), &QTcpSocket::readyRead, this, &MasterTcpConn::onReadyRead);
    connect(m_socket.get(), &QTcpSocket::bytesWritten, this, &MasterTcpConn::flushSendBuffer);
}

MasterTcpConn::~MasterTcpConn()
{
    m_socket->disconnect(this);
    m_socket->abort();
}

void MasterTcpConn::init(const void *para, MasterController *controller, ConnRcvCallback callback)
{
    if (para) {
        const auto *tcp = static_cast<const TcpConnPara *>(para);
        m_host = QString::fromUtf8(tcp->ip, static_cast<qsizetype>(strnlen(tcp->ip, sizeof tcp->ip)));
        m_port = tcp->port;
    }
    setReceiver(controller, callback);
}

ErrCode MasterTcpConn::connectToPeer()
{
    qCInfo(lcConnections) << "TCP connectToPeer:" << m_host << m_port;
    m_socket->abort();
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return SUCCESS;
}

void MasterTcpConn::disconnectFromPeer()
{
    m_socket->abort();
}

ErrCode MasterTcpConn::sendMsgToPeer(const QByteArray &msg)
{
    QMutexLocker lock(&m_queueLock);
    // The socket takes every write into a buffer of its own, unbounded: what it still holds
    // counts as well, or a peer that stops reading would let the queue grow without end.
    if (m_pending + m_inSocket + msg.size() > m_limit) {
        qCWarning(lcConnections) << "Send buffer overflow, discarding packet";
        return ERR_TCP_SEND_QUEUE_FULL;
    }
    m_sendQueue.append(msg);
    m_pending += msg.size();
    if (!m_flushing) {
        m_flushing = true;
        postFlush();
    }
    return SUCCESS;
}

ErrCode MasterTcpConn::checkConnState()
{
    return m_socket->state() == QAbstractSocket::ConnectedState ? SUCCESS : ERR_TCP_NOT_CONNECTED;
}

qint64 MasterTcpConn::pendingBytes() const
{
    QMutexLocker lock(&m_queueLock);
    return m_pending + m_inSocket;
}

qint64 MasterTcpConn::sendRoom() const
{
    QMutexLocker lock(&m_queueLock);
    return m_limit - m_pending - m_inSocket;
}

void MasterTcpConn::postFlush()
{
    QMetaObject::invokeMethod(this, &MasterTcpConn::flushSendBuffer, Qt::QueuedConnection);
}

void MasterTcpConn::onConnected()
{
    qCInfo(lcConnections) << "new connection created";
    emit sigConnStateChg(0, QString());
    // Messages left behind by a failed write, or by a partial write whose bytesWritten died
    // with the old socket, go out now that the peer is there again.
    QMutexLocker lock(&m_queueLock);
    if (!m_sendQueue.isEmpty()) {
        m_flushing = true;
        postFlush();
    }
}

void MasterTcpConn::onStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState) {
        QMutexLocker lock(&m_queueLock);
        m_inSocket = m_socket->bytesToWrite(); // an aborted socket drops its buffer
    }
    if (state == QAbstractSocket::UnconnectedState)
        emit sigConnStateChg(1, QString());
    else if (state == QAbstractSocket::ConnectedState)
        emit sigConnStateChg(0, QString());
}

void MasterTcpConn::onSocketError(QAbstractSocket::SocketError error)
{
    qCWarning(lcConnections) << "tcp socket err:" << static_cast<int>(error);
    emit sigConnStateChg(2, m_socket->errorString());
}

void MasterTcpConn::onReadyRead()
{
    if (m_socket->bytesAvailable() <= 0) {
        qCDebug(lcConnectionsTrace) << "bytesAvailable <= 0";
        return;
    }
    const QByteArray bytes = m_socket->readAll();
    qCDebug(lcConnectionsTrace) << "curTime" << QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"))
             << "Read data size:" << bytes.size();
    deliverToController(0, bytes);
}

void MasterTcpConn::flushSendBuffer()
{
    QMutexLocker lock(&m_queueLock);
    m_flushing = true;
    // Also the socket's bytesWritten: what it handed to the system no longer counts.
    const auto noteSocket = qScopeGuard([this] { m_inSocket = m_socket->bytesToWrite(); });
    while (!m_sendQueue.isEmpty()) {
        const QByteArray msg = m_sendQueue.takeFirst();
        const qint64 written = m_socket->write(msg);
        if (written < 0) {
            qCWarning(lcConnections) << "Write error:" << m_socket->errorString();
            m_pending -= msg.size();
            // No bytesWritten will follow a failed write: let the next send or the next
            // connect start a flush instead of leaving the rest stuck.
            m_flushing = false;
            return;
        }
        m_pending -= written;
        if (written < msg.size()) {
            // The rest stays in front and goes out on the socket's next bytesWritten.
            m_sendQueue.prepend(msg.mid(written));
            return;
        }
    }
    m_flushing = false;
}
