/*
 * Turns command records into messages of the joint module's own protocol and decoded answers into
 * results for the query callback. executeCmd checks the record and dispatches to the send methods,
 * which a subclass can override for another protocol; here they fill a message and pass it to
 * codeAndSendMsg. Answers take the opposite path through handlePeerMsg to report. Both directions
 * share the stored PT scaling: control frames are packed with it, status frames unpacked with it,
 * and parameter writes and answers update it. A live link borrows the same query code but decodes
 * its replies apart from the controller.
 */
#include "MotorController.h"
#include "ControllersLog.h"

#include "coders/JointFrameTable.h"
#include "coders/JointParamTable.h"
#include "transport/ErrCode.h"

#include <QDebug>
#include <cstring>

using jointframe::writeI32;
using jointframe::writeU16;

MotorController::MotorController(int ctrlId)
    : MasterController(ctrlId)
{
}

// For a command that goes out, SUCCESS means that the message was sent, not that the module
// obeyed; its answer comes later through the query callback.
int MotorController::executeCmd(const void *record)
{
    if (!record)
        return ERR_DATA_MISSING;
    const auto &cmd = *static_cast<const MotorCtrlCmd *>(record);
    const uint8_t type = cmd.cmdType;
    // The command type doubles as the parameter group here, so type 103 with sub 4 reads parameter
    // (103, 4).
    if (type >= MOTOR_CMD_QUERY_FIRST && type <= MOTOR_CMD_QUERY_LAST)
        return sendQuery(type, cmd.subType);

    switch (type) {
    case MOTOR_CMD_CONTROL:
        if (cmd.subType >= kMotorControlCodeCount)
            return ERR_UNSUPPORTED_CMD;
        return sendControl(cmd);
    case MOTOR_CMD_SET_PARA:
        return sendParaWrite(cmd.data[4], cmd.subType, cmdValue(cmd, 0));
    case MOTOR_CMD_RUN_MODE:
        // Passing this check does not promise a frame: a mode below the limit that the protocol
        // lacks, such as 9, comes back from sendRunMode as ERR_ENCODE_NO_BYTES.
        if (cmd.subType >= kMotorRunModeCount)
            return ERR_UNSUPPORTED_CMD;
        return sendRunMode(cmd);
    case MOTOR_CMD_SET_FORCE_PARA:
    case MOTOR_CMD_SET_PT_PARA: {
        const uint8_t group = type == MOTOR_CMD_SET_FORCE_PARA ? jointparam::kGroupForce : jointparam::kGroupPt;
        const int result = sendParaWrite(group, cmd.subType, cmdValue(cmd, 0));
        // A write that failed to go out must not change the scaling, or later PT frames would be
        // packed over limits the module never received.
        if (result == SUCCESS)
            notePtScalingWrite(group, cmd.subType, cmdValue(cmd, 0));
        return result;
    }
    case MOTOR_CMD_LIVE_QUERY:
        return sendLiveQuery();
    case MOTOR_CMD_FILE_DOWNLOAD:
        if (cmd.subType >= kFileDownloadStepCount)
            return ERR_UNSUPPORTED_CMD;
        return sendFileDownload(cmd);
    case MOTOR_CMD_PT_CONFIG:
        return sendPtConfig(cmd);
    case MOTOR_CMD_PT_DATA:
        return sendPtData(cmd);
    default:
        qCWarning(lcControllers) << "Motor executeCmd: not support cmd type:" << type;
        return ERR_UNSUPPORTED_CMD;
    }
}

// The common exit of the send methods for the module's protocol. The caller must keep len within
// the payload; the methods here pass at most 9 bytes. A null fields pointer is allowed only with
// len 0, where the copy is skipped.
int MotorController::sendJoint(uint32_t type, const uint8_t *fields, int len, uint8_t head)
{
    CtrlMsg msg;
    resetCtrlMsg(msg, head);
    msg.msgType = type;
    if (len > 0)
        std::memcpy(msg.payload, fields, static_cast<size_t>(len));
    return codeAndSendMsg(msg);
}

