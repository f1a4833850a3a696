/*
 * Drives one joint through its controller handle: reads its parameters, checks and sends its
 * commands, and tells the windows by signals. initController has to come first, then connectMotor.
 * Reads start in getParameter, which keeps one pending query per parameter slot; answers enter at
 * onQueryResult and go on to handleParaValue, which feeds the cache, the live values, the
 * multi-reads and the audits of earlier writes. Parameter, motion and PT commands are checked by
 * m_road and leave through sendCommand, which also drops work an older command left pending.
 * Cached values in turn supply limits and angles for those checks.
 */
#include "MotorOper.h"
#include "OperationsLog.h"

#include "CmdSequence.h"
#include "CtrlIdOperMap.h"
#include "CtrlKeepAlive.h"
#include "ControllerTable.h"
#include "MasterController.h"
#include "JointFileDownload.h"
#include "JointTestTask.h"
#include "MmlCmd.h"
#include "MotorApi.h"
#include "MotorCmdType.h"
#include "MotorFile.h"
#include "MotorGetParaMng.h"
#include "ChannelReadPacer.h"
#include "MotorQueryObject.h"
#include "MotorTypeHelper.h"
#include "ParaTypeTables.h"
#include "ParamValue.h"
#include "coders/JointParamTable.h"

#include <QDebug>
#include <QMetaEnum>
#include <QTimer>
#include <limits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

using P = MotorTypeHelper;

// The road is handed a function instead of a set of facts, so whenever it calls, it gets the link
// state, ratio and limits of that moment, not those of construction.
MotorOper::MotorOper(QObject *parent)
    : QObject(parent)
    , m_road([this] { return roadFacts(); })
    , m_cmdSequence(new CmdSequence(this))
{
    connect(m_cmdSequence, &CmdSequence::sigSeqExecTimeOut, this, [] {});
    m_cmdSequence->stop();
}

CtrlKeepAlive &MotorOper::keepAlive()
{
    if (m_keepAlive)
        return *m_keepAlive;
    m_keepAlive = new CtrlKeepAlive(this);
    connect(m_keepAlive, &CtrlKeepAlive::sigPeriodTimeOut, this, [this] {
        // The heartbeat reads the error word, so an error raised during a run shows within one
        // period; a standing error is reported again only when someone asks for it. A link whose
        // table has no error word (EtherCAT serves the drive's standard objects only) is proved
        // by the position, which the drive answers even while it runs.
        m_heartbeatRead = true;
        // The flag stands only around this call, so getParameter does not take the heartbeat for a
        // request to report a standing error. A result other than 0 means that no read was
        // started, which is what sends the position read out instead.
        const int asked = getParameter(P::GET_ERROR_STATUS, 20, 0);
        m_heartbeatRead = false;
        if (asked != 0)
            getParameter(P::GET_CURRENT_POSITION, 20, 0);
    });
    connect(m_keepAlive, &CtrlKeepAlive::sigStateChg, this, &MotorOper::onLinkStateChg);
    return *m_keepAlive;
}

JointFileDownload &MotorOper::fileDownload()
{
    if (m_fileDownload)
        return *m_fileDownload;
    m_fileDownload = new JointFileDownload(this);
    m_fileDownload->setCtrlId(m_ctrlId);
    // Download frames go straight to the controller, past sendCommand: they neither drop pending
    // work nor fall under the refusal for a silent agent peer.
    m_fileDownload->setCommandSink([](int ctrlId, const MotorCtrlCmd &cmd) { return Motor_ExecuteCmd(ctrlId, &cmd); });
    connect(m_fileDownload, &JointFileDownload::sigFileDlEvent, this, &MotorOper::sigFileDlEvent);
    return *m_fileDownload;
}

bool MotorOper::isFileTransferActive() const
{
    return m_fileDownload && m_fileDownload->isTransferActive();
}

JointTestTask &MotorOper::testTask()
{
    if (m_testTask)
        return *m_testTask;
    m_testTask = new JointTestTask(nullptr, this);
    // setRunMode's result is the stop condition: -1 from a failed check and an error from the send
    // both end the task. With m_testTaskRunning already false, a refused set-point does not call
    // stop again.
    connect(m_testTask, qOverload<int, int, int>(&JointTestTask::sigValueUpdated), this,
            [this](int mode, int value, int value1) {
                // A set-point the road refuses (the link went down, the signal left the range)
                // ends the task: it must not go on commanding a joint that no longer follows.
                if (setRunMode(mode, value, value1, 0) != 0 && m_testTaskRunning)
                    stopTestTask();
            });
    connect(m_testTask, &JointTestTask::sigTaskFinished, this, [this] { m_testTaskRunning = false; });
    return *m_testTask;
}

MotorOper::~MotorOper()
{
    // Done while the in-flight list is still whole: the pacer is shared, and places this joint did
    // not give back would stay taken for the others.
    setReadPacer(nullptr);
    qDeleteAll(m_pendingQueries);
    m_pendingQueries.clear();
    // The id leaves the map before the controller is destroyed, so an answer that still comes
    // finds no object and onQueryResult drops it.
    if (m_ctrlId >= 0)
        ctrlIdOperMap().remove(m_ctrlId);
    qDeleteAll(m_multiReads);
    m_multiReads.clear();
    if (m_ctrlId >= 0)
        Motor_Destroy(m_ctrlId);
    if (m_keepAlive)
        m_keepAlive->stop();
}

int MotorOper::initController()
{
    if (m_ctrlId >= 0)
        return m_ctrlId;
    const int id = Motor_Create();
    if (id < 0)
        return -1;
    m_ctrlId = id;
    if (m_fileDownload)
        m_fileDownload->setCtrlId(id);
    // The map entry comes before the callback: onQueryResult finds the object only through it, and
    // an answer without an entry is dropped.
    ctrlIdOperMap().insert(id, this);
    Motor_SetQueryCallback(id, &MotorOper::onQueryResult);
    return id;
}

int MotorOper::appId() const
{
    return m_para.isAgent ? m_para.agent.targetPara.can.appId : m_para.para.can.appId;
}

int MotorOper::connectMotor(const MasterConnPara &para)
{
    m_para = para;
    const int result = Motor_Connect(m_ctrlId, &m_para);
    m_controllerUp = result == 0;
    // Reset at each connect, so isLinkLive grants the new link its waiting time again, even if the
    // joint had answered on the old one.
    m_answeredSinceConnect = false;
    if (m_keepAlive && m_keepAlive->isLinked())
        m_keepAlive->setLinkState(false); // a new link proves itself by its first answer
    if (result == 0)
        watchController();
    if (result == 0 && m_linkSupervision) {
        // This read gives the joint something to answer at once, and handleQueryResult turns the
        // first answer into the linked state. Without supervision no heartbeat is started here,
        // and isLinkLive goes by the controller alone.
        getParameter(P::GET_CURRENT_POSITION);
        keepAlive().start(2000, 500, kKeepAliveMissLimit);
    }
    return result;
}

void MotorOper::watchController()
{
    // Motor_Connect may have put a controller of another kind in place: watch the one there now.
    MasterController *controller = findController(m_ctrlId);
    if (!controller)
        return;
    // A reconnect that keeps the same controller comes through here again. Without the unique
    // connection its signals would arrive twice, and onFramesLost would add each loss double.
    connect(controller, &MasterController::sigFramesLost, this, &MotorOper::onFramesLost, Qt::UniqueConnection);
    connect(controller, &MasterController::sigConnStateChg, this, &MotorOper::onConnStateChg, Qt::UniqueConnection);
}

void MotorOper::onConnStateChg(int, int state, const QString &info)
{
    if (state != 2)
        return; // a link that comes back shows itself by its replies
    // From here isLinkLive is false, whatever the keep-alive says, until an answer or a successful
    // connect sets the flag again.
    m_controllerUp = false;
    // The device under the link is gone: say so now rather than after the keep-alive's misses.
    if (m_keepAlive && m_keepAlive->isLinked())
        m_keepAlive->setLinkState(false);
    emit sigConnLost(m_ctrlId, info);
}

void MotorOper::onFramesLost(int, quint32 count)
{
    // Losses are added at once but told late: 3 and then 5 lost frames within one notice period
    // give a single signal, with 8 added to the total. The total runs on from notice to notice, so
    // receivers get a sum and not a difference.
    m_lostFrames += count;
    if (m_lostFramesNoticePending)
        return;
    m_lostFramesNoticePending = true;
    QTimer::singleShot(kLostFramesNoticeMs, this, [this] {
        m_lostFramesNoticePending = false;
        emit sigLostFramesChg(m_ctrlId, qint64(m_lostFrames));
    });
}

void MotorOper::stopKeepAlive()
{
    if (m_keepAlive)
        m_keepAlive->stop();
}

