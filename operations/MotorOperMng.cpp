/*
 * Holds the joints of the program by controller id and turns calls that name an id into calls on
 * that joint's MotorOper, answering -1 or an empty result when the id is unknown. Replies come
 * back as MotorOper signals, which wire() forwards or reshapes into the JSON objects the windows
 * read. A collection run spans two threads: the sample thread fills a SampleStore per joint, and
 * timers on the manager's thread hand the new samples to the windows. Each joint's operation
 * object and store are added and removed together, and the sample thread must let go of a LiveTap
 * before it is destroyed.
 */
#include "MotorOperMng.h"
#include "ChannelReadPacer.h"
#include "OperationsLog.h"
#include "QmlPath.h"

#include "MmlCmdParser.h"
#include "MotorCmdParser.h"
#include "MotorCmdType.h"
#include "FileNames.h"
#include "MotorFile.h"
#include "JointTestPara.h"
#include "LiveTap.h"
#include "MotorGetParaMng.h"
#include "MotorOper.h"
#include "JointFileDownload.h"
#include "MotorTypeHelper.h"
#include "ParaTypeTables.h"
#include "SampleStore.h"
#include "SampleThread.h"
#include "XmlHelper.h"
#include "connections/AgentAddress.h"
#include "connections/MasterConnPara.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstring>
#include <optional>
#include <numbers>

using P = MotorTypeHelper;

namespace {

// Stands in a report for a value that is not known, so a page can tell it from a real 0.
const QString kNone = QStringLiteral("无");

// Eight hex digits with leading zeros: 0x1A2B gives "00001a2b". The cast to uint shows a value
// with the top bit set as its bit pattern, so -1 gives "ffffffff" and not a number with a minus
// sign.
QString hex8(int value)
{
    return QStringLiteral("%1").arg(static_cast<uint>(value), 8, 16, QLatin1Char('0'));
}

// Gives the protocol type the CAN type selects (1 for the CANopen adapter type, else 0).
int fillCan(CanConnPara &can, int deviceIndex, int canType, int canIndex, int kbps, int appId)
{
    int protType = 0;
    can.deviceType = canType;
    can.deviceIndex = deviceIndex;
    // The caller's CAN type is not always the device type stored. Type 2 is stored as device type
    // 4 and selects protocol 1, so the same adapter type can stand for two protocols, and only
    // protType tells them apart afterwards.
    if (canType == 2) {
        can.deviceType = 4; // the ControlCAN adapter speaking CANopen
        protType = 1;
    } else if (canType == 5) {
        // The caller's device index is overwritten for this type, so joints connected with
        // different indexes still get the same record, and with it the same read pacer key.
        can.deviceIndex = -1;
    }
    can.canIndex = canIndex;
    can.baudRate = kbps;
    can.appId = appId;
    return protType;
}

// Gives the connection type: 5 for the USB EtherCAT master box (device type 0: cycle time in us,
// slave address slvId + 1), else 4 for the card library's PCIe card (1) and its USB variant (2),
// library device types 1 and 0, cycle time in ns and slave address unchanged.
int fillEcat(EcatConnPara &ecat, ushort devIndex, int deviceType, int cycleTime, uint slvId)
{
    // Worked through for a cycle time of 1000000 and slave 0: device type 0 stores 1000 and slave
    // address 1 and gives 5; device type 2 stores library type 0, 1000000 and slave 0 and gives 4.
    // The callers derive the protocol type from the result, 3 for 5 and 2 for 4, so a new return
    // value here needs both callers changed.
    const bool usbBox = deviceType == 0;
    ecat.devType = usbBox ? deviceType : (deviceType == 2 ? 0 : 1);
    ecat.devIndex = devIndex;
    ecat.cycTime = usbBox ? cycleTime / 1000 : cycleTime;
    ecat.slvID = static_cast<int32_t>(usbBox ? slvId + 1 : slvId);
    return usbBox ? 5 : 4;
}

// The values a PT window needs before it can work. ptSetComplete() reports nothing until all of
// them are in the cache, getLocalPTParam() asks for the ones still absent, and cacheFillTypes()
// reads them on connecting so that this wait is seldom needed.
const QList<uint16_t> kPtSetTypes = {P::GET_FORCE_KT, P::GET_FORCE_KP_MAX, P::GET_FORCE_KD_MAX, P::GET_REDUC_RATIO,
                                     P::GET_PTTORQUE_MIN, P::GET_PTTORQUE_MAX, P::GET_PTINTENSITY_MIN,
                                     P::GET_PTINTENSITY_MAX};

} // namespace

MotorOperMng::MotorOperMng(QObject *parent)
    : MotorOperMng(Timing{}, parent)
{
}

// Recordings go below the application's own directory, in its data folder, as startCollectData()
// builds the path from m_dataRoot.
MotorOperMng::MotorOperMng(Timing timing, QObject *parent)
    : QObject(parent)
    , m_timing(timing)
    , m_pollTimer(new QTimer(this))
    , m_handOverTimer(new QTimer(this))
    , m_temperatureTimer(new QTimer(this))
    , m_elapsedTimer(new QTimer(this))
    , m_dataRoot(QCoreApplication::applicationDirPath())
{
    connect(m_pollTimer, &QTimer::timeout, this, &MotorOperMng::onPollTick);
    connect(m_handOverTimer, &QTimer::timeout, this, &MotorOperMng::handOverSamples);
    connect(m_temperatureTimer, &QTimer::timeout, this, &MotorOperMng::onTemperatureTick);
    connect(m_elapsedTimer, &QTimer::timeout, this, &MotorOperMng::onElapsedTick);
    // Only the poll timer runs for the manager's whole life. The other three are started by
    // startCollectData() and stopped by updateCollectTimers() once no joint collects any more.
    m_pollTimer->start(m_timing.pollMs);
}

MotorOperMng::~MotorOperMng()
{
    // The clock's thread first: it writes what is left of the recordings and sends no more.
    m_sampleThread.reset();
    // The recorder was given plain pointers to these taps, so they may go only after its thread
    // has ended. The taps were attached to the operation objects, which are still alive here and
    // are destroyed later by the QObject base.
    m_taps.clear();
    m_opers.clear();
    m_dialogCtrlIds.clear();
    m_handOverTimer->stop();
    m_temperatureTimer->stop();
    m_elapsedTimer->stop();
    m_runClock.invalidate();
    m_pollTimer->stop();
    delete m_pollTimer;
    delete m_handOverTimer;
    delete m_temperatureTimer;
    delete m_elapsedTimer;
    // The MotorOper children go with the QObject base.
}

