/*
 * Turns calls from the pages into RobotArmCtrlCmd records for the arm controller and turns its
 * replies into cached values and signals. connectArm registers the controller and stores its id,
 * which the commands then carry and which leads the static callbacks back to this object through
 * ctrlIdOperMap. Queries live in m_pendingQueries until a reply or a time-out removes them, and
 * handleRsp decodes replies into m_pose, m_joints and m_tracks. Moves are converted to 16-bit
 * counts first and are not sent if a value does not fit. Track calls change the local list only
 * after the controller has accepted the command.
 */
#include "RobotArmOper.h"

#include "AddressText.h"
#include "OperationsLog.h"

#include "ArmApi.h"
#include "ArmQueryObject.h"
#include "CtrlIdOperMap.h"
#include "coders/ArmWireTable.h"
#include "coders/WireMsgTable.h"
#include "connections/MasterTcpConn.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Payload bytes that a command does not set go out as zero. Clearing with memset requires the
// record to stay a plain struct.
RobotArmCtrlCmd armCmd(int type)
{
    RobotArmCtrlCmd cmd;
    std::memset(&cmd, 0, sizeof cmd);
    cmd.type = type;
    return cmd;
}

// Stores the float's bit pattern, not its rounded value; memcpy reads the bits without breaking
// the aliasing rules.
void writeFloat(uint8_t *p, float v)
{
    int32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    wiretable::writeI32(p, bits);
}

// Nearest integer, halves away from zero, when it fits a signed 16-bit field.
bool roundTo16(double v, int16_t &out)
{
    // NaN must be caught here, because both range comparisons below are false for it and it would
    // reach the cast.
    if (!std::isfinite(v))
        return false;
    const double r = std::round(v);
    // The range is tested after rounding: 32767.4 becomes 32767 and fits, while 32767.5 becomes
    // 32768 and is refused.
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return false;
    out = static_cast<int16_t>(r);
    return true;
}

// NaN becomes 0, but an infinity stays as it is and is refused later by roundTo16.
float listNumber(const QVariant &v)
{
    const float f = v.toFloat(); // text that is no number reads as 0
    return std::isnan(f) ? 0.0f : f;
}

bool fitsByte(int v) { return v >= 0 && v <= 255; }

} // namespace

RobotArmOper::RobotArmOper(QObject *parent, uint16_t armPort)
    : QObject(parent)
    , m_armPort(armPort)
    , m_sink([](int ctrlId, const RobotArmCtrlCmd &cmd) { return Arm_ExecuteCmd(ctrlId, &cmd); })
    , m_tracks(this) // a child, so that QML never takes it as its own
{
}

RobotArmOper::~RobotArmOper()
{
    qDeleteAll(m_pendingQueries);
    m_pendingQueries.clear();
    // Unregistered before the controller is destroyed, so a callback that arrives during
    // Arm_Destroy finds no object and returns -1.
    if (m_ctrlId >= 0)
        ctrlIdOperMap().remove(m_ctrlId);
    Arm_Destroy(m_ctrlId); // -1 when never registered: the table answers 2
}

// Until connectArm has registered a controller, the id passed on is -1.
int RobotArmOper::sendCommand(const RobotArmCtrlCmd &cmd)
{
    return m_sink(m_ctrlId, cmd);
}

bool RobotArmOper::isArmAddress(const QString &ip)
{
    return isDottedIPv4(ip);
}

float RobotArmOper::travellingStep(double step, int scale)
{
    const float plain = static_cast<float>(step);
    if (scale <= 0 || !std::isfinite(step))
        return plain;
    // Steps arrive here in single precision, so "whole" allows for its rounding.
    const double wanted = step * scale;
    const double whole = std::round(wanted);
    // The tolerance is four single-precision steps relative to the size of the product. A step of
    // 0.015 at scale 100 gives 1.5, is not whole, and is returned unchanged.
    if (std::fabs(wanted - whole) > 4 * std::numeric_limits<float>::epsilon() * std::max(1.0, std::fabs(wanted)))
        return plain;
    // The controller truncates step × scale in single precision: 1.05 would arrive as 104. The
    // nearest float above the step that truncates to the whole count carries the step exactly.
    float f = static_cast<float>(whole / scale);
    // At most eight moves to the next higher float, so the loop ends even if the conversion never
    // reaches the count.
    for (int i = 0; i < 8 && ArmController::scaledStep(f, static_cast<float>(scale)) < whole; ++i)
        f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}