bool MotorOper::isConnected() const
{
    return m_keepAlive && m_keepAlive->isLinked();
}

bool MotorOper::isLinkLive() const
{
    if (!m_controllerUp)
        return false;
    if (!m_linkSupervision || isConnected())
        return true;
    // A joint just connected is given the keep-alive's misses to answer for the first time; one
    // that answered and then fell silent, or never answered within them, is down.
    return !m_answeredSinceConnect && m_keepAlive && m_keepAlive->missCount() < kKeepAliveMissLimit;
}

JointTargetRoad::JointFacts MotorOper::roadFacts() const
{
    JointTargetRoad::JointFacts f;
    f.name = m_name.isEmpty() ? QString::number(appId()) : m_name;
    f.protocol = JointTargetRoad::protocolOf(m_para.protType);
    f.linkLive = isLinkLive();
    // Limits are filled in only after the joint reported them; otherwise the field keeps the
    // default of JointFacts, and an unread limit is not passed on as if it had been read.
    if (hasLocalPara(P::GET_RATED_CURRENT))
        f.ratedCurrentMa = localPara(P::GET_RATED_CURRENT);
    if (hasLocalPara(P::GET_MAX_CURR_VALUE))
        f.maxCurrentMa = localPara(P::GET_MAX_CURR_VALUE);
    f.reduceRatio = m_motion.reduceRatio;
    f.encoderNum = m_motion.encoderNum;
    Motor_GetPtScaling(m_ctrlId, &f.ptScaling);
    f.ptTorqueLimitsRead = hasLocalPara(P::GET_PTTORQUE_MIN) && hasLocalPara(P::GET_PTTORQUE_MAX);
    return f;
}

int MotorOper::refuse(const QString &message)
{
    qCWarning(lcOperations).noquote() << "refused:" << message;
    emit needUserAction(message);
    return -1;
}

void MotorOper::noteCommand(const MotorCtrlCmd &cmd)
{
    // Reads leave the joint's motion as it is, so polling between two commands does not cancel a
    // relative move that waits for its second word. Any other command, a parameter write included,
    // counts as a change.
    if (cmd.cmdType == MOTOR_CMD_LIVE_QUERY || (cmd.cmdType >= MOTOR_CMD_QUERY_FIRST && cmd.cmdType <= MOTOR_CMD_QUERY_LAST))
        return;
    dropPending();
}

void MotorOper::dropPending()
{
    // The stored second word belongs to the last relative move and must not follow a newer
    // command. Forgetting the last angle makes modMotionAngle send the next angle even if it is
    // the same.
    if (m_secondWordTimer)
        m_secondWordTimer->stop();
    m_motion.hasLastAngle = false;
}

bool MotorOper::hasPendingSecondWord() const
{
    return m_secondWordTimer && m_secondWordTimer->isActive();
}

void MotorOper::onLinkStateChg(bool linked)
{
    emit sigConnectStateChg(m_ctrlId, linked);
}

int MotorOper::onQueryResult(MotorQueryResult *result)
{
    // The codes tell the caller what became of the answer: 4 for no result, 2 for an id without an
    // object, 0 for handled. Being static, the callback has only ctrlId to find its joint by.
    if (!result)
        return 4;
    auto *oper = qobject_cast<MotorOper *>(ctrlIdOperMap().value(result->ctrlId));
    if (!oper)
        return 2; // the object is gone; a late reply is dropped
    oper->handleQueryResult(*result);
    return 0;
}

void MotorOper::handleQueryResult(const MotorQueryResult &result)
{
    // Any kind of answer counts as a sign of life, not only the heartbeat's. keepAlive() also
    // creates the object when it is not there, which is why m_keepAlive is used without a test
    // just below.
    keepAlive().resetMissCount();
    m_answeredSinceConnect = true;
    m_controllerUp = true; // an answer proves the link, also one that came back by itself
    m_silenceTold = false;
    if (!m_keepAlive->isLinked() && m_linkSupervision)
        m_keepAlive->setLinkState(true);

    if (result.cmdType == MOTOR_CMD_FILE_DOWNLOAD) {
        // Without a download engine nothing was sent that this could answer.
        if (m_fileDownload)
            m_fileDownload->onDownloadRsp(result);
    } else if (result.cmdType >= MOTOR_CMD_QUERY_FIRST && result.cmdType <= MOTOR_CMD_QUERY_LAST) {
        handleParaValue(result.cmdType, result.subType, result.value);
    } else if (result.cmdType == MOTOR_RSP_PT_STATUS && result.raw.len >= 24) {
        // Held at 0: a status can still arrive after the restore timer has written its frames off,
        // and a count below 0 would hide a later unanswered frame from restoreSettings.
        m_ptFramesUnanswered = std::max(0, m_ptFramesUnanswered - 1);
        // The active timer tells that restoreSettings is waiting. The answer to the last open
        // frame then writes the settings back at once; with no wait going on, a count of 0 needs
        // no action.
        if (m_ptFramesUnanswered == 0 && m_restoreTimer && m_restoreTimer->isActive()) {
            m_restoreTimer->stop();
            writeBackSettings();
        }
        // Six floats of 4 bytes are the 24 bytes that the length test above asks for. They are
        // copied because the raw bytes need not be aligned for float.
        float v[6];
        std::memcpy(v, result.raw.data, sizeof v);
        emit sigPTModeChg(m_ctrlId, QJsonObject{{"motor_error", v[0]}, {"pos", v[1]}, {"speed", v[2]},
                                                {"current", v[3]}, {"Coil_Temp", v[4]}, {"Board_Temp", v[5]}});
    } else if (result.cmdType == MOTOR_RSP_RAW_FRAME && m_capturing) {
        const int len = qMin<int>(result.raw.len, 64);
        emit sigRawCanFrame(m_ctrlId, result.raw.canId, len,
                            QByteArray(reinterpret_cast<const char *>(result.raw.data), len));
    }
    emit sigMotorQueryCmdRsp(appId(), result);
}

void MotorOper::handleParaValue(int group, int index, int32_t raw)
{
    const int32_t value = paramvalue::fromAnswer(static_cast<uint8_t>(group), static_cast<uint8_t>(index), raw);
    // Group and index together name a slot. The cache, the answer counts, the pending queries and
    // the cache fill use this key, so types that name one slot share one value.
    const int key = queryKey(group, index);
    m_cache.insert(key, value);
    ++m_cacheAnswers[key];
    // Ended before any receiver hears of the value: one that asks for the same slot again gets a
    // new query instead of joining the answered one.
    dropQuery(key);

    const int type = paratables::typeOfReply(group, index);
    if (type < 0)
        return;
    m_live->setValue(type, value);
    // A copy is walked because the last awaited value finishes a request, and the handler of
    // sigFinished takes it out of m_multiReads during the loop.
    for (MotorGetParaMng *request : QList<MotorGetParaMng *>(m_multiReads))
        request->onValue(static_cast<uint16_t>(type), value);
    bool reread = false;
    for (auto it = m_audits.begin(); it != m_audits.end();) {
        // Say 500 was written. Reading back 480 uses up one reread and keeps the audit open; 500
        // closes it with result 1; 480 with no reread left tells the user and closes it with
        // result 0.
        if (it->getType == type && value != it->expected && it->rereads > 0) {
            // The read-back goes through another send queue than the write and may have been
            // answered before the module took the new value: ask again.
            --it->rereads;
            reread = true;
            ++it;
        } else if (it->getType == type) {
            if (value != it->expected)
                emit needUserAction(tr("关节「%1」：设置失败，%2 写入 %3 后读回 %4。")
                                        .arg(roadFacts().name, paratables::name(static_cast<uint16_t>(type)))
                                        .arg(it->expected)
                                        .arg(value));
            emit sigSetParaAuditRslt(m_ctrlId, it.key(), value == it->expected ? 1 : 0, value);
            it = m_audits.erase(it);
        } else {
            ++it;
        }
    }
    // One read serves the audits that wait on this type, so it is asked once after the loop, and
    // only after queryInterval, to give the write time to arrive.
    if (reread) {
        const uint16_t getType = static_cast<uint16_t>(type);
        QTimer::singleShot(queryInterval, this, [this, getType] {
            getParameter(getType, static_cast<uint32_t>(queryInterval), 5);
        });
    }
    switch (type) {
    case P::GET_ERROR_STATUS:
        // A zero word makes the same error count as new when it returns: starting from 0,
        // heartbeat answers 4, 4, 0, 4 report the first and the last 4. A standing 4 is reported
        // again only after a read that set m_errorReadRequested.
        if (value == 0) {
            m_lastErrorWord = 0;
        } else if (static_cast<uint32_t>(value) != m_lastErrorWord || m_errorReadRequested) {
            m_lastErrorWord = static_cast<uint32_t>(value);
            m_errorReadRequested = false;
            reportErrors(static_cast<uint32_t>(value));
        }
        break;
    case P::GET_CURRENT_POSITION:
        emit sigMotionParaChg(m_ctrlId, QJsonObject{{"CURRENT_ANGLE", currentAngle()}});
        break;
    case P::GET_MAX_APP_POSITION:
    case P::GET_MIN_APP_POSITION:
    case P::GET_POSITION_OFFSET:
    case P::GET_MAX_APP_SPEED:
    case P::GET_MIN_APP_SPEED:
        // A limit was read: the joint menus convert and check angles with what this reports.
        emit sigMotionParaChg(m_ctrlId, motionParaObject());
        break;
    case P::GET_REDUC_RATIO:
        // A ratio of 0 or below would leave a motor-encoder joint without angles, so the one in
        // use stays. An unchanged ratio sends no signal.
        if (value > 0 && m_motion.reduceRatio != value) {
            m_motion.reduceRatio = value;
            emit sigReduRatioChg(m_ctrlId, QJsonObject{{"REDUCE_RATIO", value}});
        }
        break;
    default:
        break;
    }
    emit sigParaValue(m_ctrlId, static_cast<uint16_t>(type), value);
}