// Connects a new joint's signals before anyone can use it; createMotor() calls it once per joint,
// and a second call would deliver each signal twice. Most signals pass straight on to the
// manager's signal of the same name. Three are handled on the way: finished multi-parameter reads,
// refusals, and a lost connection.
MotorOper *MotorOperMng::wire(MotorOper *oper)
{
    connect(oper, &MotorOper::sigMultiParaFinished, this, &MotorOperMng::onMultiParaFinished);
    connect(oper, &MotorOper::sigConnectStateChg, this, &MotorOperMng::sigConnectStateChg);
    connect(oper, &MotorOper::sigErrorInfos, this, &MotorOperMng::sigErrorInfos);
    connect(oper, &MotorOper::sigSetParaAuditRslt, this, &MotorOperMng::sigSetParaAuditRslt);
    connect(oper, &MotorOper::sigPTModeChg, this, &MotorOperMng::sigPTModeChg);
    connect(oper, &MotorOper::sigRawCanFrame, this, &MotorOperMng::sigRawCanFrame);
    connect(oper, &MotorOper::sigRawCanCaptureFinished, this, &MotorOperMng::sigRawCanCaptureFinished);
    connect(oper, &MotorOper::sigMotionParaChg, this, &MotorOperMng::sigMotionParaChg);
    connect(oper, &MotorOper::sigAngleChg, this, &MotorOperMng::sigAngleChg);
    connect(oper, &MotorOper::sigReduRatioChg, this, &MotorOperMng::sigReduRatioChg);
    connect(oper, &MotorOper::needUserAction, this, [this](const QString &msg) {
        // A refusal met while a played line runs belongs to that line's report, not to a
        // dialog of its own.
        if (m_refusalSink)
            *m_refusalSink = msg;
        else
            emit needUserAction(msg);
    });
    connect(oper, &MotorOper::sigFileDlEvent, this, &MotorOperMng::sigFileDlEvent);
    connect(oper, &MotorOper::sigLostFramesChg, this, &MotorOperMng::sigLostFramesChg);
    connect(oper, &MotorOper::sigConnLost, this, [this, oper](int ctrlId, const QString &reason) {
        // A recording of a joint that no longer answers would go on with its last values.
        if (oper->isCollecting()) {
            // The recording is closed before the loss is announced, so a listener that reconnects
            // or removes the joint in its slot finds no run still open on it.
            stopRecording(oper);
            updateCollectTimers();
        }
        emit sigConnLost(ctrlId, reason);
    });
    return oper;
}

bool MotorOperMng::isMotorExist(int ctrlId) const
{
    return m_opers.contains(ctrlId);
}

// Gives the first joint that bears the name, in the map's order, or -1. Nothing here keeps names
// unique, so two joints with the same name are not told apart. The -1 can be passed on to any
// lookup by id: createMotor() rejects negative ids, so it matches no joint.
int MotorOperMng::getCtrlIdByName(const QString &name) const
{
    for (auto it = m_opers.constBegin(); it != m_opers.constEnd(); ++it) {
        if (it.value()->name() == name)
            return it.key();
    }
    return -1;
}

int MotorOperMng::getCtrlIdByAppId(int appId) const
{
    for (auto it = m_opers.constBegin(); it != m_opers.constEnd(); ++it) {
        if (it.value()->appId() == appId)
            return it.key();
    }
    return -1;
}

QStringList MotorOperMng::getNameList() const
{
    QStringList names;
    for (const MotorOper *oper : m_opers)
        names << oper->name();
    return names;
}

int MotorOperMng::createMotor()
{
    auto *oper = new MotorOper(this);
    // Every read of the joint, a write's read-back included, resends at the manager's interval.
    oper->queryInterval = m_timing.queryIntervalMs;
    // The controller's id becomes the key under which the joint is known everywhere. When none is
    // given the object is deleted before it is wired or stored, so a failed creation leaves no
    // trace in the maps.
    const int id = oper->initController();
    if (id < 0) {
        delete oper;
        return -1;
    }
    m_opers.insert(id, wire(oper));
    // Each key of m_opers has a store from here until rmvMotor() takes both out. clearData(),
    // exportFile() and startCollectData() check only m_opers, or the joint itself, and then use
    // the store without a null test, so the two maps must stay in step.
    m_stores.insert(id, std::make_shared<SampleStore>());
    return id;
}

// Protocol types 1 to 3 get 3 repeats and the module's own protocol, type 0, gets 5. A joint
// connected with CAN type 2 has protocol type 1 and so falls under the 3.
int MotorOperMng::queryRepeatFor(const MotorOper &oper) const
{
    return oper.connPara().protType >= 1 && oper.connPara().protType <= 3 ? 3 : 5;
}

// All four connect calls end here with a filled record. The steps after a successful connect
// depend on it: the repeat count is read from the joint's new record, and the pacer must be set
// before primeCache() starts sending, or the first reads would go out without the channel's limit.
// On failure none of this is done and the connect result goes back unchanged.
int MotorOperMng::connectWithRecord(int ctrlId, const MasterConnPara &para)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    const int result = oper->connectMotor(para);
    if (result == 0) {
        oper->queryMaxCount = queryRepeatFor(*oper);
        // Only a direct CAN connection shares a pacer with the other joints of its channel. Any
        // other connection type clears a pacer left from an earlier connection, and the joint then
        // keeps just its own window.
        oper->setReadPacer(para.connType == 1 ? readPacerFor(para.para.can) : nullptr);
        // Fill the cache with what the pages show, so that windows that only read the cache
        // show real values.
        oper->primeCache(cacheFillTypes(para.protType == 0 ? 0 : 1));
        // The tap is swapped in three steps. The recorder first drops the old pointer, then the
        // old tap is destroyed and a new one attached, and only then is the new pointer given to
        // it. Replacing the tap while the recorder still held the old one would leave it asking
        // through a destroyed object. The run itself, its store and its file go on.
        if (oper->isCollecting() && m_sampleThread) {
            // A joint connected again while it collects is asked through its new connection.
            m_sampleThread->call([ctrlId](SampleRecorder &r) { r.setTap(ctrlId, nullptr); });
            std::unique_ptr<LiveTap> &tap = m_taps[ctrlId];
            tap.reset();
            tap = LiveTap::attach(*oper);
            const LiveTap *fresh = tap.get();
            m_sampleThread->call([ctrlId, fresh](SampleRecorder &r) { r.setTap(ctrlId, fresh); });
        }
    }
    return result;
}

int MotorOperMng::connectMotor(int ctrlId, int deviceIndex, int canType, int canIndex, int kbps, int appId)
{
    if (!m_opers.contains(ctrlId))
        return -1;
    MasterConnPara para;
    // The record holds a union-like set of connection parameters of which only one part is filled
    // below, so every byte is cleared first and the rest does not carry stray values into the
    // connection.
    std::memset(&para, 0, sizeof para);
    para.connType = 1;
    para.protType = fillCan(para.para.can, deviceIndex, canType, canIndex, kbps, appId);
    return connectWithRecord(ctrlId, para);
}

int MotorOperMng::connectMotor(int ctrlId, ushort devIndex, int deviceType, int cycleTime, uint slvId)
{
    if (!m_opers.contains(ctrlId))
        return -1;
    MasterConnPara para;
    std::memset(&para, 0, sizeof para);
    para.connType = fillEcat(para.para.ecat, devIndex, deviceType, cycleTime, slvId);
    // The protocol follows from the connection type that fillEcat() gave: the USB box (5) means
    // protocol 3, the card library (4) means protocol 2.
    para.protType = para.connType == 5 ? 3 : 2;
    return connectWithRecord(ctrlId, para);
}

namespace {

// Nothing when an address or port does not fit the record (the refusal is logged).
std::optional<MasterConnPara> agentRecord(const QString &localIp, const QString &targetIp, int targetPort,
                                          int localPort)
{
    MasterConnPara para;
    const QString refusal = startAgentRecord(para, localIp, targetIp, targetPort, localPort);
    if (!refusal.isEmpty()) {
        qCWarning(lcOperations) << "connectTargetMotor refused:" << refusal;
        return std::nullopt;
    }
    return para;
}

} // namespace

