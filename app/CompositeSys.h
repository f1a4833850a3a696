#pragma once

#include "HandOperMng.h"
#include "JointAutoSearch.h"
#include "ICommandExecutor.h"
#include "NotRunLines.h"
#include "JointFileDownload.h"
#include "MotorData.h"
#include "MotorOperMng.h"
#include "MmlLineComposer.h"
#include "MotorSearch.h"
#include "RepeatBatchMnger.h"
#include "StLinkProgramme.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <atomic>

class CommandStateMachine;
class QTimer;

// The facade of the custom workspace and its windows: joints (through a joint manager of its
// own), actions, command lists, raw CAN frames, PT mode, alarms, urgent stop and small file
// utilities. One instance, a child of the QML engine. GUI thread only.
class CompositeSys : public QObject, public ICommandExecutor
{
    Q_OBJECT
    Q_PROPERTY(bool autoSearchBusy READ autoSearchBusy NOTIFY sigAutoSearchBusyChanged)
public:
    explicit CompositeSys(QObject *parent = nullptr);
    ~CompositeSys() override;

    MotorOperMng &motorManager() { return motorMng; }
    HandOperMng &handManager() { return handMng; }
    RepeatBatchMnger &repeatBatchManager() { return repeatBatchMnger; }
    MotorSearch &jointSearch() { return motorSearch; }
    StLinkProgramme &stLinkProgrammer() { return stLinkProgramme; }
    JointFileDownload &fileEncrypter() { return jointFileDownload; }

    // One MML line on the joint or hand its OBJECT names; 0 when it reached the device.
    int executeCommand(const QString &line);
    // ICommandExecutor: the same, saying why a line did not run.
    int executeCommand(const QString &line, QString &refusal) override;
    // Also invokable from QML: 0 when the named joint's test task was stopped, else -1.
    Q_INVOKABLE int stopTestTask(const QString &line) override;
    static QString getCmdObjectName(const QString &line);

    // Joints.
    Q_INVOKABLE int createMotor() { return motorMng.createMotor(); }
    Q_INVOKABLE int connectMotor(int ctrlId, int deviceIndex, int canType, int canIndex, int kbps, int appId);
    Q_INVOKABLE int connectMotor(int ctrlId, ushort devIndex, int deviceType, int cycleTime, uint slvId);
    Q_INVOKABLE int connectTargetMotor(QString localaddress, QString targetadress, int targetPort, int localPort,
                                       int ctrlId, int deviceIndex, int canType, int canIndex, int kbps, int appId);
    Q_INVOKABLE int connectTargetMotor(QString localaddress, QString targetadress, int targetPort, int localPort,
                                       int ctrlId, ushort devIndex, int deviceType, int cycleTime, uint slvId);
    Q_INVOKABLE void appendCtrlId(int ctrlId) { motorMng.appendCtrlIdToCompositeSysList(ctrlId); }
    Q_INVOKABLE QString getName(int ctrlId) const;
    Q_INVOKABLE void setName(int ctrlId, QString name);
    Q_INVOKABLE void remove(int ctrlId);
    Q_INVOKABLE int getCtrlId(QString name) const;

    // Hands (through the hand manager).
    Q_INVOKABLE int createHand() { return handMng.createHand(); }
    Q_INVOKABLE int connectHand(int ctrlId, int deviceIndex, int canIndex, int baudRate, int appId)
    {
        return handMng.connectHand(ctrlId, deviceIndex, canIndex, baudRate, appId);
    }
    Q_INVOKABLE int connectHand(int ctrlId, QString portName, int baudRate, int dataBit, int stopBit, bool checkBit)
    {
        return handMng.connectHand(ctrlId, portName, baudRate, dataBit, stopBit, checkBit);
    }
    Q_INVOKABLE int connectTargetHand(QString localaddress, QString targetadress, int targetPort, int localPort,
                                      int ctrlId, QString portName, int baudRate, int dataBit, int stopBit,
                                      bool checkBit)
    {
        return handMng.connectTargetHand(localaddress, targetadress, targetPort, localPort, ctrlId, portName,
                                         baudRate, dataBit, stopBit, checkBit);
    }
    // What a recorded pose takes of a hand: the values it reported on its current link, or "".
    Q_INVOKABLE QString reportedHandPose(int ctrlId) const { return handMng.reportedPoseText(ctrlId); }
    Q_INVOKABLE QStringList startSearchHand();