void MotorOper::dropQuery(int key, bool answered)
{
    MotorQueryObject *query = m_pendingQueries.take(key);
    if (!query)
        return;
    query->stopTimer();
    query->deleteLater(); // may be inside its own tick
    const auto fill = m_cacheFill.inFlight.constFind(key);
    // Only reads that belong to the cache fill hold a place at the pacer. For others the work ends
    // here; a release would give back a place that was not taken.
    if (fill == m_cacheFill.inFlight.constEnd())
        return;
    const uint16_t type = fill.value();
    m_cacheFill.inFlight.erase(fill);
    if (m_readPacer)
        m_readPacer->release();
    // On a shared channel the first silence puts the type back at the end of the waiting list, and
    // a second one marks it missing. Without a pacer it counts as missing straight away.
    if (!answered) {
        if (m_readPacer && !m_cacheFill.retried.contains(type)) {
            m_cacheFill.retried.insert(type);
            m_cacheFill.waiting.append(type);
        } else {
            m_cacheFill.missing.append(type);
        }
    }
    fillCacheFurther();
}

void MotorOper::onQueryTimeout(MotorCtrlCmd &cmd)
{
    const MotorCtrlCmd copy = cmd; // the record dies with its query object
    const int type = paratables::typeOfReply(copy.cmdType, copy.subType);
    dropQuery(queryKey(copy.cmdType, copy.subType), false);
    if (type >= 0) {
        // An unanswered type counts as settled for the requests, so they can finish with the
        // values that did come. As in handleParaValue, a copy is walked.
        for (MotorGetParaMng *request : QList<MotorGetParaMng *>(m_multiReads))
            request->onTimeout(static_cast<uint16_t>(type));
        for (auto it = m_audits.begin(); it != m_audits.end();) {
            if (it->getType == type) {
                emit needUserAction(tr("关节「%1」：设置失败，%2 写入 %3 后没有读回（模块未应答）。")
                                        .arg(roadFacts().name, paratables::name(static_cast<uint16_t>(type)))
                                        .arg(it->expected));
                emit sigSetParaAuditRslt(m_ctrlId, it.key(), 0, localPara(static_cast<uint16_t>(type)));
                it = m_audits.erase(it);
            } else {
                ++it;
            }
        }
    }
    emit sigMotorQueryCmdTimeout(appId(), copy);
}

int MotorOper::getParameter(uint16_t type, uint32_t interval, uint32_t repeat)
{
    ParaTypeInfo slot;
    if (!paratables::info(type, slot)) {
        qCDebug(lcOperations) << "doesnot contain" << type;
        return -1;
    }
    // A parameter the link's wire table lacks is never asked for: the request would only fail
    // to encode, again at every repetition.
    if (!Motor_CarriesQuery(m_ctrlId, static_cast<uint8_t>(slot.group), static_cast<uint8_t>(slot.index)))
        return -1;
    // Noted before the pending test: a request that joins a heartbeat read already on its way
    // still gets the standing error reported when that answer comes.
    if (type == P::GET_ERROR_STATUS && !m_heartbeatRead)
        m_errorReadRequested = true;
    const int key = queryKey(slot.group, slot.index);
    // 0 means that the slot has a query running, be it this one or an earlier one. In the second
    // case the running query keeps its own interval and repeats.
    if (m_pendingQueries.contains(key))
        return 0;
    auto *query = new MotorQueryObject(this, makeMotorQuery(static_cast<uint8_t>(slot.group),
                                                            static_cast<uint8_t>(slot.index)),
                                       static_cast<int>(interval), static_cast<int>(repeat));
    connect(query, &MotorQueryObject::sigQueryTimeout, this, &MotorOper::onQueryTimeout);
    m_pendingQueries.insert(key, query);
    return 0;
}

// Reads a slot of the first query group by its index, with no parameter type needed. It gives 1
// both for a new read and for one already pending, unlike getParameter's 0, and the answer takes
// the same way through handleParaValue.
int MotorOper::querySystemPara(int sub)
{
    const int key = queryKey(MOTOR_CMD_QUERY_FIRST, sub);
    if (m_pendingQueries.contains(key))
        return 1;
    auto *query = new MotorQueryObject(this, makeMotorQuery(MOTOR_CMD_QUERY_FIRST, static_cast<uint8_t>(sub)),
                                       queryInterval, queryMaxCount);
    connect(query, &MotorQueryObject::sigQueryTimeout, this, &MotorOper::onQueryTimeout);
    m_pendingQueries.insert(key, query);
    return 1;
}

// out is written only when 0 is returned; an unknown type and a slot not yet answered both give -1
// and leave it alone.
int MotorOper::getLocalParaById(uint16_t type, int &out) const
{
    ParaTypeInfo slot;
    if (!paratables::info(type, slot)) {
        qCDebug(lcOperations) << "doesnot contain" << type;
        return -1;
    }
    const auto it = m_cache.constFind(queryKey(slot.group, slot.index));
    if (it == m_cache.constEnd())
        return -1;
    out = it.value();
    return 0;
}

bool MotorOper::hasLocalPara(uint16_t type) const
{
    ParaTypeInfo slot;
    return paratables::info(type, slot) && m_cache.contains(queryKey(slot.group, slot.index));
}

// The fallback stands for an unknown type as well as an unread slot. Where a real 0 must be told
// from no value, callers ask hasLocalPara first, as motionParaObject does.
int MotorOper::localPara(uint16_t type, int fallback) const
{
    ParaTypeInfo slot;
    if (!paratables::info(type, slot))
        return fallback;
    return m_cache.value(queryKey(slot.group, slot.index), fallback);
}

// Gives -1 for an unknown type and 0 before the first answer. Since equal values count too, a
// caller can note the number, ask again and see the fresh answer by its rise.
int MotorOper::localParaAnswers(uint16_t type) const
{
    ParaTypeInfo slot;
    if (!paratables::info(type, slot))
        return -1;
    return m_cacheAnswers.value(queryKey(slot.group, slot.index), 0);
}

MotorGetParaMng *MotorOper::getParameters(const QList<uint16_t> &types, int kind, int canType, int interval, int repeat,
                                          const QString &requester)
{
    if (kind == MotorGetParaMng::Plain) {
        // A plain read asked again while the same read is still wholly in flight is that read:
        // its queries are the ones a new request would wait for. A window that polls at every
        // pass of the event loop would otherwise pile up a request per pass, each finished
        // (and reported) by the next answer.
        for (MotorGetParaMng *pending : std::as_const(m_multiReads)) {
            // The type lists must match in content and order, and the requester as well, since the
            // reply is addressed to one window. Tree and Piecewise reads get a new request each
            // time.
            if (pending->kind() == MotorGetParaMng::Plain && !pending->isDone() && pending->isAwaitingAll()
                && pending->types() == types && pending->requester() == requester)
                return pending;
        }
    }
    // The safety time grows with the repeats: an interval of 100 with 3 repeats gives 100 * 5 +
    // 500 = 1000 ms.
    auto *request = new MotorGetParaMng(types, static_cast<MotorGetParaMng::Kind>(kind), canType,
                                        interval * (repeat + 2) + 500, this);
    request->setRequester(requester);
    m_multiReads.append(request);
    connect(request, &MotorGetParaMng::sigFinished, this, [this](MotorGetParaMng *done) {
        m_multiReads.removeOne(done);
        emit sigMultiParaFinished(m_ctrlId, done);
        done->deleteLater();
    });
    for (uint16_t type : types) {
        if (getParameter(type, static_cast<uint32_t>(interval), static_cast<uint32_t>(repeat)) != 0)
            request->onTimeout(type); // not readable: counts as unanswered at once
    }
    // Needed for an empty type list, where no timeout would end the request. With nothing awaited
    // the request has already reported by the time its pointer is returned, and it lives only
    // until the event loop deletes it.
    request->checkDone();
    return request;
}