// The addresses and ports describe the way to the other PC, while the CAN values describe the
// adapter attached there and go into the agent's target part of the record. protType is that of
// the remote bus, so the repeat count and the cache fill are chosen as for a joint connected
// directly.
int MotorOperMng::connectTargetMotor(const QString &localIp, const QString &targetIp, int targetPort, int localPort,
                                     int ctrlId, int deviceIndex, int canType, int canIndex, int kbps, int appId)
{
    if (!m_opers.contains(ctrlId))
        return -1;
    std::optional<MasterConnPara> record = agentRecord(localIp, targetIp, targetPort, localPort);
    if (!record)
        return -1;
    MasterConnPara &para = *record;
    para.agent.targetConnType = 1;
    para.protType = fillCan(para.agent.targetPara.can, deviceIndex, canType, canIndex, kbps, appId);
    return connectWithRecord(ctrlId, para);
}

int MotorOperMng::connectTargetMotor(const QString &localIp, const QString &targetIp, int targetPort, int localPort,
                                     int ctrlId, ushort devIndex, int deviceType, int cycleTime, uint slvId)
{
    if (!m_opers.contains(ctrlId))
        return -1;
    std::optional<MasterConnPara> record = agentRecord(localIp, targetIp, targetPort, localPort);
    if (!record)
        return -1;
    MasterConnPara &para = *record;
    para.agent.targetConnType = static_cast<uint8_t>(fillEcat(para.agent.targetPara.ecat, devIndex, deviceType,
                                                              cycleTime, slvId));
    para.protType = para.agent.targetConnType == 5 ? 3 : 2;
    return connectWithRecord(ctrlId, para);
}

void MotorOperMng::setMotorName(int ctrlId, const QString &name)
{
    if (MotorOper *oper = m_opers.value(ctrlId))
        oper->setName(name);
}

QString MotorOperMng::getMotorName(int ctrlId) const
{
    const MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->name() : QString();
}

// The recording is stopped while the joint and its store are still in the maps, because
// stopRecording() hands over the last samples from there. The object is deleted after it has left
// m_opers, so a lookup by id cannot find it half destroyed. The timers are looked at last, when
// the joint no longer counts as collecting.
void MotorOperMng::rmvMotor(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (oper && oper->isCollecting())
        stopRecording(oper);
    m_opers.remove(ctrlId);
    m_stores.remove(ctrlId);
    m_dialogCtrlIds.removeAll(ctrlId);
    delete oper;
    updateCollectTimers();
}

void MotorOperMng::rmvAll()
{
    // keys() gives a separate list, so rmvMotor() can take entries out of the map while the loop
    // runs.
    for (int id : m_opers.keys())
        rmvMotor(id);
}

// Marks a joint as belonging to a dialog. From then on its parameter replies, versions and samples
// go out through the ToDialog signals instead of the ordinary ones, and stopCollectData() no
// longer sends it a stop. The mark stays until the joint is removed.
void MotorOperMng::appendCtrlIdToCompositeSysList(int ctrlId)
{
    if (!m_dialogCtrlIds.contains(ctrlId))
        m_dialogCtrlIds.append(ctrlId);
}

bool MotorOperMng::isConnected(int ctrlId) const
{
    const MotorOper *oper = m_opers.value(ctrlId);
    return oper && oper->isConnected();
}

std::shared_ptr<ChannelReadPacer> MotorOperMng::readPacerFor(const tagCanConnPara &can)
{
    // Device type, device index and channel together name one bus, for example "4/0/1". Two joints
    // with the same three share a pacer and so one limit of reads in flight; joints on another
    // channel of the same adapter have their own.
    const QString key = QStringLiteral("%1/%2/%3").arg(can.deviceType).arg(can.deviceIndex).arg(can.canIndex);
    // Taken by reference: the lookup adds an empty entry for a new key, and filling the reference
    // stores the pacer in the map for the next joint of the channel.
    std::shared_ptr<ChannelReadPacer> &pacer = m_readPacers[key];
    if (!pacer)
        pacer = std::make_shared<ChannelReadPacer>(kChannelReadsInFlight);
    return pacer;
}

QList<uint16_t> MotorOperMng::cacheFillTypes(int canType)
{
    QList<uint16_t> types = treeViewTypes(canType);
    types << P::GET_REDUC_RATIO << P::GET_ENCODER_COMMAND_MODE << P::GET_ERROR_STATUS << P::GET_TEMP
          << P::GET_CIRCUIT_BOARD_TEMP << P::GET_BUS_VOLTAGE << P::GET_CURRENT_POSITION_OUT << P::GET_MOTOR_MODEL
          << P::GET_FORCE_KP << P::GET_FORCE_KD << kPtSetTypes;
    return types;
}

// The list both for reading the parameter tree and for formatting it, so a type added here is
// asked for and shown alike. CAN types 0, 4 and 5 get the long list; others get the common part
// and the torque slope.
QList<uint16_t> MotorOperMng::treeViewTypes(int canType)
{
    QList<uint16_t> types = {P::GET_POSITION_KP, P::GET_POSITION_KI, P::GET_POSITION_KD, P::GET_SPEED_KP,
                             P::GET_SPEED_KI, P::GET_CIRCUIT_TEMP_PROTECTION, P::GET_MOTOR_TEMP_PROTECTION,
                             P::GET_MAX_APP_ACCEL, P::GET_MIN_APP_ACCEL, P::GET_MAX_TORQUE, P::GET_MIN_TORQUE,
                             P::GET_MAX_CURR_VALUE, P::GET_MIN_CURR_VALUE, P::GET_MAX_CURR_ABSOLUTE,
                             P::GET_RATED_CURRENT, P::GET_MAX_APP_SPEED, P::GET_POSITION_OFFSET,
                             P::GET_MAX_APP_POSITION, P::GET_MIN_APP_POSITION, P::GET_FOLLOW_ERROR_POSITION,
                             P::GET_FOLLOW_ERROR_TIME};
    if (canType == 0 || canType == 4 || canType == 5) {
        types << P::GET_CURRENT_KP << P::GET_CURRENT_KI << P::GET_TORQUE_KP << P::GET_TORQUE_KI << P::GET_TORQUE_KD
              << P::GET_MAX_VOLTAGE << P::GET_MIN_VOLTAGE << P::GET_OUT_MAX_APP_POSITION
              << P::GET_OUT_MIN_APP_POSITION << P::GET_MIN_APP_SPEED << P::GET_ENCODER_OFFSET
              << P::GET_OUT_POSITION_OFFSET << P::GET_HARDWARE_VERSION << P::GET_SOFTWARE_VERSION
              << P::GET_BATTERY_VOLTAGE << P::GET_NTC_TYPE << P::GET_MOTOR_MODEL << P::GET_REDUC_RATIO
              << P::GET_ENCODER_WORK_MODE << P::GET_ENCODER_COMMAND_MODE << P::GET_CONTOUR_ACCEL
              << P::GET_CONTOUR_ACCEL_ACCEL;
    } else {
        types << P::GET_TORQUE_SLOPE;
    }
    return types;
}