    // With a `requester` the reply comes back as sigParameterRspToRequester to that window alone.
    Q_INVOKABLE int getParameter(int ctrlId, QVariantList types, QString requester = QString())
    {
        return motorMng.getParameter(ctrlId, types, requester);
    }
    Q_INVOKABLE int setParameter(int ctrlId, uint16_t requestType, QVariant value)
    {
        return motorMng.setParameter(ctrlId, requestType, value);
    }
    Q_INVOKABLE int getLocalPara(int ctrlId, uint16_t requestType) const;
    // How many answers have filled that cached value; -1 without the joint or a cache slot.
    Q_INVOKABLE int getLocalParaAnswers(int ctrlId, uint16_t requestType) const;
    Q_INVOKABLE float getKpdPara(int ctrlId, uint16_t requestType) const;
    Q_INVOKABLE QVariantList getLocalRunModePara(int ctrlId) const;
    Q_INVOKABLE int getTreeViewParameter(int ctrlId, int canType);
    Q_INVOKABLE int getTreeViewLocalParameter(int ctrlId, int canType, QString requester = QString())
    {
        return motorMng.getTreeViewLocalParameter(ctrlId, canType, requester);
    }
    Q_INVOKABLE int getVersionParameter(int ctrlId, int canType) { return motorMng.getVersionParameter(ctrlId, canType); }
    Q_INVOKABLE int getPiecewisePIDParameter(int ctrlId) { return motorMng.getPiecewisePIDParameter(ctrlId); }
    Q_INVOKABLE int setPiecewisePIDParameter(int ctrlId, uint16_t requestType, QVariant value, QVariant value1)
    {
        return motorMng.setPiecewisePIDParameter(ctrlId, requestType, value, value1);
    }
    Q_INVOKABLE int startCollectData(int ctrlId) { return motorMng.startCollectData(ctrlId); }
    Q_INVOKABLE void setCollectTorque(int ctrlId, bool enable) { motorMng.setCollectTorque(ctrlId, enable); }
    Q_INVOKABLE int stopCollectData(int ctrlId) { return motorMng.stopCollectData(ctrlId); }
    Q_INVOKABLE int clearData(int ctrlId) { return motorMng.clearData(ctrlId); }
    Q_INVOKABLE int exportFile(int ctrlId, QString filePath, QString motorName)
    {
        return motorMng.exportFile(ctrlId, filePath, motorName);
    }
    // Why exportFile gave `result` for `filePath`, in the user's language.
    Q_INVOKABLE QString exportFileFailure(int result, QString filePath) const;
    Q_INVOKABLE int getCollectDataCount(int ctrlId) { return motorMng.getCollectDataCount(ctrlId); }
    // The values as QML gives them, checked by the joint's road (JointTargetRoad.h): nothing wraps
    // in a conversion to int. Two-value modes take (position, speed).
    Q_INVOKABLE int setRunMode(int ctrlId, int mode, QVariant value, QVariant value1 = 0, QVariant immediate = 0)
    {
        return motorMng.setRunMode(ctrlId, mode, value, value1, immediate);
    }
    int setRunMode(int ctrlId, int mode, int value, int value1 = 0, int immediate = 0)
    {
        return motorMng.setRunMode(ctrlId, mode, value, value1, immediate);
    }
    // A field's text checked as its command would check it: {ok, value, message}.
    Q_INVOKABLE QVariantMap checkText(int ctrlId, int type, int field, QString text) const
    {
        return motorMng.checkText(ctrlId, type, field, text);
    }
    Q_INVOKABLE int sendControlCommand(int ctrlId, uint16_t commandCoe) { return motorMng.sendControlCommand(ctrlId, commandCoe); }
    Q_INVOKABLE int enterBootloader(int ctrlId) { return motorMng.enterBootloader(ctrlId); }
    Q_INVOKABLE int updateFirwarePrepare(int ctrlId)
    {
        return motorMng.isMotorExist(ctrlId) ? motorMng.updateFirwarePrepare(ctrlId) : -1;
    }
    // The prepare that reads and decrypts the chosen file first (MotorOperMng).
    Q_INVOKABLE int updateFirwarePrepare(int ctrlId, QString fileName, QString password)
    {
        return motorMng.isMotorExist(ctrlId) ? motorMng.updateFirwarePrepare(ctrlId, fileName, password) : -1;
    }
    // The PT mode's Kp alone (the CANopen work-mode window's KP row).
    Q_INVOKABLE int setPTKp(int ctrlId, QVariant kp) { return motorMng.setPTKp(ctrlId, kp); }
    // Settings a procedure changes and puts back at its end, however it ends (the friction test).
    Q_INVOKABLE int keepJointSettings(int ctrlId, QVariantList setTypes)
    {
        return motorMng.keepJointSettings(ctrlId, setTypes);
    }
    Q_INVOKABLE int restoreJointSettings(int ctrlId) { return motorMng.restoreJointSettings(ctrlId); }
    Q_INVOKABLE int updateFirware(int ctrlId, QString fileName, QString password)
    {
        return motorMng.isMotorExist(ctrlId) ? motorMng.updateFirware(ctrlId, fileName, password) : -1;
    }
    Q_INVOKABLE void setFileDownloadInterval(int ctrlId, int interval) { motorMng.setFileDownloadInterval(ctrlId, interval); }
    // Whether the download service still runs a transfer for the joint (it then ends it itself).
    Q_INVOKABLE bool isFileDownloadActive(int ctrlId) const { return motorMng.isFileDownloadActive(ctrlId); }
    Q_INVOKABLE QJsonArray checkActionAngleLimits(QString actionName, QString fileName)
    {
        return motorMng.checkActionAngleLimits(actionName, fileName);
    }
    Q_INVOKABLE int modMotionPara(int ctrlId, QVariantMap object);
    Q_INVOKABLE int modMotionAngle(int ctrlId, double targetAngle);
    Q_INVOKABLE double cntSpeedToOutputSpeed(int cntSpeed, int gearRatio, int speedUnit) const;
    Q_INVOKABLE int outputSpeedToCntSpeed(double outputSpeed, int gearRatio, int speedUnit) const;
    // The joint angle conversions the windows show and write with (one rule for all of them):
    // the ratio a record keeps (0 or missing: the default) and counts to output degrees (0 when
    // the ratio is needed and unknown).
    Q_INVOKABLE int usableReduceRatio(const QVariant &value) const;
    Q_INVOKABLE double countsToAngle(int counts, int reduceRatio, int encoderNum) const;