bool RobotArmOper::jogStepTravels(double step, int scale)
{
    if (scale <= 0 || !std::isfinite(step))
        return false;
    // The step must be a whole count of the unit, and the controller's conversion must keep it.
    const double wanted = static_cast<float>(step) * static_cast<double>(scale);
    if (std::fabs(wanted - std::round(wanted)) > 4 * std::numeric_limits<float>::epsilon() * std::max(1.0, std::fabs(wanted)))
        return false;
    const int sent = ArmController::scaledStep(travellingStep(step, scale), static_cast<float>(scale));
    // The count must fit an unsigned 16-bit field: at scale 100, 655.35 gives 65535 and passes,
    // 655.36 gives 65536 and does not. Negative steps are refused.
    return sent >= 0 && sent <= 0xFFFF && sent == std::llround(wanted);
}

bool RobotArmOper::planFitsSendBuffer(qint64 commands)
{
    const WireMsgDef *def = armwire::find(ArmMsg::PlanJoint);
    if (!def || commands < 0)
        return false;
    qint64 body = 1; // the code byte
    for (int i = 0; i < def->fieldCount; ++i)
        body += def->fields[i].width;
    // Framing an empty body of the right length measures the real frame size, overhead included.
    // Dividing the limit by it, rather than multiplying the count, keeps a huge count from
    // overflowing.
    const qint64 frameBytes = armwire::frame(QByteArray(int(body), '\0')).size();
    return commands <= MasterTcpConn::defaultSendLimit / frameBytes;
}

qint64 RobotArmOper::sendRoom() const
{
    return m_ctrlId < 0 ? -1 : Arm_SendRoom(m_ctrlId);
}

int RobotArmOper::queueFrames(const QByteArray &frames)
{
    return Arm_QueueFrames(m_ctrlId, frames);
}

// Checks address, port and load in that order and returns the message for the first one that
// fails, so the user sees one problem at a time. An empty string means the fields are acceptable.
QString RobotArmOper::connectRefusal(const QString &ip, const QString &port, int loadRow) const
{
    if (!isArmAddress(ip))
        return tr("IP地址格式不正确，请输入如 192.168.1.10 的IPv4地址");
    bool ok = false;
    const uint port16 = port.trimmed().toUInt(&ok);
    // The port text is trimmed, so spaces around the right number do no harm; text that is no
    // number fails through ok.
    if (!ok || port16 != m_armPort)
        return tr("机械臂只在端口 %1 上连接，端口 %2 无法使用").arg(m_armPort).arg(port.trimmed());
    if (loadRow < 0 || loadRow > 2)
        return tr("请选择机械臂负载");
    return {};
}

void RobotArmOper::connectArm(QString ip)
{
    if (!isArmAddress(ip)) {
        qWarning() << "connectArm: not a dotted IPv4 address, nothing connected:" << ip.left(64);
        return;
    }
    if (m_linkUp)
        return;
    // Remembered until the next state callback, which uses it to tell a failed attempt from the
    // loss of a working link.
    m_connecting = ip;
    MasterConnPara para;
    // The address is copied below without a terminating zero, so the record has to be cleared
    // first.
    std::memset(&para, 0, sizeof para);
    para.connType = 0;
    const QByteArray address = ip.toLatin1(); // at most 15 characters, checked above
    std::memcpy(para.para.tcp.ip, address.constData(), size_t(address.size()));
    para.para.tcp.port = m_armPort;
    para.protType = 4;

    if (m_ctrlId < 0) {
        const int id = Arm_Create(&para);
        if (id < 0) {
            m_connecting.clear();
            return;
        }
        m_ctrlId = id;
        // The object is entered in the map and the callbacks are set before connecting, because a
        // state report that came earlier would find no receiver.
        ctrlIdOperMap().insert(id, this);
        Arm_SetQueryCallback(id, &RobotArmOper::ctrlMsgCallback);
        Arm_SetConnStateCallback(id, &RobotArmOper::connStateCallback);
        Arm_Connect(m_ctrlId);
        return;
    }
    // A later call hands the record over, so a new address reaches the controller.
    Arm_Connect(m_ctrlId, &para);
}

