/*
 * Owns a controller's connection and message coder and moves messages between them and the derived
 * class. establishConnection builds both from the stored parameters, so setConnPara comes first.
 * codeAndSendMsg encodes and sends, while incoming data enters at the static onConnRcv, is decoded
 * in procPeerMsg and goes to handlePeerMsg. m_connState is shared by both connection handling and
 * sending: any value but 0 blocks sending.
 */
#include "MasterController.h"
#include "ControllersLog.h"

#include "connections/MasterConnFactory.h"
#include "transport/ErrCode.h"

#include <QDebug>
#include <QPointer>
#include <cstring>

MasterController::MasterController(int ctrlId)
    : m_ctrlId(ctrlId)
{
    std::memset(&m_connPara, 0, sizeof m_connPara);
}

MasterController::~MasterController()
{
    qCDebug(lcControllers) << "MasterController disconnect";
    if (m_conn)
        m_conn->disconnectFromPeer();
    m_conn.reset();
    m_coder.reset();
}

void MasterController::setConnPara(const MasterConnPara &para)
{
    m_connPara = para;
}

uint32_t MasterController::appId() const
{
    // Has a meaning only for a CAN link, so the callers in this class ask isCanConnection first.
    return static_cast<uint32_t>(m_connPara.para.can.appId);
}

const void *MasterController::initBlock()
{
    if (m_connPara.isAgent)
        return &m_connPara;
    const int prot = m_connPara.protType;
    if (prot == 0 || prot == 1 || prot == 4 || prot == 5) {
        std::memset(&m_canInitBlock, 0, sizeof m_canInitBlock);
        // Takes over the first five 32-bit values, 20 bytes; the base ids for type 1 are written
        // afterwards so that the copy cannot overwrite them.
        std::memcpy(&m_canInitBlock, &m_connPara.para, 5 * sizeof(int32_t));
        if (prot == 1) {
            m_canInitBlock.sendBaseId = 0x600;
            m_canInitBlock.recvBaseId = 0x580;
        }
        return &m_canInitBlock;
    }
    return &m_connPara.para;
}

int MasterController::establishConnection()
{
    if (!m_conn) {
        m_conn = getMasterConn(m_connPara.connType);
        if (!m_conn) {
            qCWarning(lcControllers) << "Create conn fail. conn type:" << m_connPara.connType;
            return ERR_CREATE_CONN_FAIL;
        }
        m_conn->init(initBlock(), this, &MasterController::onConnRcv);
        connect(m_conn.get(), &MasterConn::sigConnStateChg, this, &MasterController::onConnStateChanged);
        connect(m_conn.get(), &MasterConn::sigFramesLost, this,
                [this](quint32 count) { emit sigFramesLost(m_ctrlId, count); });
        m_coder = getMsgCoder(m_connPara.protType, m_connPara.isAgent != 0);
    } else if (m_connPara.connType == 3) {
        // A kept connection of type 3 is initialised again on each call, so it picks up changed
        // parameters.
        m_conn->init(initBlock(), this, &MasterController::onConnRcv);
    }

    int state = m_conn->checkConnState();
    if (state != SUCCESS) {
        state = m_conn->connectToPeer();
        if (state != SUCCESS) {
            // Dropping both makes the next call build them anew from the parameters stored by
            // then.
            m_conn.reset();
            m_coder.reset();
            m_connState = 1;
            return state;
        }
    }
    m_connState = 0;
    qCDebug(lcControllers) << "in establishConnection connectState is OK";
    return SUCCESS;
}

ErrCode MasterController::onConnRcv(MasterController *controller, const ConnRcvMsg *msg)
{
    if (!controller) {
        qCWarning(lcControllers) << "controller == nullptr";
        return ERR_UNSUPPORTED_CMD;
    }
    if (!msg)
        return ERR_DATA_MISSING;
    return static_cast<ErrCode>(controller->procPeerMsg(*msg));
}

uint8_t MasterController::receiveHead(uint32_t id) const
{
    // Frames at app id + 0x480 are PT replies; everything else is the normal channel.
    if (isCanConnection() && id == appId() + 0x480)
        return kCanHeadPt;
    return kCanHeadNormal;
}

int MasterController::procPeerMsg(const ConnRcvMsg &msg)
{
    // A query callback may destroy this controller (a search done with its device); nothing of
    // it is touched after that.
    const QPointer<MasterController> alive(this);
    // Sees the message before decoding. A true result only silences the log line below; decoding
    // is still tried.
    const bool rawFrame = inspectPeerMsg(msg);
    if (!alive)
        return SUCCESS;
    if (!m_coder)
        return ERR_DECODE_NO_ENTRY;
    CtrlMsg decoded;
    resetCtrlMsg(decoded, receiveHead(msg.id));
    const int r = m_coder->decodeMsg(msg.data, decoded);
    if (r != SUCCESS) {
        // A raw frame went to the capture; it is no fault of the table's.
        if (!rawFrame)
            qCDebug(lcControllers) << "procPeerMsg: no decode entry, id" << Qt::hex << msg.id << "bytes" << msg.data.toHex(' ');
        return r;
    }
    handlePeerMsg(msg, decoded);
    return SUCCESS;
}

bool MasterController::canEncode(const CtrlMsg &msg) const
{
    // Does a trial encoding and discards the bytes; an empty result means the message cannot be
    // sent.
    return m_coder && !m_coder->encodeMsg(msg).isEmpty();
}

int MasterController::codeAndSendMsg(const CtrlMsg &msg)
{
    if (!m_conn || m_connState != 0)
        return ERR_CONN_STATE;
    const QByteArray bytes = m_coder ? m_coder->encodeMsg(msg) : QByteArray();
    if (bytes.isEmpty()) {
        qCDebug(lcControllers) << "codeAndSendMsg: no encode entry for message type" << Qt::hex << msg.msgType;
        return ERR_ENCODE_NO_BYTES;
    }
    // While capturing, the bytes go to the list instead of the peer, but the link check above
    // still applies.
    if (m_capturedSends) {
        m_capturedSends->append(bytes);
        return SUCCESS;
    }
    // With app id 1, a PT message goes out on 0x501 and its reply is recognised at 0x481 by
    // receiveHead.
    if (msg.head == kCanHeadPt && isCanConnection())
        return m_conn->sendMesgToPeer(0x500 + appId(), bytes);
    return m_conn->sendMsgToPeer(bytes);
}

void MasterController::onConnStateChanged(int state, const QString &info)
{
    // Stored before the signal, so a directly connected slot that sends already meets the new
    // state.
    m_connState = state;
    emit sigConnStateChg(m_ctrlId, state, info);
}
