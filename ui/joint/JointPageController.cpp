/*
 * Turns what the user does on the page into calls on the motor manager, and the manager's signals
 * into values the page can show. setLink() stores the settings that connectJoint() uses, and
 * selectJoint() and toggleRun() connect joints through it. The page speaks in appIds and the
 * manager in ctrlIds, so ctrlIdOf() looks the second up afresh when needed. sendTarget() and
 * sendTarget2() share one path: test the run state, resolve targets(), check the texts, then send.
 */
#include "JointPageController.h"

#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"

namespace {
using P = MotorTypeHelper;
}

JointPageController::JointPageController(QObject *parent) : QObject(parent) {}

QObject *JointPageController::motors() const { return m_motors; }

void JointPageController::setMotors(QObject *motors)
{
    auto *mng = qobject_cast<MotorOperMng *>(motors);
    if (mng == m_motors)
        return;
    // The old manager's signals are cut first, or samples of its motors would be taken for those
    // of the new one with the same ctrlId.
    if (m_motors)
        disconnect(m_motors, nullptr, this, nullptr);
    m_motors = mng;
    if (m_motors) {
        connect(m_motors, &MotorOperMng::sigMotorDataRsp, this, &JointPageController::onSample);
        connect(m_motors, &MotorOperMng::sigLostFramesChg, this, &JointPageController::onLostFrames);
    }
    emit motorsChanged();
}

void JointPageController::setListedIds(const QVariantList &ids)
{
    if (ids == m_listedIds)
        return;
    m_listedIds = ids;
    emit listedIdsChanged();
}

void JointPageController::setAllJoints(bool all)
{
    if (all == m_allJoints)
        return;
    m_allJoints = all;
    emit allJointsChanged();
}

void JointPageController::setLink(int deviceIndex, int canType, int canIndex, int baudRate)
{
    m_deviceIndex = deviceIndex;
    m_canIndex = canIndex;
    m_baudRate = baudRate;
    // linkChanged serves only the canType property; the other settings are just kept for the next
    // connectJoint().
    if (canType != m_canType) {
        m_canType = canType;
        emit linkChanged();
    }
}

int JointPageController::ctrlIdOf(int appId) const
{
    return m_motors && appId >= 0 ? m_motors->getCtrlIdByAppId(appId) : -1;
}

QString JointPageController::jointName(int appId) const
{
    return tr("电机") + QLatin1Char(' ') + QString::number(appId);
}

int JointPageController::connectJoint(int appId)
{
    if (!m_motors)
        return -1;
    int ctrlId = m_motors->getCtrlIdByAppId(appId);
    if (ctrlId < 0)
        ctrlId = m_motors->createMotor();
    if (ctrlId < 0) {
        emit sigRefused(tr("连接失败：没有空闲的控制器"));
        return -1;
    }
    const int result = m_motors->connectMotor(ctrlId, m_deviceIndex, m_canType, m_canIndex, m_baudRate, appId);
    if (result != 0)
        emit sigRefused(jointName(appId) + QLatin1Char(' ') + tr("连接失败，错误码：") + QString::number(result));
    return result;
}

void JointPageController::selectJoint(int appId)
{
    if (appId != m_selectedId) {
        m_selectedId = appId;
        emit selectedIdChanged();
    }
    // A joint already linked keeps its link: connecting again would drop it for a moment.
    if (appId >= 0 && m_motors && !m_motors->isConnected(ctrlIdOf(appId)))
        connectJoint(appId);
    // Also done when the same joint is selected again: the tiles empty and the next update waits
    // for six new samples.
    m_samples = 0;
    if (!m_tiles.isEmpty()) {
        m_tiles.clear();
        emit tilesChanged();
    }
    // Looked up after connecting, which may have just created the object. Its stored count is
    // shown at once instead of at the next loss signal.
    const int ctrlId = selectedCtrlId();
    MotorOper *oper = m_motors && ctrlId >= 0 ? m_motors->oper(ctrlId) : nullptr;
    setLostFrames(oper ? qint64(oper->lostFrames()) : 0);
}

QVariantList JointPageController::targets() const
{
    QVariantList out;
    if (m_allJoints) {
        for (const QVariant &id : m_listedIds)
            out.append(ctrlIdOf(id.toInt()));
    } else if (m_selectedId >= 0) {
        out.append(selectedCtrlId());
    }
    return out;
}

// A joint that fails to connect is left out and the run goes on with the rest: of three listed
// joints with one unreachable, two start and the result is true. A start returns false only when
// none is left, or without a selection or manager. A selected joint is required even when all
// joints are to run.
bool JointPageController::toggleRun()
{
    if (m_running) {
        stopRun();
        return true;
    }
    if (m_selectedId < 0) {
        emit sigRefused(tr("请选择机器！"));
        return false;
    }
    if (!m_motors)
        return false;
    // A joint whose link was lost and came back is connected again before it runs.
    const QVariantList ids = m_allJoints ? m_listedIds : QVariantList{m_selectedId};
    QVariantList started;
    for (const QVariant &id : ids) {
        const int appId = id.toInt();
        int ctrlId = ctrlIdOf(appId);
        if (ctrlId < 0 || !m_motors->isConnected(ctrlId)) {
            if (connectJoint(appId) != 0)
                continue;
            ctrlId = ctrlIdOf(appId);
        }
        started.append(ctrlId);
    }
    if (started.isEmpty())
        return false;
    for (const QVariant &ctrlId : std::as_const(started))
        m_motors->startCollectData(ctrlId.toInt());
    // Kept so that stopRun() reaches the joints started here even if the list, the selection or
    // allJoints changes meanwhile. m_runAll is set before setRunning() because listLocked reads it
    // and is announced by runningChanged.
    m_runTargets = started;
    m_runAll = m_allJoints;
    setRunning(true);
    return true;
}