void RobotArmOper::disconnectArm()
{
    Arm_Disconnect(m_ctrlId);
}

// A plain function pointer carries no object, so the controller id is looked up in the map; an
// unknown id gives -1. State 0 means the link is up.
int RobotArmOper::connStateCallback(const ArmConnStateInfo *info)
{
    if (!info)
        return -1;
    auto *oper = qobject_cast<RobotArmOper *>(ctrlIdOperMap().value(info->ctrlId));
    if (!oper)
        return -1;
    oper->m_linkUp = info->state == 0;
    // Copied and cleared before the signals go out: a slot that calls connectArm again stores a
    // new address, which must not be wiped here afterwards.
    const QString attempt = oper->m_connecting;
    oper->m_connecting.clear();
    emit oper->sigTcpState(info->state);
    // A link that drops after it was up has no pending address, so only sigTcpState reports it.
    if (info->state != 0 && !attempt.isEmpty())
        emit oper->sigConnectFailed(attempt, info->state);
    return 0;
}

int RobotArmOper::ctrlMsgCallback(RobotArmQueryResult *rsp)
{
    if (!rsp)
        return -1;
    auto *oper = qobject_cast<RobotArmOper *>(ctrlIdOperMap().value(rsp->ctrlId));
    if (!oper)
        return -1;
    return oper->handleRsp(*rsp);
}

int RobotArmOper::handleRsp(const RobotArmQueryResult &rsp)
{
    // Sent before the reply is decoded, so a directly connected slot that reads getPosAngle or
    // getJointAngle here still gets the previous values. sigArmChanged follows once they are
    // updated.
    emit sigArmQueryCmdRsp(rsp.ctrlId, rsp);
    // A reply has the same kind number as the query's type, so this builds the same key as
    // queryKey and ends the waiting query. Replies nobody asked for find no entry and change
    // nothing.
    removeQueryObject(static_cast<uint16_t>(rsp.kind * 256));
    const uint8_t *p = rsp.payload;
    switch (rsp.kind) {
    case 4:
        // Positions arrive in tenths of a millimetre: 1234 becomes 123.4.
        for (int i = 0; i < 3; ++i)
            m_pose[i] = static_cast<float>(wiretable::readI16(p + 2 * i)) * 0.1f;
        // Angles arrive in thousandths of a radian and are kept in degrees: 1571 becomes about
        // 90.01. The joints in case 5 stay in radians and are converted only when read.
        for (int i = 3; i < 6; ++i)
            m_pose[i] = wiretable::readI16(p + 2 * i) * 0.001 * 180.0 / kPi;
        break;
    case 5:
        for (int i = 0; i < 6; ++i)
            m_joints[i] = static_cast<float>(wiretable::readI16(p + 2 * i)) * 0.001f;
        break;
    case 6: {
        const auto twoDigits = [](int v) { return (v < 10 ? QStringLiteral("0") : QString()) + QString::number(v); };
        // The month gets a leading zero from 1 to 9, p[3] is added as it stands, and the last two
        // bytes are padded to two digits, so 14 and 7 end the name with "_1407.txt".
        const int month = p[2];
        const QString name = QString::number(wiretable::readI16(p))
                             + (month >= 1 && month <= 9 ? QStringLiteral("0") : QString()) + QString::number(month)
                             + QString::number(p[3]) + QStringLiteral("_") + twoDigits(p[4]) + twoDigits(p[5])
                             + QStringLiteral(".txt");
        m_tracks.appendReport(name);
        emit sigTxtChanged();
        break;
    }
    case 22:
        if (p[0] == 2)
            emit sigTrackEnd();
        break;
    default:
        break;
    }
    emit sigArmChanged();
    return 0;
}

