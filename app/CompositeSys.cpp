/*
 * Gives QML one object in front of the joint manager, the hand manager, the searches, the burner
 * and the command-list runners. Calls go down to the manager that has the device; where both kinds
 * are possible, joints are tried first. Signals come back up through the relays made in the
 * constructor, and some also feed handlers here that cache parameter replies, read module serial
 * numbers and stop everything on a motor error. Actions run either as a flat list on a runner or
 * as a graph, whose state machine works on its own thread and hands text back to a runner here.
 */
#include "CompositeSys.h"
#include "WriteFailureText.h"
#include "AppLog.h"
#include "CsvText.h"
#include "QmlPath.h"

#include "AgentAddress.h"
#include "AllObjectExpansion.h"
#include "AtomicFile.h"
#include "CommandStateMachine.h"
#include "HandCmdParser.h"
#include "MmlCmdParser.h"
#include "MotorCmdParser.h"
#include "NotRunLines.h"
#include "MotorApi.h"
#include "MotorCmdType.h"
#include "MotorOper.h"
#include "MotionControl.h"
#include "ActuatorModelTable.h"
#include "MotorTypeHelper.h"
#include "platform/SerialPortList.h"
#include "RepeatBatchCmd.h"
#include "XmlHelper.h"
#include "LocalAgentApi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

using P = MotorTypeHelper;

namespace {

// The callback of the remote device-count request has no object argument.
CompositeSys *compositeSysInstance = nullptr;

const QString kUnknownModel = QStringLiteral("未知电机型号");

} // namespace

CompositeSys::CompositeSys(QObject *parent)
    : QObject(parent)
{
    compositeSysInstance = this;
    motorMng.setParent(this);
    handMng.setParent(this);
    connect(&motorMng, &MotorOperMng::sigGetParameterRsp, this, &CompositeSys::sigGetParameterRsp);
    connect(&motorMng, &MotorOperMng::sigPtiDataChg, this, &CompositeSys::sigPtiDataChg);
    // The relay comes first: QML sees a reply before the cache takes it.
    connect(&motorMng, &MotorOperMng::sigGetParameterRspToDialog, this, &CompositeSys::sigGetParameterRspToDialog);
    // This cache is what the parameter export and the model name are read from later.
    connect(&motorMng, &MotorOperMng::sigGetParameterRspToDialog, this, &CompositeSys::onSigGetParameterRspToDialog);
    connect(&motorMng, &MotorOperMng::sigParameterRspToRequester, this, &CompositeSys::sigParameterRspToRequester);
    connect(&motorMng, &MotorOperMng::sigGetVersionToDialog, this, &CompositeSys::sigGetVersionToDialog);
    connect(&motorMng, &MotorOperMng::sigMotorDataRspToDialog, this, &CompositeSys::sigMotorDataRspToDialog);
    connect(&motorMng, &MotorOperMng::sigMotorDataRspToDialogMul, this, &CompositeSys::sigMotorDataRspToDialogMul);
    connect(&motorMng, &MotorOperMng::sigRecordingError, this, &CompositeSys::sigRecordingError);
    connect(&motorMng, &MotorOperMng::sigGetPiecewisePIDRspToDialog, this, &CompositeSys::sigGetPiecewisePIDRspToDialog);
    connect(&motorMng, &MotorOperMng::sigAngleChg, this, &CompositeSys::sigAngleChg);
    connect(&motorMng, &MotorOperMng::sigConnectStateChg, this, &CompositeSys::sigConnectStateChg);
    connect(&motorMng, &MotorOperMng::sigLostFramesChg, this, &CompositeSys::sigLostFramesChg);
    connect(&motorMng, &MotorOperMng::sigConnLost, this, &CompositeSys::sigConnLost);
    // Connected after the relay above, so QML hears of the new state before the serial-number read
    // starts or the stored number is dropped.
    connect(&motorMng, &MotorOperMng::sigConnectStateChg, this, &CompositeSys::onMotorConnectStateChg);
    connect(&motorMng, &MotorOperMng::sigMotionParaChg, this, &CompositeSys::sigMotionParaChg);
    connect(&motorMng, &MotorOperMng::sigReduRatioChg, this, &CompositeSys::sigReduRatioChg);
    connect(&motorMng, &MotorOperMng::sigPTModeChg, this, &CompositeSys::sigPTModeChg);
    connect(&motorMng, &MotorOperMng::sigSetParaAuditRslt, this, &CompositeSys::sigSetParaAuditRslt);
    connect(&motorMng, &MotorOperMng::sigErrorInfos, this, &CompositeSys::sigErrorInfos);
    // Comes after the relay of the same signal, so QML has the error report before the stop ends
    // the runs and their finish signals arrive.
    connect(&motorMng, &MotorOperMng::sigErrorInfos, this, &CompositeSys::onSigMotorErrorUrgentStop);
    connect(&motorMng, &MotorOperMng::sigFileDlEvent, this, &CompositeSys::sigFileDlEvent);
    connect(&motorMng, &MotorOperMng::sigCanCommuParaChg, this, &CompositeSys::sigCanCommuParaChg);
    // Covers the requests of this facade's own manager; those of the manager that
    // publishContextProperties creates come through AppStartup::relayUserActions.
    connect(&motorMng, &MotorOperMng::needUserAction, this, &CompositeSys::needUserAction);
    connect(&motorMng, &MotorOperMng::sigUdpState, this, &CompositeSys::sigUdpState);
    connect(&motorMng, &MotorOperMng::sigTime, this, &CompositeSys::sigTime);
    connect(&motorMng, &MotorOperMng::sigRawCanCaptureFinished, this, &CompositeSys::sigRawCanCaptureFinished);
    connect(&motorMng, &MotorOperMng::sigRawCanFrame, this,
            [this](int ctrlId, uint canId, int dlc, QByteArray data) { onRawCanFrameForUI(ctrlId, canId, dlc, data); });
    connect(&handMng, &HandOperMng::sigHandAngleChg, this, &CompositeSys::sigHandAngleChg);
    connect(&handMng, &HandOperMng::sigConnectStateChg, this, &CompositeSys::sigConnectStateChg);
    connect(&stLinkProgramme, &StLinkProgramme::sigBurnProcessMsg, this, &CompositeSys::sigBurnProcessMsg);
    connect(&stLinkProgramme, &StLinkProgramme::sigBurnStatus, this, &CompositeSys::sigBurnStatus);
    connect(&jointFileDownload, &JointFileDownload::sigFileEncryptEvent, this, &CompositeSys::sigFileEncryptEvent);
    connect(&motorSearch, &MotorSearch::sigSearchFinished, this, &CompositeSys::sigSearchFinished);
    connect(&motorSearch, &MotorSearch::sigAddDevice, this, &CompositeSys::sigAddDevice);
    connect(&autoSearch, &JointAutoSearch::ecatCounted, this, &CompositeSys::sigAutoSearchEcat);
    connect(&autoSearch, &JointAutoSearch::canListed, this, &CompositeSys::sigAutoSearchList);
    connect(&autoSearch, &JointAutoSearch::finished, this, &CompositeSys::sigAutoSearchFinished);
    connect(&autoSearch, &JointAutoSearch::busyChanged, this, &CompositeSys::sigAutoSearchBusyChanged);
    // The signal serves two sides: QML may listen to it, and the read of a whole serial number
    // uses it as its step. onRawCanFrameForUI emits it, and the handler stores the two characters
    // and asks for the next slot.
    connect(this, &CompositeSys::sigMotorModuleSnSlot, this, &CompositeSys::onMotorModuleSnSlotForReadAll);
}

// Clears the callback's pointer first, so a device-count answer that comes in during the teardown
// finds null and returns. The runners go before the joints, because a list still running sends its
// lines to the managers.
CompositeSys::~CompositeSys()
{
    // Joints, lists and searches go before the devices below them.
    compositeSysInstance = nullptr;
    motorSearch.stopSearch();
    repeatBatchMnger.rmvAll();
    motorMng.rmvAll();
    Motor_ReleaseAllCanDevices();
}

// --- device counts ------------------------------------------------------------------------