// Moves the places of the reads in flight from the old pacer to the new one: with 3 on their way
// the old one gets 3 back and the new one counts 3. dropQuery later releases them one by one at
// the pacer set then, so without the hold it would give back places that were not taken.
void MotorOper::setReadPacer(std::shared_ptr<ChannelReadPacer> pacer)
{
    if (m_readPacer == pacer)
        return;
    if (m_readPacer)
        m_readPacer->release(int(m_cacheFill.inFlight.size()));
    m_readPacer = std::move(pacer);
    if (m_readPacer)
        m_readPacer->hold(int(m_cacheFill.inFlight.size())); // those reads are still on their way
}

void MotorOper::primeCache(const QList<uint16_t> &types)
{
    // Reads of an earlier fill still on their way are no longer this fill's.
    if (m_readPacer)
        m_readPacer->release(int(m_cacheFill.inFlight.size()));
    // The old queries run on and still fill the cache. Unless the new fill asks for their slots
    // again, they are not in its in-flight list, and dropQuery does not release their places a
    // second time.
    m_cacheFill = CacheFill{};
    for (uint16_t type : types) {
        if (!m_cacheFill.waiting.contains(type))
            m_cacheFill.waiting.append(type);
    }
    fillCacheFurther();
}

// Starts waiting reads until the window or the channel is full. It is called again by each fill
// read that ends and by the pacer when there is room, so the fill runs on without a timer of its
// own.
void MotorOper::fillCacheFurther()
{
    // Forty joints share a channel: a read is re-sent only after the channel has had time for
    // the others' reads, or its copies pile up behind the first ones.
    constexpr uint32_t kFillIntervalMs = 150;
    // Off a shared CAN channel the reads go out at once, as the link's own queues take them.
    const qsizetype window = m_readPacer ? kCacheFillWindow : std::numeric_limits<qsizetype>::max();
    while (m_cacheFill.inFlight.size() < window && !m_cacheFill.waiting.isEmpty()) {
        const uint16_t type = m_cacheFill.waiting.first();
        ParaTypeInfo slot;
        const int key = paratables::info(type, slot) ? queryKey(slot.group, slot.index) : -1;
        if (key < 0 || m_cacheFill.inFlight.contains(key)) { // unknown, or another name of the same slot
            m_cacheFill.waiting.removeFirst();
            continue;
        }
        // The type is still first in the list at this point, so a refusal loses nothing and the
        // next call takes it up again.
        if (m_readPacer && !m_readPacer->tryTake(this, [this] { fillCacheFurther(); }))
            return; // called again when the channel has room
        m_cacheFill.waiting.removeFirst();
        m_cacheFill.inFlight.insert(key, type); // before the first send: a reply may come at once
        // A read that could not start gives its place back and is not put among the missing,
        // because the joint was not asked.
        if (getParameter(type, kFillIntervalMs, static_cast<uint32_t>(queryMaxCount)) != 0) {
            m_cacheFill.inFlight.remove(key);
            if (m_readPacer)
                m_readPacer->release();
        }
    }
    if (!isFillingCache() && !m_cacheFill.missing.isEmpty()) {
        QStringList names;
        for (uint16_t type : std::as_const(m_cacheFill.missing))
            names << paratables::name(type);
        qCWarning(lcOperations).noquote() << "joint" << appId() << m_name << "did not answer"
                                          << m_cacheFill.missing.size() << "reads after connecting; not shown:"
                                          << names.join(QLatin1String(", "));
    }
}

// True only for a supervised joint behind an agent whose running heartbeat has gone unanswered for
// kHeartbeatReplyMs. A joint connected directly is not judged here, and without a running
// keep-alive there is nothing to judge by.
bool MotorOper::agentPeerSilent() const
{
    return m_para.isAgent && m_linkSupervision && m_keepAlive && m_keepAlive->isRunning()
           && m_keepAlive->hasMissed(kHeartbeatReplyMs);
}

int MotorOper::sendCommand(const MotorCtrlCmd &cmd)
{
    noteCommand(cmd);
    // Reads go (the heartbeat is one, and its answer ends the silence); so does a stop, which
    // can only help should the peer be slow rather than gone.
    const bool read = (cmd.cmdType >= MOTOR_CMD_QUERY_FIRST && cmd.cmdType <= MOTOR_CMD_QUERY_LAST)
                      || cmd.cmdType == MOTOR_CMD_LIVE_QUERY;
    // The sub-type carries the mode as its distance from MODE_CURRENT, so the stop has to be
    // compared in the same form.
    const bool stop = cmd.cmdType == MOTOR_CMD_RUN_MODE && cmd.subType == P::MODE_STOP - P::MODE_CURRENT;
    if (!read && !stop && agentPeerSilent()) {
        qCWarning(lcOperations) << "command" << cmd.cmdType << "of" << m_name << "refused: the agent peer does not answer";
        // One message per silence: the flag holds back the repeats that a running test task would
        // cause, until handleQueryResult clears it. The log gets each refusal.
        if (!m_silenceTold) {
            m_silenceTold = true;
            emit needUserAction(tr("关节「%1」经远端代理连接，对端已无应答，指令未下发。").arg(m_name));
        }
        return ERR_AGENT_LINK_NOT_CONFIRMED;
    }
    return Motor_ExecuteCmd(m_ctrlId, &cmd);
}

int MotorOper::setParameter(uint16_t type, const QVariant &raw)
{
    const JointTargetRoad::Checked checked = m_road.parameter(type, raw);
    // Two kinds of failure part here. A type that has no write slot and is neither a motion
    // setting nor one of the float types gives a bare -1; everything else shows the user the
    // road's reason.
    if (!checked.ok) {
        int group = 0, index = 0;
        if (!paratables::writeSlot(type, group, index) && type != P::SET_MOTION_REDUCE_RATIO
            && type != P::SET_MOTION_ENCODER_NUM && !paratables::isKpdParaType(type)
            && !(type >= P::SET_PTTORQUE_MIN && type <= P::SET_PTINTENSITY_MAX))
            return -1; // a type without a write: a caller's fault, nothing the user can mend
        return refuse(checked.message);
    }
    if (paratables::isKpdParaType(type) || (type >= P::SET_PTTORQUE_MIN && type <= P::SET_PTINTENSITY_MAX))
        return setFloatParameter(type, checked.value);
    const int value = static_cast<int>(checked.wire);
    // The ratio and the encoder number are kept on this side: they are stored for the angle
    // conversions, and nothing is sent to the joint.
    if (type == P::SET_MOTION_REDUCE_RATIO) {
        m_motion.reduceRatio = value;
        emit sigMotionParaChg(m_ctrlId, motionParaObject());
        return 0;
    }
    if (type == P::SET_MOTION_ENCODER_NUM) {
        m_motion.encoderNum = value;
        emit sigMotionParaChg(m_ctrlId, motionParaObject());
        return 0;
    }
    int group = 0, index = 0;
    if (!paratables::writeSlot(type, group, index))
        return -1;
    const int result = sendCommand(makeMotorParaWrite(static_cast<uint8_t>(group), static_cast<uint8_t>(index), value));
    // The read-back makes sense only for a write that went out to a linked joint and has a type to
    // read. On a silent joint it would time out and report a failure of its own.
    if (result == 0 && paratables::readBackType(type) >= 0 && isConnected())
        startAudit(type, value);
    return result;
}

int MotorOper::setFloatParameter(uint16_t type, double value)
{
    int group = 0, index = 0;
    if (!paratables::writeSlot(type, group, index))
        return -1;
    MotorCmdType cmdType;
    if (group == jointparam::kGroupForce)
        cmdType = MOTOR_CMD_SET_FORCE_PARA;
    else if (group == jointparam::kGroupPt)
        cmdType = MOTOR_CMD_SET_PT_PARA;
    else
        return -1;
    return sendCommand(makeMotorFloatWrite(cmdType, static_cast<uint8_t>(index), static_cast<float>(value)));
}