void RobotArmOper::execQueryCmd(const RobotArmCtrlCmd &cmd)
{
    const uint16_t key = queryKey(cmd.type);
    if (m_pendingQueries.contains(key))
        return; // the running query keeps its own schedule
    auto *query = new ArmQueryObject(this, cmd, queryInterval, queryMaxCount);
    m_pendingQueries.insert(key, query);
    connect(query, &ArmQueryObject::sigQueryTimeout, this, [this, key](RobotArmCtrlCmd &timedOut) {
        const RobotArmCtrlCmd copy = timedOut; // the record dies with its query object
        // The key is freed before the signal, so a slot can start the same query again at once.
        removeQueryObject(key);
        emit sigArmQueryCmdTimeout(m_ctrlId, copy);
    });
}

void RobotArmOper::removeQueryObject(uint16_t key)
{
    ArmQueryObject *query = m_pendingQueries.take(key);
    if (!query)
        return;
    // deleteLater leaves the object alive until the event loop runs, so the timer has to be
    // stopped to prevent another tick.
    query->stopTimer();
    query->deleteLater(); // a time-out runs inside the object's own timer tick
}

void RobotArmOper::execMovePos(int id, float xyzStep, float yprStep)
{
    RobotArmCtrlCmd cmd = armCmd(1);
    wiretable::writeI32(cmd.payload, id);
    // The scales must match the controller's conversion of these fields: 100 for the position step
    // and 1000 for the attitude step.
    writeFloat(cmd.payload + 4, travellingStep(xyzStep, 100));
    writeFloat(cmd.payload + 8, travellingStep(yprStep, 1000));
    sendCommand(cmd);
}

void RobotArmOper::execMoveJoint(int id, float jStep)
{
    RobotArmCtrlCmd cmd = armCmd(2);
    wiretable::writeI32(cmd.payload, id);
    writeFloat(cmd.payload + 4, travellingStep(jStep, 100));
    sendCommand(cmd);
}

void RobotArmOper::execMoveOrigin() { sendCommand(armCmd(3)); }
void RobotArmOper::execQueryPos() { execQueryCmd(armCmd(4)); }
void RobotArmOper::execQueryJoint() { execQueryCmd(armCmd(5)); }

void RobotArmOper::execSetMoveSpeed(int speed)
{
    RobotArmCtrlCmd cmd = armCmd(7);
    wiretable::writeI32(cmd.payload, speed);
    sendCommand(cmd);
}

void RobotArmOper::execIncMoveSpeed() { sendCommand(armCmd(8)); }
void RobotArmOper::execDecMoveSpeed() { sendCommand(armCmd(9)); }
void RobotArmOper::execOpenClaw() { sendCommand(armCmd(10)); }
void RobotArmOper::execCloseClaw() { sendCommand(armCmd(11)); }

// Tenths of a millimetre: 12.3 becomes 123, and anything beyond about 3276.7 is refused.
bool RobotArmOper::positionCount(float mm, int16_t &out)
{
    return roundTo16(static_cast<double>(mm) * 10.0, out);
}

// Degrees to thousandths of a radian: 180 becomes 3141.59 and is sent as 3142.
bool RobotArmOper::coordinateAngleCount(float degrees, int16_t &out)
{
    const float milli = degrees * 1000.0f;
    return roundTo16(static_cast<double>(milli) * kPi / 180.0, out);
}

// The same unit as coordinateAngleCount, reached through half turns: 90 gives 0.5, then 1570.8,
// and is sent as 1571.
bool RobotArmOper::jointAngleCount(float degrees, int16_t &out)
{
    const float turns = degrees / 180.0f;
    return roundTo16(static_cast<double>(turns) * kPi * 1000.0, out);
}