int CompositeSys::getTargetCanDeviceNum(QString localaddress, QString targetadress, int targetPort, int localPort)
{
    // A result of 0 means only that the request is on its way; the counts follow through
    // sigTargetSearchNum. Three paths can deliver them: the agent's callback, the 100 ms poll and
    // the 5 s timeout. Whichever first moves targetAnswered from 0 to 1 reports, and the others
    // then stay silent.
    MasterConnPara para;
    const QString refusal = startAgentRecord(para, localaddress, targetadress, targetPort, localPort);
    if (!refusal.isEmpty()) {
        qCWarning(lcApp) << "getTargetCanDeviceNum refused:" << refusal;
        return -1;
    }
    // Cleared before the request goes out, because an answer could come in before the call below
    // returns. Clearing it afterwards would forget that answer and let a second path report the
    // same request again.
    targetAnswered.exchange(0);
    if (!LocalAgent_GetTargetCanDeviceNum(&para, &CompositeSys::onTargetSearchNumRsp))
        return -1;
    // The timers are made once and restarted by each request; connecting them again each time
    // would run their slots several times per tick.
    if (!targetTimeoutTimer) {
        targetTimeoutTimer = new QTimer(this);
        targetTimeoutTimer->setSingleShot(true);
        connect(targetTimeoutTimer, &QTimer::timeout, this, &CompositeSys::onTargetSearchTimeout);
        targetPollTimer = new QTimer(this);
        targetPollTimer->setInterval(100);
        connect(targetPollTimer, &QTimer::timeout, this, &CompositeSys::pollTargetSearchNum);
    }
    targetTimeoutTimer->start(5000);
    targetPollTimer->start();
    return 0;
}

// The agent calls this with four counts, one byte each. It only copies them and leaves the emit to
// the facade's event loop, so the slots run in the facade's thread whichever thread the call came
// from.
void CompositeSys::onTargetSearchNumRsp(const uint8_t *counts)
{
    CompositeSys *sys = compositeSysInstance;
    if (!sys || !counts)
        return;
    if (sys->targetTimeoutTimer && sys->targetTimeoutTimer->isActive())
        sys->targetTimeoutTimer->stop();
    uint8_t expected = 0;
    if (!sys->targetAnswered.compare_exchange_strong(expected, 1))
        return;
    // Copied because the lambda below runs later, when the caller's buffer need no longer exist.
    std::memcpy(sys->targetCounts, counts, 4);
    QTimer::singleShot(0, sys, [sys] {
        emit sys->sigTargetSearchNum(sys->targetCounts[0], sys->targetCounts[1], sys->targetCounts[2],
                                     sys->targetCounts[3]);
    });
}

// Unpacks the four counts from one number, lowest byte first: 0x00010203 reports 3, 2, 1 and 0, in
// the order device, USB, XFU PCIe and XFU USB.
void CompositeSys::reportTargetCounts(uint32_t counts)
{
    emit sigTargetSearchNum(counts & 0xFF, (counts >> 8) & 0xFF, (counts >> 16) & 0xFF, (counts >> 24) & 0xFF);
}

void CompositeSys::pollTargetSearchNum()
{
    const uint32_t counts = LocalAgent_GetSearchNum();
    // Zero is taken as "nothing yet", so the poll goes on. A target that has no devices at all is
    // therefore reported by the callback or the timeout, not from here.
    if (counts == 0)
        return;
    targetPollTimer->stop();
    if (targetTimeoutTimer->isActive())
        targetTimeoutTimer->stop();
    uint8_t expected = 0;
    if (targetAnswered.compare_exchange_strong(expected, 1))
        reportTargetCounts(counts);
}

// Reports whatever the agent holds after 5 s, even all zeros, so that a request nobody answered
// still ends with a signal.
void CompositeSys::onTargetSearchTimeout()
{
    // The request is over: the poll ends with it instead of ticking on for ever.
    targetPollTimer->stop();
    uint8_t expected = 0;
    if (targetAnswered.compare_exchange_strong(expected, 1))
        reportTargetCounts(LocalAgent_GetSearchNum());
}

void CompositeSys::emitTargetSearchNum(int deviceNum, int usbSlvNum, int xfuPcieSlvNum, int xfuUsbSlvNum)
{
    emit sigTargetSearchNum(deviceNum, usbSlvNum, xfuPcieSlvNum, xfuUsbSlvNum);
}

QVariantList CompositeSys::searchJointGetList(int maxChannelNum, int maxCanNum, int bitrate, int timeoutMs, int type)
{
    QVariantList list;
    for (const CanNodeInfo &node : Motor_CanGetNodeInfo(maxChannelNum, maxCanNum, bitrate, timeoutMs, type)) {
        list << QVariantMap{{"canId", node.canId}, {"channel", node.channel}, {"modelId", node.motorId},
                            {"deviceIdx", node.deviceIdx}};
    }
    return list;
}

int CompositeSys::getCanDeviceNum() const
{
    return Motor_GetCanDeviceNum();
}

int CompositeSys::getEcmXfuPcieSlvNum() const
{
    return Motor_GetEcmXfuPcieSlvNum();
}

int CompositeSys::getEcmUsbSlvNum() const
{
    return Motor_GetEcmUsbSlvNum();
}

int CompositeSys::getEcmXfuUsbSlvNum() const
{
    return Motor_GetEcmXfuUsbSlvNum();
}

int CompositeSys::releaseAllCanDevices()
{
    return Motor_ReleaseAllCanDevices();
}

// --- command lines ------------------------------------------------------------------------

QString CompositeSys::getCmdObjectName(const QString &line)
{
    // A line that cannot be parsed and a line without OBJECT give the same empty name.
    QJsonObject parsed;
    if (MmlCmdParser::parseLine(line, parsed) == 0 && parsed.contains(QStringLiteral("OBJECT")))
        return parsed.value(QStringLiteral("OBJECT")).toString();
    return QString();
}

int CompositeSys::executeCommand(const QString &line)
{
    QString refusal;
    return executeCommand(line, refusal);
}

int CompositeSys::executeCommand(const QString &line, QString &refusal)
{
    QString cmd, name;
    if (MmlCmdParser::getCmdAndObject(line, cmd, name) != 0) {
        refusal = tr("不是一条完整的指令（缺少“:”或 OBJECT）");
        return -1;
    }
    // A pause is the runner's own wait; no device takes it.
    if (cmd == QLatin1String("SET SUSPENDTIME"))
        return 0;
    // The object's name picks the manager. ALL names no single device, so there the command
    // decides instead; joints are asked first, and a command that both parsers know would go to
    // the joints.
    if (motorMng.getCtrlIdByName(name) >= 0 || (name == QLatin1String("ALL") && MotorCmdParser::isMotorCmd(cmd)))
        return motorMng.executeCommand(line, refusal);
    if (handMng.getCtrlIdByName(name) >= 0 || (name == QLatin1String("ALL") && HandCmdParser::isHandCmd(cmd)))
        return handMng.executeCommand(line, refusal);
    refusal = tr("没有名为“%1”的关节或灵巧手").arg(name);
    return -1;
}

void CompositeSys::reportNotRunLines(const QString &actionName, const NotRunLines &lines, bool graphRun)
{
    if (!lines.isEmpty())
        emit sigCmdLinesNotRun(actionName, lines.message(), graphRun);
}

int CompositeSys::stopTestTask(const QString &line)
{
    return motorMng.stopTestTask(line);
}

// --- joints -------------------------------------------------------------------------------

int CompositeSys::connectMotor(int ctrlId, int deviceIndex, int canType, int canIndex, int kbps, int appId)
{
    return motorMng.connectMotor(ctrlId, deviceIndex, canType, canIndex, kbps, appId);
}

int CompositeSys::connectMotor(int ctrlId, ushort devIndex, int deviceType, int cycleTime, uint slvId)
{
    return motorMng.connectMotor(ctrlId, devIndex, deviceType, cycleTime, slvId);
}

int CompositeSys::connectTargetMotor(QString localaddress, QString targetadress, int targetPort, int localPort,
                                     int ctrlId, int deviceIndex, int canType, int canIndex, int kbps, int appId)
{
    return motorMng.connectTargetMotor(localaddress, targetadress, targetPort, localPort, ctrlId, deviceIndex,
                                       canType, canIndex, kbps, appId);
}

int CompositeSys::connectTargetMotor(QString localaddress, QString targetadress, int targetPort, int localPort,
                                     int ctrlId, ushort devIndex, int deviceType, int cycleTime, uint slvId)
{
    return motorMng.connectTargetMotor(localaddress, targetadress, targetPort, localPort, ctrlId, devIndex, deviceType,
                                       cycleTime, slvId);
}

QString CompositeSys::getName(int ctrlId) const
{
    if (motorMng.isMotorExist(ctrlId))
        return motorMng.getMotorName(ctrlId);
    return handMng.getName(ctrlId);
}

void CompositeSys::setName(int ctrlId, QString name)
{
    if (motorMng.isMotorExist(ctrlId))
        motorMng.setMotorName(ctrlId, name);
    else
        handMng.setName(ctrlId, name);
}

void CompositeSys::remove(int ctrlId)
{
    // A removed joint's last reply would otherwise be exported as a nameless row.
    paraReplyCache.remove(ctrlId);
    // The serial number goes too, so that a joint added later under the same ctrlId does not show
    // it.
    moduleSnByCtrlId.remove(ctrlId);
    if (motorMng.isMotorExist(ctrlId))
        motorMng.rmvMotor(ctrlId);
    else
        handMng.rmvHand(ctrlId);
}

