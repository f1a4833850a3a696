/*
 * Drives one hand through a numeric controller id: commands become zeroed RobotHandCtrlCmd records
 * that leave through m_sink, and replies come back through a static callback that finds the object
 * again in ctrlIdOperMap. A controller has to be created before a connect, and closing gives the
 * id up, so the next connect needs a new one. Position requests come from the keep-alive, the
 * finger sync and getHandPos; a reply to any of them lands in handleRsp, which marks the link up
 * and updates the angles. Two sets of angles are kept apart: the ones the view shows, which can be
 * animated without a link, and the ones the hand reported. MML commands go to the hand while it is
 * linked and only move the view otherwise.
 */
#include "RobotHandOper.h"

#include "HandFingerSlots.h"
#include "OperationsLog.h"

#include "CtrlIdOperMap.h"
#include "CtrlKeepAlive.h"
#include "CtrlSync.h"
#include "ErrCode.h"
#include "HandApi.h"
#include "LocalAgentApi.h"
#include "MmlCmd.h"
#include "coders/WireMsgTable.h"
#include "connections/AgentAddress.h"
#include "connections/SerialPortSettings.h"
#include "platform/SerialPortList.h"

#include <QDebug>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The whole record is zeroed first, so payload bytes that a caller does not fill go out as 0
// rather than as stack contents.
RobotHandCtrlCmd handCmd(uint8_t type, uint8_t sub)
{
    RobotHandCtrlCmd cmd;
    std::memset(&cmd, 0, sizeof cmd);
    cmd.type = type;
    cmd.sub = sub;
    return cmd;
}

// Guards the casts to uint16_t further down: -32768 to 32767 keeps its bit pattern (-1 travels as
// 0xFFFF), while 40000 is refused because it would read back as a negative number.
bool fits16(int v) { return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max(); }
bool fitsByte(int v) { return v >= 0 && v <= 255; }

// Gesture angles of fingers 1..6 for the simulated actions 1..7.
constexpr int kGestures[7][6] = {
    {0, 0, 0, 0, 0, 0},     {90, 90, 90, 90, 90, 90}, {90, 90, 90, 0, 90, 90}, {90, 90, 0, 90, 90, 90},
    {90, 0, 90, 90, 90, 90}, {0, 90, 90, 90, 90, 90},  {0, 0, 0, 45, 90, 45},
};

} // namespace

int RobotHandOper::portNameFit(const QString &portName) const
{
    // The leading :: is needed: without it the name resolves to this member, which hides the free
    // function and takes one argument.
    return int(::portNameFit(portName, sizeof(SerialPortConnPara::portName)));
}

// The supervision objects are not made here, only the answer timer. The default sink hands each
// record to Hand_ExecuteCmd by address, so the record has to live only in the caller's frame for
// the length of that call.
RobotHandOper::RobotHandOper(QObject *parent, int linkedPeriodMs, int unlinkedPeriodMs)
    : QObject(parent)
    , m_posAnswerTimer(new QTimer(this))
    , m_sink([](int ctrlId, const RobotHandCtrlCmd &cmd) { return Hand_ExecuteCmd(ctrlId, &cmd); })
    , m_linkedPeriod(linkedPeriodMs)
    , m_unlinkedPeriod(unlinkedPeriodMs)
{
    m_posAnswerTimer->setSingleShot(true);
    // The id is read when the timer fires, not when it is set up, because no controller exists yet
    // at this point. The record sent along repeats the position request that went unanswered.
    connect(m_posAnswerTimer, &QTimer::timeout, this,
            [this] { emit sigHandQueryCmdTimeout(m_ctrlId, handCmd(102, 0)); });
}

RobotHandOper::~RobotHandOper()
{
    closeLink(false);
}

// Creates the supervision and its connections once; later calls return the same object, so the
// slots are never connected twice. The parent deletes it.
CtrlKeepAlive &RobotHandOper::keepAlive()
{
    if (m_keepAlive)
        return *m_keepAlive;
    m_keepAlive = new CtrlKeepAlive(this);
    connect(m_keepAlive, &CtrlKeepAlive::sigPeriodTimeOut, this, &RobotHandOper::sendPositionQuery);
    connect(m_keepAlive, &CtrlKeepAlive::sigStateChg, this, [this](bool linked) {
        // Cleared before the signal goes out, so a listener that asks for the reported angles on a
        // lost link already gets an empty list.
        if (!linked)
            m_reportedOnLink = false;
        emit sigConnectStateChg(m_ctrlId, linked);
    });
    return *m_keepAlive;
}