int MotorController::sendQuery(uint8_t group, uint8_t index)
{
    const uint8_t f[2] = {group, index};
    return sendJoint(uint32_t(JointMsg::ParamRead), f, 2);
}

// Builds the same message as sendQuery without sending it, so the two layouts have to change
// together.
bool MotorController::carriesQuery(uint8_t group, uint8_t index) const
{
    if (!coder())
        return true; // no link yet: its table is not known
    CtrlMsg msg;
    resetCtrlMsg(msg);
    msg.msgType = uint32_t(JointMsg::ParamRead);
    msg.payload[0] = group;
    msg.payload[1] = index;
    return canEncode(msg);
}

// Payload: group, index, then the 32-bit value from byte 2, the layout in which readParamAnswer
// also expects the answer.
int MotorController::sendParaWrite(uint8_t group, uint8_t index, int32_t value)
{
    uint8_t f[6] = {group, index};
    writeI32(f + 2, value);
    return sendJoint(uint32_t(JointMsg::ParamWrite), f, 6);
}

int MotorController::sendControl(const MotorCtrlCmd &cmd)
{
    uint8_t f[6] = {cmd.subType, 0};
    writeI32(f + 2, cmdValue(cmd, 0));
    return sendJoint(uint32_t(JointMsg::Control), f, 6);
}

int MotorController::sendLiveQuery()
{
    return sendJoint(uint32_t(JointMsg::LiveQuery), nullptr, 0);
}

int MotorController::sendRunMode(const MotorCtrlCmd &cmd)
{
    using namespace motormode;
    const int32_t v0 = cmdValue(cmd, 0);
    const int32_t v1 = cmdValue(cmd, 1);
    uint8_t f[8] = {};
    auto target = [&](JointMsg m) {
        writeI32(f, v0);
        return sendJoint(uint32_t(m), f, 4);
    };
    // The profile modes send 7 bytes: the 32-bit target, the low 16 bits of the second value, then
    // the control word.
    auto profile = [&](JointMsg m) {
        writeI32(f, v0);
        writeU16(f + 4, static_cast<uint16_t>(v1));
        f[6] = cmd.data[8];
        return sendJoint(uint32_t(m), f, 7);
    };
    switch (cmd.subType) {
    case Current:
        return target(JointMsg::TargetCurrent);
    case Speed:
        return target(JointMsg::TargetSpeed);
    case Position:
        return target(JointMsg::TargetPosition);
    case PositionOut:
        return target(JointMsg::TargetPositionOut);
    case Torque:
        return target(JointMsg::TargetTorque);
    case ProfileSpeed:
        return target(JointMsg::ProfileSpeed);
    case Css:
        return target(JointMsg::CssTarget);
    case Cst:
        return target(JointMsg::CstTarget);
    case ProfileTorque:
        // Going through int16_t keeps the sign in two's complement: -100 is written as 0xFF9C.
        writeU16(f, static_cast<uint16_t>(static_cast<int16_t>(v0)));
        return sendJoint(uint32_t(JointMsg::ProfileTorque), f, 2);
    case ProfilePosition:
        return profile(JointMsg::ProfilePosition);
    case ProfilePosition8Byte:
        return profile(JointMsg::ProfilePosition8);
    case Csp: // value 0 is the speed, value 1 the position
        // The frame order is the reverse of the record's: the position fills the first four bytes,
        // the speed the two after it.
        writeI32(f, v1);
        writeU16(f + 4, static_cast<uint16_t>(static_cast<int16_t>(v0)));
        return sendJoint(uint32_t(JointMsg::CspTarget), f, 6);
    case Stop:
    case Pt:
        // These modes carry no target; the frame holds just the mode number, 5 or 21.
        f[0] = cmd.subType;
        return sendJoint(uint32_t(JointMsg::ModeSwitch), f, 1);
    default:
        // A mode of the vocabulary that the module's protocol has no frame for.
        return ERR_ENCODE_NO_BYTES;
    }
}

