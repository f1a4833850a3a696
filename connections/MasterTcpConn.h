#pragma once

#include "MasterConn.h"

#include <QAbstractSocket>
#include <QList>
#include <QMutex>
#include <QTcpSocket>
#include <memory>

// TCP client to one peer (the robot arm). Outgoing messages go through a bounded queue that is
// written out from the connection's own thread; received bytes go to the controller as they
// arrive, without framing. Socket events become sigConnStateChg.
//
// sendMsgToPeer may be called from any thread; everything else belongs to the owning thread.
class MasterTcpConn : public MasterConn
{
    Q_OBJECT

public:
    static constexpr qint64 defaultSendLimit = 0x100000; // 1 MiB

    // socket: the client socket to use; a fresh QTcpSocket when none is given.
    explicit MasterTcpConn(std::unique_ptr<QTcpSocket> socket = nullptr,
                           qint64 sendLimit = defaultSendLimit);
    ~MasterTcpConn() override;

    // para: the address as NUL-terminated UTF-8 in bytes 0..15, the port (uint16) at byte 16.
    void init(const void *para, MasterController *controller, ConnRcvCallback callback) override;
    ErrCode connectToPeer() override;
    void disconnectFromPeer() override;
    ErrCode sendMsgToPeer(const QByteArray &msg) override;
    ErrCode checkConnState() override;

    QString host() const { return m_host; }
    quint16 port() const { return m_port; }
    // Queued here and held by the socket, not yet handed to the system.
    qint64 pendingBytes() const;
    // What the send buffer still takes beside what is queued in it and what the socket holds.
    qint64 sendRoom() const;

private slots:
    void onConnected();
    void onStateChanged(QAbstractSocket::SocketState state);
    void onSocketError(QAbstractSocket::SocketError error);
    void onReadyRead();
    void flushSendBuffer();

private:
    void postFlush();

    QString m_host;
    quint16 m_port = 0;
    std::unique_ptr<QTcpSocket> m_socket;

    mutable QMutex m_queueLock; // guards the four fields below
    QList<QByteArray> m_sendQueue;
    bool m_flushing = false; // a flush is posted, running, or waiting for bytesWritten
    qint64 m_pending = 0;
    qint64 m_inSocket = 0; // the socket's bytesToWrite(), as of its last write or bytesWritten
    const qint64 m_limit;
};