// Created on first use like the keep-alive. Each of its timeouts sends one position request, and
// the replies move the view through handleRsp.
CtrlSync &RobotHandOper::fingerSync()
{
    if (m_fingerSync)
        return *m_fingerSync;
    m_fingerSync = new CtrlSync(this);
    connect(m_fingerSync, &CtrlSync::sigSyncTimeOut, this, &RobotHandOper::sendPositionQuery);
    return *m_fingerSync;
}

// Tests the pointer instead of calling keepAlive(), so that merely asking for the state does not
// create the supervision.
bool RobotHandOper::isLinked() const { return m_keepAlive && m_keepAlive->isLinked(); }
bool RobotHandOper::isFingerSyncActive() const { return m_fingerSync && m_fingerSync->isActive(); }

QList<int> RobotHandOper::reportedFingerAngles() const
{
    if (!m_reportedOnLink)
        return {};
    return QList<int>(std::begin(m_reportedAngles), std::end(m_reportedAngles));
}

int RobotHandOper::sendCommand(const RobotHandCtrlCmd &cmd)
{
    return m_sink(m_ctrlId, cmd);
}

// Repeated calls return the id already held. On failure m_ctrlId stays negative, so the call can
// be made again.
int RobotHandOper::createController()
{
    if (m_ctrlId >= 0)
        return m_ctrlId;
    const int id = Hand_Create();
    if (id < 0)
        return -1;
    m_ctrlId = id;
    // The map entry goes in before the callback is set, because ctrlMsgCallback can find this
    // object only through the map.
    ctrlIdOperMap().insert(id, this);
    Hand_SetQueryCallback(id, &RobotHandOper::ctrlMsgCallback);
    return id;
}

// Needs an id from createController. The keep-alive starts only after a successful open, and a
// status of 0 means just that: the link counts as up when the first reply reaches handleRsp.
int RobotHandOper::connectHand(const MasterConnPara &para)
{
    // Angles reported on an earlier link must not pass for those of the new one, even if this
    // connect fails.
    m_reportedOnLink = false;
    m_connPara = para;
    // Passes the member copy, not the caller's record, so the address stays valid for as long as
    // this object lives.
    const int status = Hand_Connect(m_ctrlId, &m_connPara);
    Hand_SetQueryCallback(m_ctrlId, &RobotHandOper::ctrlMsgCallback);
    if (status != 0)
        return status;
    sendPositionQuery();
    keepAlive().start(m_linkedPeriod, m_unlinkedPeriod, 3);
    return 0;
}

// connType 1 goes with the can member of the parameter record, as 2 goes with serial below; the
// two have to be changed together.
int RobotHandOper::connectHandCan(int deviceIndex, int canIndex, int baudRate, int appId)
{
    MasterConnPara para;
    std::memset(&para, 0, sizeof para);
    para.connType = 1;
    para.para.can.deviceType = 4;
    para.para.can.deviceIndex = deviceIndex;
    para.para.can.canIndex = canIndex;
    para.para.can.baudRate = baudRate;
    para.para.can.appId = appId;
    para.protType = 5;
    return connectHand(para);
}

// A refused name returns before connectHand is reached, so the stored parameters and a running
// link stay as they were.
int RobotHandOper::connectHandRS485(QString portName, int baudRate, int dataBit, int stopBit, bool checkBit)
{
    MasterConnPara para;
    std::memset(&para, 0, sizeof para);
    para.connType = 2;
    const PortNameFit fit = storeSerialPortName(para.para.serial, portName);
    if (fit != PortNameFit::Fits) {
        qCWarning(lcOperations) << "connectHandRS485 refused:"
                                << portNameRefusal(portName, fit, sizeof para.para.serial.portName);
        return kNameRefused;
    }
    para.para.serial.baudrate = baudRate;
    para.para.serial.dataBits = dataBit;
    para.para.serial.stopBits = stopBit;
    para.para.serial.parity = checkBit ? 1 : 0;
    para.protType = 6;
    return connectHand(para);
}