// Writes twelve bytes to out, two per value, and ignores entries after the sixth. On failure some
// of them may already be written, so the caller must drop the record.
bool RobotArmOper::sixCounts(const QVariantList &arr, bool coordinate, const char *what, uint8_t *out)
{
    if (arr.size() < 6) {
        qCWarning(lcOperations) << what << "needs six values, got" << arr.size();
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        const float v = listNumber(arr.at(i));
        int16_t count = 0;
        // Joint moves convert all six values as angles; coordinate moves take the first three as
        // positions and the rest as angles.
        const bool ok = !coordinate ? jointAngleCount(v, count)
                                    : (i < 3 ? positionCount(v, count) : coordinateAngleCount(v, count));
        if (!ok) {
            qCWarning(lcOperations) << what << "value" << i + 1 << "does not fit its field:" << v;
            return false;
        }
        wiretable::writeU16(out + 2 * i, static_cast<uint16_t>(count));
    }
    return true;
}

void RobotArmOper::moveCoordinate(QVariantList arr)
{
    RobotArmCtrlCmd cmd = armCmd(13);
    if (sixCounts(arr, true, "moveCoordinate", cmd.payload))
        sendCommand(cmd);
}

void RobotArmOper::moveJoint(QVariantList arr)
{
    RobotArmCtrlCmd cmd = armCmd(14);
    if (sixCounts(arr, false, "moveJoint", cmd.payload))
        sendCommand(cmd);
}

void RobotArmOper::tcpControl(int state)
{
    RobotArmCtrlCmd cmd = armCmd(17);
    wiretable::writeI32(cmd.payload, state);
    sendCommand(cmd);
}

void RobotArmOper::keyboradControl(int type)
{
    if (!fitsByte(type)) {
        qCWarning(lcOperations) << "keyboradControl: type does not fit one byte:" << type;
        return;
    }
    RobotArmCtrlCmd cmd = armCmd(18);
    cmd.payload[0] = static_cast<uint8_t>(type);
    sendCommand(cmd);
}

void RobotArmOper::handleControl() { sendCommand(armCmd(19)); }
void RobotArmOper::tabletControl() { sendCommand(armCmd(20)); }

void RobotArmOper::setArm(int kg, int channel)
{
    RobotArmCtrlCmd cmd = armCmd(21);
    // The channel comes first in the payload, the reverse of the parameter order.
    wiretable::writeI32(cmd.payload, channel);
    wiretable::writeI32(cmd.payload + 4, kg);
    sendCommand(cmd);
}

// The sub-command takes one byte and the id follows directly at offset 1, so it is unaligned and
// has to go through writeI32.
int RobotArmOper::sendTrack(uint8_t sub, int id)
{
    RobotArmCtrlCmd cmd = armCmd(12);
    cmd.payload[0] = sub;
    wiretable::writeI32(cmd.payload + 1, id);
    return sendCommand(cmd);
}

int RobotArmOper::trackDelete(int id)
{
    const int status = sendTrack(1, id);
    // Only deleting everything clears the list here; a delete with another id leaves it as it is.
    if (status == 0 && id == armwire::kTrackAll)
        m_tracks.clear();
    return status;
}

int RobotArmOper::trackImport(int id)
{
    const int status = sendTrack(3, id);
    // From here on, each reply of kind 6 adds its track through handleRsp.
    if (status == 0)
        m_tracks.beginImport();
    return status;
}

int RobotArmOper::playLocalTrack(int id)
{
    if (!m_tracks.contains(id)) {
        qCWarning(lcOperations) << "playLocalTrack: the arm reported no track" << id;
        return -1;
    }
    const int status = trackLocalSet(id);
    // Choosing comes first because trackStart(0) plays the chosen track. If choosing fails,
    // nothing is started and that status is returned.
    return status != 0 ? status : trackStart(0);
}

int RobotArmOper::deleteLocalTrack(int id)
{
    if (!m_tracks.contains(id)) {
        qCWarning(lcOperations) << "deleteLocalTrack: the arm reported no track" << id;
        return -1;
    }
    // Chosen again here: another row may have been played since the question was asked.
    int status = trackLocalSet(id);
    if (status == 0)
        status = sendTrack(1, 0);
    // The row is removed only when both commands were accepted, so after a failure the list still
    // holds the track.
    if (status == 0)
        m_tracks.removeTrack(id);
    return status;
}

