#pragma once

#include "MotorData.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

class LiveTap;
class MotorGetParaMng;
class SampleStore;
class SampleThread;
struct tagMasterConnPara;
class ChannelReadPacer;
class MotorOper;
struct tagCanConnPara;
class QTimer;

// The joint manager: a table from ctrlId to joint operation objects (its Qt children), the
// 200 ms live-data poll, data collection and the QML-facing calls. Methods give -1 for a ctrlId
// the manager does not hold. GUI thread only; the sample clock and the recording files run on
// a thread of their own (SampleThread), and the samples reach the windows once a frame.
class MotorOperMng : public QObject
{
    Q_OBJECT
public:
    struct Timing {
        int pollMs = 200;
        int sampleMs = 40;
        // How often the recording's rows reach the file at the least.
        int flushMs = 500;
        // How often the samples taken meanwhile are handed to the windows: once a frame.
        int handOverMs = 17;
        int temperatureMs = 10000;
        int elapsedMs = 1000;
        int saveDelayMs = 10;
        // How long after a CAN id or bit-rate write its change is announced: a listener that
        // reconnects at the new value closes the old link, and frames still queued there are lost.
        int busChangeNoticeMs = 100;
        int ptLookMs = 200;
        // How often a parameter read is sent again; it counts as unanswered after the repeats.
        int queryIntervalMs = 20;
    };

    explicit MotorOperMng(QObject *parent = nullptr);
    MotorOperMng(Timing timing, QObject *parent);
    ~MotorOperMng() override;

    // The folder that holds "data/"; the application directory unless set (tests).
    void setDataRoot(const QString &dir) { m_dataRoot = dir; }
    MotorOper *oper(int ctrlId) const { return m_opers.value(ctrlId); }
    QList<MotorOper *> opers() const { return m_opers.values(); }

    Q_INVOKABLE bool isMotorExist(int ctrlId) const;
    Q_INVOKABLE int getCtrlIdByName(const QString &name) const;
    Q_INVOKABLE int getCtrlIdByAppId(int appId) const;
    Q_INVOKABLE QStringList getNameList() const;
    Q_INVOKABLE int createMotor();
    Q_INVOKABLE int connectMotor(int ctrlId, int deviceIndex, int canType, int canIndex, int kbps, int appId);
    Q_INVOKABLE int connectMotor(int ctrlId, ushort devIndex, int deviceType, int cycleTime, uint slvId);
    // Through the UDP agent: the addresses and ports, then the CAN argument list.
    Q_INVOKABLE int connectTargetMotor(const QString &localIp, const QString &targetIp, int targetPort, int localPort,
                                       int ctrlId, int deviceIndex, int canType, int canIndex, int kbps, int appId);
    // Through the UDP agent: the addresses and ports, then the EtherCAT argument list.
    Q_INVOKABLE int connectTargetMotor(const QString &localIp, const QString &targetIp, int targetPort, int localPort,
                                       int ctrlId, ushort devIndex, int deviceType, int cycleTime, uint slvId);
    Q_INVOKABLE void setMotorName(int ctrlId, const QString &name);
    Q_INVOKABLE QString getMotorName(int ctrlId) const;
    Q_INVOKABLE void rmvMotor(int ctrlId);
    Q_INVOKABLE void rmvAll();
    Q_INVOKABLE void appendCtrlIdToCompositeSysList(int ctrlId);
    Q_INVOKABLE void appendCtrlId(int ctrlId) { appendCtrlIdToCompositeSysList(ctrlId); }
    Q_INVOKABLE bool isConnected(int ctrlId) const;

    // A request naming a `requester` is answered to that window alone, by
    // sigParameterRspToRequester; without one the reply goes to every window of the joint.
    Q_INVOKABLE int getParameter(int ctrlId, const QVariantList &types, const QString &requester = QString());
    Q_INVOKABLE int setParameter(int ctrlId, uint16_t requestType, const QVariant &value);
    Q_INVOKABLE int getLocalPara(int ctrlId, uint16_t requestType) const;
    // The joint's count of answers to the cached value (MotorOper::localParaAnswers); -1 without
    // the joint.
    Q_INVOKABLE int getLocalParaAnswers(int ctrlId, uint16_t requestType) const;
    Q_INVOKABLE int getKpdPara(int ctrlId, uint16_t requestType) const;
    Q_INVOKABLE int getLocalPTParam(int ctrlId);
    Q_INVOKABLE QVariantList getLocalRunModePara(int ctrlId) const;
    Q_INVOKABLE int getMotionEncoderNum(int ctrlId) const;
    Q_INVOKABLE int getTreeViewParameter(int ctrlId, int canType, const QString &requester = QString());
    Q_INVOKABLE int getTreeViewLocalParameter(int ctrlId, int canType, const QString &requester = QString());
    Q_INVOKABLE int getVersionParameter(int ctrlId, int canType);
    Q_INVOKABLE int getPiecewisePIDParameter(int ctrlId);
    // `value` the gain, `value1` the speed threshold, each one 16-bit half (0..65535), checked.
    Q_INVOKABLE int setPiecewisePIDParameter(int ctrlId, uint16_t requestType, const QVariant &value,
                                             const QVariant &value1);