// The serial settings sit in the agent part as the target's parameters, with the same connection
// type 2 and protocol type 6 as a direct RS-485 open. Returns -1 for a foreign or absent
// controller id and kNameRefused for an address or port name that the record cannot take.
int RobotHandOper::connectTargetHand(QString localaddress, QString targetadress, int targetPort, int localPort,
                                     int ctrlId, QString portName, int baudRate, int dataBit, int stopBit,
                                     bool checkBit)
{
    if (m_ctrlId < 0 || ctrlId != m_ctrlId)
        return -1;
    MasterConnPara para;
    const QString refusal = startAgentRecord(para, localaddress, targetadress, targetPort, localPort);
    if (!refusal.isEmpty()) {
        qCWarning(lcOperations) << "connectTargetHand refused:" << refusal;
        return kNameRefused;
    }
    para.agent.targetConnType = 2;
    SerialPortConnPara &serial = para.agent.targetPara.serial;
    const PortNameFit fit = storeSerialPortName(serial, portName);
    if (fit != PortNameFit::Fits) {
        qCWarning(lcOperations) << "connectTargetHand refused:" << portNameRefusal(portName, fit, sizeof serial.portName);
        return kNameRefused;
    }
    serial.baudrate = baudRate;
    serial.dataBits = dataBit;
    serial.stopBits = stopBit;
    serial.parity = checkBit ? 1 : 0;
    para.protType = 6;
    return connectHand(para);
}

void RobotHandOper::closeHand()
{
    closeLink(true);
}

// Can be called again or without a controller: timers are stopped before the id is checked, and
// the controller calls run only for a valid id. The link-down report comes first, while m_ctrlId
// still holds the id that sigConnectStateChg carries.
void RobotHandOper::closeLink(bool reportLinkDown)
{
    // A closed hand is not linked: say so once, so that listeners and the MML path stop treating it
    // as up (the destructor stays silent).
    if (reportLinkDown && isLinked())
        m_keepAlive->setLinkState(false);
    // Repeated here because the silent path, and a hand that is not linked, never run the
    // link-down handler that also clears it.
    m_reportedOnLink = false;
    if (m_keepAlive)
        m_keepAlive->stop();
    if (m_fingerSync)
        m_fingerSync->stop();
    m_posAnswerTimer->stop();
    if (m_ctrlId < 0)
        return;
    Hand_Disconnect(m_ctrlId);
    // Taken out of the map before the controller is destroyed, so a callback that still arrives
    // for this id finds no object and returns -1.
    ctrlIdOperMap().remove(m_ctrlId);
    Hand_Destroy(m_ctrlId);
    m_ctrlId = -1;
}

// The callback is static and gets no object pointer, so rsp->ctrlId is the only way back to the
// instance. qobject_cast turns a missing entry, or an operation object of another class, into
// null.
int RobotHandOper::ctrlMsgCallback(RobotHandQueryResult *rsp)
{
    if (!rsp)
        return -1;
    auto *oper = qobject_cast<RobotHandOper *>(ctrlIdOperMap().value(rsp->ctrlId));
    if (!oper)
        return -1;
    return oper->handleRsp(*rsp);
}

// Any reply, whatever its type, counts as a sign of life. The link is marked up before the first
// signal, so listeners of sigHandQueryCmdRsp already see isLinked() as true.
int RobotHandOper::handleRsp(const RobotHandQueryResult &rsp)
{
    keepAlive().resetMissCount();
    // The direct use of m_keepAlive relies on the line above, which creates the object if it was
    // absent.
    m_keepAlive->setLinkState(true);
    emit sigHandQueryCmdRsp(rsp.ctrlId, rsp);
    if (rsp.type == 101) {
        decodeDebug(rsp);
    } else if (rsp.type == 102) {
        // Any position report ends the wait of getHandPos, also one that answers a request from
        // the keep-alive or the finger sync.
        m_posAnswerTimer->stop();
        // Six signed 16-bit values start at payload byte 2, finger 1 first, so finger 6 is read
        // from bytes 12 and 13.
        int pos[6];
        for (int i = 0; i < 6; ++i)
            pos[i] = wiretable::readI16(rsp.payload + 2 + 2 * i);
        // The signal takes the thumb first, hence the reversed order, and it carries the raw
        // values; only the angles stored below are clamped.
        emit sigHandFingerPos(pos[5], pos[4], pos[3], pos[2], pos[1], pos[0]);
        for (int finger = 1; finger <= 6; ++finger) {
            // A raw 97 becomes 90 and a raw -3 becomes 0. The comparison uses the clamped value,
            // so a finger resting slightly past a limit does not send an angle change with each
            // poll.
            const int angle = std::clamp(pos[finger - 1], 0, 90);
            m_reportedAngles[finger - 1] = angle;
            if (angle != m_fingerAngles[finger - 1])
                setAngle(finger, angle, 0.0);
        }
        // Set after the loop, when all six values are in place. During the first report, a
        // listener of sigHandAngleChg therefore still gets an empty list from
        // reportedFingerAngles().
        m_reportedOnLink = true;
    }
    return 0;
}