// Sends the one message of the given step and keeps no progress. The caller runs the steps in
// order and learns the module's answers through the query callback.
int MotorController::sendFileDownload(const MotorCtrlCmd &cmd)
{
    uint8_t f[9] = {};
    switch (cmd.subType) {
    case 0:
        return sendJoint(uint32_t(JointMsg::FwPrepare), nullptr, 0);
    case 1:
        return sendJoint(uint32_t(JointMsg::FwHandshake), nullptr, 0);
    case 2:
    case 3:
        std::memcpy(f, cmd.data, 8);
        return sendJoint(uint32_t(cmd.subType == 2 ? JointMsg::FwBlockHeader : JointMsg::FwBlockCheck), f, 8);
    case 4: {
        const int32_t count = cmdValue(cmd, 0);
        // The count bounds both the read from the record and the write into f. A full chunk of 8
        // takes data[4] to data[11] and fills all 9 bytes of f, count included.
        if (count < 1 || count > 8)
            return ERR_INVALID_ARGUMENT;
        f[0] = static_cast<uint8_t>(count);
        std::memcpy(f + 1, cmd.data + 4, static_cast<size_t>(count));
        return sendJoint(uint32_t(JointMsg::FwData), f, 1 + count);
    }
    case 5:
        std::memcpy(f, cmd.data, 4);
        return sendJoint(uint32_t(JointMsg::FwBlockEnd), f, 4);
    default:
        return sendJoint(uint32_t(JointMsg::FwBlockCommit), nullptr, 0);
    }
}

// Picks the scaling fields out of a PT record. The gains and targets stay out, because they travel
// inside each control frame. A field left at zero counts as not given when the result is merged.
PtScaling MotorController::scalingOfSet(const MotorPtCmd &pt)
{
    PtScaling set;
    set.kt = pt.kt;
    set.ratio = pt.ratio;
    set.torqueMin = pt.torqueMin;
    set.torqueMax = pt.torqueMax;
    set.currentMin = pt.currentMin;
    set.currentMax = pt.currentMax;
    set.kpMax = pt.kpMax;
    set.kdMax = pt.kdMax;
    return set;
}

// Merges rather than replaces, so a record with a single field set changes that field and keeps
// the others.
void MotorController::applyPtConfig(const MotorPtCmd &pt)
{
    // The stored scaling stays as set, even implausible: it is replaced by the defaults at use.
    m_ptScaling = m_ptScaling.merged(scalingOfSet(pt));
}

// A written or answered KT, gain maximum or PT limit is also what later PT frames are packed
// with, so the frames mean on the joint what the user set.
void MotorController::notePtScalingWrite(uint8_t group, uint8_t index, int32_t bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    // Starts from an all-zero record so that the merge touches one field only. For group 108,
    // index 5 and bits 0x43FA0000, kpMax becomes 500 and the rest stays. Parameters outside the
    // scaling return without any change.
    MotorPtCmd pt;
    std::memset(&pt, 0, sizeof pt);
    if (group == jointparam::kGroupForce && index == 2)
        pt.kt = value;
    else if (group == jointparam::kGroupForce && index == 5)
        pt.kpMax = value;
    else if (group == jointparam::kGroupForce && index == 6)
        pt.kdMax = value;
    else if (group == jointparam::kGroupPt && index == 0)
        pt.torqueMax = value;
    else if (group == jointparam::kGroupPt && index == 1)
        pt.torqueMin = value;
    else if (group == jointparam::kGroupPt && index == 2)
        pt.currentMin = value;
    else if (group == jointparam::kGroupPt && index == 3)
        pt.currentMax = value;
    else
        return;
    applyPtConfig(pt);
}