QJsonObject MotorOperMng::formatParameters(const MotorOper &oper, const QList<uint16_t> &types,
                                           const QMap<uint16_t, int> &answered) const
{
    QJsonObject object;
    // For each type the value just answered wins, then the cached one, and only when both are
    // absent is it shown as unknown. Which keys are written depends on the types alone and never
    // on whether a value is known; onMultiParaFinished() counts on that when it works out the
    // expected size.
    for (uint16_t type : types) {
        bool known = answered.contains(type);
        int value = answered.value(type);
        if (!known && oper.hasLocalPara(type)) {
            known = true;
            value = oper.localPara(type);
        }
        const QString name = paratables::name(type);
        if (name.isEmpty())
            continue;
        switch (type) {
        case P::GET_HARDWARE_VERSION:
            object.insert(name, known ? hex8(value) : kNone);
            break;
        case P::GET_SOFTWARE_VERSION:
            object.insert(name, known ? hex8(value) : kNone);
            // The upper 16 bits as a number, for comparing versions: 0x00120034 is shown as
            // "00120034" and gives 18 here. The cast to unsigned before the shift keeps a set top
            // bit from being spread as a sign.
            object.insert(QStringLiteral("GET_SOFTWARE_VERSION_INT"),
                          known ? static_cast<int>(static_cast<uint32_t>(value) >> 16) : 0);
            break;
        case P::GET_BATTERY_VOLTAGE:
            // The value is in hundredths: 2405 gives "24.05" and 2400 gives "24.00". The remainder
            // of a negative value is negative too, so without qAbs a second minus sign would
            // appear after the point.
            object.insert(name, known ? QStringLiteral("%1.%2").arg(value / 100).arg(qAbs(value % 100), 2, 10, QLatin1Char('0'))
                                      : kNone);
            break;
        case P::GET_MOTOR_MODEL: {
            // One word holds four bytes, each reported under a key of its own, and the type's own
            // name is not used. 0x18050302 gives resistor 2, actuator type 3, pole pairs 5 and
            // brake byte 24, shown as "24V". A brake byte other than 7, 16 or 24 is reported as
            // unknown even though the word was read.
            const uint32_t v = static_cast<uint32_t>(value);
            const int brake = static_cast<int>((v >> 24) & 0xFF);
            object.insert(QStringLiteral("MOTOR_RESISTOR"), known ? QString::number(v & 0xFF) : kNone);
            object.insert(QStringLiteral("MOTOR_ACTUATOR_TYPE"), known ? QString::number((v >> 8) & 0xFF) : kNone);
            object.insert(QStringLiteral("MOTOR_POLE_PAIR"), known ? QString::number((v >> 16) & 0xFF) : kNone);
            object.insert(QStringLiteral("MOTOR_BRAKE_TYPE"),
                          !known ? kNone : brake == 16 ? QStringLiteral("16V") : brake == 24 ? QStringLiteral("24V")
                                   : brake == 7 ? QStringLiteral("7V") : kNone);
            break;
        }
        default:
            object.insert(name, known ? QString::number(value) : kNone);
            break;
        }
    }
    return object;
}

// Each request collects its own answers: a reply is measured against the keys of its own
// request, so a small request (a PT window's 11 keys) is never dropped for a larger tree request
// of some other joint or window. A reply with a requester goes to that window alone, so one
// window's sampling never rebuilds another window's rows.
void MotorOperMng::emitParameters(int ctrlId, const QJsonObject &object, int expectedSize, const QString &requester)
{
    if (object.size() < expectedSize)
        return;
    if (!requester.isEmpty())
        emit sigParameterRspToRequester(ctrlId, requester, object);
    else if (isDialog(ctrlId))
        emit sigGetParameterRspToDialog(ctrlId, object);
    else
        emit sigGetParameterRsp(ctrlId, object);
}

// A piecewise read is put together first from the fresh answers and then, for what is still
// absent, from the cache. If splitPiecewisePid() can make its object from that, only the piecewise
// signal is sent; if not, the request is reported like an ordinary one.
void MotorOperMng::onMultiParaFinished(int ctrlId, MotorGetParaMng *request)
{
    const MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return;
    if (request->kind() == MotorGetParaMng::Piecewise) {
        QJsonObject raw;
        for (auto it = request->values().constBegin(); it != request->values().constEnd(); ++it)
            raw.insert(paratables::name(it.key()), it.value());
        for (uint16_t type : request->types()) {
            if (!raw.contains(paratables::name(type)) && oper->hasLocalPara(type))
                raw.insert(paratables::name(type), oper->localPara(type));
        }
        QJsonObject split;
        if (paratables::splitPiecewisePid(raw, split)) {
            if (isDialog(ctrlId))
                emit sigGetPiecewisePIDRspToDialog(ctrlId, split);
            else
                emit sigGetPiecewisePIDRsp(ctrlId, split);
            return;
        }
    }
    if (request->kind() == MotorGetParaMng::Plain && request->values().isEmpty())
        return; // nothing answered: not reported
    // The expected size comes from formatting the same types with no answers. Both calls write the
    // same keys, so a request answered only in part is still reported, with cached values or "无"
    // in the gaps.
    emitParameters(ctrlId, formatParameters(*oper, request->types(), request->values()),
                   static_cast<int>(formatParameters(*oper, request->types(), {}).size()), request->requester());
}

int MotorOperMng::getParameter(int ctrlId, const QVariantList &types, const QString &requester)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    // Types without a name in the tables are left out, since formatParameters() could not report
    // them. The 0 returned only says that the request was started; the values come later through
    // onMultiParaFinished().
    QList<uint16_t> list;
    for (const QVariant &v : types) {
        const uint16_t type = static_cast<uint16_t>(v.toUInt());
        if (!paratables::name(type).isEmpty())
            list << type;
    }
    oper->getParameters(list, MotorGetParaMng::Plain, 0, oper->queryInterval, queryRepeatFor(*oper), requester);
    return 0;
}

int MotorOperMng::getTreeViewParameter(int ctrlId, int canType, const QString &requester)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    const QList<uint16_t> types = treeViewTypes(canType);
    oper->getParameters(types, MotorGetParaMng::Tree, canType, oper->queryInterval, queryRepeatFor(*oper), requester);
    return 0;
}

// Reports the tree from the cache alone and sends nothing to the joint. The object's own size is
// passed as the expected one, so it always goes out, and its signal is emitted before this call
// returns.
int MotorOperMng::getTreeViewLocalParameter(int ctrlId, int canType, const QString &requester)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    const QJsonObject object = formatParameters(*oper, treeViewTypes(canType), {});
    emitParameters(ctrlId, object, static_cast<int>(object.size()), requester);
    return 0;
}

// Works from the cache, without a query. Any CAN type but 0 gives 0 without a report, and a joint
// that is not marked as a dialog's gets no signal either.
int MotorOperMng::getVersionParameter(int ctrlId, int canType)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    if (canType != 0)
        return 0;
    // An EtherCAT drive reports only its two versions; every report goes out, so that a
    // comparison over CAN and EtherCAT joints completes.
    const bool ecat = oper->connPara().protType == 2 || oper->connPara().protType == 3;
    QJsonObject object;
    for (uint16_t type : {P::GET_HARDWARE_VERSION, P::GET_SOFTWARE_VERSION}) {
        const int value = oper->localPara(type);
        // A version of 0 counts as not received, whereas the values further down treat only -1
        // that way, because 0 could be a real reading for them.
        const bool known = oper->hasLocalPara(type) && value != 0;
        object.insert(paratables::name(type), known ? hex8(value) : kNone);
        if (type == P::GET_SOFTWARE_VERSION && known && !ecat)
            object.insert(QStringLiteral("GET_SOFTWARE_VERSION_INT"), static_cast<int>(static_cast<uint32_t>(value) >> 16));
    }
    if (!ecat) {
        for (uint16_t type : {P::GET_FORCE_KP_MAX, P::GET_FORCE_KD_MAX, P::GET_REDUC_RATIO}) {
            // A value never received is "无", not "0", so a later report can fill it in.
            const int value = oper->localPara(type);
            const bool known = oper->hasLocalPara(type) && value != -1;
            object.insert(paratables::name(type), known ? QString::number(value) : kNone);
        }
    }
    if (isDialog(ctrlId))
        emit sigGetVersionToDialog(ctrlId, object);
    return 0;
}