    // Command-panel definitions.
    Q_INVOKABLE QVariant getCmdNameList(QJsonObject mmlCmdList) const;
    Q_INVOKABLE QString getSubCmdName(QJsonObject mmlCmdList, QString cmd) const;
    Q_INVOKABLE QVariant getSubCmdEnumList(QJsonObject mmlCmdList, QString targetCmd, QString targetSubCmd) const;
    Q_INVOKABLE QVariant getSubCmdParaList(QJsonObject mmlCmdList, QString targetCmd, QString targetSubCmd,
                                           QString targetSubCmdEnum) const;

    // Action files (the store of "<app dir>/xml").
    Q_INVOKABLE bool writeAction(QString actionName, QJsonObject jointObject, QJsonObject handObject,
                                 QString fileName = QStringLiteral("action.xml"));
    Q_INVOKABLE QString readAction(QString actionName, QString fileName = QStringLiteral("action.xml"));
    Q_INVOKABLE QVariantList readAllActionNames(QString fileName = QStringLiteral("action.xml"));
    Q_INVOKABLE bool deleteAction(QString actionName, QString fileName = QStringLiteral("action.xml"));
    Q_INVOKABLE bool updateAction(QString actionName, QString cmdList, QString fileName = QStringLiteral("action.xml"));
    Q_INVOKABLE bool updateActionNodes(QString actionName, QJsonArray conns, QJsonArray nodesData,
                                       QString fileName = QStringLiteral("action.xml"));
    Q_INVOKABLE bool hasActionNode(QString actionName, QString fileName);
    Q_INVOKABLE QJsonArray readActionNodes(QString actionName, QString fileName);
    Q_INVOKABLE QJsonArray readActionConns(QString actionName, QString fileName);
    Q_INVOKABLE QVariantList readAllFileNames();
    Q_INVOKABLE bool combineActions(QVariantList list, QString comName, QString fileName);
    Q_INVOKABLE bool createActionFile(QString fileName);
    Q_INVOKABLE bool deleteActionFile(QString fileName);
    Q_INVOKABLE int getActionRepeatCount(QString actionName, QString fileName);
    Q_INVOKABLE bool isFileExist(QString fileName) const;
    // Why the last action file operation failed, for the window that asked to show; empty when
    // the store gave no reason (see XmlHelper::lastError).
    Q_INVOKABLE QString lastActionFileError() const;