void MotorOper::startAudit(uint16_t setType, int expected)
{
    const int getType = paratables::readBackType(setType);
    if (getType < 0)
        return;
    // Entered before the read is asked for, since handleParaValue and onQueryTimeout judge the
    // outcome by this entry.
    m_audits.insert(setType, Audit{static_cast<uint16_t>(getType), expected});
    // A read of the same slot already on its way would answer with the value from before the
    // write: start a fresh query.
    ParaTypeInfo slot;
    if (paratables::info(static_cast<uint16_t>(getType), slot))
        dropQuery(queryKey(slot.group, slot.index));
    getParameter(static_cast<uint16_t>(getType), static_cast<uint32_t>(queryInterval), 5);
}

int MotorOper::sendControlCommand(uint16_t command)
{
    if (command < P::SERVO_POSER_ON || command > P::ENTER_BOOTLOADER)
        return -1;
    const JointTargetRoad::Checked live = m_road.link(tr("控制指令"));
    if (!live.ok)
        return refuse(live.message);
    switch (command) {
    case P::SERVO_POSER_ON:
    case P::SERVO_POSER_OFF:
    case P::SAVE_PARAMETER:
    case P::CLEAR_ERROR:
    case P::FACTORY_RESET:
    case P::ENTER_BOOTLOADER:
        // The command code is the distance from SERVO_POSER_ON, so the order of these enumerators
        // matters and must stay.
        return sendCommand(makeMotorControl(command - P::SERVO_POSER_ON));
    default:
        return -1;
    }
}

int MotorOper::setRunMode(int mode, const QVariant &value, const QVariant &value1, int immediate)
{
    qCDebug(lcOperationsTrace).noquote() << "in setRunMode mode =" << mode << "value =" << value << "value1 =" << value1
                                         << "immediate =" << immediate;
    // Other modes, MODE_INTERPOLATION among them, end with -1 and no message, before anything is
    // checked or sent.
    const bool handled = (mode >= P::MODE_CURRENT && mode <= P::MODE_POSITION_SPEED && mode != P::MODE_INTERPOLATION)
                         || mode == P::MODE_PROFILE_POSITION_8BIT || mode == P::MODE_PT;
    if (!handled)
        return -1;
    const JointTargetRoad::RunModeCheck checked = m_road.runMode(mode, value, value1, immediate);
    if (!checked.ok)
        return refuse(checked.message);
    const int result = sendCommand(checked.cmd);
    // Targets are noted only when the command was taken, so the recording does not show one that
    // was refused.
    if (result == 0) {
        // In the caller's units: the cyclic torque goes out converted, the recording keeps mA.
        m_live->setTargets(GivenTargets::of(mode, static_cast<int>(std::llround(value.toDouble())), checked.second));
    }
    if (mode == P::MODE_PROFILE_POSITION_8BIT && immediate == 2 && result == 0) {
        // The relative move needs the second control word a second later; sent from the event
        // loop so the window does not freeze meanwhile, and dropped by any later command.
        m_secondWord = checked.cmd;
        // The second frame is the first with just this byte changed. It is kept in a member
        // because the timer needs it after this call has returned.
        m_secondWord.data[8] = 0x6F;
        if (!m_secondWordTimer) {
            m_secondWordTimer = new QTimer(this);
            m_secondWordTimer->setSingleShot(true);
            connect(m_secondWordTimer, &QTimer::timeout, this, [this] {
                // The link may have dropped since the first word, so it is looked at again. The
                // frame goes out without sendCommand, as it completes a command already noted.
                if (isLinkLive())
                    Motor_ExecuteCmd(m_ctrlId, &m_secondWord);
            });
        }
        // Started after sendCommand, whose noteCommand would stop the timer. A new relative move
        // restarts it with its own frame.
        m_secondWordTimer->start(kRelativeSecondWordMs);
    }

    // These codes are what runModePara and the live snapshot report; 0 stands for stopped and
    // keeps pollLiveData quiet.
    switch (mode) {
    case P::MODE_CURRENT: m_runModeCode = 1; break;
    case P::MODE_SPEED: m_runModeCode = 2; break;
    case P::MODE_POSITION: m_runModeCode = 3; break;
    case P::MODE_CYCLIC_SYNCHRONOUS_POSITION: m_runModeCode = 13; break;
    case P::MODE_CYCLIC_SYNCHRONOUS_SPEED: m_runModeCode = 14; break;
    case P::MODE_CYCLIC_SYNCHRONOUS_TORQUE: m_runModeCode = 15; break;
    case P::MODE_PROFILE_POSITION_8BIT: m_runModeCode = 8; break;
    case P::MODE_STOP: m_runModeCode = 0; break;
    default: return result; // the other modes leave the remembered mode as it was
    }
    // A stop clears the target, and of the modes remembered here only the profile position mode
    // has a second value. The rest store 0, so none is left over from an earlier mode.
    m_runTarget = mode == P::MODE_STOP ? 0 : checked.target;
    m_runValue1 = mode == P::MODE_PROFILE_POSITION_8BIT ? checked.second : 0;
    m_live->setRunMode(m_runModeCode, m_runTarget, m_runValue1);
    return result;
}

QVariantList MotorOper::runModePara() const
{
    return {m_runModeCode, m_runTarget, (m_runModeCode == 8 || m_runModeCode == 9) ? m_runValue1 : 0};
}

void MotorOper::pollLiveData()
{
    if (m_collecting || m_runModeCode == 0)
        return;
    requestLiveValues(false);
}

void MotorOper::requestLiveValues(bool withTorque)
{
    // One live query brings current, speed and position on the joint's own protocol; other links
    // need a read for each. sendCommand lets the query pass without dropping pending work, and
    // getParameter adds nothing while the same read is still open, so a slow link does not gather
    // copies.
    if (isOwnProtocol()) {
        sendCommand(makeMotorCtrlCmd(MOTOR_CMD_LIVE_QUERY, 0));
    } else {
        if (m_collecting)
            getParameter(P::GET_I_Q_KALMAN, 20, 0);
        getParameter(P::GET_I_Q, 20, 0);
        getParameter(P::GET_SPEED, 20, 0);
        getParameter(P::GET_CURRENT_POSITION, 20, 0);
    }
    if (withTorque)
        getParameter(P::GET_TORQUE, 20, 0);
}

MotorCtrlCmd MotorOper::makePtRecord(uint8_t cmdType, int tmvtype, float kp, float kd, float targetPos,
                                     float targetSpeed, float targetTorque, float kt, int ratio, float minTorque,
                                     float maxTorque, float minCurrent, float maxCurrent, float kpMax, float kdMax)
{
    MotorCtrlCmd cmd = makeMotorCtrlCmd(cmdType, 0);
    cmd.pt.kt = kt;
    cmd.pt.ratio = ratio;
    cmd.pt.torqueMin = minTorque;
    cmd.pt.torqueMax = maxTorque;
    cmd.pt.currentMin = minCurrent;
    cmd.pt.currentMax = maxCurrent;
    cmd.pt.kpMin = 0;
    cmd.pt.kpMax = kpMax;
    cmd.pt.kdMin = 0;
    cmd.pt.kdMax = kdMax;
    cmd.pt.motorType = static_cast<uint8_t>(tmvtype);
    cmd.pt.kp = kp;
    cmd.pt.kd = kd;
    cmd.pt.targetPos = targetPos;
    cmd.pt.targetSpeed = targetSpeed;
    cmd.pt.targetTorque = targetTorque;
    return cmd;
}

int MotorOper::setPTModePara(int tmvtype, float kp, float kd, float targetPos, float targetSpeed, float targetTorque,
                             float kt, double ratio, float minTorque, float maxTorque, float minCurrent, float maxCurrent,
                             float kpMax, float kdMax)
{
    const JointTargetRoad::Checked checked = m_road.ptRecord({kp, kd, targetPos, targetSpeed, targetTorque, kt, ratio,
                                                              minTorque, maxTorque, minCurrent, maxCurrent, kpMax, kdMax});
    if (!checked.ok)
        return refuse(checked.message);
    // The parameters first: they are the scaling the control frame is packed with.
    MotorCtrlCmd cmd = makePtRecord(MOTOR_CMD_PT_CONFIG, tmvtype, kp, kd, targetPos, targetSpeed, targetTorque, kt,
                                    static_cast<int>(ratio), minTorque, maxTorque, minCurrent, maxCurrent, kpMax, kdMax);
    const int result = sendCommand(cmd);
    // Without the new parameters the control frame would be packed with the old scaling, so it is
    // not sent.
    if (result != 0)
        return result;
    cmd.cmdType = MOTOR_CMD_PT_DATA;
    // A frame that was taken counts as open until its status comes back in handleQueryResult, and
    // restoreSettings waits for these.
    const int sent = sendCommand(cmd);
    if (sent == 0)
        ++m_ptFramesUnanswered;
    return sent;
}