int MotorOperMng::getPiecewisePIDParameter(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    // Looks through the whole type table for each base name, so the types are asked in the order
    // of the base names. Every table entry with that name is taken, which may be more than one.
    QList<uint16_t> types;
    for (const QString &name : paratables::piecewiseBaseNames()) {
        for (auto it = paratables::paraTypeInfoMap().constBegin(); it != paratables::paraTypeInfoMap().constEnd(); ++it) {
            if (it->name == name)
                types << it.key();
        }
    }
    oper->getParameters(types, MotorGetParaMng::Piecewise, 0, oper->queryInterval, queryRepeatFor(*oper));
    return 0;
}

// Only the six speed KP and KI types are accepted, since only these carry two values in one word.
// The road checks and packs both values, and its message is passed to the user here because asking
// the road does not by itself signal anything. The packed word is then written as a plain
// parameter; no SAVE_PARAMETER is sent from here, unlike in the manager's setParameter().
int MotorOperMng::setPiecewisePIDParameter(int ctrlId, uint16_t requestType, const QVariant &value,
                                           const QVariant &value1)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    switch (requestType) {
    case P::SET_SPEED_KP:
    case P::SET_SPEED_KP_SLOW:
    case P::SET_SPEED_KP_HIGH:
    case P::SET_SPEED_KI:
    case P::SET_SPEED_KI_SLOW:
    case P::SET_SPEED_KI_HIGH:
        break;
    default:
        return -1;
    }
    const JointTargetRoad::Checked packed = oper->road().piecewise(requestType, value, value1);
    if (!packed.ok) {
        emit needUserAction(packed.message);
        return -1;
    }
    return oper->setParameter(requestType, static_cast<int>(packed.wire));
}

// Checks a typed text against the joint's limits without sending anything. An unknown joint gets a
// map with the keys ok, value and message as well, so a page can show the message without a
// special case.
QVariantMap MotorOperMng::checkText(int ctrlId, int type, int field, const QString &text) const
{
    const MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return {{QStringLiteral("ok"), false}, {QStringLiteral("value"), QVariant()},
                {QStringLiteral("message"), tr("没有这个关节（%1），指令未下发。").arg(ctrlId)}};
    return oper->road().checkText(type, field, text);
}

// Writes the value and, if that was accepted, saves it. The caller is blocked for saveDelayMs
// between the two commands, to give the joint time to take the value before it is told to save.
// The result is that of the save when the write succeeded, else that of the write.
int MotorOperMng::setParameter(int ctrlId, uint16_t requestType, const QVariant &value)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    // The road refuses an emptied field (never a 0 written and saved to flash), a value the
    // parameter cannot carry and a joint whose link is down, in words.
    const int written = oper->setParameter(requestType, value);
    int result = written;
    if (written == 0) {
        QThread::msleep(static_cast<unsigned long>(m_timing.saveDelayMs));
        result = oper->sendControlCommand(P::SAVE_PARAMETER);
    }
    // Told later: a listener may replace the controller (the control view reconnects at the new id
    // or rate), which deletes `oper` and drops what its link still has to send.
    int event = -1;
    if (requestType == P::SET_BAUD_RATE)
        event = 1;
    else if (requestType == P::SET_CAN_ID && written == 0)
        event = 0;
    if (event >= 0) {
        // The timer's function takes the id and the new value as copies and not the joint's
        // pointer, because the joint may have been removed by the time it runs.
        const int newValue = value.toInt();
        QTimer::singleShot(m_timing.busChangeNoticeMs, this,
                           [this, ctrlId, event, newValue] { emit sigCanCommuParaChg(ctrlId, event, newValue); });
    }
    return result;
}

// A value that was never received reads as 0 and an unknown joint as -1, and either can also be a
// true value. A caller that must tell them apart asks getLocalParaAnswers(), which counts the
// answers.
int MotorOperMng::getLocalPara(int ctrlId, uint16_t requestType) const
{
    const MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->localPara(requestType) : -1;
}

int MotorOperMng::getLocalParaAnswers(int ctrlId, uint16_t requestType) const
{
    const MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->localParaAnswers(requestType) : -1;
}

int MotorOperMng::getKpdPara(int ctrlId, uint16_t requestType) const
{
    const MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->localPara(requestType) : -1;
}

// True only when each PT type has been received; `out` is left untouched otherwise. The motor
// model is not required: without it the actuator type is reported as "无" and the set still counts
// as complete.
bool MotorOperMng::ptSetComplete(const MotorOper &oper, QJsonObject &out) const
{
    QJsonObject object;
    for (uint16_t type : kPtSetTypes) {
        if (!oper.hasLocalPara(type))
            return false;
        object.insert(paratables::name(type), oper.localPara(type));
    }
    object.insert(QStringLiteral("MOTOR_ACTUATOR_TYPE"),
                  oper.hasLocalPara(P::GET_MOTOR_MODEL)
                      ? QString::number(static_cast<int8_t>((oper.localPara(P::GET_MOTOR_MODEL) >> 8) & 0xFF))
                      : kNone);
    out = object;
    return true;
}

// With a complete cache the signal is sent before the call returns 0. Otherwise the absent types
// are queried one by one and -1 means that the signal may still come, so a caller must be
// connected before it calls and must not read -1 as a final failure.
int MotorOperMng::getLocalPTParam(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    QJsonObject object;
    if (ptSetComplete(*oper, object)) {
        emit sigPtiDataChg(ctrlId, object);
        return 0;
    }
    for (uint16_t type : kPtSetTypes) {
        if (!oper->hasLocalPara(type))
            oper->getParameter(type, static_cast<uint32_t>(oper->queryInterval), static_cast<uint32_t>(queryRepeatFor(*oper)));
    }
    // Look again every 200 ms, at most 30 times; the signal comes with the first complete look.
    auto looks = std::make_shared<int>(0);
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer, looks, ctrlId] {
        // The joint is looked up again at every look, since it may have been removed meanwhile.
        // The timer then ends, as it does after 30 incomplete looks, and in both cases without a
        // signal. Each call has its own timer and count.
        MotorOper *o = m_opers.value(ctrlId);
        QJsonObject found;
        if (o && ptSetComplete(*o, found)) {
            emit sigPtiDataChg(ctrlId, found);
            timer->deleteLater();
            timer->stop();
        } else if (!o || ++*looks >= 30) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(m_timing.ptLookMs);
    return -1;
}

QVariantList MotorOperMng::getLocalRunModePara(int ctrlId) const
{
    const MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->runModePara() : QVariantList{};
}

int MotorOperMng::getMotionEncoderNum(int ctrlId) const
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->motionConfig().encoderNum : 0;
}

