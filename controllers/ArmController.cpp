/*
 * Turns command records into arm messages and incoming bytes into query results. executeCmd checks
 * each value against its wire width, packs the fields and hands them to sendArm, which encodes and
 * sends them; queueFrames skips that step and passes on frames that are already encoded. Incoming
 * data goes through m_scanner in procPeerMsg, which gives single frames to the base class, and
 * handlePeerMsg copies a decoded message into a result for the callback. The scanner keeps state
 * between calls, so connectArm clears it before each connection.
 */
#include "ArmController.h"
#include "ControllersLog.h"

#include "StreamFrames.h"
#include "coders/WireMsgTable.h"
#include "connections/MasterTcpConn.h"
#include "transport/ErrCode.h"

#include <QDebug>
#include <cmath>
#include <cstring>

using wiretable::readI32;
using wiretable::writeU16;

namespace {

// Copies the bytes because p may not be aligned for a float, and reading through a cast pointer
// would break the aliasing rules.
float readFloat(const uint8_t *p)
{
    float f;
    std::memcpy(&f, p, sizeof f);
    return f;
}

// Must pass before a cast to uint8_t, which would silently turn 256 into 0.
bool fitsByte(int32_t v)
{
    return v >= 0 && v <= 255;
}

} // namespace

ArmController::ArmController(int ctrlId)
    : MasterController(ctrlId)
{
    connect(this, &MasterController::sigConnStateChg, this, &ArmController::onStateChanged);
}

ArmController::~ArmController()
{
    m_connStateCallback = nullptr;
    // QObject drops its connections only in its own destructor, after the base class has run, so
    // this one is cut while the slot's object is still whole.
    disconnect(this, &MasterController::sigConnStateChg, this, &ArmController::onStateChanged);
}

int ArmController::scaledStep(float step, float scale)
{
    const float v = step * scale;
    // The negated comparison also catches NaN, which fails every comparison. The range is checked
    // before the cast, since converting a float that does not fit an int is undefined. 1.5 at
    // scale 100 gives 150; 655.36 is about where that scale runs out.
    if (!(v >= 0.0f) || v >= 65536.0f)
        return -1;
    return static_cast<int>(std::trunc(v));
}

int ArmController::connectArm(const MasterConnPara *para)
{
    if (para) {
        const MasterConnPara &old = connPara();
        // Compared before setConnPara, because old may refer to the very record that call
        // overwrites. The comparison is bytewise, so any differing byte counts as a move.
        const bool moved = std::memcmp(&old.para.tcp, &para->para.tcp, sizeof(TcpConnPara)) != 0;
        // Refused before anything is stored, so the held record and the existing link stay as they
        // were.
        if (conn() && para->connType != old.connType) {
            qCWarning(lcControllers) << "Arm connect: connection type cannot change from" << old.connType << "to"
                       << para->connType;
            return ERR_INVALID_ARGUMENT;
        }
        setConnPara(*para);
        if (moved && conn()) {
            conn()->disconnectFromPeer();
            // Takes the address from the held record, which setConnPara has just updated, not from
            // the caller's.
            conn()->init(&connPara().para.tcp, this, &MasterController::onConnRcv);
        }
    }
    // Half a frame left from the previous link would otherwise be joined to the first bytes of the
    // new one.
    m_scanner.clear();
    return establishConnection();
}

void ArmController::disconnectArm()
{
    if (conn())
        conn()->disconnectFromPeer();
}

void ArmController::onStateChanged(int ctrlId, int state, const QString &info)
{
    if (!m_connStateCallback)
        return;
    // The record lives on the stack, so the callback may use the pointer only until it returns.
    const ArmConnStateInfo record{ctrlId, state, info};
    m_connStateCallback(&record);
}

// Expects fields already in wire layout and len no larger than the message payload; a len of 0
// sends a message without fields.
int ArmController::sendArm(ArmMsg type, const uint8_t *fields, int len)
{
    // The TCP socket connects in the background: nothing goes out before it is up.
    if (!conn() || conn()->checkConnState() != SUCCESS)
        return ERR_CONN_STATE;
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = static_cast<uint32_t>(type);
    if (len > 0)
        std::memcpy(msg.payload, fields, static_cast<size_t>(len));
    return codeAndSendMsg(msg);
}