// Sub-types 2 to 6 are sent out twice: first as sigHandDebugAnswer, which names the finger, then
// as a signal of their own. The offsets mirror what the debugSet methods write, with the finger in
// byte 0 and the fields from byte 1.
void RobotHandOper::decodeDebug(const RobotHandQueryResult &rsp)
{
    const uint8_t *p = rsp.payload; // p[0] is the finger
    // The typed signals carry char, the general one unsigned values: a byte of 200 arrives as 200
    // in sigHandDebugAnswer, but as -56 in a typed signal where char is signed.
    const auto s8 = [p](int at) { return static_cast<char>(static_cast<int8_t>(p[at])); };
    const auto i16 = [p](int at) { return QVariant(int(wiretable::readI16(p + at))); };
    const auto u8 = [p](int at) { return QVariant(int(p[at])); };
    switch (rsp.sub) {
    case 2: emit sigHandDebugAnswer(p[0], 2, {i16(1), i16(3), i16(5)}); break;
    case 3: emit sigHandDebugAnswer(p[0], 3, {u8(1)}); break;
    case 4: emit sigHandDebugAnswer(p[0], 4, {u8(1), u8(2), u8(3)}); break;
    case 5: emit sigHandDebugAnswer(p[0], 5, {i16(1), u8(3)}); break;
    case 6: emit sigHandDebugAnswer(p[0], 6, {i16(1), i16(3), u8(5), u8(6), u8(7)}); break;
    default: break;
    }
    switch (rsp.sub) {
    case 0:
        emit sigHandFingerStateDebug(p[0], s8(1), s8(2), wiretable::readU16(p + 3), wiretable::readI16(p + 5));
        break;
    case 2:
        // The hand sends the minimum at byte 1 and the maximum at byte 3, but this signal takes
        // the maximum first, so the two reads are swapped on purpose.
        emit sigHandFingerPosDebug(wiretable::readI16(p + 3), wiretable::readI16(p + 1), wiretable::readI16(p + 5));
        break;
    case 3:
        emit sigHandFingerUnistallDebug(s8(1));
        break;
    case 4:
        emit sigHandFingerTorqueDebug(s8(1), s8(2), s8(3));
        break;
    case 5:
        emit sigHandFingerCurrentDebug(wiretable::readI16(p + 1), s8(3));
        break;
    case 6:
        emit sigHandFingerWorkEnvDebug(wiretable::readI16(p + 1), wiretable::readI16(p + 3), s8(5), s8(6), s8(7));
        break;
    default:
        break; // 1 and unknown sub-types go out only as sigHandQueryCmdRsp
    }
}

// Changes the displayed angle only, never m_reportedAngles. The finger must be 1 to 6, as it
// indexes the array unchecked; callers either loop over that range or test it.
void RobotHandOper::setAngle(int finger, int angle, double duration)
{
    m_fingerAngles[finger - 1] = angle;
    emit sigHandAngleChg(m_ctrlId, finger, angle, duration);
}

void RobotHandOper::sendPositionQuery()
{
    sendCommand(handCmd(102, 0));
}

void RobotHandOper::getHandPos()
{
    sendPositionQuery();
    // Sent once; a hand that does not answer in time is reported, so a waiting search moves on.
    if (!m_posAnswerTimer->isActive())
        m_posAnswerTimer->start(queryInterval * (queryMaxCount + 1));
}