    // Command lists and action runs.
    Q_INVOKABLE int executeCommandList(QString userCmdList, uint repeatCount = 0, QString actionName = QString());
    // The one road from an object name to an MML line: {"line", "reason"}, the line empty and
    // the reason set when the name or a value holds MML syntax. `values` are [key, value] pairs.
    Q_INVOKABLE QVariantMap composeMmlLine(QString command, QString objectName, QString paraType,
                                           QVariantList values = {}) const
    {
        return MmlLineComposer::composeForQml(command, objectName, paraType, values);
    }
    // The same with another quoted sub-command than PARATYPE (RUNMODE="SPEED").
    Q_INVOKABLE QVariantMap composeMmlSubLine(QString command, QString objectName, QString subKey, QString subValue,
                                              QVariantList values = {}) const
    {
        return MmlLineComposer::composeWithSubCommandForQml(command, objectName, subKey, subValue, values);
    }
    Q_INVOKABLE void stopCommandList(QString actionName = QString());
    QString expandAllObjectCmds(const QString &userCmdList) const;
    Q_INVOKABLE void readActionToExecute2(QString actionName, QString fileName);
    Q_INVOKABLE void stopAction(QString actionName);
    Q_INVOKABLE int readActionToExecute(QString actionName, QString fileName);
    // Answers an interpreter's data request with the named joint's angle (GUI thread).
    void answerPositionRequest(CommandStateMachine *machine, const QString &name);