int MotorOper::sendPTControlCommand(double kp, double kd, double targetPos, double targetSpeed, double targetTorque)
{
    const JointTargetRoad::Checked checked = m_road.ptControl({kp, kd, targetPos, targetSpeed, targetTorque});
    if (!checked.ok)
        return refuse(checked.message);
    // The limit fields are 0 in this record, so the scaling has to be in place from earlier
    // parameter commands.
    const int sent = sendCommand(makePtRecord(MOTOR_CMD_PT_DATA, kPtControlMotorType, float(kp), float(kd),
                                              float(targetPos), float(targetSpeed), float(targetTorque), 0, 0, 0, 0,
                                              0, 0, 0, 0));
    if (sent == 0)
        ++m_ptFramesUnanswered;
    return sent;
}

QVariantMap MotorOper::ptRunLimits(double minTorque, double maxTorque, double peakTorque)
{
    const JointTargetRoad::PtRunLimits limits = m_road.ptRunLimits(minTorque, maxTorque, peakTorque);
    if (!limits.ok)
        refuse(limits.message);
    return {{QStringLiteral("ok"), limits.ok}, {QStringLiteral("minTorque"), limits.minTorque},
            {QStringLiteral("maxTorque"), limits.maxTorque}};
}

int MotorOper::rawCanWrite(int motorId, const QByteArray &bytes, int queueType)
{
    // Raw bytes go past sendCommand and may move the joint, so the pending work is dropped here.
    dropPending();
    return Motor_Raw_CanWrite(m_ctrlId, motorId, reinterpret_cast<const uint8_t *>(bytes.constData()),
                              static_cast<int>(bytes.size()), queueType);
}

int64_t MotorOper::rawCanTargetId(int motorId) const
{
    return Motor_Raw_CanTargetId(m_ctrlId, motorId);
}

int MotorOper::triggerRawCapture(int captureMs)
{
    Motor_SetRawCanCapture(m_ctrlId, true);
    m_capturing = true;
    if (!m_captureTimer) {
        m_captureTimer = new QTimer(this);
        m_captureTimer->setSingleShot(true);
        connect(m_captureTimer, &QTimer::timeout, this, [this] {
            Motor_SetRawCanCapture(m_ctrlId, false);
            m_capturing = false;
            emit sigRawCanCaptureFinished(m_ctrlId);
        });
    }
    // A second trigger during a capture starts the time anew, so both end with one finished
    // signal. A negative time becomes 0 and ends at the next pass of the event loop.
    m_captureTimer->start(qMax(0, captureMs));
    return 0;
}

double MotorOper::currentAngle() const
{
    // With a ratio of 101 and a motor encoder, 1654784 counts give 1654784 * 360 / 65536 / 101 =
    // 90 degrees. An output encoder reaches the same angle at 65536 counts.
    return MotionControl::calcJointAngle(m_motion.reduceRatio, m_motion.encoderNum, localPara(P::GET_CURRENT_POSITION));
}

double MotorOper::maxAngle() const
{
    return MotionControl::calcJointAngle(m_motion.reduceRatio, m_motion.encoderNum, localPara(P::GET_MAX_APP_POSITION));
}

double MotorOper::minAngle() const
{
    return MotionControl::calcJointAngle(m_motion.reduceRatio, m_motion.encoderNum, localPara(P::GET_MIN_APP_POSITION));
}

QJsonObject MotorOper::motionParaObject() const
{
    // A fresh controller has read nothing yet: its zero counts are not the joint's angles.
    QJsonObject obj{{"REDUCE_RATIO", m_motion.reduceRatio}, {"ENCODER_NUM", m_motion.encoderNum}};
    // A key is left out while its parameter is unread, so receivers have to take a missing key as
    // not known.
    const auto angle = [&](const char *key, uint16_t type) {
        if (hasLocalPara(type))
            obj.insert(QLatin1String(key), MotionControl::calcJointAngle(m_motion.reduceRatio, m_motion.encoderNum,
                                                                          localPara(type)));
    };
    angle("CURRENT_ANGLE", P::GET_CURRENT_POSITION);
    angle("MAX_ANGLE", P::GET_MAX_APP_POSITION);
    angle("MIN_ANGLE", P::GET_MIN_APP_POSITION);
    angle("ANGLE_OFFSET", P::GET_POSITION_OFFSET);
    if (hasLocalPara(P::GET_MAX_APP_SPEED))
        obj.insert(QLatin1String("MAX_SPEED"), localPara(P::GET_MAX_APP_SPEED));
    if (hasLocalPara(P::GET_MIN_APP_SPEED))
        obj.insert(QLatin1String("MIN_SPEED"), localPara(P::GET_MIN_APP_SPEED));
    return obj;
}

std::optional<int> MotorOper::countsForAngle(const QVariant &degrees, const QString &what)
{
    const JointTargetRoad::Checked checked = m_road.angle(degrees, what);
    // The user has been told by the time nothing is returned, so callers need no message of their
    // own.
    if (!checked.ok) {
        refuse(checked.message);
        return std::nullopt;
    }
    return static_cast<int>(checked.wire);
}

int MotorOper::modMotionPara(const QVariantMap &object)
{
    bool configChanged = false;
    int result = 0;
    // A refused field does not stop the others: the loop goes on, and the last failure stays as
    // the result.
    const auto refused = [&](const QString &message) {
        refuse(message);
        result = -1;
    };
    // Limits and the zero go to the joint: nothing of them while its link is down.
    static const QStringList kDeviceKeys{QStringLiteral("MAX_ANGLE"), QStringLiteral("MIN_ANGLE"),
                                         QStringLiteral("ANGLE_OFFSET"), QStringLiteral("ANGLE_ZERO"),
                                         QStringLiteral("MAX_SPEED"), QStringLiteral("MIN_SPEED")};
    // Tested ahead of the loop, so a dead link refuses the map as a whole, before the ratio or the
    // encoder number has been changed.
    for (const QString &key : kDeviceKeys) {
        if (object.contains(key)) {
            const JointTargetRoad::Checked live = m_road.link(tr("关节运动参数"));
            if (!live.ok)
                return refuse(live.message);
            break;
        }
    }
    // QVariantMap iterates in ascending key order, which is the order of the writes.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString &key = it.key();
        if (key == QLatin1String("REDUCE_RATIO") || key == QLatin1String("ENCODER_NUM")) {
            if (!it.value().isValid())
                continue; // a record without the field: the joint keeps its own
            const bool ratio = key == QLatin1String("REDUCE_RATIO");
            const JointTargetRoad::Checked c = m_road.parameter(
                ratio ? P::SET_MOTION_REDUCE_RATIO : P::SET_MOTION_ENCODER_NUM, it.value());
            if (!c.ok) {
                refused(c.message);
                continue;
            }
            int &slot = ratio ? m_motion.reduceRatio : m_motion.encoderNum;
            if (static_cast<int>(c.wire) != slot) {
                slot = static_cast<int>(c.wire);
                configChanged = true;
            }
        } else if (key == QLatin1String("MAX_ANGLE") || key == QLatin1String("MIN_ANGLE")
                   || key == QLatin1String("ANGLE_OFFSET")) {
            const bool isMax = key == QLatin1String("MAX_ANGLE");
            const bool isMin = key == QLatin1String("MIN_ANGLE");
            const uint16_t getType = isMax ? P::GET_MAX_APP_POSITION : isMin ? P::GET_MIN_APP_POSITION : P::GET_POSITION_OFFSET;
            const std::optional<int> counts =
                countsForAngle(it.value(), isMax ? tr("最大角度") : isMin ? tr("最小角度") : tr("角度偏移"));
            if (!counts) {
                result = -1;
                continue;
            }
            // The same limit again: nothing to write.
            const double present = MotionControl::calcJointAngle(m_motion.reduceRatio, m_motion.encoderNum, localPara(getType));
            // The limit must have been read for this: a fallback value could match by chance, and
            // a write the joint needs would be skipped.
            if (hasLocalPara(getType) && std::abs(present - it.value().toDouble()) <= kSameAngleDegrees)
                continue;
            const int r = setParameter(isMax ? P::SET_MAX_APP_POSITION : isMin ? P::SET_MIN_APP_POSITION : P::SET_POSITION_OFFSET,
                                       *counts);
            if (r != 0)
                result = r;
        } else if (key == QLatin1String("ANGLE_ZERO")) {
            const int r = setAngleZero(it.value().toInt());
            if (r != 0)
                result = r;
        } else if (key == QLatin1String("MAX_SPEED") || key == QLatin1String("MIN_SPEED")) {
            const bool isMax = key == QLatin1String("MAX_SPEED");
            const uint16_t setType = isMax ? P::SET_MAX_APP_SPEED : P::SET_MIN_APP_SPEED;
            const JointTargetRoad::Checked c = m_road.parameter(setType, it.value());
            if (!c.ok) {
                refused(c.message);
                continue;
            }
            if (!hasLocalPara(isMax ? P::GET_MAX_APP_SPEED : P::GET_MIN_APP_SPEED)
                || static_cast<int>(c.wire) != localPara(isMax ? P::GET_MAX_APP_SPEED : P::GET_MIN_APP_SPEED)) {
                const int r = setParameter(setType, static_cast<int>(c.wire));
                if (r != 0)
                    result = r;
            }
        } else if (key == QLatin1String("CONNECT_TYPE")) {
            // Stored only; a value of 1 makes modMotionAngle use the cyclic position mode.
            m_motion.connectType = it.value().toInt();
        }
    }
    // Asked after the writes and outside the heartbeat, so getParameter marks it as requested and
    // an error that already stands is reported too.
    if (isLinkLive())
        getParameter(P::GET_ERROR_STATUS);
    if (configChanged)
        emit sigMotionParaChg(m_ctrlId, motionParaObject());
    return result;
}