// The check comes before the cast because 256 would wrap to 0, which is the action powerOff sends.
void RobotHandOper::execAction(int action)
{
    if (!fitsByte(action)) {
        qCWarning(lcOperations) << "execAction: action does not fit one byte:" << action;
        return;
    }
    sendCommand(handCmd(1, static_cast<uint8_t>(action)));
}

// One value out of range refuses the whole command, so the hand never gets a truncated field. The
// five values fill payload bytes 0 to 9 in the order acc, pos, time, speed, torque; the position
// is thus at byte 2.
void RobotHandOper::movFinger(int fingerId, int acc, int pos, int time, int speed, int torque)
{
    if (!fitsByte(fingerId) || !fits16(acc) || !fits16(pos) || !fits16(time) || !fits16(speed) || !fits16(torque)) {
        qCWarning(lcOperations) << "movFinger refused: a value does not fit its field" << fingerId << acc << pos << time << speed
                   << torque;
        return;
    }
    RobotHandCtrlCmd cmd = handCmd(2, static_cast<uint8_t>(fingerId));
    const int values[5] = {acc, pos, time, speed, torque};
    for (int i = 0; i < 5; ++i)
        wiretable::writeU16(cmd.payload + 2 * i, static_cast<uint16_t>(values[i]));
    sendCommand(cmd);
}

// Shared by the five mul methods, which differ only in the sub-type: 0 acceleration, 1 position, 2
// time, 3 speed, 4 torque. The values are in finger order 1 to 6, and one that does not fit drops
// all six.
void RobotHandOper::sendSix(uint8_t sub, const int (&values)[6], const char *what)
{
    if (!std::all_of(std::begin(values), std::end(values), fits16)) {
        qCWarning(lcOperations) << what << "refused: a value does not fit 16 bits" << values[0] << values[1] << values[2]
                   << values[3] << values[4] << values[5];
        return;
    }
    RobotHandCtrlCmd cmd = handCmd(3, sub);
    // Values start at byte 2, as in the position report, and bytes 0 and 1 stay zero; movFinger
    // starts at byte 0 instead.
    for (int i = 0; i < 6; ++i)
        wiretable::writeU16(cmd.payload + 2 + 2 * i, static_cast<uint16_t>(values[i]));
    sendCommand(cmd);
}

void RobotHandOper::mulMoveFinger(int pos1, int pos2, int pos3, int pos4, int pos5, int pos6)
{
    sendSix(1, {pos1, pos2, pos3, pos4, pos5, pos6}, "mulMoveFinger");
}

void RobotHandOper::mulSetAccelerate(int data1, int data2, int data3, int data4, int data5, int data6)
{
    sendSix(0, {data1, data2, data3, data4, data5, data6}, "mulSetAccelerate");
}

void RobotHandOper::mulSetTime(int data1, int data2, int data3, int data4, int data5, int data6)
{
    sendSix(2, {data1, data2, data3, data4, data5, data6}, "mulSetTime");
}

void RobotHandOper::mulSetSpeed(int data1, int data2, int data3, int data4, int data5, int data6)
{
    sendSix(3, {data1, data2, data3, data4, data5, data6}, "mulSetSpeed");
}

void RobotHandOper::mulSetTorque(int data1, int data2, int data3, int data4, int data5, int data6)
{
    sendSix(4, {data1, data2, data3, data4, data5, data6}, "mulSetTorque");
}

QStringList RobotHandOper::searchHand()
{
    return availableSerialPortNames();
}

// False means either a refused address, which is logged, or a search that the agent call did not
// start. Results are fetched separately with searchTargetHandRes.
bool RobotHandOper::searchTargetHand(QString localaddress, QString targetadress, int targetPort, int localPort)
{
    MasterConnPara para;
    std::memset(&para, 0, sizeof para);
    const QString refusal = fillAgentAddress(para.agent, localaddress, targetadress, targetPort, localPort);
    if (!refusal.isEmpty()) {
        qCWarning(lcOperations) << "searchTargetHand refused:" << refusal;
        return false;
    }
    return LocalAgent_SearchHand(&para);
}