    // Raw frames and serial numbers.
    Q_INVOKABLE int rawCanWrite(int ctrlId, int motorId, QVariantList dataBytes, int queueType);
    Q_INVOKABLE int rawCanWriteJs(int ctrlId, int motorId, QJSValue dataBytes, int queueType);
    Q_INVOKABLE int rawCanTriggerCapture(int ctrlId, int captureMs);
    // The CAN id the raw frames of the joint go to with this id offset; -1 when none.
    Q_INVOKABLE double rawCanTargetId(int ctrlId, int motorId) const
    {
        return static_cast<double>(motorMng.rawCanTargetId(ctrlId, motorId));
    }
    Q_INVOKABLE int rawFlat6Read(int ctrlId, int motorId, int cmdByte, int index);
    Q_INVOKABLE int rawFlat6WriteU16(int ctrlId, int motorId, int cmdByte, int index, int valueU16);
    Q_INVOKABLE int motorModuleSnReadSlot(int ctrlId, int motorId, int index);
    Q_INVOKABLE int motorModuleSnWriteSlot(int ctrlId, int motorId, int index, int char0, int char1);
    Q_INVOKABLE int motorModuleSnWriteString(int ctrlId, int motorId, QString sn);
    Q_INVOKABLE int motorModuleSnReadAll(int ctrlId, int motorId = 0);
    Q_INVOKABLE QString getMotorModuleSn(int ctrlId) const { return moduleSnByCtrlId.value(ctrlId); }
    Q_INVOKABLE int sendRaw6Query(int ctrlId, int motorId, int b0, int b1, int b2, int b3, int b4, int b5);
    Q_INVOKABLE int sendRaw6Setting(int ctrlId, int motorId, int b0, int b1, int b2, int b3, int b4, int b5);
    Q_INVOKABLE int dev3EnterCalibOpenLoop(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x50, 0x20, 0x03, 0, 0, 0}, 1); }
    Q_INVOKABLE int dev3ExitToClosedLoop(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x50, 0x20, 0, 0, 0, 0}, 1); }
    Q_INVOKABLE int dev3Start2550(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x51, 0x20, 0x81, 0x06, 0, 0}, 1); }
    Q_INVOKABLE int dev3Query2550Status(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x51, 0x40, 0x83, 0x01, 0, 0}, 2); }
    Q_INVOKABLE int dev3Query2550ByIndex(int ctrlId, int motorId, int x) { return raw6(ctrlId, motorId, {0x51, 0x40, 0x82, x, 0, 0}, 2); }
    Q_INVOKABLE int dev3Trigger2550GainFetch(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x51, 0x20, 0x82, 0x06, 0, 0}, 1); }
    Q_INVOKABLE int dev3StartEncoderCalib(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x51, 0x20, 0xC0, 0x06, 0, 0}, 1); }
    Q_INVOKABLE int dev3QueryCalibRunning(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x51, 0x40, 0xC0, 0, 0, 0}, 2); }
    Q_INVOKABLE int dev3QueryCalibFinished(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x51, 0x40, 0xC2, 0, 0, 0}, 2); }
    Q_INVOKABLE int dev3TriggerReadC3(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x51, 0x20, 0xC3, 0x06, 0, 0}, 1); }
    Q_INVOKABLE int dev3QueryC3ByIndex(int ctrlId, int motorId, int x) { return raw6(ctrlId, motorId, {0x51, 0x40, 0xC3, x, 0, 0}, 2); }
    Q_INVOKABLE int dev3TriggerReadC4(int ctrlId, int motorId) { return raw6(ctrlId, motorId, {0x51, 0x20, 0xC4, 0x06, 0, 0}, 1); }
    Q_INVOKABLE int dev3QueryC4ByIndex(int ctrlId, int motorId, int x) { return raw6(ctrlId, motorId, {0x51, 0x40, 0xC4, x, 0, 0}, 2); }

    // PT mode, alarms and the urgent stop.
    Q_INVOKABLE int setPTModePara(int ctrlId, int tmvtype, float ptKp, float ptKd, float targetPos, float targetSpeed,
                                  float targetTorque, float def_KT, double def_ratio, float min_Torque, float max_Torque,
                                  float min_current, float max_current, float ptKpMax, float ptKdMax);
    Q_INVOKABLE bool sendPTControlCommand(int ctrlId, float kp, float kd, float targetPos, float targetSpeed,
                                          float targetTorque);
    // The torque limits the PT sets of a run carry that commands up to +-peakTorque with the
    // gain maxima kept (the friction test): {ok, minTorque, maxTorque}; see JointTargetRoad.
    Q_INVOKABLE QVariantMap ptRunLimits(int ctrlId, double minTorque, double maxTorque, double peakTorque)
    {
        return motorMng.ptRunLimits(ctrlId, minTorque, maxTorque, peakTorque);
    }
    Q_INVOKABLE bool sendPTEnableCommand(int ctrlId);
    Q_INVOKABLE bool activatePTMode(int ctrlId);
    Q_INVOKABLE int getLocalPTParam(int ctrlId, QVariantList types);
    Q_INVOKABLE int clearAlarm(int ctrlId);
    Q_INVOKABLE int disableBrake(int ctrlId);
    Q_INVOKABLE void urgentStop();
    Q_INVOKABLE void rmvAllTask();

    // Model names and files.
    Q_INVOKABLE QString getMotorModelDescription(QString actuatorType) const;
    // The actuator-type table as the window keeps it ("joint", "ptTest" or "frictionTest",
    // ActuatorModelTable); empty, with a warning, for another name.
    Q_INVOKABLE QVariantMap actuatorModelTable(QString window) const;
    Q_INVOKABLE QString getMotorActuatorTypeDescription(int ctrlId) const;
    Q_INVOKABLE bool outPutAllparameter(QString filePath = QString());
    // The joints whose parameters an export would write: those the facade holds and has a
    // parameter reply of, and that answer now or reported a value of their own before (a joint
    // never connected has only "无"). None: an export writes nothing and says so.
    Q_INVOKABLE int parameterExportCount() const;
    // Of the named joints, those an export leaves out, each as "name（why）" in the user's
    // language, in the order given.
    Q_INVOKABLE QStringList parameterExportLeftOut(const QStringList &jointNames) const;
    Q_INVOKABLE bool saveTextToFile(QString filePath, QString content);
    Q_INVOKABLE bool ensureDirExists(QString dirPath);

    // Joint searches on the bus.
    Q_INVOKABLE int startSearch(int deviceIndex, int canType, int canIndex, int kbps, int timeOut, int startID, int endId)
    {
        return motorSearch.startSearch(deviceIndex, canType, canIndex, kbps, timeOut, startID, endId);
    }
    Q_INVOKABLE int startTargetSearch(QString localaddress, QString targetadress, int targetPort, int localPort,
                                      int deviceIndex, int canType, int canIndex, int kbps, int timeOut, int startID,
                                      int endId)
    {
        return motorSearch.startTargetSearch(localaddress, targetadress, targetPort, localPort, deviceIndex, canType,
                                             canIndex, kbps, timeOut, startID, endId);
    }
    Q_INVOKABLE void stopSearch() { motorSearch.stopSearch(); }

    // Device counts of this PC and of a PC behind the UDP agent.
    Q_INVOKABLE int getTargetCanDeviceNum(QString localaddress, QString targetadress, int targetPort, int localPort);
    Q_INVOKABLE void emitTargetSearchNum(int deviceNum, int usbSlvNum, int xfuPcieSlvNum, int xfuUsbSlvNum);
    Q_INVOKABLE QVariantList searchJointGetList(int maxChannelNum, int maxCanNum, int bitrate, int timeoutMs, int type);
    Q_INVOKABLE int getCanDeviceNum() const;
    // Slave counts of the EtherCAT card and of the card library's USB variant (the USB query may
    // block up to 3000 ms); 0 when the master cannot be opened.
    Q_INVOKABLE int getEcmXfuPcieSlvNum() const;
    Q_INVOKABLE int getEcmUsbSlvNum() const; // the USB EtherCAT master box; may block up to 3000 ms
    Q_INVOKABLE int getEcmXfuUsbSlvNum() const;
    Q_INVOKABLE int releaseAllCanDevices();
    // The one-click search on a worker thread (the GUI goes on): the EtherCAT counts, then the
    // ControlCAN and PCAN listings up to CAN id `maxCanId`, as sigAutoSearch* signals. False while
    // an earlier search still holds the adapters.
    Q_INVOKABLE bool startAutoSearch(int maxCanId) { return autoSearch.start(maxCanId); }
    Q_INVOKABLE void cancelAutoSearch() { autoSearch.cancel(); }
    bool autoSearchBusy() const { return autoSearch.isBusy(); }
    static void onTargetSearchNumRsp(const uint8_t *counts);

    // Programming and encryption.
    Q_INVOKABLE int burnBin(QString stLinkFile, QString appFile);
    // What the programmer is started with for an image, for the user to confirm.
    Q_INVOKABLE QStringList burnArguments(QString appFile) const;
    Q_INVOKABLE bool isBurnRunning() const { return stLinkProgramme.isRunning(); }
    Q_INVOKABLE void cancelBurn() { stLinkProgramme.cancel(); }
    Q_INVOKABLE int burnExitCode() const { return stLinkProgramme.lastExitCode(); }
    Q_INVOKABLE int encryptDirFiles(QString srcPath, QString key, QString destPath);

    // A value of the workspace model view ("modelView3D") of the QML engine.
    QVariant invokeModelView(const QString &objectName, const QString &method, const QString &name,
                             const QString &field) const;
    // The same below `root`: `method(name, field)` of its descendant named `objectName`; invalid
    // when there is none or the call fails.
    static QVariant callModelView(QObject *root, const QString &objectName, const QString &method,
                                  const QString &name, const QString &field);
    // Where `invokeModelView` looks instead of the engine's first root object (a host that is
    // not a QQmlApplicationEngine, such as a test runner). Not owned; forgotten when destroyed.
    void setModelViewRoot(QObject *root) { modelViewRoot = root; }

