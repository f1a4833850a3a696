/*
 * Turns packed hand command records into wire messages, and the hand's replies into query results.
 * executeCmd checks a record and picks the message, and accepted commands end in sendHand, which
 * has the base class encode and send them. RS-485 takes a whole command in one message, while CAN
 * splits the larger ones into two frames. Replies enter at procPeerMsg, are decoded by the base
 * class and come back through handlePeerMsg and report to the callback. setHandConnPara has to
 * come before connectHand, which connects with the stored parameters.
 */
#include "HandController.h"
#include "ControllersLog.h"

#include "StreamFrames.h"
#include "coders/WireMsgTable.h"
#include "transport/ErrCode.h"

#include <QDebug>
#include <cstring>

using wiretable::readI16;

namespace {

constexpr uint8_t kCmdAction = 1;
constexpr uint8_t kCmdFinger = 2;
constexpr uint8_t kCmdMulti = 3;
constexpr uint8_t kCmdDebugSet = 4;
// 101 and 102 serve twice: as command types in executeCmd and as the type of the result that
// answers them.
constexpr uint8_t kCmdDebugGet = 101;
constexpr uint8_t kCmdPositions = 102;
constexpr uint8_t kMultiPosition = 1;

bool isFinger(int f)
{
    return f >= 1 && f <= 6;
}

// Callers check the range first: executeCmd lets 1..6 through, so the default stands for 6. An
// unchecked 0 or 7 would also go out as DebugSetWork.
HandMsg debugSetMsg(uint8_t sub)
{
    switch (sub) {
    case 1: return HandMsg::DebugSetEeprom;
    case 2: return HandMsg::DebugSetPos;
    case 3: return HandMsg::DebugSetUninstall;
    case 4: return HandMsg::DebugSetTorque;
    case 5: return HandMsg::DebugSetCurrent;
    default: return HandMsg::DebugSetWork;
    }
}

// Sub 1 has no case here and would fall through to DebugGetWork, so executeCmd refuses it before
// calling.
HandMsg debugGetMsg(uint8_t sub)
{
    switch (sub) {
    case 0: return HandMsg::DebugGetState;
    case 2: return HandMsg::DebugGetPos;
    case 3: return HandMsg::DebugGetUninstall;
    case 4: return HandMsg::DebugGetTorque;
    case 5: return HandMsg::DebugGetCurrent;
    default: return HandMsg::DebugGetWork;
    }
}

// Sub-type of the type-101 result of a debug reply; -1 for other messages.
int debugReplySub(HandMsg m)
{
    switch (m) {
    case HandMsg::DebugState: return 0;
    case HandMsg::DebugPos: return 2;
    case HandMsg::DebugUninstall: return 3;
    case HandMsg::DebugTorque: return 4;
    case HandMsg::DebugCurrent: return 5;
    case HandMsg::DebugWork: return 6;
    default: return -1;
    }
}

int fieldBytesOf(HandMsg m)
{
    // Looks under both transport flags, so the length does not depend on the current link. An
    // unknown message gives 0, and sendHand then copies no fields.
    const WireMsgDef *d = handwire::find(m, handwire::kCan | handwire::kRs485);
    return d ? wiretable::fieldBytes(*d) : 0;
}

} // namespace

HandController::HandController(int ctrlId)
    : MasterController(ctrlId)
{
}

int HandController::setHandConnPara(const MasterConnPara &para)
{
    MasterConnPara copy = para;
    // An agent link keeps the settings as the user picked them; a direct link of type 2 or 3 gets
    // them converted.
    if (!copy.isAgent && (copy.connType == 2 || copy.connType == 3)) {
        SerialPortConnPara &s = copy.para.serial;
        // Data bits 5..8 become 0..3, so 8 gives 3; stop bits 1 and 2 become 0 and 2. -1 marks a
        // value without a code and leads to the refusal below.
        const int dataBits = s.dataBits >= 5 && s.dataBits <= 8 ? s.dataBits - 5 : -1;
        const int stopBits = s.stopBits == 1 ? 0 : s.stopBits == 2 ? 2 : -1;
        const int parity = s.parity == 0 ? 0 : s.parity == 1 ? 2 : -1; // 2: even, as QSerialPort counts
        if (dataBits < 0 || stopBits < 0 || parity < 0) {
            qCWarning(lcControllers) << "Hand serial settings not supported: data bits" << s.dataBits << "stop bits" << s.stopBits
                       << "check bit" << s.parity;
            return ERR_INVALID_ARGUMENT;
        }
        s.dataBits = dataBits;
        s.stopBits = stopBits;
        s.parity = parity;
    }
    // Nothing is stored before this point, so a refused record leaves the old parameters and the
    // receive state as they were.
    setConnPara(copy);
    m_givenPara = para;
    // Leftovers of the earlier link, a partial serial frame or half a position report, must not be
    // joined to data from the next one.
    m_scanner.clear();
    m_haveLowPart = false;
    return SUCCESS;
}