int MotorController::sendPtConfig(const MotorCtrlCmd &cmd)
{
    // The module's own protocol has no PT set: the module unpacks PT frames over the maxima and
    // torque limits it holds, so a set with others would make its frames mean something else.
    // They reach the module as parameter writes only, which replace the stored scaling.
    if (heldPtScaling().packsDifferently(scalingOfSet(cmd.pt)))
        return ERR_INVALID_ARGUMENT;
    applyPtConfig(keptByOwnModule(cmd.pt));
    // Nothing was put on the wire: SUCCESS here means that the set agrees with the held scaling
    // and has been stored.
    return SUCCESS;
}

// Works on its own copy of the record. The zeroed current limits read as not given in the merge,
// so the stored ones survive.
MotorPtCmd MotorController::keptByOwnModule(MotorPtCmd pt)
{
    // The module packs its PT status frames' current over the current limits it holds, and a set
    // never reaches it: the set's own limits would decode the current over another range.
    pt.currentMin = 0;
    pt.currentMax = 0;
    return pt;
}

PtScaling MotorController::heldPtScaling() const
{
    return m_ptScaling.usable();
}

int MotorController::sendPtData(const MotorCtrlCmd &cmd)
{
    // The usable scaling is written back, not just used: reportPtStatus reads the stored one
    // directly and must unpack over the same ranges this frame is packed with.
    m_ptScaling = heldPtScaling();
    const PtControl c{cmd.pt.kp, cmd.pt.kd, cmd.pt.targetPos, cmd.pt.targetSpeed, cmd.pt.targetTorque};
    const QByteArray frame = ptframe::packControl(c, m_ptScaling);
    CtrlMsg msg;
    resetCtrlMsg(msg, kCanHeadPt);
    msg.msgType = ptControlType();
    std::memcpy(msg.payload, frame.constData(), ptframe::kFrameBytes);
    return codeAndSendMsg(msg);
}

// The callback runs inside this call and gets a pointer to the caller's local record, so it has to
// copy what it wants to keep. Without a callback the result is dropped.
void MotorController::report(MotorQueryResult &result)
{
    result.ctrlId = ctrlId();
    if (m_queryCallback)
        m_queryCallback(&result);
}

void MotorController::reportValue(uint8_t cmdType, uint8_t subType, int32_t value)
{
    MotorQueryResult r;
    std::memset(&r, 0, sizeof r);
    r.cmdType = cmdType;
    r.subType = subType;
    r.value = value;
    report(r);
}

void MotorController::reportPtStatus(uint32_t canId, const QByteArray &frame)
{
    PtStatus st;
    // A frame that cannot be unpacked is dropped without a result.
    if (!ptframe::unpackStatus(frame, m_ptScaling, st))
        return;
    MotorQueryResult r;
    std::memset(&r, 0, sizeof r);
    r.cmdType = MOTOR_RSP_PT_STATUS;
    r.raw.canId = canId;
    const float values[6] = {float(st.error), st.position, st.speed, st.current, st.coilTemp, st.boardTemp};
    r.raw.len = sizeof values;
    std::memcpy(r.raw.data, values, sizeof values);
    report(r);
}

bool MotorController::inspectPeerMsg(const ConnRcvMsg &raw)
{
    // The emptiness test must come before the first byte is read below.
    if (!m_rawCapture || raw.data.isEmpty())
        return false;
    const auto first = static_cast<uint8_t>(raw.data[0]);
    // On a direct CAN connection only frames that start with one of these three bytes are
    // captured; other links capture any non-empty message.
    if (isCanConnection() && first != 0x50 && first != 0x51 && first != 0xB2)
        return false;
    MotorQueryResult r;
    std::memset(&r, 0, sizeof r);
    r.cmdType = MOTOR_RSP_RAW_FRAME;
    r.raw.canId = raw.id;
    // Longer messages are cut to the size of the result's buffer, which also bounds the copy
    // below.
    r.raw.len = static_cast<uint8_t>(std::min<qsizetype>(raw.data.size(), sizeof r.raw.data));
    std::memcpy(r.raw.data, raw.data.constData(), r.raw.len);
    report(r);
    return true;
}