QStringList RobotHandOper::searchTargetHandRes()
{
    const LocalAgentSearchHandResult result = LocalAgent_GetSearchHandResult();
    QStringList names;
    if (!result.success)
        return names;
    // The clamp bounds the loop whatever count the agent reports: 40 would read 16 names and a
    // negative count none. Each name is read up to its terminator or 64 bytes, so one that fills
    // its field needs no terminator.
    const int count = std::clamp(int(result.count), 0, 16); // a copy: the record is packed
    for (int i = 0; i < count; ++i)
        names << QString::fromUtf8(result.portNames[i], int(qstrnlen(result.portNames[i], 64))); // the agent sends UTF-8
    return names;
}

void RobotHandOper::closeSearchHand()
{
    LocalAgent_CloseSearchConn();
}

// The answer comes back as type 101 with the same sub-type and is taken apart in decodeDebug.
void RobotHandOper::sendDebugGet(uint8_t sub, int id)
{
    if (!fitsByte(id)) {
        qCWarning(lcOperations) << "debug request refused: finger does not fit one byte:" << id;
        return;
    }
    RobotHandCtrlCmd cmd = handCmd(101, sub);
    cmd.payload[0] = static_cast<uint8_t>(id);
    sendCommand(cmd);
}

// Copies len bytes behind the finger byte without a bound of its own, so a new caller must keep
// len + 1 within the payload; the longest write here is debugSetWork with 7 bytes.
void RobotHandOper::sendDebugSet(uint8_t sub, int id, const uint8_t *fields, int len)
{
    if (!fitsByte(id)) {
        qCWarning(lcOperations) << "debug write refused: finger does not fit one byte:" << id;
        return;
    }
    RobotHandCtrlCmd cmd = handCmd(4, sub);
    cmd.payload[0] = static_cast<uint8_t>(id);
    std::memcpy(cmd.payload + 1, fields, size_t(len));
    sendCommand(cmd);
}

// Uses the same sub-type as debugSetEepromDown; only the value byte tells them apart, 2 here and 1
// there.
void RobotHandOper::debugSetEepromOn(int id)
{
    const uint8_t value = 2;
    sendDebugSet(1, id, &value, 1);
}

void RobotHandOper::debugSetEepromDown(int id)
{
    const uint8_t value = 1;
    sendDebugSet(1, id, &value, 1);
}

// Minimum, maximum and corrected position land at payload bytes 1, 3 and 5, the offsets
// decodeDebug reads for sub-type 2.
void RobotHandOper::debugSetPos(int id, int minPos, int maxPos, int correctedPos)
{
    if (!fits16(minPos) || !fits16(maxPos) || !fits16(correctedPos)) {
        qCWarning(lcOperations) << "debugSetPos refused: a value does not fit 16 bits" << minPos << maxPos << correctedPos;
        return;
    }
    uint8_t f[6];
    wiretable::writeU16(f, static_cast<uint16_t>(minPos));
    wiretable::writeU16(f + 2, static_cast<uint16_t>(maxPos));
    wiretable::writeU16(f + 4, static_cast<uint16_t>(correctedPos));
    sendDebugSet(2, id, f, 6);
}

void RobotHandOper::debugSetUninstall(int id, char uni)
{
    const uint8_t f = static_cast<uint8_t>(uni);
    sendDebugSet(3, id, &f, 1);
}

void RobotHandOper::debugSetTorque(int id, char protTorque, char protTime, char overloadTorque)
{
    const uint8_t f[3] = {uint8_t(protTorque), uint8_t(protTime), uint8_t(overloadTorque)};
    sendDebugSet(4, id, f, 3);
}

// No range check is needed, since a short always fits the 16-bit field. The time byte follows at
// payload byte 3.
void RobotHandOper::debugSetCurr(int id, short protCurrent, char protTime)
{
    uint8_t f[3];
    wiretable::writeU16(f, static_cast<uint16_t>(protCurrent));
    f[2] = static_cast<uint8_t>(protTime);
    sendDebugSet(5, id, f, 3);
}

// Two 16-bit fields and then three single bytes, at payload bytes 1, 3, 5, 6 and 7, matching
// sub-type 6 in decodeDebug.
void RobotHandOper::debugSetWork(int id, short maxTorque, short minStartForce, char maxTemp, char maxVoltage,
                                 char minVoltage)
{
    uint8_t f[7];
    wiretable::writeU16(f, static_cast<uint16_t>(maxTorque));
    wiretable::writeU16(f + 2, static_cast<uint16_t>(minStartForce));
    f[4] = static_cast<uint8_t>(maxTemp);
    f[5] = static_cast<uint8_t>(maxVoltage);
    f[6] = static_cast<uint8_t>(minVoltage);
    sendDebugSet(6, id, f, 7);
}