int MotorOperMng::setRunMode(int ctrlId, int mode, const QVariant &value, const QVariant &value1,
                            const QVariant &immediateValue)
{
    // A check box gives a bool, a field an int: only 0, 1 and 2 mean anything.
    bool immediateOk = false;
    // An invalid variant, meaning the caller gave nothing, counts as 0. A text that is no number
    // leaves immediateOk false and is refused below, as is a number such as 3; `true` becomes 1.
    const int immediate = immediateValue.isValid() ? immediateValue.toInt(&immediateOk) : 0;
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    // This mode is only sent when the cached command mode is exactly 1. A value of 0 and a value
    // not known get different messages, because in the second case the setting must be read or set
    // first. The test relies on the cache, so a mode changed by other means is noticed only after
    // a new read.
    if (mode == P::MODE_PROFILE_POSITION_8BIT) {
        int commandMode = -1;
        if (oper->getLocalParaById(P::GET_ENCODER_COMMAND_MODE, commandMode) != 0)
            commandMode = -1;
        if (commandMode == 0) {
            emit needUserAction(tr("当前「8字节指令控制模式」为 0（PT模式），无法下发轮廓位置模式。\n\n"
                                    "请在参数设置中将「8字节指令控制模式」设为 1，完成后请重新上下电"));
            return -1;
        }
        if (commandMode != 1) {
            emit needUserAction(tr("未读取到有效的「8字节指令控制模式」（须为 1 才可使用轮廓位置）。\n\n"
                                    "请先在参数设置中设为 1，设置完成后请重新上下电使参数生效。"));
            return -1;
        }
    }
    if (immediateValue.isValid() && (!immediateOk || immediate < 0 || immediate > 2)) {
        emit needUserAction(tr("关节「%1」：执行方式 %2 无效，指令未下发。").arg(oper->name(), immediateValue.toString()));
        return -1;
    }
    return oper->setRunMode(mode, value, value1, immediate);
}

int MotorOperMng::setRunMode(int ctrlId, int mode, int value, int value1, int immediate)
{
    return setRunMode(ctrlId, mode, QVariant(value), QVariant(value1), QVariant(immediate));
}

int MotorOperMng::setPTModePara(int tmvtype, int ctrlId, float ptKp, float ptKd, float targetPos, float targetSpeed,
                                float targetTorque, float def_KT, double def_ratio, float min_Torque, float max_Torque,
                                float min_current, float max_current, float KP_MAXX, float KD_MAXX)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    return oper->setPTModePara(tmvtype, ptKp, ptKd, targetPos, targetSpeed, targetTorque, def_KT, def_ratio,
                               min_Torque, max_Torque, min_current, max_current, KP_MAXX, KD_MAXX);
}

QVariantMap MotorOperMng::ptRunLimits(int ctrlId, double minTorque, double maxTorque, double peakTorque)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return {{QStringLiteral("ok"), false}};
    return oper->ptRunLimits(minTorque, maxTorque, peakTorque);
}

int MotorOperMng::sendPTControlCommand(int ctrlId, double kp, double kd, double targetPos, double targetSpeed,
                                       double targetTorque)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    return oper->sendPTControlCommand(kp, kd, targetPos, targetSpeed, targetTorque);
}

int MotorOperMng::sendControlCommand(int ctrlId, uint16_t commandCoe)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->sendControlCommand(commandCoe) : -1;
}

int MotorOperMng::enterBootloader(int ctrlId)
{
    return sendControlCommand(ctrlId, P::ENTER_BOOTLOADER);
}

// The control record takes the command as its distance from SERVO_POSER_ON and not as the type
// itself, as disableBrake() does too.
int MotorOperMng::clearAlarm(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->sendCommand(makeMotorControl(P::CLEAR_ERROR - P::SERVO_POSER_ON, 0)) : -1;
}

int MotorOperMng::disableBrake(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->sendCommand(makeMotorControl(P::DISENABLED_BRAKE - P::SERVO_POSER_ON, 0)) : -1;
}

// Stops every joint that can be reached, whether or not it is a dialog's. A joint whose remembered
// mode code is 3 is sent the position last read as its target; the others get the stop mode. The
// target comes from the cache, so the loop waits for no reply between joints.
void MotorOperMng::setStop()
{
    for (MotorOper *oper : std::as_const(m_opers)) {
        if (!oper->isLinkLive())
            continue; // nothing reaches it; a refusal per lost joint would only bury the others
        if (oper->rememberedRunModeCode() == 3)
            oper->setRunMode(P::MODE_POSITION, oper->localPara(P::GET_CURRENT_POSITION), 0, 0);
        else
            oper->setRunMode(P::MODE_STOP, 0, 0, 0);
    }
}

// Gives -1 for an unknown joint and -2 for more than 8 bytes, the most a classic CAN frame can
// carry; other results are the joint's own.
int MotorOperMng::rawCanWrite(int ctrlId, int motorId, const QVariantList &dataBytes, int queueType)
{
    qCDebug(lcOperations).noquote() << QString::asprintf("[rawCanWrite-TRACE] E MotorOperMng::rawCanWrite ctrlId=%d motorId=%d len=%d queueType=%d",
                 ctrlId, motorId, static_cast<int>(dataBytes.size()), queueType);
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    if (dataBytes.size() > 8)
        return -2;
    QByteArray bytes;
    // Keeps the low 8 bits of each entry: 255 and -1 both send 0xFF, and 256 sends 0.
    for (const QVariant &v : dataBytes)
        bytes.append(static_cast<char>(v.toInt() & 0xFF));
    const int result = oper->rawCanWrite(motorId, bytes, queueType);
    qCDebug(lcOperations).noquote() << QString::asprintf("[rawCanWrite-TRACE] E MotorOperMng::rawCanWrite result=%d", result);
    return result;
}

qint64 MotorOperMng::rawCanTargetId(int ctrlId, int motorId) const
{
    const MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->rawCanTargetId(motorId) : -1;
}

int MotorOperMng::rawCanTriggerCapture(int ctrlId, int captureMs)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->triggerRawCapture(captureMs) : -1;
}

int MotorOperMng::executeCommand(const QString &userCmd)
{
    // One line on its own: a joint's refusal reaches the user as a dialog, as any command's.
    QString refusal;
    return runLine(userCmd, refusal, false);
}

int MotorOperMng::executeCommand(const QString &userCmd, QString &refusal)
{
    return runLine(userCmd, refusal, true);
}

// Parses a line, picks the joint it names, or all joints for "ALL", and runs it on each. One
// joint's failure does not stop the others, so -1 means that at least one did not carry the line
// out, and `refusal` then holds one text line per such joint. "ALL" with no joints gives 0.
int MotorOperMng::runLine(const QString &userCmd, QString &refusal, bool catchRefusals)
{
    MmlCmd cmd;
    if (MotorCmdParser::parse(userCmd, cmd, &refusal) != 0)
        return -1;
    QList<MotorOper *> targets;
    if (cmd.objName == QLatin1String("ALL")) {
        targets = m_opers.values();
    } else if (MotorOper *oper = m_opers.value(getCtrlIdByName(cmd.objName))) {
        targets << oper;
    } else {
        refusal = tr("没有名为“%1”的关节").arg(cmd.objName);
        return -1;
    }
    QStringList refusals;
    for (MotorOper *oper : std::as_const(targets)) {
        QString caught;
        // The sink points at a local string, so it must be cleared straight after executeMml()
        // returns; a refusal arriving later would otherwise be written to a string that is gone.
        // While it is set, the needUserAction handler in wire() stores the message instead of
        // showing it, and the last message of the call is the one kept.
        m_refusalSink = catchRefusals ? &caught : nullptr;
        const int result = oper->executeMml(cmd);
        m_refusalSink = nullptr;
        // The operation object still mirrors a joint that is not linked in the 3D view; the
        // line is told as not run all the same, since nothing reached the joint.
        if (!oper->isConnected())
            refusals << tr("关节“%1”未连接或已失去连接，指令未送达").arg(oper->name());
        else if (result != 0)
            refusals << (caught.isEmpty() ? tr("关节“%1”未接受该指令（状态 %2）").arg(oper->name()).arg(result) : caught);
    }
    if (refusals.isEmpty())
        return 0;
    refusal = refusals.join(QLatin1Char('\n'));
    return -1;
}