int CompositeSys::getCtrlId(QString name) const
{
    // A joint wins over a hand of the same name, as it does in executeCommand.
    const int joint = motorMng.getCtrlIdByName(name);
    return joint >= 0 ? joint : handMng.getCtrlIdByName(name);
}

QStringList CompositeSys::startSearchHand()
{
    return availableSerialPortNames(); // what RobotHandOper::searchHand lists
}

int CompositeSys::getLocalPara(int ctrlId, uint16_t requestType) const
{
    return motorMng.isMotorExist(ctrlId) ? motorMng.getLocalPara(ctrlId, requestType) : -1;
}

int CompositeSys::getLocalParaAnswers(int ctrlId, uint16_t requestType) const
{
    return motorMng.isMotorExist(ctrlId) ? motorMng.getLocalParaAnswers(ctrlId, requestType) : -1;
}

float CompositeSys::getKpdPara(int ctrlId, uint16_t requestType) const
{
    return motorMng.isMotorExist(ctrlId) ? static_cast<float>(motorMng.getKpdPara(ctrlId, requestType)) : -1.0f;
}

QVariantList CompositeSys::getLocalRunModePara(int ctrlId) const
{
    // The list for a missing joint still has two entries, so reading index 0 or 1 gives -1 instead
    // of nothing.
    return motorMng.isMotorExist(ctrlId) ? motorMng.getLocalRunModePara(ctrlId) : QVariantList{-1, -1};
}

int CompositeSys::getTreeViewParameter(int ctrlId, int canType)
{
    const int result = motorMng.getTreeViewParameter(ctrlId, canType);
    // Only an accepted request starts the serial-number read. If one is already running for this
    // joint, motorModuleSnReadAll lets it go on.
    if (result == 0)
        motorModuleSnReadAll(ctrlId, 0);
    return result;
}

int CompositeSys::modMotionPara(int ctrlId, QVariantMap object)
{
    return motorMng.isMotorExist(ctrlId) ? motorMng.modMotionPara(ctrlId, object) : -1;
}

int CompositeSys::modMotionAngle(int ctrlId, double targetAngle)
{
    return motorMng.isMotorExist(ctrlId) ? motorMng.modMotionAngle(ctrlId, targetAngle) : -1;
}

double CompositeSys::cntSpeedToOutputSpeed(int cntSpeed, int gearRatio, int speedUnit) const
{
    double out = 0;
    // A failed conversion gives 0, the same value as a standstill; outputSpeedToCntSpeed does
    // likewise.
    return Motor_CntSpeedToOutputSpeed(cntSpeed, gearRatio, static_cast<uint8_t>(speedUnit), &out) == 0 ? out : 0.0;
}

int CompositeSys::outputSpeedToCntSpeed(double outputSpeed, int gearRatio, int speedUnit) const
{
    int out = 0;
    return Motor_OutputSpeedToCntSpeed(outputSpeed, gearRatio, static_cast<uint8_t>(speedUnit), &out) == 0 ? out : 0;
}

int CompositeSys::usableReduceRatio(const QVariant &value) const
{
    return MotionControl::usableReduceRatio(value);
}

double CompositeSys::countsToAngle(int counts, int reduceRatio, int encoderNum) const
{
    return MotionControl::calcJointAngle(reduceRatio, encoderNum, counts);
}

QVariant CompositeSys::getCmdNameList(QJsonObject mmlCmdList) const { return MmlCmdParser::getCmdNameList(mmlCmdList); }
QString CompositeSys::getSubCmdName(QJsonObject mmlCmdList, QString cmd) const
{
    return MmlCmdParser::getSubCmdName(mmlCmdList, cmd);
}
QVariant CompositeSys::getSubCmdEnumList(QJsonObject mmlCmdList, QString targetCmd, QString targetSubCmd) const
{
    return MmlCmdParser::getSubCmdEnumList(mmlCmdList, targetCmd, targetSubCmd);
}
QVariant CompositeSys::getSubCmdParaList(QJsonObject mmlCmdList, QString targetCmd, QString targetSubCmd,
                                         QString targetSubCmdEnum) const
{
    return MmlCmdParser::getSubCmdParaList(mmlCmdList, targetCmd, targetSubCmd, targetSubCmdEnum);
}

// --- action files -------------------------------------------------------------------------

bool CompositeSys::writeAction(QString actionName, QJsonObject jointObject, QJsonObject handObject, QString fileName)
{
    return XmlHelper::instance()->writeAction(actionName, jointObject, handObject, fileName);
}
QString CompositeSys::readAction(QString actionName, QString fileName)
{
    return XmlHelper::instance()->readAction(actionName, fileName);
}
QVariantList CompositeSys::readAllActionNames(QString fileName) { return XmlHelper::instance()->readAllActionNames(fileName); }
bool CompositeSys::deleteAction(QString actionName, QString fileName)
{
    return XmlHelper::instance()->deleteAction(actionName, fileName);
}
bool CompositeSys::updateAction(QString actionName, QString cmdList, QString fileName)
{
    return XmlHelper::instance()->updateAction(actionName, cmdList, fileName);
}
bool CompositeSys::updateActionNodes(QString actionName, QJsonArray conns, QJsonArray nodesData, QString fileName)
{
    return XmlHelper::instance()->updateActionNodes(actionName, conns, nodesData, fileName);
}
bool CompositeSys::hasActionNode(QString actionName, QString fileName)
{
    return XmlHelper::instance()->hasActionNode(actionName, fileName);
}
QJsonArray CompositeSys::readActionNodes(QString actionName, QString fileName)
{
    return XmlHelper::instance()->readActionNodes(actionName, fileName);
}
QJsonArray CompositeSys::readActionConns(QString actionName, QString fileName)
{
    return XmlHelper::instance()->readActionConns(actionName, fileName);
}
QVariantList CompositeSys::readAllFileNames() { return XmlHelper::instance()->readAllFileNames(); }
bool CompositeSys::combineActions(QVariantList list, QString comName, QString fileName)
{
    return XmlHelper::instance()->combineRefActions(list, comName, fileName);
}
bool CompositeSys::createActionFile(QString fileName) { return XmlHelper::instance()->createFile(fileName); }
bool CompositeSys::deleteActionFile(QString fileName) { return XmlHelper::instance()->deleteFile(fileName); }
int CompositeSys::getActionRepeatCount(QString actionName, QString fileName)
{
    // The repeat count comes as a by-product of reading the whole command text, which is dropped
    // here. It stays 1 when the reader does not set it.
    int repeat = 1;
    XmlHelper::instance()->readRefActionCmds(actionName, fileName, repeat);
    return repeat;
}
bool CompositeSys::isFileExist(QString fileName) const { return QFile::exists(localFilePath(fileName)); }
QString CompositeSys::lastActionFileError() const { return XmlHelper::instance()->lastError(); }

// --- command lists and action runs --------------------------------------------------------

QString CompositeSys::expandAllObjectCmds(const QString &userCmdList) const
{
    // The leading :: reaches the free function; without it the name would find this one-argument
    // member and the call would not compile.
    return ::expandAllObjectCmds(userCmdList, motorMng.getNameList(), handMng.getNameList());
}

// Runs a flat list on the runner that belongs to the action's name and creates that runner on
// first use. ALL is expanded once, before the start, so a joint added while the list runs is not
// included. The connections are made only together with the runner; a second list under a name
// still in use shares them, as connecting again would report each step twice.
int CompositeSys::executeCommandList(QString userCmdList, uint repeatCount, QString actionName)
{
    const QString expanded = expandAllObjectCmds(userCmdList);
    RepeatBatchCmd *runner = repeatBatchMnger.getRepeatBatchCmd(actionName);
    if (!runner) {
        runner = repeatBatchMnger.createRepeatBatchCmd(actionName);
        runner->runner().setCompositeSys(this);
        connect(runner, &RepeatBatchCmd::sigBatchProgress, this,
                [this, actionName](QString, uint current, uint total) { emit sigBatchProgress(actionName, current, total); },
                Qt::QueuedConnection);
        // Queued, so the runner has left its own signal before this handler may remove it. It is
        // looked up by name instead of captured, because a stop may have removed it before the
        // handler runs. The lines not run are reported ahead of the finish signal, so QML has them
        // when the run ends.
        connect(runner, &RepeatBatchCmd::sigBatchCmdRunFinshed, this,
                [this, actionName](QString) {
                    RepeatBatchCmd *r = repeatBatchMnger.getRepeatBatchCmd(actionName);
                    if (r)
                        reportNotRunLines(actionName, r->runner().takeNotRunLines());
                    emit sigBatchCmdRunFinshed(actionName);
                    // A second list under the same name may still be queued: it keeps the runner.
                    r = repeatBatchMnger.getRepeatBatchCmd(actionName);
                    // The runner had to be looked up again above, since a slot of the finish
                    // signal may have removed it.
                    if (r && r->isIdle())
                        repeatBatchMnger.rmvRepeatBatchCmd(actionName);
                },
                Qt::QueuedConnection);
    }
    return runner->executeCommandList(expanded, repeatCount);
}