// The record must be a RobotArmCtrlCmd. Types whose record fields are wider than the wire fields
// are checked and narrowed one by one; the others are copied as they stand.
int ArmController::executeCmd(const void *record)
{
    if (!record)
        return ERR_DATA_MISSING;
    const auto &cmd = *static_cast<const RobotArmCtrlCmd *>(record);
    const uint8_t *p = cmd.payload;
    const auto type = static_cast<ArmMsg>(cmd.type);
    switch (cmd.type) {
    case 1: { // axis (32-bit), xyz step, ypr step (floats)
        const int32_t axis = readI32(p);
        // Position steps travel as hundredths and angle steps as thousandths: 1.5 becomes 150 and
        // 0.25 becomes 250.
        const int xyz = scaledStep(readFloat(p + 4), 100.0f);
        const int ypr = scaledStep(readFloat(p + 8), 1000.0f);
        if (!fitsByte(axis) || xyz < 0 || ypr < 0) {
            qCWarning(lcControllers) << "executeCmd: jog step out of range: axis" << axis << "steps" << readFloat(p + 4)
                       << readFloat(p + 8);
            return ERR_INVALID_ARGUMENT;
        }
        // Five bytes go out: the axis in byte 0, the xyz step in 1 and 2, the ypr step in 3 and 4.
        uint8_t f[5] = {uint8_t(axis)};
        writeU16(f + 1, uint16_t(xyz));
        writeU16(f + 3, uint16_t(ypr));
        return sendArm(type, f, sizeof f);
    }
    case 2: { // joint (32-bit), step (float)
        const int32_t joint = readI32(p);
        const int step = scaledStep(readFloat(p + 4), 100.0f);
        if (!fitsByte(joint) || step < 0) {
            qCWarning(lcControllers) << "executeCmd: jog step out of range: joint" << joint << "step" << readFloat(p + 4);
            return ERR_INVALID_ARGUMENT;
        }
        uint8_t f[3] = {uint8_t(joint)};
        writeU16(f + 1, uint16_t(step));
        return sendArm(type, f, sizeof f);
    }
    case 7: { // speed (32-bit)
        const int32_t speed = readI32(p);
        // Checked before the cast to 16 bits, where 65536 would become 0.
        if (speed < 0 || speed > 0xFFFF) {
            qCWarning(lcControllers) << "executeCmd: speed out of range:" << speed;
            return ERR_INVALID_ARGUMENT;
        }
        uint8_t f[2];
        writeU16(f, uint16_t(speed));
        return sendArm(type, f, sizeof f);
    }
    case 21: { // channel, load (32-bit each)
        const int32_t channel = readI32(p);
        const int32_t kg = readI32(p + 4);
        if (!fitsByte(channel) || !fitsByte(kg)) {
            qCWarning(lcControllers) << "executeCmd: load setting out of range: channel" << channel << "kg" << kg;
            return ERR_INVALID_ARGUMENT;
        }
        const uint8_t f[2] = {uint8_t(channel), uint8_t(kg)};
        return sendArm(type, f, sizeof f);
    }
    case 3: case 4: case 5: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16:
    case 17: case 18: case 19: case 20: {
        // The record holds these fields exactly as the message does.
        const WireMsgDef *def = armwire::find(type);
        // The length comes from the message table, as the record itself is not asked for one.
        return sendArm(type, p, def ? wiretable::fieldBytes(*def) : 0);
    }
    default:
        qCWarning(lcControllers) << "executeCmd: not support cmd type:" << cmd.type;
        return ERR_UNSUPPORTED_CMD;
    }
}

int ArmController::queueFrames(const QByteArray &frames)
{
    if (!conn() || conn()->checkConnState() != SUCCESS)
        return ERR_CONN_STATE;
    // Only plan moves, each whole: a stray byte would shift every frame behind it on the arm.
    for (qsizetype at = 0; at < frames.size();) {
        // At least three bytes must remain, or reading the length and type below would run past
        // the end.
        if (frames.size() - at < 3 || static_cast<uint8_t>(frames[at]) != armwire::kSync)
            return ERR_INVALID_ARGUMENT;
        // The length byte counts the type byte and the fields but not the sync byte or itself, so
        // a frame with 12 field bytes has body 13 and the next one starts 15 bytes on.
        const int body = static_cast<uint8_t>(frames[at + 1]);
        const auto type = static_cast<ArmMsg>(static_cast<uint8_t>(frames[at + 2]));
        const WireMsgDef *def = armwire::find(type);
        if ((type != ArmMsg::PlanJoint && type != ArmMsg::PlanCoordinate) || !def
            || body != 1 + wiretable::fieldBytes(*def) || frames.size() - at < 2 + body)
            return ERR_INVALID_ARGUMENT;
        at += 2 + body;
    }
    if (frames.isEmpty())
        return SUCCESS;
    // Reached only after the loop has accepted the whole buffer, so one bad frame at the end keeps
    // the good ones before it from going out.
    return conn()->sendMsgToPeer(frames);
}

qint64 ArmController::sendRoom() const
{
    // The cast yields null both without a connection and for one that is not TCP.
    auto *tcp = dynamic_cast<MasterTcpConn *>(conn());
    if (!tcp || tcp->checkConnState() != SUCCESS)
        return -1;
    return tcp->sendRoom();
}

int ArmController::procPeerMsg(const ConnRcvMsg &msg)
{
    // The base version is named explicitly; an unqualified call would enter this override again
    // without end.
    return forEachStreamFrame(m_scanner, msg,
                              [this](const ConnRcvMsg &frame) { return MasterController::procPeerMsg(frame); });
}

void ArmController::handlePeerMsg(const ConnRcvMsg &, const CtrlMsg &msg)
{
    const WireMsgDef *def = armwire::find(static_cast<ArmMsg>(msg.msgType));
    if (!def)
        return;
    RobotArmQueryResult result;
    // Zeroed first, so payload bytes beyond a short message's fields read as 0.
    std::memset(&result, 0, sizeof result);
    result.ctrlId = ctrlId();
    result.kind = armwire::kindOf(static_cast<ArmMsg>(msg.msgType));
    std::memcpy(result.payload, msg.payload,
                static_cast<size_t>(std::min<int>(wiretable::fieldBytes(*def), sizeof result.payload)));
    if (m_queryCallback)
        m_queryCallback(&result);
}