int MotorOperMng::startTestTask(int ctrlId, int mode, int startVal, int endVal, int step, int interval, int stayTime)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    JointTestPara p;
    p.mode = mode;
    p.startVal = startVal;
    p.endVal = endVal;
    p.step = step / 100000;
    p.interval = interval;
    p.stayTime = stayTime;
    p.period = 10.0;
    return oper->startTestTask(p);
}

int MotorOperMng::stopTestTask(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    oper->stopTestTask();
    return 0;
}

int MotorOperMng::stopTestTask(const QString &testTaskCmd)
{
    QString cmd, object;
    if (MmlCmdParser::getCmdAndObject(testTaskCmd, cmd, object) != 0)
        return -1;
    // An unknown name gives -1 as id, which no joint has, so the call ends in -1 as well.
    return stopTestTask(getCtrlIdByName(object));
}

// Compares the angle moves of a recorded action with the limits of the joints before it is played,
// and sends nothing. Lines that do not parse, are no angle move, or name an unknown joint are
// passed over, so an empty result does not mean that every line was checked.
QJsonArray MotorOperMng::checkActionAngleLimits(const QString &actionName, const QString &fileName)
{
    QJsonArray violations;
    // A command element holds one line per target (a recorded pose has one per joint).
    QStringList lines;
    for (const QString &entry : XmlHelper::instance()->collectAllActionCommands(actionName, fileName))
        lines << entry.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &entry : std::as_const(lines)) {
        MmlCmd cmd;
        if (MotorCmdParser::parse(entry, cmd) != 0 || cmd.paraValues.isEmpty())
            continue;
        if (cmd.cmdCode != P::SET_MOTION_ANGLE && cmd.cmdCode != P::SET_MOTION_RADIAN)
            continue;
        const MotorOper *oper = m_opers.value(getCtrlIdByName(cmd.objName));
        if (!oper)
            continue;
        // Values are parsed as hundred-thousandths: 9000000 is 90 degrees. A radian line of 157080
        // is 1.5708 rad, about 90.0002 degrees, and so lies just beyond a limit of 90, while a
        // target equal to a limit is accepted.
        double target = cmd.paraValues.first() / 100000.0;
        if (cmd.cmdCode == P::SET_MOTION_RADIAN)
            target = target * 180.0 / std::numbers::pi;
        const double maxLimit = oper->maxAngle();
        const double minLimit = oper->minAngle();
        if (maxLimit == 0 && minLimit == 0)
            continue; // limits unknown
        if (target > maxLimit || target < minLimit) {
            violations.append(QJsonObject{{"joint", cmd.objName}, {"angle", target}, {"minLimit", minLimit},
                                          {"maxLimit", maxLimit}, {"cmd", entry.trimmed()}});
        }
    }
    return violations;
}

int MotorOperMng::modMotionPara(int ctrlId, const QVariantMap &object)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->modMotionPara(object) : -1;
}

int MotorOperMng::modMotionAngle(int ctrlId, double targetAngle)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->modMotionAngle(targetAngle) : -1;
}

int MotorOperMng::updateFirwarePrepare(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->updateFirwarePrepare() : -1;
}

int MotorOperMng::updateFirwarePrepare(int ctrlId, const QString &fileName, const QString &password)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->updateFirwarePrepare(fileName, password) : -1;
}

// Goes to the joint directly and not through the manager's setParameter(), so neither the wait nor
// the SAVE_PARAMETER command follows here.
int MotorOperMng::setPTKp(int ctrlId, const QVariant &kp)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->setParameter(P::SET_FORCE_KP, kp) : -1;
}

// The types are SET_ types; their present values are kept until restoreJointSettings() writes them
// back. The two calls belong together around a procedure.
int MotorOperMng::keepJointSettings(int ctrlId, const QVariantList &setTypes)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    QList<uint16_t> types;
    for (const QVariant &t : setTypes)
        types << static_cast<uint16_t>(t.toInt());
    return oper->keepSettings(types);
}

int MotorOperMng::restoreJointSettings(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->restoreSettings() : -1;
}

int MotorOperMng::updateFirware(int ctrlId, const QString &fileName, const QString &password)
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper ? oper->updateFirware(fileName, password) : -1;
}

void MotorOperMng::setFileDownloadInterval(int ctrlId, int interval)
{
    if (MotorOper *oper = m_opers.value(ctrlId))
        oper->setFileDownloadInterval(interval);
}

bool MotorOperMng::isFileDownloadActive(int ctrlId) const
{
    MotorOper *oper = m_opers.value(ctrlId);
    return oper && oper->isFileTransferActive();
}

// Starts a fresh run: one already going is closed first and the store is emptied, so samples not
// exported by then are lost from memory. 1 means that the recording file was made, -2 that the run
// goes on without it. After -2 the joint is collecting all the same and has to be stopped like any
// other.
int MotorOperMng::startCollectData(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    if (oper->isCollecting())
        stopRecording(oper);
    const std::shared_ptr<SampleStore> store = m_stores.value(ctrlId);
    store->clear();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd_hh_mm_ss_zzz"));
    const QString base = oper->name().isEmpty() ? stamp : safeFileName(oper->name()) + QLatin1Char('_') + stamp;
    const QString path = m_dataRoot + QStringLiteral("/data/") + base + QStringLiteral(".csv");
    QString error;
    const bool created = oper->startCollect(path, oper->name().isEmpty() ? QStringLiteral("电机") : oper->name(), &error);
    // The live values and the store are passed as shared pointers, so the sample thread can use
    // them without touching the joint object, which belongs to this thread. The tap is passed as a
    // plain pointer that m_taps owns, and must be taken back from the recorder before it is
    // erased.
    std::shared_ptr<LiveValues> live = oper->liveValues();
    const QString recording = created ? path : QString();
    std::unique_ptr<LiveTap> &tap = m_taps[ctrlId];
    tap = LiveTap::attach(*oper);
    const LiveTap *tapped = tap.get();
    sampleThread().call([ctrlId, live, store, recording, tapped](SampleRecorder &r) {
        r.start(ctrlId, live, store, recording, tapped);
    });
    m_handOverTimer->start(m_timing.handOverMs);
    m_temperatureTimer->start(m_timing.temperatureMs);
    m_elapsedTimer->start(m_timing.elapsedMs);
    // One clock serves all joints, so starting a second one sets the displayed run time back to
    // zero for the first as well.
    m_runClock.restart();
    // The slow values are read at once too, so the first samples do not show 0 for ten seconds.
    onTemperatureTick();
    if (!created) {
        emit sigRecordingError(ctrlId, tr("无法创建记录文件 %1：%2。采集继续，数据只在内存中，请停止后导出。")
                                           .arg(QDir::toNativeSeparators(path), error));
        return -2;
    }
    return 1;
}

// May be called for a joint that is not collecting; it is then still sent the stop, unless it is a
// dialog's.
int MotorOperMng::stopCollectData(int ctrlId)
{
    MotorOper *oper = m_opers.value(ctrlId);
    if (!oper)
        return -1;
    stopRecording(oper);
    if (!isDialog(ctrlId))
        oper->sendCommand(makeMotorRunMode(motormode::Stop, 0)); // the remembered mode stays
    updateCollectTimers();
    return 1;
}

