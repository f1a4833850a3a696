/*
 * The two special sends fall back on the kind's own sendMsgToPeer, and received bytes reach the
 * controller through the callback that setReceiver stored.
 */
#include "MasterConn.h"

MasterConn::MasterConn() : QObject(nullptr) {}

MasterConn::~MasterConn() = default;

ErrCode MasterConn::sendMesgToPeer(uint32_t /*canId*/, const QByteArray &msg)
{
    return sendMsgToPeer(msg);
}

ErrCode MasterConn::sendRawCanWrite(const QByteArray &data, int /*queueType*/, int /*motorId*/)
{
    return sendMsgToPeer(data);
}

void MasterConn::setReceiver(MasterController *controller, ConnRcvCallback callback)
{
    m_controller = controller;
    m_rcvCallback = callback;
}

ErrCode MasterConn::deliverToController(uint32_t id, const QByteArray &bytes) const
{
    if (!hasReceiver())
        return ERR_ROUTE_WITHOUT_CONN;
    // msg lives on this stack frame, so the pointer is good only until the callback returns.
    const ConnRcvMsg msg{id, bytes};
    return m_rcvCallback(m_controller, &msg);
}