namespace {

QVariantList toList(const std::array<int, 6> &values)
{
    QVariantList list;
    for (const int v : values)
        list << v;
    return list;
}

} // namespace

// Rows 10, 20, 30, 40, 50, 60 come back as 60, 50, 40, 30, 10, 20: the fingers are reversed, but
// thumb up stays ahead of thumb down.
QVariantList RobotHandOper::slotsFromRows(int thumbUp, int thumbDown, int index, int middle, int ring,
                                          int little) const
{
    return toList(handslots::slotsFromRows({thumbUp, thumbDown, index, middle, ring, little}));
}

// Meant for failed opens only: any status without a text of its own, kNameRefused included, falls
// to the general message with its number.
QString RobotHandOper::connectFailureText(int result, const QString &port) const
{
    switch (result) {
    case ERR_SERIAL_PORT_BUSY:
        return tr("串口 %1 已被其他程序或用户占用（或当前用户无权打开）；请关闭占用它的程序或申请权限后重新打开").arg(port);
    case ERR_SERIAL_PORT_MISSING:
        return tr("串口 %1 已不存在；请检查连线后重新搜索").arg(port);
    default:
        return tr("打开灵巧手失败（代码 %1）").arg(result);
    }
}

// Action 7 is stored by finger as 0, 0, 0, 45, 90, 45 and comes back in row order as 90, 45, 45,
// 0, 0, 0.
QVariantList RobotHandOper::gestureRows(int action) const
{
    if (action < 1 || action > 7)
        return {};
    std::array<int, 6> bySlot{};
    std::copy(std::begin(kGestures[action - 1]), std::end(kGestures[action - 1]), bySlot.begin());
    return toList(handslots::rowsFromSlots(bySlot));
}

QVariantList RobotHandOper::reportedRows() const
{
    const QList<int> reported = reportedFingerAngles();
    // The list holds either six values or none, so this test stands for "no report on this link".
    if (reported.size() != 6)
        return {};
    std::array<int, 6> bySlot{};
    std::copy(reported.begin(), reported.end(), bySlot.begin());
    return toList(handslots::rowsFromSlots(bySlot));
}

// Action 3 uses table row 2, which puts finger 4 at 0 and the others at 90. Other numbers leave
// the view as it is.
void RobotHandOper::simulateGesture(int action)
{
    if (action < 1 || action > 7)
        return;
    for (int finger = 1; finger <= 6; ++finger)
        setAngle(finger, kGestures[action - 1][finger - 1], 1000.0);
}

// The command code holds the group above the low byte and the item in it: 0x0203 is group 2, item
// 3, a move of finger 3. Returns 0 in every case, also for a group it does not know or a parameter
// count that does not match.
int RobotHandOper::executeCommand(const MmlCmd &cmd)
{
    const int group = cmd.cmdCode >> 8;
    const int item = cmd.cmdCode & 0xFF;
    const QList<int32_t> &v = cmd.paraValues;
    if (isLinked()) {
        if (group == 1) {
            sendCommand(handCmd(1, static_cast<uint8_t>(item)));
        } else if (group == 2 && !v.isEmpty()) {
            movFinger(item, 150, v.at(0), 5000, 2000, 1000);
        } else if (group == 3 && v.size() == 6) {
            mulMoveFinger(v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5));
        }
        // No angle is set while linked: the view follows the position reports that this polling
        // asks for, so it shows where the hand is rather than where it was told to go.
        fingerSync().start(50, 2000);
        return 0;
    }
    // Link down: animate the 3D view only.
    if (group == 1) {
        simulateGesture(item);
    } else if (group == 2 && !v.isEmpty() && item >= 1 && item <= 6) {
        setAngle(item, v.at(0), 1000.0);
    } else if (group == 3 && v.size() == 6) {
        for (int finger = 1; finger <= 6; ++finger)
            setAngle(finger, v.at(finger - 1), 1000.0);
    }
    return 0;
}