// Ends a run in a fixed order: the joint stops collecting, the recorder finishes and lets go of
// the tap, the tap is erased, and the remaining samples are handed over. Callers see to the shared
// timers themselves through updateCollectTimers().
void MotorOperMng::stopRecording(MotorOper *oper)
{
    const int ctrlId = oper->ctrlId();
    // Read before stopCollect() ends the run, since afterwards it could no longer be told whether
    // there was a recording to complain about.
    const bool recorded = oper->isCollecting();
    oper->stopCollect();
    qsizetype unwritten = 0;
    // The lambda writes to a local variable that is read right below, so this relies on call()
    // returning only after the function has run on the sample thread.
    if (m_sampleThread)
        m_sampleThread->call([ctrlId, &unwritten](SampleRecorder &r) { unwritten = r.stop(ctrlId); });
    m_taps.erase(ctrlId); // the clock no longer asks through it
    // The last samples reach the windows before the run is over.
    handOverSamples();
    if (recorded && unwritten > 0) {
        emit sigRecordingError(ctrlId, tr("记录文件 %1 缺少最后 %2 行（无法写入）。这些数据仍在内存中，请用“导出数据”保存。")
                                           .arg(QDir::toNativeSeparators(oper->collectFilePath()))
                                           .arg(unwritten));
    }
}

// Creates the sample thread with the first collection run and makes sure on every later use that
// it is running. Code that must not start it, such as stopRecording(), tests m_sampleThread
// instead of calling this.
SampleThread &MotorOperMng::sampleThread()
{
    if (!m_sampleThread) {
        MotorOperMng *self = this; // waits in ensureRunning() while the set-up runs
        m_sampleThread = std::make_unique<SampleThread>(
            SampleRecorder::Timing{m_timing.sampleMs, m_timing.flushMs}, m_liveRequestPending,
            [self](SampleRecorder &recorder) {
                // Made on the clock's thread: both connections are queued to this manager's.
                QObject::connect(&recorder, &SampleRecorder::liveValuesWanted, self,
                                 &MotorOperMng::onLiveValuesWanted, Qt::QueuedConnection);
                QObject::connect(&recorder, &SampleRecorder::recordingFailed, self,
                                 &MotorOperMng::onRecordingFailed, Qt::QueuedConnection);
            });
    }
    m_sampleThread->ensureRunning();
    return *m_sampleThread;
}

void MotorOperMng::onLiveValuesWanted()
{
    // The flag is shared with the sample thread. It is cleared before the queries go out, which
    // marks this request as taken while the joints are still being asked.
    m_liveRequestPending->store(false);
    for (MotorOper *oper : std::as_const(m_opers)) {
        if (!oper->isCollecting())
            continue;
        const auto tap = m_taps.find(oper->ctrlId());
        // A joint with a tap is asked by the sample thread itself, so only the values outside its
        // live query are requested here. Without a tap the joint is asked for everything from this
        // thread. The repeat count is 0, as the next request asks for newer values anyway.
        if (tap != m_taps.end() && tap->second) {
            // What the live query leaves out; a link whose table lacks it is not asked.
            if (!oper->isOwnProtocol())
                oper->getParameter(P::GET_I_Q_KALMAN, 20, 0);
            if (oper->collectTorque())
                oper->getParameter(P::GET_TORQUE, 20, 0);
        } else
            oper->requestLiveValues(oper->collectTorque());
    }
}

void MotorOperMng::onRecordingFailed(int ctrlId, const QString &path, const QString &error, qsizetype pendingRows)
{
    emit sigRecordingError(ctrlId, tr("记录文件 %1 无法写入：%2。%3 行等待写入，采集继续，将自动重试。")
                                       .arg(QDir::toNativeSeparators(path), error)
                                       .arg(pendingRows));
}

// Takes the samples added since the last call out of every store, including those of joints that
// have just stopped; stopRecording() relies on this for the end of a run. Each sample is sent
// singly and then the whole batch once more, so a listener should use one of the two signals, or
// it gets the data twice.
void MotorOperMng::handOverSamples()
{
    for (auto it = m_stores.constBegin(); it != m_stores.constEnd(); ++it) {
        const QList<MotorData> batch = it.value()->takeNew();
        if (batch.isEmpty())
            continue;
        const int ctrlId = it.key();
        const bool dialog = isDialog(ctrlId);
        for (const MotorData &sample : batch) {
            if (dialog)
                emit sigMotorDataRspToDialog(ctrlId, sample);
            else
                emit sigMotorDataRsp(ctrlId, sample);
        }
        if (dialog)
            emit sigMotorDataRspToDialogMul(ctrlId, batch);
        else
            emit sigMotorDataRspMul(ctrlId, batch);
    }
}

// The timers serve all joints, so they are stopped only when the last one has finished. Any change
// that ends a joint's collecting has to be followed by this call, or the timers would go on
// without need.
void MotorOperMng::updateCollectTimers()
{
    for (const MotorOper *oper : std::as_const(m_opers)) {
        if (oper->isCollecting())
            return;
    }
    m_handOverTimer->stop();
    m_temperatureTimer->stop();
    m_elapsedTimer->stop();
    m_runClock.invalidate();
}

void MotorOperMng::setCollectTorque(int ctrlId, bool enable)
{
    if (MotorOper *oper = m_opers.value(ctrlId))
        oper->setCollectTorque(enable);
}

// Empties only the samples held in memory; a run in progress and its recording file are left
// alone.
int MotorOperMng::clearData(int ctrlId)
{
    if (!m_opers.contains(ctrlId))
        return -1;
    m_stores.value(ctrlId)->clear();
    return 1;
}

int MotorOperMng::getCollectDataCount(int ctrlId) const
{
    const std::shared_ptr<SampleStore> store = m_stores.value(ctrlId);
    return store ? static_cast<int>(store->count()) : 0;
}

// Writes the samples in memory, not a copy of the recording file, so it also serves a run whose
// file could not be created or finished. Gives 1 when written, -1 for an unknown joint and -2 when
// writing failed; only success sends sigExportFinished.
int MotorOperMng::exportFile(int ctrlId, const QString &filePath, const QString &motorName)
{
    if (!m_opers.contains(ctrlId))
        return -1;
    const QString path = localFilePath(filePath);
    if (!MotorFile::exportSamples(path, motorName, m_stores.value(ctrlId)->samples())) {
        // Not reported as finished: the page would tell the user the data were exported.
        qCWarning(lcOperations) << "exportFile: writing" << path << "failed";
        return -2;
    }
    emit sigExportFinished(ctrlId);
    return 1;
}

void MotorOperMng::onPollTick()
{
    for (MotorOper *oper : std::as_const(m_opers))
        oper->pollLiveData();
}

void MotorOperMng::onTemperatureTick()
{
    for (MotorOper *oper : std::as_const(m_opers)) {
        if (!oper->isCollecting())
            continue;
        // These values change slowly and are read on their own long interval. A reply that gets
        // lost is not asked for again, since the next tick does that.
        oper->getParameter(P::GET_TEMP, 20, 0);
        oper->getParameter(P::GET_CIRCUIT_BOARD_TEMP, 20, 0);
        oper->getParameter(P::GET_BUS_VOLTAGE, 20, 0);
    }
}

void MotorOperMng::onElapsedTick()
{
    if (!m_runClock.isValid())
        return;
    // Elapsed milliseconds are added to midnight and shown as a time of day: 3725000 gives
    // "01:02:05". A time of day wraps, so a run of 25 hours shows "01:00:00".
    emit sigTime(QTime(0, 0).addMSecs(static_cast<int>(m_runClock.elapsed())).toString(QStringLiteral("hh:mm:ss")));
}