// Fills 17 bytes: loop at 0, six counts at 1 to 12, speed at 13 and 14, jaw at 15 and pause at 16.
// out must have that much room, and its contents count only when the result is true.
bool RobotArmOper::planFields(bool coordinate, int loop, const QVariantList &arr, int speed, int jawstate,
                              int delaytime, uint8_t *out)
{
    const char *what = coordinate ? "planmoveCoordinate" : "planmoveJoint";
    // Cutting these to their fields would play another point than the one planned.
    if (!fitsByte(loop) || !fitsByte(jawstate) || !fitsByte(delaytime)
        || speed < std::numeric_limits<int16_t>::min() || speed > std::numeric_limits<int16_t>::max()) {
        qCWarning(lcOperations) << what << "refused: a value does not fit its field (loop" << loop << "speed" << speed << "jaw"
                   << jawstate << "pause" << delaytime << ")";
        return false;
    }
    std::memset(out, 0, 17);
    out[0] = static_cast<uint8_t>(loop);
    if (!sixCounts(arr, coordinate, what, out + 1))
        return false;
    // Negative speeds keep their two's complement bits: -1 is written as 0xFFFF.
    wiretable::writeU16(out + 13, static_cast<uint16_t>(static_cast<int16_t>(speed)));
    out[15] = static_cast<uint8_t>(jawstate);
    out[16] = static_cast<uint8_t>(delaytime);
    return true;
}

void RobotArmOper::sendPlanMove(int type, int loop, const QVariantList &arr, int speed, int jawstate, int delaytime)
{
    RobotArmCtrlCmd cmd = armCmd(type);
    if (planFields(type == 15, loop, arr, speed, jawstate, delaytime, cmd.payload))
        sendCommand(cmd);
}

void RobotArmOper::planmoveCoordinate(int loop, QVariantList arr, int speed, int jawstate, int delaytime)
{
    sendPlanMove(15, loop, arr, speed, jawstate, delaytime);
}

void RobotArmOper::planmoveJoint(int loop, QVariantList arr, int speed, int jawstate, int delaytime)
{
    sendPlanMove(16, loop, arr, speed, jawstate, delaytime);
}

QVariantList RobotArmOper::getImportTxts()
{
    QVariantList out;
    for (const QString &name : m_tracks.names())
        out.append(name);
    return out;
}

void RobotArmOper::delImportTxt(QString name)
{
    m_tracks.removeName(name);
}

void RobotArmOper::clearImportTxts()
{
    m_tracks.clear();
}

// Counts from 1, and any other index gives 0. The angles come out in reverse order, because m_pose
// keeps them as the reply had them.
float RobotArmOper::getPosAngle(int i) const
{
    switch (i) {
    case 1: return static_cast<float>(m_pose[0]);
    case 2: return static_cast<float>(m_pose[1]);
    case 3: return static_cast<float>(m_pose[2]);
    case 4: return static_cast<float>(m_pose[5]); // Yaw: the third angle of the reply
    case 5: return static_cast<float>(m_pose[4]); // Roll
    case 6: return static_cast<float>(m_pose[3]); // Pitch
    default: return 0.0f;
    }
}

float RobotArmOper::getJointAngle(int i) const
{
    if (i < 1 || i > 6)
        return 0.0f;
    return static_cast<float>(m_joints[i - 1] * 180.0 / kPi);
}

QString RobotArmOper::getJointAngles() const
{
    QStringList parts;
    for (float rad : m_joints) {
        // Multiplied in single precision, divided in double and narrowed again, then shown with up
        // to six significant digits: 1.571 radians reads "90.0117".
        const float degrees = static_cast<float>(static_cast<float>(rad * 180.0f) / kPi);
        parts << QString::number(degrees, 'g', 6);
    }
    return parts.join(QStringLiteral(" , "));
}