void CompositeSys::stopCommandList(QString actionName)
{
    if (RepeatBatchCmd *runner = repeatBatchMnger.getRepeatBatchCmd(actionName)) {
        runner->stopCommandList();
        reportNotRunLines(actionName, runner->runner().takeNotRunLines());
    }
}

int CompositeSys::readActionToExecute(QString actionName, QString fileName)
{
    int repeat = 1;
    const QString text = XmlHelper::instance()->readRefActionCmds(actionName, fileName, repeat);
    // Without the lower bound a negative count would turn into a huge unsigned one: -1 would
    // become 4294967295 repeats.
    return executeCommandList(text, static_cast<uint>(qMax(0, repeat)), actionName);
}

// Runs an action graph. The machine picks the steps on its own thread and releases command text;
// the runner, on the facade's thread, executes it, and the runner's finish moves the machine on.
// With no step left, sigBatchCmdRunFinshed tells the machine to stop. Its runFinished then ends
// the thread, reports the lines not run and removes the runner.
void CompositeSys::readActionToExecute2(QString actionName, QString fileName)
{
    const QDomNodeList actions = XmlHelper::instance()->getActionList(fileName);
    auto *machine = new CommandStateMachine(actions, actionName); // deleted when its thread ends
    auto *thread = new QThread();                                  // deleted when it has finished
    // Qt cannot move an object that has a parent to another thread, so the machine gets none. From
    // here on its queued slots run on the new thread.
    machine->moveToThread(thread);

    RepeatBatchCmd *runner = repeatBatchMnger.getRepeatBatchCmd(actionName);
    if (!runner) {
        runner = repeatBatchMnger.createRepeatBatchCmd(actionName);
        runner->runner().setCompositeSys(this);
    }
    // A runner kept from an earlier run still carries that run's connections, among them those of
    // executeCommandList. If they stayed, one finish would also drive the earlier run's handlers.
    runner->disconnect();
    // The connection made below handles any name, so one is enough for all graphs. Dropping the
    // earlier one first keeps them from adding up with each run.
    disconnect(this, &CompositeSys::sigBatchCmdRunFinshed, &repeatBatchMnger, nullptr);

    graphNotRunLines.insert(actionName, NotRunLines());
    // The released text has been executed: its lines not run are kept here, on this thread, which
    // owns the runners and the list (and gets this before the end that removes the runner); the
    // machine, on its own thread, goes on to the next step or ends the graph.
    connect(runner, &RepeatBatchCmd::sigBatchCmdRunFinshed, this, [this, actionName](QString) {
        if (RepeatBatchCmd *r = repeatBatchMnger.getRepeatBatchCmd(actionName))
            graphNotRunLines[actionName].append(r->runner().takeNotRunLines());
    }, Qt::QueuedConnection);
    connect(runner, &RepeatBatchCmd::sigBatchCmdRunFinshed, machine, [this, machine, actionName](QString) {
        if (machine->hasNextStep())
            machine->stepForward();
        else
            emit sigBatchCmdRunFinshed(actionName);
    }, Qt::QueuedConnection);
    // stopAction and rmvAllTask emit this signal too, so the runner also goes after a stop. Being
    // queued, the removal comes after the runner handlers that were already waiting in this
    // thread's queue, and those still find the runner.
    connect(this, &CompositeSys::sigBatchCmdRunFinshed, &repeatBatchMnger,
            [this](QString name) { repeatBatchMnger.rmvRepeatBatchCmd(name); }, Qt::QueuedConnection);
    // The finish signal is shared by every action, so each machine has to compare the name;
    // otherwise the end of one action would stop all graphs.
    connect(this, &CompositeSys::sigBatchCmdRunFinshed, machine, [machine, actionName](QString name) {
        if (name == actionName)
            machine->stop();
    }, Qt::QueuedConnection);
    // A stop must reach a machine that sits in a long script: called here, not queued to its
    // busy thread. Tied to the machine, so a later run's stop cannot reach it once it is gone.
    connect(this, &CompositeSys::sigBatchCmdRunFinshed, machine, [machine, actionName](QString name) {
        if (name == actionName)
            machine->interruptScript();
    }, Qt::DirectConnection);
    // The first step is taken once the thread runs; after that, each finish of the runner asks for
    // the next one.
    connect(thread, &QThread::started, machine, &CommandStateMachine::stepForward, Qt::QueuedConnection);
    // ALL is expanded anew for each released text, with the joints and hands that exist at that
    // moment, unlike in a flat list. Text that arrives after a stop has removed the runner is
    // dropped.
    connect(machine, &CommandStateMachine::newCmdReleased, this, [this, actionName](QString text) {
        if (RepeatBatchCmd *r = repeatBatchMnger.getRepeatBatchCmd(actionName))
            r->executeCommandList(expandAllObjectCmds(text), 0);
    }, Qt::QueuedConnection);
    // The position is looked up on the facade's thread, since it needs the managers and the QML
    // view, and is sent back to the machine as a queued call.
    connect(machine, &CommandStateMachine::requestData, this,
            [this, machine](QString name) { answerPositionRequest(machine, name); }, Qt::QueuedConnection);
    connect(machine, &CommandStateMachine::runFinished, thread, &QThread::quit, Qt::QueuedConnection);
    connect(machine, &CommandStateMachine::waitTimedOut, this,
            [this, actionName](QString nodeId, QString nodeName, QStringList unreached) {
        const QString node = tr("等待节点“%1”").arg(nodeName.isEmpty() ? nodeId : nodeName);
        const QString reason = unreached.isEmpty()
            ? tr("等待超时，已转到下一节点")
            : tr("等待超时，未到达目标：%1；已转到下一节点").arg(unreached.join(QStringLiteral("、")));
        // The timeout is kept with the lines not run, under the node's name or, if that is empty,
        // its id. It is reported with them when the graph ends.
        graphNotRunLines[actionName].add(node, reason);
    }, Qt::QueuedConnection);
    // Taking the list out also ends the graph's entry, so stopAction treats the name as a flat
    // list again. The runner's last lines must be collected before it is removed, and the report
    // goes out before sigNodeRunningFinished.
    connect(machine, &CommandStateMachine::runFinished, this, [this, actionName] {
        NotRunLines lines = graphNotRunLines.take(actionName);
        if (RepeatBatchCmd *r = repeatBatchMnger.getRepeatBatchCmd(actionName))
            lines.append(r->runner().takeNotRunLines());
        reportNotRunLines(actionName, lines, true);
        repeatBatchMnger.rmvRepeatBatchCmd(actionName);
        emit sigNodeRunningFinished(actionName);
    }, Qt::QueuedConnection);
    connect(machine, &CommandStateMachine::runningNodeChanged, this, &CompositeSys::sigRunningNodeChanged,
            Qt::QueuedConnection);
    connect(machine, &CommandStateMachine::runningLogUpdated, this, &CompositeSys::sigCmdMachineLogUpdated,
            Qt::QueuedConnection);
    connect(machine, &CommandStateMachine::sigRepeatProgress, this,
            [this, actionName](uint current, uint total) { emit sigBatchProgress(actionName, current, total); },
            Qt::QueuedConnection);
    connect(thread, &QThread::finished, machine, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Ratio and encoder are remembered for the position answers of a run; clearing them makes the
    // next graph read the workspace again. The maps are shared by all graphs, so one that is still
    // running simply fetches its values anew.
    connect(thread, &QThread::finished, this, [this] {
        reduceRatioByName.clear();
        encoderNumByName.clear();
    });
    // Started last, when every connection is in place; otherwise the started signal or an early
    // step could be missed.
    thread->start();
}

void CompositeSys::stopAction(QString actionName)
{
    if (RepeatBatchCmd *runner = repeatBatchMnger.getRepeatBatchCmd(actionName)) {
        runner->stopCommandList();
        // A graph tells its lines when its machine has ended; a list tells them now.
        NotRunLines lines = runner->runner().takeNotRunLines();
        if (graphNotRunLines.contains(actionName))
            graphNotRunLines[actionName].append(lines);
        else
            reportNotRunLines(actionName, lines);
    }
    emit sigBatchProgress(actionName, 0, 0);
    // Sent even when no runner has this name, so a listener can always reset its display. For a
    // graph this signal is the stop itself: it reaches the machine at once as interruptScript and
    // through the queue as stop.
    emit sigBatchCmdRunFinshed(actionName);
}

// Asks a view in the QML scene about a named object. modelViewRoot is used when it is set;
// otherwise the facade's parent must be the QML engine, as publishContextProperties arranges, with
// a root object already loaded. An invalid QVariant means there was no answer. Callers that
// convert it with toInt get 0, which lies below every ratio or encoder number they accept, so
// their fallbacks take over.
QVariant CompositeSys::invokeModelView(const QString &objectName, const QString &method, const QString &name,
                                       const QString &field) const
{
    if (name.isEmpty())
        return {}; // no object has an empty name
    if (modelViewRoot)
        return callModelView(modelViewRoot, objectName, method, name, field);
    auto *engine = qobject_cast<QQmlApplicationEngine *>(parent());
    if (!engine || engine->rootObjects().isEmpty())
        return {};
    return callModelView(engine->rootObjects().first(), objectName, method, name, field);
}

QVariant CompositeSys::callModelView(QObject *root, const QString &objectName, const QString &method,
                                     const QString &name, const QString &field)
{
    QObject *view = root ? root->findChild<QObject *>(objectName) : nullptr;
    if (!view)
        return {};
    QVariant result;
    // Untyped QML functions take and return QVariant, so the arguments have to be passed as
    // QVariant; with QString arguments the method would not be found.
    if (!QMetaObject::invokeMethod(view, method.toLatin1().constData(), Q_RETURN_ARG(QVariant, result),
                                   Q_ARG(QVariant, name), Q_ARG(QVariant, field)))
        return {};
    return result;
}

// Answers the machine's question for the angle of a named object. A connected joint gives its
// locally kept position count, converted to degrees; for anything else the angle that the
// workspace model shows is used. The value is sent in either case, 0 if none is known.
void CompositeSys::answerPositionRequest(CommandStateMachine *machine, const QString &name)
{
    const int ctrlId = getCtrlId(name);
    double angle = 0;
    if (motorMng.isConnected(ctrlId)) {
        const int counts = motorMng.isMotorExist(ctrlId) ? motorMng.getLocalPara(ctrlId, P::GET_CURRENT_POSITION) : -1;
        // Asking the QML view is needed only once per name; later requests use the remembered pair
        // until a graph's thread finishes.
        if (!reduceRatioByName.contains(name) || !encoderNumByName.contains(name)) {
            int ratio = invokeModelView("modelView3D", "getListmodelValue", name, "reduceRatio").toInt();
            int encoder = invokeModelView("modelView3D", "getListmodelValue", name, "encoderNum").toInt();
            // Without a workspace record the motor's own settings convert, as for its angle
            // commands: a condition or wait must read the angle that a command wrote.
            if (ratio < 1 && motorMng.isMotorExist(ctrlId))
                ratio = motorMng.getLocalPara(ctrlId, P::GET_REDUC_RATIO);
            if (encoder < 1)
                encoder = motorMng.getMotionEncoderNum(ctrlId);
            reduceRatioByName.insert(name, MotionControl::usableReduceRatio(ratio));
            // The fallbacks go in order: workspace record, the joint's own setting, then 2, the
            // output encoder.
            encoderNumByName.insert(name, encoder < 1 ? 2 : encoder);
        }
        // Every encoder kind answers in degrees; only the output encoder (2) ignores the ratio.
        angle = MotionControl::calcJointAngle(reduceRatioByName.value(name), encoderNumByName.value(name), counts);
    } else {
        bool ok = false;
        angle = invokeModelView("modelView3D", "getRepeaterModelValue", name, "motorAngle").toDouble(&ok);
        if (!ok)
            angle = 0;
    }
    // Queued because the machine lives on another thread. A QJSValue made from a plain number
    // belongs to no script engine, so it can be handed across.
    QMetaObject::invokeMethod(machine, "setVariant", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("position")),
                              Q_ARG(QJSValue, QJSValue(angle)));
}