// The present position becomes the zero. The module reports positions relative to its offset,
// so the new offset is the old one plus the present position; without both read, nothing is sent.
int MotorOper::setAngleZero(int)
{
    if (m_para.protType == 2 || m_para.protType == 3) {
        // Neither EtherCAT master carries the drive's home offset (0x607C) in its request table,
        // and the drive applies it only when it homes: a write could not set the zero.
        return refuse(tr("关节「%1」经 EtherCAT 连接：EtherCAT 主站不能写入驱动器的原点偏移，本软件无法设置它的零点，零点未设置。\n\n"
                         "请在驱动器上设置原点偏移并回零。")
                          .arg(roadFacts().name));
    }
    if (!hasLocalPara(P::GET_POSITION_OFFSET) || !hasLocalPara(P::GET_CURRENT_POSITION))
        return refuse(tr("关节「%1」的位置偏移或当前位置尚未读到，零点未设置。").arg(roadFacts().name));
    // Added in 64 bits, since two 32-bit counts can overflow: 2000000000 + 200000000 = 2200000000
    // lies above 2147483647 and is refused.
    const qint64 offset = qint64(localPara(P::GET_POSITION_OFFSET)) + localPara(P::GET_CURRENT_POSITION);
    if (offset < INT32_MIN || offset > INT32_MAX)
        return refuse(tr("关节「%1」的新零点偏移 %2 超出 32 位范围，零点未设置。").arg(roadFacts().name).arg(offset));
    // The joint is stopped before its position reference shifts; if the stop is not taken, the
    // offset stays untouched.
    if (int r = setRunMode(P::MODE_STOP, 0, 0, 0); r != 0) {
        qCWarning(lcOperations) << "zero of" << m_name << "not set: the stop gave" << r;
        return r;
    }
    const int result = setParameter(P::SET_POSITION_OFFSET, static_cast<int>(offset));
    if (result != 0) {
        qCWarning(lcOperations) << "zero of" << m_name << "not set: the offset write gave" << result;
        return result;
    }
    // The cached position still belongs to the old zero, and a second call would add it to the
    // offset again, so both are read anew.
    getParameter(P::GET_POSITION_OFFSET);
    getParameter(P::GET_CURRENT_POSITION);
    sendControlCommand(P::CLEAR_ERROR);
    getParameter(P::GET_ERROR_STATUS);
    return sendControlCommand(P::SAVE_PARAMETER);
}

int MotorOper::modMotionAngle(double targetAngle, int duration)
{
    return modMotionAngle(QVariant(targetAngle), duration);
}

int MotorOper::modMotionAngle(const QVariant &target, int duration)
{
    // Without the ratio a motor-encoder joint's every angle would become count 0: refuse rather
    // than move to zero.
    const std::optional<int> counts = countsForAngle(target, tr("运动指令"));
    if (!counts)
        return -1;
    const JointTargetRoad::Checked live = m_road.link(tr("运动指令"));
    if (!live.ok)
        return refuse(live.message);
    const double targetAngle = target.toDouble();
    // The same angle again sends nothing only while nothing else was sent to the joint since
    // (noteCommand forgets the last angle) and the joint stands there.
    const bool standsThere = hasLocalPara(P::GET_CURRENT_POSITION)
                             && std::abs(currentAngle() - targetAngle) <= kSameAngleDegrees;
    // A second 30 degrees sends nothing if the joint stands at 30 and no command came between. A
    // target within kSameAngleDegrees of 0 is sent each time.
    const bool unchanged = std::abs(targetAngle) > kSameAngleDegrees && m_motion.hasLastAngle
                           && std::abs(targetAngle - m_motion.lastAngle) <= kSameAngleDegrees && standsThere;
    if (!unchanged) {
        const int r = setRunMode(m_motion.connectType == 1 ? P::MODE_CYCLIC_SYNCHRONOUS_POSITION : P::MODE_POSITION,
                                 *counts, 0, 0);
        if (r != 0)
            return r;
    }
    emit sigAngleChg(m_ctrlId, targetAngle, double(duration));
    // Noted after setRunMode, because the send clears hasLastAngle through dropPending. The angle
    // signal above goes out even when nothing had to be sent.
    m_motion.lastAngle = targetAngle;
    m_motion.hasLastAngle = true;
    return 0;
}

int MotorOper::updateFirwarePrepare()
{
    // A joint left moving (a test's last target, or its stop still queued behind a command list)
    // would go on turning in the bootloader, beyond any stop: stop it first.
    if (isLinkLive())
        setRunMode(P::MODE_STOP, 0, 0, 0);
    stopKeepAlive(); // the module stops answering ordinary reads while it loads
    return fileDownload().sendDownloadPrepare();
}

int MotorOper::updateFirwarePrepare(const QString &fileName, const QString &password)
{
    QByteArray image;
    // Decrypted here just as a test of file and password, ahead of the link check and the stop, so
    // a wrong password does not halt the joint. The image is not kept; updateFirware takes the
    // file and the password again.
    const int decrypted = JointFileDownload::decryptFile(fileName, password, image);
    if (decrypted != JointFileDownload::DECRYPT_OK) {
        // Indexed by the decrypt result, so the order has to follow the codes of
        // JointFileDownload. Entry 0 is not looked up, and a code beyond the table appears as its
        // number.
        static const char *const kReasons[] = {"", QT_TR_NOOP("文件不存在、无法读取或为空"),
                                               QT_TR_NOOP("密码无效（须为英文字母、数字或下划线）"),
                                               QT_TR_NOOP("文件不是加密的固件"), QT_TR_NOOP("密码错误"),
                                               QT_TR_NOOP("解密后内容为空")};
        const QString reason = decrypted > 0 && decrypted < int(std::size(kReasons)) ? tr(kReasons[decrypted])
                                                                                     : QString::number(decrypted);
        return refuse(tr("关节「%1」：固件文件「%2」不能使用（%3），升级准备未进行。").arg(roadFacts().name, fileName, reason));
    }
    const JointTargetRoad::Checked live = m_road.link(tr("升级准备"));
    if (!live.ok)
        return refuse(live.message);
    return updateFirwarePrepare();
}

int MotorOper::keepSettings(const QList<uint16_t> &setTypes)
{
    const QMetaEnum names = QMetaEnum::fromType<MotorTypeHelper::ParameterType>();
    // Collected apart from m_keptSettings, so one unread setting refuses the whole call and leaves
    // the kept list as it was.
    QList<QPair<uint16_t, QVariant>> kept;
    for (uint16_t setType : setTypes) {
        const QByteArray setName = names.valueToKey(setType);
        bool found = false;
        // The read type is found by name: SET_MAX_APP_SPEED becomes GET_MAX_APP_SPEED. The
        // enumerators therefore have to keep these paired names.
        const int getType = setName.startsWith("SET_") ? names.keyToValue("GET_" + setName.mid(4), &found) : -1;
        if (!found || !hasLocalPara(static_cast<uint16_t>(getType)))
            return refuse(tr("关节「%1」的「%2」尚未读到，无法在结束后恢复，未开始。")
                              .arg(roadFacts().name, QString::fromLatin1(setName)));
        const int cached = localPara(static_cast<uint16_t>(getType));
        const bool isFloat = paratables::isKpdParaType(setType)
                             || (setType >= P::SET_PTTORQUE_MIN && setType <= P::SET_PTINTENSITY_MAX);
        // The cache holds float parameters times 100000, while setParameter wants the plain
        // number: 150000 is kept as 1.5.
        kept.append({setType, isFloat ? QVariant(cached / 100000.0) : QVariant(cached)});
    }
    // A write-back still waiting is the end of a run that this one now continues from.
    if (m_restoreTimer)
        m_restoreTimer->stop();
    // Kept once: a second keep during the run must not take the run's own values for the old ones.
    for (const auto &entry : std::as_const(kept)) {
        const bool already = std::any_of(m_keptSettings.cbegin(), m_keptSettings.cend(),
                                         [&](const auto &k) { return k.first == entry.first; });
        if (!already)
            m_keptSettings.append(entry);
    }
    return 0;
}