int HandController::connectHand()
{
    // A CAN link closed by disconnectHand still reports a good state (the channel stays open for
    // other connections) but hears nothing: it is opened again explicitly.
    if (m_closed && conn() && conn()->connectToPeer() != SUCCESS)
        qCDebug(lcControllers) << "Hand reconnect: reopening the old link failed, connecting anew";
    const int r = establishConnection();
    // A failed connect marks the hand closed, so sendHand refuses commands until a later connect
    // succeeds.
    m_closed = r != SUCCESS;
    return r;
}

void HandController::disconnectHand()
{
    // The connection object stays in place so that connectHand can reopen it; the flag alone is
    // enough to make sendHand refuse.
    m_closed = true;
    if (conn())
        conn()->disconnectFromPeer();
}

int HandController::sendHand(HandMsg type, const uint8_t *fields, int len)
{
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = static_cast<uint32_t>(type);
    // With len 0 the copy is skipped, which lets the position query pass a null fields pointer.
    if (len > 0)
        std::memcpy(msg.payload, fields, static_cast<size_t>(len));
    // A closed serial port reports no state change, so the line is asked each time.
    const bool down = m_closed || (conn() && conn()->checkConnState() != SUCCESS);
    const int r = down ? int(ERR_CONN_STATE) : codeAndSendMsg(msg);
    if (r == ERR_CONN_STATE)
        qCWarning(lcControllers) << "codeAndSendMsg failed. connection is abnormal.";
    return r;
}

int HandController::executeCmd(const void *record)
{
    if (!record)
        return ERR_DATA_MISSING;
    // The caller must pass a complete RobotHandCtrlCmd, since the untyped pointer carries no size
    // to check.
    const auto &cmd = *static_cast<const RobotHandCtrlCmd *>(record);
    switch (cmd.type) {
    case kCmdAction: {
        if (isRs485() && (cmd.sub == handwire::kActionPowerOn || cmd.sub == handwire::kActionPowerOff)) {
            // RS-485 hands switch power with a message of their own.
            const uint8_t v = cmd.sub == handwire::kActionPowerOn ? handwire::kPowerOn : handwire::kPowerOff;
            return sendHand(HandMsg::Power, &v, 1);
        }
        return sendHand(HandMsg::Action, &cmd.sub, 1);
    }
    case kCmdFinger:
        return sendFingerMove(cmd);
    case kCmdMulti:
        return sendMulti(cmd);
    case kCmdDebugSet: {
        if (cmd.sub < 1 || cmd.sub > 6)
            return ERR_UNSUPPORTED_CMD;
        // Debug commands carry the finger in the first payload byte because sub already selects
        // the message; a finger move has it in sub.
        if (!isFinger(cmd.payload[0]))
            return ERR_INVALID_ARGUMENT;
        // The record packs the fields exactly as the message does.
        const HandMsg m = debugSetMsg(cmd.sub);
        return sendHand(m, cmd.payload, fieldBytesOf(m));
    }
    case kCmdDebugGet:
        if (cmd.sub == 1 || cmd.sub > 6)
            return ERR_UNSUPPORTED_CMD;
        if (!isFinger(cmd.payload[0]))
            return ERR_INVALID_ARGUMENT;
        return sendHand(debugGetMsg(cmd.sub), cmd.payload, 1);
    case kCmdPositions:
        return sendHand(HandMsg::PositionQuery, nullptr, 0);
    default:
        qCWarning(lcControllers) << "Hand executeCmd: not support cmd type:" << cmd.type;
        return ERR_UNSUPPORTED_CMD;
    }
}

int HandController::sendFingerMove(const RobotHandCtrlCmd &cmd)
{
    if (!isFinger(cmd.sub))
        return ERR_INVALID_ARGUMENT;
    const uint8_t *p = cmd.payload; // acceleration, position, time, speed, torque (16-bit each)
    // Checked before anything is sent, because the cast to one byte below would turn 256 into 0.
    const int16_t acc = readI16(p);
    if (acc < 0 || acc > 255) {
        qCWarning(lcControllers) << "Hand executeCmd: acceleration out of range (0..255):" << acc;
        return ERR_INVALID_ARGUMENT;
    }
    if (isRs485()) {
        // Ten bytes: finger, acceleration, then the 8 bytes from offset 2 of the record (position,
        // time, speed, torque) unchanged.
        uint8_t f[10] = {cmd.sub, uint8_t(acc)};
        std::memcpy(f + 2, p + 2, 8);
        return sendHand(HandMsg::FingerMove, f, sizeof f);
    }
    // CAN frames hold 8 bytes: the settings go first, the move follows.
    uint8_t setup[6] = {cmd.sub, uint8_t(acc)};
    // Offset 6 skips acceleration, position and time, 2 bytes each.
    std::memcpy(setup + 2, p + 6, 4); // speed, torque
    const int r = sendHand(HandMsg::FingerSetup, setup, sizeof setup);
    // Without its settings the move is not sent, so the finger does not start on values from an
    // earlier command.
    if (r != SUCCESS)
        return r;
    uint8_t go[5] = {cmd.sub};
    std::memcpy(go + 1, p + 2, 4); // position, time
    return sendHand(HandMsg::FingerGo, go, sizeof go);
}