// --- raw frames and serial numbers --------------------------------------------------------

int CompositeSys::rawCanWrite(int ctrlId, int motorId, QVariantList dataBytes, int queueType)
{
    qCDebug(lcApp).noquote() << QString::asprintf("[rawCanWrite-TRACE] Z CompositeSys::rawCanWrite enter ctrlId=%d motorId=%d queueType=%d listSize=%d",
                 ctrlId, motorId, queueType, static_cast<int>(dataBytes.size()));
    const int result = motorMng.rawCanWrite(ctrlId, motorId, dataBytes, queueType);
    qCDebug(lcApp).noquote() << QString::asprintf("[rawCanWrite-TRACE] Z CompositeSys::rawCanWrite return %d", result);
    return result;
}

// Takes the bytes as a JavaScript array. It gives -4 for anything that is not an array and -5 for
// a length outside 0 to 32; otherwise the result is the joint manager's.
int CompositeSys::rawCanWriteJs(int ctrlId, int motorId, QJSValue dataBytes, int queueType)
{
    qCDebug(lcApp).noquote() << QString::asprintf("[rawCanWrite-TRACE] A CompositeSys::rawCanWriteJs enter ctrlId=%d motorId=%d queueType=%d isArray=%d",
                 ctrlId, motorId, queueType, dataBytes.isArray() ? 1 : 0);
    if (!dataBytes.isArray()) {
        qCDebug(lcApp).noquote() << "[rawCanWrite-TRACE] A fail not array -> -4";
        return -4;
    }
    const int length = dataBytes.property(QStringLiteral("length")).toInt();
    qCDebug(lcApp).noquote() << QString::asprintf("[rawCanWrite-TRACE] B js array length=%d", length);
    if (length < 0 || length > 32) {
        qCDebug(lcApp).noquote() << "[rawCanWrite-TRACE] B fail bad length -> -5";
        return -5;
    }
    QVariantList list;
    // At most 8 bytes are kept, the payload of a classic CAN frame, so entries 9 to 32 are
    // accepted but not sent. Each entry is cut to its low byte: 256 becomes 0 and -1 becomes 255.
    for (int i = 0; i < qMin(length, 8); ++i)
        list << (dataBytes.property(static_cast<quint32>(i)).toInt() & 0xFF);
    qCDebug(lcApp).noquote() << QString::asprintf("[rawCanWrite-TRACE] C built QVariantList size=%d, calling motorMng.rawCanWrite",
                 static_cast<int>(list.size()));
    const int result = motorMng.rawCanWrite(ctrlId, motorId, list, queueType);
    qCDebug(lcApp).noquote() << QString::asprintf("[rawCanWrite-TRACE] D CompositeSys::rawCanWriteJs return %d", result);
    return result;
}

int CompositeSys::rawCanTriggerCapture(int ctrlId, int captureMs)
{
    return motorMng.isMotorExist(ctrlId) ? motorMng.rawCanTriggerCapture(ctrlId, captureMs) : -1;
}

// The six-byte requests of this class are all built here. The callers pass queue type 2 for reads
// and 1 for writes.
int CompositeSys::raw6(int ctrlId, int motorId, std::array<int, 6> bytes, int queueType)
{
    QVariantList list;
    for (int b : bytes)
        list << (b & 0xFF);
    return motorMng.rawCanWrite(ctrlId, motorId, list, queueType);
}

// The layout is command byte, 0x40 for a read, index with its low byte first, then two zero bytes.
// Index 0x1234 goes out as 0x34 0x12.
int CompositeSys::rawFlat6Read(int ctrlId, int motorId, int cmdByte, int index)
{
    return raw6(ctrlId, motorId, {cmdByte, 0x40, index & 0xFF, (index >> 8) & 0xFF, 0, 0}, 2);
}

// Same layout as the read, but with 0x20 in the second byte and the value, low byte first, in the
// last two: 1000 (0x03E8) is sent as 0xE8 0x03.
int CompositeSys::rawFlat6WriteU16(int ctrlId, int motorId, int cmdByte, int index, int valueU16)
{
    return raw6(ctrlId, motorId, {cmdByte, 0x20, index & 0xFF, (index >> 8) & 0xFF, valueU16 & 0xFF, (valueU16 >> 8) & 0xFF}, 1);
}

int CompositeSys::motorModuleSnReadSlot(int ctrlId, int motorId, int index)
{
    // Slots 0 to 10 hold two characters each, which is where the limit of 22 characters for a
    // serial number comes from.
    if (index < 0 || index > 10)
        return -2;
    return raw6(ctrlId, motorId, {0xB2, 0x40, index, 0, 0, 0}, 2);
}

int CompositeSys::motorModuleSnWriteSlot(int ctrlId, int motorId, int index, int char0, int char1)
{
    if (index < 0 || index > 10)
        return -2;
    return raw6(ctrlId, motorId, {0xB2, 0x20, index, 0, char0, char1}, 1);
}