void JointPageController::stopRun()
{
    if (!m_running)
        return;
    // Stopping the collection sends each joint the stop mode.
    if (m_motors) {
        for (const QVariant &ctrlId : std::as_const(m_runTargets))
            m_motors->stopCollectData(ctrlId.toInt());
    }
    m_runTargets.clear();
    setRunning(false);
}

bool JointPageController::prepareSearch()
{
    if (!m_running)
        return true;
    emit sigRefused(tr("电机运行中，请先停止电机再搜索"));
    return false;
}

void JointPageController::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
}

// Fills `values` with one list per target, in target order, each in the order of `fields`: with
// position and speed, values[1][0] is the second joint's position. After a refusal it may be
// partly filled, so callers use it only on true. m_motors must be set; both callers test it first.
bool JointPageController::checkAll(const QVariantList &targets, int mode, const QList<QPair<int, QString>> &fields,
                                   QList<QVariantList> &values)
{
    for (const QVariant &target : targets) {
        const int ctrlId = target.toInt();
        QVariantList checked;
        for (const auto &[field, text] : fields) {
            const QVariantMap r = m_motors->checkText(ctrlId, mode, field, text);
            if (!r.value(QStringLiteral("ok")).toBool()) {
                emit sigRefused(r.value(QStringLiteral("message")).toString());
                return false;
            }
            checked.append(r.value(QStringLiteral("value")));
        }
        values.append(checked);
    }
    return true;
}

bool JointPageController::sendTarget(int mode, const QString &text)
{
    if (!m_running || !m_motors)
        return false;
    const QVariantList to = targets();
    QList<QVariantList> values;
    // Checking is a pass of its own so that a value refused for the third joint cannot leave the
    // first two already commanded.
    if (to.isEmpty() || !checkAll(to, mode, {{0, text}}, values))
        return false;
    for (int i = 0; i < to.size(); ++i) {
        const int ctrlId = to[i].toInt();
        if (canOpen())
            m_motors->sendControlCommand(ctrlId, P::SERVO_POSER_ON);
        m_motors->setRunMode(ctrlId, mode, values[i][0].toInt());
    }
    return true;
}

bool JointPageController::sendTarget2(int mode, const QString &position, const QString &speed, int option)
{
    if (!m_motors)
        return false;
    // On other links than CANopen this mode follows the ordinary rule and needs a run.
    const bool idleOnly = canOpen() && mode == P::MODE_CYCLIC_SYNCHRONOUS_POSITION;
    if (idleOnly ? m_running : !m_running)
        return false;
    const QVariantList to = targets();
    QList<QVariantList> values;
    if (to.isEmpty() || !checkAll(to, mode, {{0, position}, {1, speed}}, values))
        return false;
    // An 8-byte profile move the manager refuses for one joint (its command mode) is not sent
    // to the joints after it either.
    const bool stopAtRefusal = mode == P::MODE_PROFILE_POSITION_8BIT;
    for (int i = 0; i < to.size(); ++i) {
        const int ctrlId = to[i].toInt();
        if (canOpen())
            m_motors->sendControlCommand(ctrlId, P::SERVO_POSER_ON);
        const int result = m_motors->setRunMode(ctrlId, mode, values[i][0].toInt(), values[i][1].toInt(), option);
        // Joints earlier in the list have been sent their move by now. In other modes the result
        // is not looked at and the loop goes on.
        if (stopAtRefusal && result < 0)
            return false;
    }
    return true;
}

void JointPageController::onSample(int ctrlId, const MotorData &data)
{
    // With nothing selected selectedCtrlId() is -1, so without the first test a sample carrying
    // that id would match.
    if (ctrlId < 0 || ctrlId != selectedCtrlId())
        return;
    if (++m_samples < kSamplesPerTileUpdate)
        return;
    m_samples = 0;
    // Up to 15 significant digits without trailing zeros: 24.0 shows as 24 and 0.1 as 0.1.
    const auto text = [](double v) { return QString::number(v, 'g', 15); };
    m_tiles = {{"current", text(data.current)},       {"speed", text(data.speed)},
               {"position", text(data.position)},     {"driveTemp", text(data.driveTemp)},
               {"busVoltage", text(data.busVoltage)}, {"kalmanCurrent", text(data.currentKalman)},
               {"torque", text(data.torque)},         {"positionOut", text(data.positionOut)},
               {"motorTemp", text(data.motorTemp)}};
    emit tilesChanged();
}

void JointPageController::onLostFrames(int ctrlId, qint64 total)
{
    if (ctrlId >= 0 && ctrlId == selectedCtrlId())
        setLostFrames(total);
}

void JointPageController::setLostFrames(qint64 total)
{
    if (total == m_lostFrames)
        return;
    m_lostFrames = total;
    emit lostFramesChanged();
}