public slots:
    void onSigGetParameterRspToDialog(int ctrlId, QJsonObject object);
    void onSigMotorErrorUrgentStop(int ctrlId, QString startTime, QString errorTime, QVariantList errors);

signals:
    void sigGetParameterRsp(int ctrlId, QJsonObject object);
    void sigPtiDataChg(int ctrlId, QJsonObject object);
    void sigGetParameterRspToDialog(int ctrlId, QJsonObject object);
    void sigParameterRspToRequester(int ctrlId, QString requester, QJsonObject object);
    void sigGetVersionToDialog(int ctrlId, QJsonObject object);
    void sigMotorDataRspToDialog(int ctrlId, MotorData motorData);
    void sigMotorDataRspToDialogMul(int ctrlId, QList<MotorData> motorDataMul);
    // A joint's recording cannot be written: `message` for the user.
    void sigRecordingError(int ctrlId, QString message);
    void sigGetPiecewisePIDRspToDialog(int ctrlId, QJsonObject obj);
    void sigAngleChg(int ctrlId, double angle, double duration);
    void sigConnectStateChg(int ctrlId, bool state);
    void sigLostFramesChg(int ctrlId, qint64 total);
    void sigConnLost(int ctrlId, QString reason);
    void sigHandAngleChg(int ctrlId, int fingerId, double angle, double duration);
    void sigMotionParaChg(int ctrlId, QJsonObject obj);
    void sigReduRatioChg(int ctrlId, QJsonObject obj);
    void sigPTModeChg(int ctrlId, QJsonObject obj);
    void sigSetParaAuditRslt(int ctrlId, uint16_t setParaReqType, int auditRslt, int rsltParaValue);
    void sigErrorInfos(int ctrlId, QString startTime, QString errorTime, QVariantList errors);
    void sigCanCommuParaChg(int ctrlId, int event, int newParaVal);
    void sigFileDlEvent(int ctrlId, int event, int para1, int para2);
    void needUserAction(QString msg);
    void sigUdpState(int ctrlId, bool state);
    void sigTime(QString time);
    void sigRawCanCaptureFinished(int ctrlId);
    void sigBurnProcessMsg(QString msg);
    void sigBurnStatus(int status);
    void sigFileEncryptEvent(int encryptFileNum);

    void sigBatchCmdRunFinshed(QString actionName);
    void sigBatchProgress(QString actionName, uint currentCount, uint totalCount);
    void sigCmdMachineLogUpdated(QString newLog);
    void sigNodeRunningFinished(QString actionName);
    // A run (a command list or a graph) ended or was stopped with lines that could not run:
    // one message for the user naming them, in the user's language. `graphRun`: a played graph,
    // which the window that played it shows; a list's message the main window shows.
    void sigCmdLinesNotRun(QString actionName, QString message, bool graphRun);
    void sigRunningNodeChanged(QStringList nodeIdList);
    void sigRawCanFrameForUI(int ctrlId, uint canId, int dlc, QVariantList dataBytes);
    void sigDev3FocMode(int ctrlId, int modeByte);
    void sigDev3Ips2550Status(int ctrlId, int status);
    void sigDev3Ips2550Gain(int ctrlId, int index, int value);
    void sigDev3EncCalibRunning(int ctrlId, int status);
    void sigDev3EncCalibResult(int ctrlId, int status);
    void sigDev3C3Value(int ctrlId, int index, int value);
    void sigDev3C4Value(int ctrlId, int index, int value);
    void sigMotorModuleSnSlot(int ctrlId, int index, int charPairU16);
    void sigMotorModuleSnReadFinished(int ctrlId, QString sn);
    void sigTargetSearchNum(int deviceNum, int usbSlvNum, int xfuPcieSlvNum, int xfuUsbSlvNum);
    void sigSearchFinished();
    void sigAddDevice(QJsonObject deviceObj);
    void sigAutoSearchEcat(int usbSlvNum, int xfuPcieSlvNum, int xfuUsbSlvNum);
    void sigAutoSearchList(int canType, QVariantList joints);
    void sigAutoSearchFinished(bool cancelled);
    void sigAutoSearchBusyChanged();