// Writes the number two characters per slot and stops at the first slot that fails, leaving the
// earlier ones written. "ABC" puts A and B in slot 0, C and 0 in slot 1, and then zeros in slot 2
// as the end. With 21 or 22 characters all eleven slots are used and no end slot follows. An empty
// string sends nothing and gives 0.
int CompositeSys::motorModuleSnWriteString(int ctrlId, int motorId, QString sn)
{
    const QString kept = sn.left(22);
    for (int i = 0; 2 * i < kept.size(); ++i) {
        const auto code = [&kept](int at) {
            if (at >= kept.size())
                return 0;
            const int c = kept.at(at).unicode();
            // A slot has one byte per character, so a code above 255 does not fit and is sent as
            // 0. The read skips zero bytes.
            return c > 255 ? 0 : c;
        };
        const int result = motorModuleSnWriteSlot(ctrlId, motorId, i, code(2 * i), code(2 * i + 1));
        if (result != 0)
            return result;
    }
    // An empty slot ends the number; without it a shorter number would read back with the tail
    // of the one written before.
    const int used = static_cast<int>((kept.size() + 1) / 2);
    if (used > 0 && used <= 10)
        return motorModuleSnWriteSlot(ctrlId, motorId, used, 0, 0);
    return 0;
}

// Starts reading a serial number slot by slot; the answers come in as raw frames, and each one
// triggers the next query. Only one read runs at a time. A second call for the same joint changes
// nothing and gives 0, while a call for another joint first finishes the running read with the
// characters it has so far.
int CompositeSys::motorModuleSnReadAll(int ctrlId, int motorId)
{
    if (snReadActive) {
        if (snReadCtrlId == ctrlId)
            return 0;
        finishModuleSnRead(snReadCtrlId);
    }
    snReadActive = true;
    snReadCtrlId = ctrlId;
    snReadMotorId = motorId;
    snReadNextSlot = 0;
    snReadBuffer.clear();
    if (!snReadTimer) {
        snReadTimer = new QTimer(this);
        snReadTimer->setSingleShot(true);
        connect(snReadTimer, &QTimer::timeout, this, [this] {
            if (snReadActive)
                finishModuleSnRead(snReadCtrlId);
        });
    }
    // The 4 s cover the whole read, as no answer restarts the timer. When they are over, the
    // characters received so far are reported as the number.
    snReadTimer->start(4000);
    // The capture is asked for before the first query and for the same 4 s, so that the answers
    // fall within it.
    rawCanTriggerCapture(ctrlId, 4000);
    return motorModuleSnReadSlot(ctrlId, motorId, 0);
}

void CompositeSys::onMotorModuleSnSlotForReadAll(int ctrlId, int index, int charPairU16)
{
    if (!snReadActive || snReadCtrlId != ctrlId)
        return;
    // 0xFFFF as index or as payload marks the end of the number; the characters collected up to
    // here are the result.
    if (index == 0xFFFF || charPairU16 == 0xFFFF) {
        qCDebug(lcAppTrace).noquote() << QString::asprintf("[rawCanWrite-TRACE] SN-RD end ctrlId=%d at expect=%d (FF/empty slot)", ctrlId, snReadNextSlot);
        finishModuleSnRead(ctrlId);
        return;
    }
    // A lower index is a slot that is already stored, and adding it again would double its
    // characters. A higher one is ignored as well: the expected slot may still arrive, and if it
    // does not, the timer ends the read.
    if (index < snReadNextSlot)
        return;
    if (index > snReadNextSlot) {
        qCDebug(lcAppTrace).noquote() << QString::asprintf("[rawCanWrite-TRACE] SN-RD skip ctrlId=%d gotIdx=%d expect=%d payload=0x%04X", ctrlId,
                     index, snReadNextSlot, charPairU16);
        return;
    }
    // The first character sits in the low byte: 0x4241 adds A, then B. Zero bytes are padding and
    // add nothing.
    const int low = charPairU16 & 0xFF;
    const int high = (charPairU16 >> 8) & 0xFF;
    if (low)
        snReadBuffer += QChar(low);
    if (high)
        snReadBuffer += QChar(high);
    // Goes on while the slot held something and slot 10 has not been read yet; slot 0 is followed
    // by slot 1 even when it is empty. For "ABC", slot 0 gives AB, slot 1 gives C, and the empty
    // slot 2 ends the read.
    if (snReadNextSlot <= 9 && (high != 0 || low != 0 || snReadNextSlot == 0)) {
        ++snReadNextSlot;
        motorModuleSnReadSlot(ctrlId, snReadMotorId, snReadNextSlot);
    } else {
        finishModuleSnRead(ctrlId);
    }
}

// Every way a read can end comes through here: end mark, empty or last slot, timeout, or a read
// for another joint. The check makes a second call for the same read do nothing.
void CompositeSys::finishModuleSnRead(int ctrlId)
{
    if (!snReadActive || snReadCtrlId != ctrlId)
        return;
    // Cleared before the signal below, so a slot of that signal can start the next read straight
    // away.
    snReadActive = false;
    if (snReadTimer)
        snReadTimer->stop();
    const QString sn = snReadBuffer.left(22);
    snReadBuffer.clear();
    moduleSnByCtrlId.insert(ctrlId, sn);
    qCDebug(lcApp).noquote() << QString::asprintf("[rawCanWrite-TRACE] SN-RD done ctrlId=%d sn=\"%s\"", ctrlId, sn.toUtf8().constData());
    emit sigMotorModuleSnReadFinished(ctrlId, sn);
}

void CompositeSys::onMotorConnectStateChg(int ctrlId, bool connected)
{
    if (!motorMng.isMotorExist(ctrlId))
        return;
    // The stored number is valid only while the joint stays connected: it is read again on each
    // connection and dropped on each loss, so it cannot be mistaken for that of a module attached
    // later.
    if (connected)
        motorModuleSnReadAll(ctrlId, 0);
    else
        moduleSnByCtrlId.remove(ctrlId);
}

// Differs from sendRaw6Setting only in the queue type, 2 here and 1 there.
int CompositeSys::sendRaw6Query(int ctrlId, int motorId, int b0, int b1, int b2, int b3, int b4, int b5)
{
    return raw6(ctrlId, motorId, {b0, b1, b2, b3, b4, b5}, 2);
}

int CompositeSys::sendRaw6Setting(int ctrlId, int motorId, int b0, int b1, int b2, int b3, int b4, int b5)
{
    return raw6(ctrlId, motorId, {b0, b1, b2, b3, b4, b5}, 1);
}

// Passes each frame on to QML unchanged and then picks out the replies it knows. The first byte
// selects the group: 0xB2 for serial-number slots, 0x50 for the FOC mode, and 0x51 for values told
// apart by the third byte. Frames under three bytes are only passed on.
void CompositeSys::onRawCanFrameForUI(int ctrlId, uint canId, int dlc, const QByteArray &data)
{
    qCDebug(lcAppTrace).noquote() << QString::asprintf("[rawCanWrite-TRACE] UI-FRAME ctrlId=%d canId=0x%X dlc=%d size=%d", ctrlId, canId, dlc,
                 static_cast<int>(data.size()));
    QVariantList bytes;
    // Going through uint8_t keeps the bytes in 0 to 255; where char is signed, 0xB2 would
    // otherwise reach QML as -78.
    for (char c : data)
        bytes << static_cast<int>(static_cast<uint8_t>(c));
    emit sigRawCanFrameForUI(ctrlId, canId, dlc, bytes);
    if (data.size() < 3)
        return;
    // Bytes past the end read as 0, so the lines below can use any position. Such a 0 must not
    // pass for a reported value, which is why the branches that use bytes 4 and 5 check the size
    // first.
    const auto b = [&data](int i) { return i < data.size() ? static_cast<int>(static_cast<uint8_t>(data.at(i))) : 0; };
    const int index = data.size() > 3 ? b(3) : 0;
    // Low byte first: 0xE8 0x03 gives 1000.
    const int value16 = b(4) + 256 * b(5);
    // Only an answer (0x60) carries a serial-number slot; a query echoed on the bus does not.
    if (data.size() >= 6 && b(0) == 0xB2 && b(1) == 0x60) {
        qCDebug(lcAppTrace).noquote() << QString::asprintf("[rawCanWrite-TRACE] B2-RSP ctrlId=%d idx=%u payload=0x%04X bytes=%02X %02X %02X %02X %02X %02X",
                     ctrlId, static_cast<unsigned>(b(2) + 256 * b(3)), value16, b(0), b(1), b(2), b(3), b(4), b(5));
        emit sigMotorModuleSnSlot(ctrlId, b(2) + 256 * b(3), value16);
        return;
    }
    // The mask clears bit 0x20, so both 0x40 and 0x60 in the second byte are accepted here.
    if (b(0) == 0x50 && (b(1) & 0xDF) == 0x40) {
        emit sigDev3FocMode(ctrlId, b(2));
        return;
    }
    if (b(0) != 0x51 || b(1) != 0x60)
        return;
    // Replies with a single value byte need five bytes, those with a 16-bit value six. A shorter
    // frame, or an unknown third byte, gives no signal.
    switch (b(2)) {
    case 0x82:
        if (data.size() >= 6)
            emit sigDev3Ips2550Gain(ctrlId, index, value16);
        break;
    case 0x83:
        if (data.size() >= 5)
            emit sigDev3Ips2550Status(ctrlId, b(4));
        break;
    case 0xC0:
        if (data.size() >= 5)
            emit sigDev3EncCalibRunning(ctrlId, b(4));
        break;
    case 0xC2:
        if (data.size() >= 5)
            emit sigDev3EncCalibResult(ctrlId, b(4));
        break;
    case 0xC3:
        if (data.size() >= 6)
            emit sigDev3C3Value(ctrlId, index, value16);
        break;
    case 0xC4:
        if (data.size() >= 6)
            emit sigDev3C4Value(ctrlId, index, value16);
        break;
    default:
        break;
    }
}

