#include "MasterSerialPortConn.h"
#include "ConnectionsLog.h"

#include "SerialPortSettings.h"

#include <QDebug>

MasterSerialPortConn::MasterSerialPortConn() = default;

MasterSerialPortConn::~MasterSerialPortConn()
{
    m_port.close();
}

void MasterSerialPortConn::init(const void *para, MasterController *controller,
                                ConnRcvCallback callback)
{
    if (para)
        m_para = *static_cast<const SerialPortConnPara *>(para);
    applySerialPortSettings(m_port, m_para);
    setReceiver(controller, callback);
}

ErrCode MasterSerialPortConn::connectToPeer()
{
    if (checkConnState() == SUCCESS)
        return SUCCESS;
    if (!m_port.open(QIODevice::ReadWrite)) {
        qCWarning(lcConnections) << "Serial Port open failed." << m_port.portName() << m_port.errorString();
        // The cause, so that the user is told a port in use apart from one that is gone.
        switch (m_port.error()) {
        case QSerialPort::PermissionError:
            return ERR_SERIAL_PORT_BUSY;
        case QSerialPort::DeviceNotFoundError:
            return ERR_SERIAL_PORT_MISSING;
        default:
            return ERR_SERIAL_OPEN_FAIL;
        }
    }
    // What the line held before this open answers nothing this connection asked: a device still
    // holding the line (or a late answer to the last user's query) must not pass for the peer's
    // first reply.
    m_port.clear(QSerialPort::Input);
    if (!m_rcvBound) {
        connect(&m_port, &QSerialPort::readyRead, this, &MasterSerialPortConn::onDataRcv);
        m_rcvBound = true;
    }
    return SUCCESS;
}

void MasterSerialPortConn::disconnectFromPeer()
{
    m_port.close();
}

ErrCode MasterSerialPortConn::sendMsgToPeer(const QByteArray &msg)
{
    qCDebug(lcConnectionsTrace) << "MasterSerialPortConn::sendMsgToPeer" << msg;
    if (checkConnState() != SUCCESS) {
        qCWarning(lcConnections) << "Serial Port send msg fail, port is not opened.";
        return ERR_CAN_NOT_OPEN;
    }
    if (m_port.write(msg) > 0)
        return SUCCESS;
    qCWarning(lcConnections) << "Serial Port write data fail.";
    return ERR_SERIAL_WRITE_FAIL;
}

ErrCode MasterSerialPortConn::checkConnState()
{
    return m_port.isOpen() ? SUCCESS : ERR_SERIAL_NOT_OPEN;
}

void MasterSerialPortConn::onDataRcv()
{
    const QByteArray bytes = m_port.readAll();
    qCDebug(lcConnectionsTrace) << "onDaraRcv size:" << bytes.size();
    qCDebug(lcConnectionsTrace).noquote() << "buffers:\n" + serialHex(bytes, ' ');
    deliverToController(0, bytes);
}