int HandController::sendMulti(const RobotHandCtrlCmd &cmd)
{
    if (cmd.sub > 4)
        return ERR_UNSUPPORTED_CMD;
    const uint8_t *values = cmd.payload + 2; // six 16-bit values, fingers 1..6
    if (isRs485()) {
        uint8_t f[13] = {cmd.sub};
        std::memcpy(f + 1, values, 12);
        return sendHand(HandMsg::MultiSet, f, sizeof f);
    }
    if (cmd.sub != kMultiPosition)
        return sendHand(HandMsg::MultiSet, nullptr, 0); // not carried on CAN: 512
    // Six values take 12 bytes, too many for one CAN frame. Each part is 7 bytes: a part marker
    // and the values of three fingers.
    uint8_t low[7] = {handwire::kPartLow};
    std::memcpy(low + 1, values, 6);
    const int r = sendHand(HandMsg::MultiPos, low, sizeof low);
    // If the low part fails, the high part is held back and the caller gets the first error.
    if (r != SUCCESS)
        return r;
    uint8_t high[7] = {handwire::kPartHigh};
    std::memcpy(high + 1, values + 6, 6);
    return sendHand(HandMsg::MultiPos, high, sizeof high);
}

int HandController::procPeerMsg(const ConnRcvMsg &msg)
{
    // A CAN message is already one frame. Serial bytes arrive as a stream, so m_scanner cuts out
    // the frames and the base class decodes them one at a time.
    if (!isRs485())
        return MasterController::procPeerMsg(msg);
    return forEachStreamFrame(m_scanner, msg,
                              [this](const ConnRcvMsg &frame) { return MasterController::procPeerMsg(frame); });
}

void HandController::report(uint8_t type, uint8_t sub, const uint8_t *payload, int len)
{
    RobotHandQueryResult result;
    // Payload bytes beyond len stay 0 for the callback.
    std::memset(&result, 0, sizeof result);
    result.ctrlId = ctrlId();
    result.type = type;
    result.sub = sub;
    std::memcpy(result.payload, payload, static_cast<size_t>(std::min<int>(len, sizeof result.payload)));
    // The result lives on this stack frame, so the callback must copy what it wants to keep.
    if (m_queryCallback)
        m_queryCallback(&result);
}

void HandController::handlePeerMsg(const ConnRcvMsg &, const CtrlMsg &msg)
{
    const auto type = static_cast<HandMsg>(msg.msgType);
    const int debugSub = debugReplySub(type);
    if (debugSub >= 0) {
        report(kCmdDebugGet, uint8_t(debugSub), msg.payload, fieldBytesOf(type));
        return;
    }
    uint8_t positions[14] = {}; // two bytes not used, then six 16-bit positions
    if (type == HandMsg::Positions) {
        // This reply has one byte per finger. Widening them to 16 bits at offsets 2, 4 and so on
        // to 12 gives the same 14-byte layout as the two-part reply.
        for (int i = 0; i < 6; ++i)
            wiretable::writeU16(positions + 2 + 2 * i, msg.payload[i]);
        report(kCmdPositions, 0, positions, sizeof positions);
        return;
    }
    if (type == HandMsg::PositionsPart) {
        if (msg.payload[0] == handwire::kPartLow) {
            // A repeated low part simply replaces the one waiting.
            std::memcpy(m_lowPart, msg.payload + 1, 6);
            m_haveLowPart = true;
        } else if (msg.payload[0] == handwire::kPartHigh && m_haveLowPart) {
            std::memcpy(positions + 2, m_lowPart, 6);
            std::memcpy(positions + 8, msg.payload + 1, 6);
            // Cleared before the report, because the callback may destroy this controller. It also
            // keeps a second high part from being paired with an old low part.
            m_haveLowPart = false;
            report(kCmdPositions, 0, positions, sizeof positions);
        } else {
            qCDebug(lcControllers) << "Hand position report part" << msg.payload[0] << "without its first part";
        }
    }
}