int MotorOper::restoreSettings()
{
    // With PT frames still open the write-back waits, and 0 then means accepted, not written. The
    // last status answer ends the wait in handleQueryResult, or the timer does.
    if (m_ptFramesUnanswered == 0 || m_keptSettings.isEmpty())
        return writeBackSettings();
    if (!m_restoreTimer) {
        m_restoreTimer = new QTimer(this);
        m_restoreTimer->setSingleShot(true);
        // Frames unanswered this long are lost (a lost link, a frame the queue replaced).
        connect(m_restoreTimer, &QTimer::timeout, this, [this] {
            m_ptFramesUnanswered = 0;
            writeBackSettings();
        });
    }
    m_restoreTimer->start(kRestoreAfterPtMs);
    return 0;
}

int MotorOper::writeBackSettings()
{
    int result = 0;
    // Emptied before the first write, so a second call finds nothing to do and the next
    // keepSettings starts with a fresh list.
    const auto kept = std::exchange(m_keptSettings, {});
    for (const auto &[setType, value] : kept) {
        const int r = setParameter(setType, value);
        if (r != 0)
            result = r;
    }
    // Saved only if each write was taken; a partly restored set is not made the joint's saved one.
    if (!kept.isEmpty() && result == 0)
        result = sendControlCommand(P::SAVE_PARAMETER);
    return result;
}

int MotorOper::updateFirware(const QString &fileName, const QString &password)
{
    stopKeepAlive();
    return fileDownload().startDownload(fileName, password);
}

void MotorOper::setFileDownloadInterval(int interval)
{
    fileDownload().setDownloadInterval(interval);
}

int MotorOper::startTestTask(const JointTestPara &para)
{
    JointTestPara p = para;
    p.ctrlId = m_ctrlId;
    // Set ahead of start, so a first set-point refused inside start can already end the task.
    m_testTaskRunning = true;
    testTask().start(p);
    return 0;
}

void MotorOper::stopTestTask()
{
    // Tests the member instead of calling testTask(), which would create a task just to stop it.
    if (m_testTask)
        m_testTask->stop();
    m_testTaskRunning = false;
}

int MotorOper::executeMml(const MmlCmd &cmd)
{
    // A value the line does not have reads as 0, so only codes that need a full list check the
    // count themselves.
    const auto value = [&cmd](int i) { return i < cmd.paraValues.size() ? cmd.paraValues.at(i) : 0; };
    const int code = cmd.cmdCode;
    if (code >= P::RUNMODE_TASK_SPEED && code <= P::RUNMODE_TASK_POSITION) {
        if (cmd.paraValues.size() < 6)
            return -1;
        JointTestPara p;
        p.mode = code == P::RUNMODE_TASK_SPEED ? P::MODE_SPEED
                 : code == P::RUNMODE_TASK_CURRENT ? P::MODE_CURRENT : P::MODE_POSITION;
        // A position task is given relative to where the joint stands: at 10000 counts the values
        // -500 and 500 run it between 9500 and 10500. Speed and current tasks take their values as
        // they are.
        const int base = code == P::RUNMODE_TASK_POSITION ? localPara(P::GET_CURRENT_POSITION) : 0;
        p.startVal = base + value(0);
        p.endVal = base + value(1);
        p.step = value(2) / 100000;
        p.interval = value(3);
        p.stayTime = value(4);
        p.random = value(5) != 0;
        p.period = 10.0;
        return startTestTask(p);
    }
    if (code == P::RUNMODE_TASK_FEEDFORWARD_POS || code == P::RUNMODE_TASK_FEEDFORWARD_POS_OUT) {
        if (cmd.paraValues.size() < 4)
            return -1;
        JointTestPara p;
        p.mode = code;
        p.startVal = p.endVal = localPara(P::GET_CURRENT_POSITION);
        p.step = value(0);
        p.period = value(1) > 0 ? value(1) : 10.0;
        p.interval = value(2);
        p.stayTime = value(3);
        return startTestTask(p);
    }
    // Tested ahead of the general mode range, because it takes five values where setRunMode gets
    // three. The position and the second gain come in units of 1/100000: 157080 is 1.5708 rad.
    if (code == P::MODE_POSITION_TORQUE) {
        // One PT control frame from the line's radian target and gains, checked as the window's.
        return sendPTControlCommand(value(3), value(4) / 100000.0, value(0) / 100000.0, value(1), value(2));
    }
    if (code >= P::MODE_CURRENT && code <= P::MODE_PT)
        return setRunMode(code, value(0), value(1), value(2));
    if (code >= P::SERVO_POSER_ON && code <= P::ENTER_BOOTLOADER)
        return sendControlCommand(static_cast<uint16_t>(code));
    switch (code) {
    // Angles come in 1/100000 degree, so 4500000 is 45 degrees. A radian line is turned into
    // degrees first: 157080 gives about 90.
    case P::SET_MOTION_ANGLE:
        return modMotionAngle(value(0) / 100000.0, value(2));
    case P::SET_MOTION_RADIAN:
        return modMotionAngle(value(0) / 100000.0 * 180.0 / std::numbers::pi, value(2));
    case P::SET_MOTION_MAX_ANGLE:
        return modMotionPara({{"MAX_ANGLE", value(0) / 100000.0}});
    case P::SET_MOTION_MIN_ANGLE:
        return modMotionPara({{"MIN_ANGLE", value(0) / 100000.0}});
    case P::SET_MOTION_ANGLE_OFFSET:
        return modMotionPara({{"ANGLE_OFFSET", value(0)}});
    case P::SET_MOTION_ANGLE_ZERO:
        return modMotionPara({{"ANGLE_ZERO", 0}});
    case P::SET_MOTION_ENCODER_NUM:
        return setParameter(P::SET_MOTION_ENCODER_NUM, value(0));
    // The values 20 and 500 pack to 500 * 65536 + 20 = 32768020.
    case P::SET_COMM_TIME:
        // Synchronisation time in the low half, heartbeat time in the high half.
        return setParameter(P::SET_COMM_TIME, (value(0) & 0xFFFF) | (value(1) << 16));
    default:
        break;
    }
    if ((code >= P::SET_POSITION_KP && code <= P::SET_MAX_MIN_CURR_VALUE)
        || (code >= P::SET_FORCE_KP && code <= P::SET_FILTER_TIME))
        return setParameter(static_cast<uint16_t>(code), value(0));
    qCWarning(lcOperations) << "MotorOper executeMml: command code not handled:" << code;
    return -1;
}

bool MotorOper::startCollect(const QString &filePath, const QString &title, QString *error)
{
    m_collectFile = filePath;
    // While this is set, pollLiveData stays quiet, and requestLiveValues also reads GET_I_Q_KALMAN
    // on links that are not of the joint's own protocol.
    m_collecting = true;
    const bool ok = MotorFile::createRecording(filePath, title, QDateTime::currentDateTime(), error);
    if (!ok)
        qCWarning(lcOperations) << "cannot create the recording file" << filePath;
    return ok;
}

void MotorOper::stopCollect()
{
    m_collecting = false;
}

void MotorOper::setCollectTorque(bool enable)
{
    m_collectTorque = enable;
    // The second copy is for the sample clock, which reads the locked snapshot on its own thread.
    m_live->setCollectTorque(enable);
}

void MotorOper::reportErrors(uint32_t word)
{
    struct Bit { int bit; int kind; };
    // Pairs a bit of the word with the kind number given to the receivers. Kinds come out in table
    // order and not in bit order: bits 7 and 20 together give 11, 14. A set bit without a pair is
    // passed over.
    static const Bit bits[] = {{0, 1}, {1, 2}, {2, 3}, {4, 4}, {5, 5}, {6, 6}, {16, 7}, {17, 8},
                               {18, 9}, {19, 10}, {20, 11}, {7, 14}, {8, 15}};
    QVariantList errors;
    // With the top bit set no kind is decoded and the list stays empty, as it does for a word with
    // unlisted bits only, such as 8.
    if (static_cast<int32_t>(word) >= 0) {
        QVariantList kinds;
        for (const Bit &b : bits) {
            if (word & (1u << b.bit))
                kinds << b.kind;
        }
        // The word itself leads the list: 5 has bits 0 and 2 set and gives 5, 1, 3.
        if (!kinds.isEmpty())
            errors = QVariantList{static_cast<uint>(word)} + kinds;
    }
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz"));
    emit sigErrorInfos(m_ctrlId, now, now, errors);
}