private slots:
    void onMotorConnectStateChg(int ctrlId, bool connected);
    void onMotorModuleSnSlotForReadAll(int ctrlId, int index, int charPairU16);

private:
    int raw6(int ctrlId, int motorId, std::array<int, 6> bytes, int queueType);
    void onRawCanFrameForUI(int ctrlId, uint canId, int dlc, const QByteArray &data);
    void finishModuleSnRead(int ctrlId);
    void stopAllJoints();
    bool isParameterExportable(int ctrlId) const;
    void reportNotRunLines(const QString &actionName, const NotRunLines &lines, bool graphRun = false);

    QPointer<QObject> modelViewRoot;
    MotorOperMng motorMng;
    HandOperMng handMng; // after motorMng: destroyed before it
    RepeatBatchMnger repeatBatchMnger;
    MotorSearch motorSearch;
    JointAutoSearch autoSearch; // no parent: a member, gone before the managers it reads
    StLinkProgramme stLinkProgramme;
    JointFileDownload jointFileDownload;
    void pollTargetSearchNum();
    void onTargetSearchTimeout();
    void reportTargetCounts(uint32_t counts);

    QTimer *targetTimeoutTimer = nullptr; // child, created with the first request
    std::atomic<uint8_t> targetAnswered{1};
    uint8_t targetCounts[4] = {};
    QTimer *targetPollTimer = nullptr;    // child
    QMap<int, QJsonObject> paraReplyCache;
    bool urgentStopBusy = false;
    // Per running graph: the lines of its released batches that could not run, and its waits
    // that timed out; told when the graph ends.
    QMap<QString, NotRunLines> graphNotRunLines;
    QMap<QString, int> reduceRatioByName;
    QMap<QString, int> encoderNumByName;
    QMap<int, QString> moduleSnByCtrlId;
    bool snReadActive = false;
    int snReadCtrlId = -1;
    int snReadMotorId = 0;
    int snReadNextSlot = 0;
    QString snReadBuffer;
    QTimer *snReadTimer = nullptr; // child
};
