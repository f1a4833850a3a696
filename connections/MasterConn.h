#pragma once

#include "ConnRcvMsg.h"
#include "LiveLink.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

// Base of every connection kind. A controller owns exactly one connection; the connection
// keeps the controller pointer only to pass it back through the receive callback.
// All operations are called from the thread that owns the connection (the GUI thread).
class MasterConn : public QObject
{
    Q_OBJECT

public:
    MasterConn();
    ~MasterConn() override;

    // para points at the parameter block of this kind, taken from the connection record.
    virtual void init(const void *para, MasterController *controller, ConnRcvCallback callback) = 0;
    virtual ErrCode connectToPeer() = 0;
    virtual void disconnectFromPeer() = 0;
    virtual ErrCode sendMsgToPeer(const QByteArray &msg) = 0;
    // Kinds that do not address by CAN id send the bytes unchanged.
    virtual ErrCode sendMesgToPeer(uint32_t canId, const QByteArray &msg);
    // Kinds without CAN send queues send the data as an ordinary message.
    virtual ErrCode sendRawCanWrite(const QByteArray &data, int queueType, int motorId);
    // The CAN id a raw frame with this id offset goes to; -1 where raw frames have no CAN id.
    virtual int64_t rawCanTargetId(int motorId) const
    {
        (void)motorId;
        return -1;
    }
    virtual ErrCode checkConnState() = 0;
    // A live link sending `queries` (encoded as sendMsgToPeer takes them) and handing each reply
    // to `answer` off this thread; null for kinds that have none or while not connected.
    virtual std::unique_ptr<LiveLink> openLiveLink(const QList<QByteArray> &queries, LiveLink::Answer answer)
    {
        (void)queries;
        (void)answer;
        return nullptr;
    }

signals:
    // state: 0 connected, 1 disconnected, 2 error (stateInfo holds the transport's text).
    void sigConnStateChg(int state, QString stateInfo);
    // `count` more frames for this connection's device never reached the bus (kinds whose send
    // queues can drop).
    void sigFramesLost(quint32 count);

protected:
    void setReceiver(MasterController *controller, ConnRcvCallback callback);
    bool hasReceiver() const { return m_rcvCallback && m_controller; }
    // Calls the receive callback; ERR_ROUTE_WITHOUT_CONN when init has not given one.
    ErrCode deliverToController(uint32_t id, const QByteArray &bytes) const;

private:
    ConnRcvCallback m_rcvCallback = nullptr;
    MasterController *m_controller = nullptr; // not owned: the controller owns us
};