    // The QML form: the values come as QML gives them (a double, a text) and are checked by the
    // joint's road, so nothing wraps in a conversion to int; a refusal is said through
    // needUserAction and gives -1 with nothing sent. Two-value modes take (position, speed).
    Q_INVOKABLE int setRunMode(int ctrlId, int mode, const QVariant &value, const QVariant &value1 = 0,
                               const QVariant &immediate = 0);
    int setRunMode(int ctrlId, int mode, int value, int value1 = 0, int immediate = 0);
    // The text of a field checked as its command would check it (see JointTargetRoad.h):
    // {ok, value, message}; an unknown joint gives ok false with a message.
    Q_INVOKABLE QVariantMap checkText(int ctrlId, int type, int field, const QString &text) const;
    Q_INVOKABLE int setPTModePara(int tmvtype, int ctrlId, float ptKp, float ptKd, float targetPos, float targetSpeed,
                                  float targetTorque, float def_KT, double def_ratio, float min_Torque, float max_Torque,
                                  float min_current, float max_current, float KP_MAXX, float KD_MAXX);
    // The torque limits a run's PT sets carry (see MotorOper::ptRunLimits); ok false without
    // the joint.
    QVariantMap ptRunLimits(int ctrlId, double minTorque, double maxTorque, double peakTorque);
    // One PT control frame through the joint's road (see MotorOper::sendPTControlCommand).
    int sendPTControlCommand(int ctrlId, double kp, double kd, double targetPos, double targetSpeed, double targetTorque);
    Q_INVOKABLE int sendControlCommand(int ctrlId, uint16_t commandCoe);
    Q_INVOKABLE int enterBootloader(int ctrlId);
    Q_INVOKABLE int clearAlarm(int ctrlId);
    Q_INVOKABLE int disableBrake(int ctrlId);
    Q_INVOKABLE void setStop();
    Q_INVOKABLE int rawCanWrite(int ctrlId, int motorId, const QVariantList &dataBytes, int queueType);
    qint64 rawCanTargetId(int ctrlId, int motorId) const;
    Q_INVOKABLE int rawCanTriggerCapture(int ctrlId, int captureMs);
    Q_INVOKABLE int executeCommand(const QString &userCmd);
    // The same, saying why a line did not reach its joint: a refused value, no such joint, a
    // joint that is not linked, or the joint's own refusal (which then raises no dialog).
    int executeCommand(const QString &userCmd, QString &refusal);
    Q_INVOKABLE int startTestTask(int ctrlId, int mode, int startVal, int endVal, int step, int interval, int stayTime);
    Q_INVOKABLE int stopTestTask(int ctrlId);
    // Stops the test task of the joint that an MML test-task line names; -1 when none.
    int stopTestTask(const QString &testTaskCmd);
    Q_INVOKABLE QJsonArray checkActionAngleLimits(const QString &actionName, const QString &fileName);
    Q_INVOKABLE int modMotionPara(int ctrlId, const QVariantMap &object);
    Q_INVOKABLE int modMotionAngle(int ctrlId, double targetAngle);

    Q_INVOKABLE int updateFirwarePrepare(int ctrlId);
    // The prepare that checks first: the file must exist and decrypt with the password, or the
    // module is not prepared (see MotorOper).
    Q_INVOKABLE int updateFirwarePrepare(int ctrlId, const QString &fileName, const QString &password);
    // The Kp of the PT (force-position) mode alone, checked (0..500); nothing else of the joint's
    // PT settings is written.
    Q_INVOKABLE int setPTKp(int ctrlId, const QVariant &kp);
    // Keeps the present values of these SET_ types to put them back with restoreJointSettings
    // (the friction test's command mode and force gains); see MotorOper::keepSettings.
    Q_INVOKABLE int keepJointSettings(int ctrlId, const QVariantList &setTypes);
    Q_INVOKABLE int restoreJointSettings(int ctrlId);
    Q_INVOKABLE int updateFirware(int ctrlId, const QString &fileName, const QString &password);
    Q_INVOKABLE void setFileDownloadInterval(int ctrlId, int interval);
    bool isFileDownloadActive(int ctrlId) const;

    // 1; -2 when the recording file cannot be created (the collection runs without it and
    // sigRecordingError says why); -1 without the joint.
    Q_INVOKABLE int startCollectData(int ctrlId);
    Q_INVOKABLE int stopCollectData(int ctrlId);
    Q_INVOKABLE void setCollectTorque(int ctrlId, bool enable);
    Q_INVOKABLE int clearData(int ctrlId);
    Q_INVOKABLE int getCollectDataCount(int ctrlId) const;
    Q_INVOKABLE int exportFile(int ctrlId, const QString &filePath, const QString &motorName);