void MotorController::handlePeerMsg(const ConnRcvMsg &raw, const CtrlMsg &msg)
{
    const uint8_t *p = msg.payload;
    switch (static_cast<JointMsg>(msg.msgType)) {
    case JointMsg::ParamAnswer: {
        ParamAnswer a;
        readParamAnswer(msg, a);
        // The module's answered KT, gain maxima and PT limits are what it unpacks PT frames with.
        notePtScalingWrite(a.group, a.index, a.value);
        reportValue(a.group, a.index, a.value);
        break;
    }
    case JointMsg::ControlAnswer:
        reportValue(MOTOR_RSP_CONTROL, p[0], jointframe::readI32(p + 2));
        break;
    // The firmware answers have their own numbering, which is not that of the download steps
    // throughout: 4 reports the finished download here, while step 4 of the command sends data.
    // Their value starts at payload byte 0, not at byte 2 as in a control answer.
    case JointMsg::FwPrepareAck:
        reportValue(MOTOR_RSP_FILE_DOWNLOAD, 0, jointframe::readI32(p));
        break;
    case JointMsg::FwHandshakeAck:
        reportValue(MOTOR_RSP_FILE_DOWNLOAD, 1, jointframe::readI32(p));
        break;
    case JointMsg::FwBlockAck:
        reportValue(MOTOR_RSP_FILE_DOWNLOAD, 2, jointframe::readI32(p));
        break;
    case JointMsg::FwMd5Request:
        reportValue(MOTOR_RSP_FILE_DOWNLOAD, 3, jointframe::readI32(p));
        break;
    case JointMsg::FwFinished:
        reportValue(MOTOR_RSP_FILE_DOWNLOAD, 4, jointframe::readI32(p));
        break;
    case JointMsg::PtStatus:
        reportPtStatus(raw.id, QByteArray(reinterpret_cast<const char *>(p), ptframe::kFrameBytes));
        break;
    default:
        break; // search answers and anything else carry nothing for the query callback
    }
}

// Uses nothing of the controller's state. On false the answer is left as it was.
bool MotorController::readParamAnswer(const CtrlMsg &msg, ParamAnswer &answer)
{
    if (static_cast<JointMsg>(msg.msgType) != JointMsg::ParamAnswer)
        return false;
    answer = {msg.payload[0], msg.payload[1], jointframe::readI32(msg.payload + 2)};
    return true;
}

std::unique_ptr<LiveLink> MotorController::openLiveLink(ParamAnswerSink sink)
{
    if (!conn() || connState() != 0)
        return nullptr;
    QList<QByteArray> queries;
    // Redirects codeAndSendMsg so that the live query is encoded as usual but collected here; a
    // subclass may contribute several messages.
    m_capturedSends = &queries;
    const int sent = sendLiveQuery();
    // Cleared before any return: queries is a local, and a pointer left behind would divert later
    // sends into it.
    m_capturedSends = nullptr;
    if (sent != SUCCESS || queries.isEmpty())
        return nullptr;
    // A coder of the link's own: coders are used on one thread each.
    std::shared_ptr<MsgCoder> coder = getMsgCoder(connPara().protType, connPara().isAgent != 0);
    if (!coder)
        return nullptr;
    const AnswerReader read = answerReader();
    // The handler captures no controller pointer, just the shared coder, the reader function and
    // the sink, so it does not touch controller state. Replies that fail to decode or carry no
    // parameter are skipped.
    return conn()->openLiveLink(queries, [coder, read, sink = std::move(sink)](const QByteArray &reply) {
        CtrlMsg msg;
        resetCtrlMsg(msg, kCanHeadNormal);
        ParamAnswer answer;
        if (coder->decodeMsg(reply, msg) == SUCCESS && read(msg, answer))
            sink(answer);
    });
}

// Lets sendPtData serve other protocols: a subclass supplies its own message type while the
// packing stays the same.
uint32_t MotorController::ptControlType() const
{
    return uint32_t(JointMsg::PtControl);
}