// --- PT mode, alarms, urgent stop --------------------------------------------------------

int CompositeSys::setPTModePara(int ctrlId, int tmvtype, float ptKp, float ptKd, float targetPos, float targetSpeed,
                                float targetTorque, float def_KT, double def_ratio, float min_Torque, float max_Torque,
                                float min_current, float max_current, float ptKpMax, float ptKdMax)
{
    // Only joints of this facade: a foreign ctrlId must not receive PT records. The joint's
    // operation object checks the set and sends both records.
    if (!motorMng.isMotorExist(ctrlId))
        return -1;
    // The manager takes tmvtype before ctrlId, the reverse of this method's order. Both are int,
    // so the compiler would not notice a swap.
    return motorMng.setPTModePara(tmvtype, ctrlId, ptKp, ptKd, targetPos, targetSpeed, targetTorque, def_KT, def_ratio,
                                  min_Torque, max_Torque, min_current, max_current, ptKpMax, ptKdMax);
}

bool CompositeSys::sendPTControlCommand(int ctrlId, float kp, float kd, float targetPos, float targetSpeed,
                                        float targetTorque)
{
    if (!motorMng.isMotorExist(ctrlId))
        return false;
    return motorMng.sendPTControlCommand(ctrlId, kp, kd, targetPos, targetSpeed, targetTorque) == 0;
}

bool CompositeSys::sendPTEnableCommand(int ctrlId)
{
    const MotorCtrlCmd cmd = makeMotorCtrlCmd(17, 0);
    return Motor_ExecuteCmd(ctrlId, &cmd) == 0;
}

bool CompositeSys::activatePTMode(int ctrlId)
{
    if (ctrlId < 0)
        return false;
    return motorMng.setRunMode(ctrlId, P::MODE_PT, 0, 0, 0) == 0;
}

int CompositeSys::getLocalPTParam(int ctrlId, QVariantList types)
{
    // The request goes to the joint first; if it is refused with -1, the local value is not read.
    if (!motorMng.isMotorExist(ctrlId) || motorMng.getParameter(ctrlId, types) == -1)
        return -1;
    return motorMng.getLocalPTParam(ctrlId);
}

int CompositeSys::clearAlarm(int ctrlId)
{
    return motorMng.isMotorExist(ctrlId) ? motorMng.clearAlarm(ctrlId) : -1;
}

int CompositeSys::disableBrake(int ctrlId)
{
    return motorMng.isMotorExist(ctrlId) ? motorMng.disableBrake(ctrlId) : -1;
}

void CompositeSys::rmvAllTask()
{
    // For each run, the progress goes back to 0 of 0 and the finish signal goes out before the
    // runner is removed. For a graph, that signal is also what stops its machine.
    for (const QString &name : repeatBatchMnger.getNames()) {
        emit sigBatchProgress(name, 0, 0);
        emit sigBatchCmdRunFinshed(name);
        repeatBatchMnger.rmvRepeatBatchCmd(name);
    }
}

void CompositeSys::stopAllJoints()
{
    motorMng.setStop();
}

void CompositeSys::urgentStop()
{
    // The lists end before the joints stop, since a list still running could send a new movement
    // after the stop.
    rmvAllTask();
    // The joints stop 100 ms after the lists, from the event loop: the window stays responsive.
    QTimer::singleShot(100, this, &CompositeSys::stopAllJoints);
}

void CompositeSys::onSigMotorErrorUrgentStop(int, QString, QString, QVariantList errors)
{
    // The first entry carries the error value. An empty list or a 0 says there is no error, and
    // nothing is stopped.
    if (errors.isEmpty() || errors.first().toLongLong() == 0)
        return;
    // Every error report stops everything: none is ignored because another came just before.
    if (urgentStopBusy)
        return; // only while this very handler runs (a stop that reports again)
    urgentStopBusy = true;
    // The runners are stopped first here, because rmvAllTask, reached through urgentStop, only
    // signals their end and removes them.
    for (const QString &name : repeatBatchMnger.getNames()) {
        if (RepeatBatchCmd *runner = repeatBatchMnger.getRepeatBatchCmd(name))
            runner->stopCommandList();
    }
    urgentStop();
    // Only the part up to here is guarded. The joints' own stop follows 100 ms later from the
    // event loop, when a new error report is accepted again.
    urgentStopBusy = false;
}

// --- model names and files ----------------------------------------------------------------

QString CompositeSys::getMotorModelDescription(QString actuatorType) const
{
    if (const std::optional<QString> description = ActuatorModelTable::jointDescription(actuatorType))
        return *description;
    qCInfo(lcApp) << "未知电机型号:" << actuatorType;
    return kUnknownModel;
}

QVariantMap CompositeSys::actuatorModelTable(QString window) const
{
    if (const std::optional<ActuatorModelTable::Variant> variant = ActuatorModelTable::variantNamed(window))
        return ActuatorModelTable::variantTable(*variant);
    qCWarning(lcApp) << "actuatorModelTable: no table for the window" << window;
    return {};
}

// Prefers the type from the last parameter reply and falls back on the model number the joint
// holds locally. Where neither gives a type, the text for an unknown model is returned.
QString CompositeSys::getMotorActuatorTypeDescription(int ctrlId) const
{
    const QJsonValue cached = paraReplyCache.value(ctrlId).value(QStringLiteral("MOTOR_ACTUATOR_TYPE"));
    if (cached.isString() && !cached.toString().isEmpty() && cached.toString() != QStringLiteral("无"))
        return getMotorModelDescription(cached.toString());
    if (motorMng.isMotorExist(ctrlId)) {
        const int model = motorMng.getLocalPara(ctrlId, P::GET_MOTOR_MODEL);
        // 0 and -1 count as not reported. The type is the second byte, read as signed: 0x0503
        // gives "5" and 0xFB00 gives "-5".
        if (model != 0 && model != -1)
            return getMotorModelDescription(QString::number(static_cast<int8_t>((model >> 8) & 0xFF)));
    }
    return kUnknownModel;
}

namespace {

// The export's columns that only the joint itself reports (gains, limits, model, versions):
// the cache says "无" (or nothing) for one never received. The ratio and encoder count are no
// sign: the workspace sets them on every controller it makes.
const QStringList &exportMembers()
{
    // outPutAllparameter writes these values in this order, from the third column on. An entry
    // added, removed or moved here needs the same change in the titles there, or the headings no
    // longer match the values.
    static const QStringList members = {
        "GET_POSITION_KP", "GET_POSITION_KD", "GET_SPEED_KP", "GET_SPEED_KI", "GET_CURRENT_KP", "GET_CURRENT_KI",
        "GET_MAX_VOLTAGE", "GET_MIN_VOLTAGE", "GET_MAX_APP_ACCEL", "GET_MIN_APP_ACCEL", "GET_CONTOUR_ACCEL",
        "GET_CONTOUR_ACCEL_ACCEL", "GET_MAX_APP_SPEED", "GET_MIN_APP_SPEED", "GET_MAX_APP_POSITION",
        "GET_MIN_APP_POSITION", "GET_MAX_CURR_VALUE", "GET_MIN_CURR_VALUE", "GET_MAX_CURR_ABSOLUTE"};
    return members;
}

bool holdsReportedValue(const QJsonObject &reply)
{
    for (const QString &member : exportMembers()) {
        const QString text = reply.value(member).toVariant().toString();
        if (!text.isEmpty() && text != QStringLiteral("无"))
            return true;
    }
    return false;
}

} // namespace

