#pragma once

#include "coders/MsgCoder.h"
#include "connections/ConnRcvMsg.h"
#include "connections/MasterConn.h"
#include "connections/MasterConnPara.h"

#include <QObject>
#include <QString>
#include <memory>

// Base of the controllers: owns exactly one connection and one coder, sets them up from its copy
// of the connection record, sends encoded messages and decodes what comes back. The connection
// keeps a pointer into that copy (EtherCAT), so the copy stays put while the connection exists.
// GUI thread only.
class MasterController : public QObject
{
    Q_OBJECT

public:
    explicit MasterController(int ctrlId = -1);
    ~MasterController() override;

    int ctrlId() const { return m_ctrlId; }
    void setCtrlId(int id) { m_ctrlId = id; }

    const MasterConnPara &connPara() const { return m_connPara; }
    void setConnPara(const MasterConnPara &para);

    // Creates (once) and opens the connection: 0, 256 when no connection could be created, or the
    // connection's status (the connection and coder are deleted again then).
    int establishConnection();

    // Takes a pointer to the controller's command record; 0 accepted, else an ErrCode.
    virtual int executeCmd(const void *cmd) = 0;

    // The receive callback given to the connection.
    static ErrCode onConnRcv(MasterController *controller, const ConnRcvMsg *msg);

    // Decodes one received message and acts on it; the decode status. Controllers of byte-stream
    // protocols override it to cut the stream into frames and pass each one here.
    virtual int procPeerMsg(const ConnRcvMsg &msg);

    MasterConn *conn() const { return m_conn.get(); }
    MsgCoder *coder() const { return m_coder.get(); }
    // Last state the connection reported through sigConnStateChg (0 connected); connections
    // that report none stay at 0 once set up.
    int connState() const { return m_connState; }

signals:
    void sigConnStateChg(int ctrlId, int state, QString stateInfo);
    // `count` more frames for the device never reached its bus.
    void sigFramesLost(int ctrlId, quint32 count);

protected:
    // Encodes and sends: 768 without a connection or in a bad state, 512 without bytes, else the
    // connection's result. A PT message (head kCanHeadPt) on CAN goes to 0x500 + app id.
    int codeAndSendMsg(const CtrlMsg &msg);
    // The channel (CtrlMsg head byte) of a message received under `id`.
    virtual uint8_t receiveHead(uint32_t id) const;
    // Acts on a decoded message.
    virtual void handlePeerMsg(const ConnRcvMsg &raw, const CtrlMsg &msg) = 0;
    // Sees every received message before decoding (raw capture); true when it took the message
    // as a raw frame, which the wire table need not know.
    virtual bool inspectPeerMsg(const ConnRcvMsg &) { return false; }
    // Whether the wire table has an encode entry for `msg` (nothing is sent).
    bool canEncode(const CtrlMsg &msg) const;
    bool isCanConnection() const { return m_connPara.connType == 1 && !m_connPara.isAgent; }
    // While set, codeAndSendMsg collects the encoded messages here instead of sending them.
    QList<QByteArray> *m_capturedSends = nullptr;
    uint32_t appId() const;

private:
    void onConnStateChanged(int state, const QString &info);
    const void *initBlock();

    int m_ctrlId;
    MasterConnPara m_connPara{};
    CanConnPara m_canInitBlock{}; // the CAN block as the connection gets it (bases by protocol)
    std::unique_ptr<MasterConn> m_conn;
    std::unique_ptr<MsgCoder> m_coder;
    int m_connState = 1;
};