    // The parameter object of a reply, formatted as the pages read it.
    QJsonObject formatParameters(const MotorOper &oper, const QList<uint16_t> &types,
                                 const QMap<uint16_t, int> &answered) const;
    static QList<uint16_t> treeViewTypes(int canType);
    // What a joint reads after connecting, so that windows that only read the cache show values.
    static QList<uint16_t> cacheFillTypes(int canType);

signals:
    void needUserAction(QString msg);
    void sigGetParameterRsp(int ctrlId, QJsonObject object);
    void sigGetParameterRspToDialog(int ctrlId, QJsonObject object);
    // The reply of a request that named its requester, for that window only.
    void sigParameterRspToRequester(int ctrlId, QString requester, QJsonObject object);
    void sigGetVersionToDialog(int ctrlId, QJsonObject object);
    void sigGetPiecewisePIDRsp(int ctrlId, QJsonObject obj);
    void sigGetPiecewisePIDRspToDialog(int ctrlId, QJsonObject obj);
    void sigPtiDataChg(int ctrlId, QJsonObject object);
    void sigMotorDataRsp(int ctrlId, MotorData motorData);
    void sigMotorDataRspToDialog(int ctrlId, MotorData motorData);
    // The samples of one joint taken since the last hand-over, oldest first, once a frame,
    // after the same samples went out one by one as sigMotorDataRsp or sigMotorDataRspToDialog.
    void sigMotorDataRspMul(int ctrlId, QList<MotorData> motorDataMul);
    void sigMotorDataRspToDialogMul(int ctrlId, QList<MotorData> motorDataMul);
    // The joint's recording cannot be written (made, or rows appended): `message` for the user.
    void sigRecordingError(int ctrlId, QString message);
    void sigAngleChg(int ctrlId, double angle, double duration);
    void sigConnectStateChg(int ctrlId, bool state);
    // Frames for the joint that never reached its bus, in all (throttled).
    void sigLostFramesChg(int ctrlId, qint64 total);
    // The joint's connection failed under it; `reason` for the user.
    void sigConnLost(int ctrlId, QString reason);
    void sigMotionParaChg(int ctrlId, QJsonObject obj);
    void sigReduRatioChg(int ctrlId, QJsonObject obj);
    void sigPTModeChg(int ctrlId, QJsonObject obj);
    void sigSetParaAuditRslt(int ctrlId, uint16_t setParaReqType, int auditRslt, int rsltParaValue);
    void sigErrorInfos(int ctrlId, QString startTime, QString errorTime, QVariantList errors);
    void sigCanCommuParaChg(int ctrlId, int type, int value);
    void sigExportFinished(int ctrlId);
    void sigFileDlEvent(int ctrlId, int event, int para1, int para2);
    // Relayed by the facade; nothing in this manager emits it.
    void sigUdpState(int ctrlId, bool state);
    void sigTime(QString time);
    void sigRawCanFrame(int ctrlId, uint canId, int dlc, QByteArray data);
    void sigRawCanCaptureFinished(int ctrlId);

private:
    MotorOper *wire(MotorOper *oper);
    bool isDialog(int ctrlId) const { return m_dialogCtrlIds.contains(ctrlId); }
    int connectWithRecord(int ctrlId, const tagMasterConnPara &para);
    // One per CAN channel: a re-send every 150 ms of this many reads leaves the channel, which
    // sends about a frame a millisecond from a queue, room for everything else.
    static constexpr int kChannelReadsInFlight = 16;
    std::shared_ptr<ChannelReadPacer> readPacerFor(const tagCanConnPara &can);
    void onMultiParaFinished(int ctrlId, MotorGetParaMng *request);
    void emitParameters(int ctrlId, const QJsonObject &object, int expectedSize, const QString &requester);
    void onPollTick();
    void onLiveValuesWanted();
    void onRecordingFailed(int ctrlId, const QString &path, const QString &error, qsizetype pendingRows);
    void handOverSamples();
    SampleThread &sampleThread();
    void stopRecording(MotorOper *oper);
    void onTemperatureTick();
    void onElapsedTick();
    void updateCollectTimers();
    bool ptSetComplete(const MotorOper &oper, QJsonObject &out) const;
    int runLine(const QString &userCmd, QString &refusal, bool catchRefusals);
    int queryRepeatFor(const MotorOper &oper) const;

    Timing m_timing;
    QMap<int, MotorOper *> m_opers; // children; ordered by ctrlId
    QString *m_refusalSink = nullptr; // while a played line runs: where a joint's refusal goes
    QHash<QString, std::shared_ptr<ChannelReadPacer>> m_readPacers; // by adapter type/index/channel
    QList<int> m_dialogCtrlIds;
    QTimer *m_pollTimer;
    QTimer *m_handOverTimer;
    QTimer *m_temperatureTimer;
    QTimer *m_elapsedTimer;
    QElapsedTimer m_runClock;
    QString m_dataRoot;
    QMap<int, std::shared_ptr<SampleStore>> m_stores; // by ctrlId, while the joint is held
    std::map<int, std::unique_ptr<LiveTap>> m_taps;   // by ctrlId, while the joint collects
    std::shared_ptr<std::atomic<bool>> m_liveRequestPending = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<SampleThread> m_sampleThread; // made at the first collection
};