// A joint can be exported if it still exists, has a name and has a cached reply, and is either
// connected now or has reported at least one value. So a joint that was read and then disconnected
// stays in the export, while one that was never reached is left out.
bool CompositeSys::isParameterExportable(int ctrlId) const
{
    const auto reply = paraReplyCache.constFind(ctrlId);
    return reply != paraReplyCache.constEnd() && motorMng.isMotorExist(ctrlId) && !getName(ctrlId).isEmpty()
           && (motorMng.isConnected(ctrlId) || holdsReportedValue(reply.value()));
}

QStringList CompositeSys::parameterExportLeftOut(const QStringList &jointNames) const
{
    QStringList leftOut;
    for (const QString &name : jointNames) {
        const int ctrlId = getCtrlId(name);
        if (isParameterExportable(ctrlId))
            continue;
        // The first reason that applies is given, so the last one is left for joints that are
        // connected but have no cached reply.
        const QString why = ctrlId < 0 || !motorMng.isMotorExist(ctrlId) ? tr("无控制器")
                            : !motorMng.isConnected(ctrlId)              ? tr("未连接")
                                                                         : tr("未上报参数");
        leftOut << tr("%1（%2）").arg(name, why);
    }
    return leftOut;
}

int CompositeSys::parameterExportCount() const
{
    const QList<int> ids = paraReplyCache.keys();
    return static_cast<int>(std::count_if(ids.cbegin(), ids.cend(), [this](int id) { return isParameterExportable(id); }));
}

// Writes one CSV row per exportable joint, built from the cached replies without asking the joints
// again, and sorts the rows by CAN ID. The cells have to be added in the order of the titles.
bool CompositeSys::outPutAllparameter(QString filePath)
{
    // Checked before anything is written, so an export without joints does not replace an earlier
    // file with a bare heading line.
    if (parameterExportCount() == 0 || filePath.isEmpty())
        return false;
    const QString path = localFilePath(filePath);
    static const QStringList titles = {
        "关节名", "CANID", "位置环比例", "位置环微分", "速度环比例", "速度环积分", "电流环比例", "电流环积分",
        "最大电压", "最小电压", "最大加速度", "最小加速度", "轮廓加速度", "轮廓加加速度", "最大速度", "最小速度",
        "最大位置", "最小位置", "最大电流", "最小电流", "最大电流绝对值", "电机型号", "8字节指令控制模式",
        "软件版本号", "电池电压", "电机极对数", "采样电阻", "最大角度", "最小角度", "最大弧度", "最小弧度"};
    const QStringList &members = exportMembers();
    // Goes through QVariant because a member may be a string or a number; a missing member gives
    // an empty cell and the later columns keep their places.
    const auto text = [](const QJsonObject &o, const QString &key) {
        return o.contains(key) ? o.value(key).toVariant().toString() : QString();
    };

    QList<QPair<int, QString>> rows;
    for (auto it = paraReplyCache.constBegin(); it != paraReplyCache.constEnd(); ++it) {
        const int ctrlId = it.key();
        if (!isParameterExportable(ctrlId))
            continue;
        const QJsonObject &reply = it.value();
        const QString name = getName(ctrlId);
        const QVariant appId = invokeModelView("modelView3D", "getListmodelValue", name, "appId");
        QStringList cells;
        cells << name << (appId.isValid() ? appId.toString() : QString());
        // For these joints both speed-gain cells say "无", whatever the reply holds. The ending is
        // compared in lower case, so "0A05" matches too.
        const bool noSpeedGains = text(reply, "GET_HARDWARE_VERSION").toLower().endsWith(QLatin1String("0a05"));
        for (const QString &member : members) {
            if (noSpeedGains && (member == QLatin1String("GET_SPEED_KP") || member == QLatin1String("GET_SPEED_KI")))
                cells << QStringLiteral("无");
            else
                cells << text(reply, member);
        }
        cells << (reply.contains("MOTOR_ACTUATOR_TYPE") ? getMotorModelDescription(text(reply, "MOTOR_ACTUATOR_TYPE"))
                                                        : QString())
              << text(reply, "GET_ENCODER_COMMAND_MODE") << text(reply, "GET_SOFTWARE_VERSION")
              << text(reply, "GET_BATTERY_VOLTAGE") << text(reply, "MOTOR_POLE_PAIR") << text(reply, "MOTOR_RESISTOR");

        // The joint's own reply comes first here, then the workspace, then the local setting.
        // answerPositionRequest begins with the workspace instead.
        int ratio = reply.value("GET_REDUC_RATIO").toVariant().toInt();
        if (ratio < 1)
            ratio = invokeModelView("modelView3D", "getListmodelValue", name, "reduceRatio").toInt();
        if (ratio < 1 && motorMng.isMotorExist(ctrlId))
            ratio = motorMng.getLocalPara(ctrlId, P::GET_REDUC_RATIO);
        ratio = MotionControl::usableReduceRatio(ratio);
        int encoder = invokeModelView("modelView3D", "getListmodelValue", name, "encoderNum").toInt();
        if (encoder < 1)
            encoder = motorMng.getMotionEncoderNum(ctrlId);
        if (encoder < 1)
            encoder = 2;
        // The limits are given in degrees first and in radians in the next loop, each time maximum
        // before minimum, as the titles have them. A position that is not a number, such as "无",
        // leaves its cell empty instead of showing a limit of 0.
        for (const QString &positionText : {text(reply, "GET_MAX_APP_POSITION"), text(reply, "GET_MIN_APP_POSITION")}) {
            bool ok = false;
            const int counts = positionText.toInt(&ok);
            cells << (ok ? QString::number(MotionControl::calcJointAngle(ratio, encoder, counts), 'f', 2) : QString());
        }
        for (const QString &positionText : {text(reply, "GET_MAX_APP_POSITION"), text(reply, "GET_MIN_APP_POSITION")}) {
            bool ok = false;
            const int counts = positionText.toInt(&ok);
            cells << (ok ? QString::number(MotionControl::calcJointRadian(ratio, encoder, counts), 'f', 2) : QString());
        }
        rows.append({appId.toInt(), CsvText::row(cells)});
    }
    // A joint without an appId sorts as 0 and so comes before those with positive ids. Rows with
    // equal ids keep the order in which they were collected.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding of the Chinese
    // titles.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += CsvText::row(titles).toUtf8() + '\n';
    for (const auto &row : rows)
        bytes += row.second.toUtf8() + '\n';
    QString error;
    if (!writeFileAtomically(path, bytes, &error, QIODevice::Text)) {
        qCWarning(lcApp).noquote() << "outPutAllparameter: cannot write" << path << ":" << error;
        return false;
    }
    return true;
}

QString CompositeSys::exportFileFailure(int result, QString filePath) const
{
    if (result == -1)
        return tr("该关节已不存在，没有可导出的数据");
    if (result == -2)
        return writeFailureText(localFilePath(filePath));
    return tr("错误代码 %1").arg(result);
}

bool CompositeSys::saveTextToFile(QString filePath, QString content)
{
    const QString path = localFilePath(filePath);
    const QString dir = QFileInfo(path).absolutePath();
    // Unlike outPutAllparameter, this creates the target's missing folders, parents included,
    // before writing.
    if (!QDir(dir).exists() && !QDir().mkpath(dir))
        return false;
    QString error;
    if (!writeFileAtomically(path, QByteArray("\xEF\xBB\xBF") + content.toUtf8(), &error, QIODevice::Text)) {
        qCWarning(lcApp).noquote() << "saveTextToFile: cannot write" << path << ":" << error;
        return false;
    }
    return true;
}

bool CompositeSys::ensureDirExists(QString dirPath)
{
    const QString path = localFilePath(dirPath);
    return QDir(path).exists() || QDir().mkpath(path);
}

int CompositeSys::burnBin(QString stLinkFile, QString appFile)
{
    stLinkProgramme.burnBin(localFilePath(stLinkFile), localFilePath(appFile));
    // The 0 says only that the job was handed over; progress and result come through
    // sigBurnProcessMsg and sigBurnStatus.
    return 0;
}

QStringList CompositeSys::burnArguments(QString appFile) const
{
    return StLinkProgramme::burnArguments(localFilePath(appFile));
}

int CompositeSys::encryptDirFiles(QString srcPath, QString key, QString destPath)
{
    return jointFileDownload.encryptDirFiles(localFilePath(srcPath), key, localFilePath(destPath));
}

void CompositeSys::onSigGetParameterRspToDialog(int ctrlId, QJsonObject object)
{
    // Each reply replaces the joint's previous one as a whole, so a member missing from the newest
    // reply is missing from the export as well.
    paraReplyCache.insert(ctrlId, object);
}
