#pragma once

#include "MasterConn.h"
#include "SerialPortConnPara.h"

#include <QSerialPort>

// Serial line on the thread that creates the connection (the GUI thread, which must run an
// event loop). No framing: each chunk the port delivers goes to the controller as it came.
class MasterSerialPortConn : public MasterConn
{
    Q_OBJECT

public:
    MasterSerialPortConn();
    ~MasterSerialPortConn() override;

    // para: a SerialPortConnPara. Applies the settings; does not open the port.
    void init(const void *para, MasterController *controller, ConnRcvCallback callback) override;
    ErrCode connectToPeer() override;
    void disconnectFromPeer() override;
    ErrCode sendMsgToPeer(const QByteArray &msg) override;
    ErrCode checkConnState() override;

private slots:
    void onDataRcv();

private:
    SerialPortConnPara m_para{};
    QSerialPort m_port;
    bool m_rcvBound = false; // readyRead is bound once, so a reopen does not deliver twice
};
