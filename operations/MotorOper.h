#pragma once

#include "JointTargetRoad.h"
#include "MotionControl.h"
#include "MotorCtrlCmd.h"
#include "LiveValues.h"
#include "MotorQueryResult.h"
#include "connections/MasterConnPara.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class ChannelReadPacer;
class CmdSequence;
class JointFileDownload;
class JointTestTask;
struct JointTestPara;
class CtrlKeepAlive;
class MotorGetParaMng;
class MotorQueryObject;
class QTimer;
struct MmlCmd;

// The operation object of one joint module: it owns the joint's controller registration,
// keeps the cache of last read parameter values, sends queries with bounded retries, remembers
// the run mode, collects live samples and turns replies into signals. GUI thread only.
class MotorOper : public QObject
{
    Q_OBJECT
public:
    // Motion configuration: the count-to-angle conversion and the angle limits.
    struct MotionConfig {
        int reduceRatio = 0;   // 0 until read or set
        int encoderNum = 1;    // 1 motor encoder only, 2 with an output encoder
        int connectType = 0;   // 1: angle moves use cyclic synchronous position
        double lastAngle = 0;  // degrees last commanded
        bool hasLastAngle = false;
    };

    explicit MotorOper(QObject *parent = nullptr);
    ~MotorOper() override;

    int initController();
    int ctrlId() const { return m_ctrlId; }
    // The module's bus id: the remote CAN block's for agent records, else the CAN block's.
    int appId() const;
    const MasterConnPara &connPara() const { return m_para; }
    // True for the module's own CAN protocol (protocol type 0).
    bool isOwnProtocol() const { return m_para.protType == 0; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    int connectMotor(const MasterConnPara &para);
    void setLinkSupervision(bool enabled) { m_linkSupervision = enabled; }
    void stopKeepAlive();
    bool isConnected() const;
    // The joint can be commanded: its connection stands and (under link supervision) it answers,
    // or, just connected, has not yet missed the keep-alive's limit of answers. Every command
    // is refused while this is false.
    bool isLinkLive() const;
    // The checked road of this joint: every command with a user's value passes it.
    const JointTargetRoad &road() const { return m_road; }
    // Frames for this joint that never reached its bus (dropped by a full send queue or refused
    // by the adapter), over all its connections.
    quint64 lostFrames() const { return m_lostFrames; }

    // The wait between a relative move's two control words.
    static constexpr int kRelativeSecondWordMs = 1000;
    // How near the joint must stand to an angle for the same angle again to send nothing.
    static constexpr double kSameAngleDegrees = 0.01;

    int queryInterval = 20; // ms between sends of a query
    int queryMaxCount = 5;  // re-sends after the first

    // Queries: one pending query per (group, index); a second request while one runs sends nothing.
    int getParameter(uint16_t type, uint32_t interval = 20, uint32_t repeat = 1);
    int querySystemPara(int sub);
    // 0 with `out` set to the cached value; -1 when never received or without a cache slot.
    int getLocalParaById(uint16_t type, int &out) const;
    bool hasLocalPara(uint16_t type) const;
    int localPara(uint16_t type, int fallback = 0) const;
    // How many answers have filled the cached value so far (0: never; -1 without a cache slot):
    // a reader that marks it tells an answer that came after the mark from one before it.
    int localParaAnswers(uint16_t type) const;
    // Starts a multi-parameter read; the finished request comes as sigMultiParaFinished.
    MotorGetParaMng *getParameters(const QList<uint16_t> &types, int kind, int canType, int interval, int repeat,
                                   const QString &requester = QString());
    // Reads the values the pages show, to fill the cache after connecting. On a CAN channel (a
    // read pacer set) at most kCacheFillWindow reads of the joint and the pacer's of the channel
    // are in flight, the next sent as one is answered or given up, so forty joints connected at
    // once stay within the channel's send queue, and a read that goes unanswered is read once
    // more at the end. What stays unanswered is missing: logged, never shown.
    void primeCache(const QList<uint16_t> &types);
    static constexpr int kCacheFillWindow = 6;
    // Shared by the joints of one channel; none: only this joint's own window.
    void setReadPacer(std::shared_ptr<ChannelReadPacer> pacer);
    bool isFillingCache() const { return !m_cacheFill.waiting.isEmpty() || !m_cacheFill.inFlight.isEmpty(); }
    // The types of the last cache fill that were never answered.
    QList<uint16_t> missingCacheTypes() const { return m_cacheFill.missing; }

    // Checked by the road (range, width, link); a refusal is said through needUserAction and
    // gives -1 with nothing sent.
    int setParameter(uint16_t type, const QVariant &value);
    int setParameter(uint16_t type, int value) { return setParameter(type, QVariant(value)); }
    int setFloatParameter(uint16_t type, double value);
    int sendControlCommand(uint16_t command);
    int sendCommand(const MotorCtrlCmd &cmd);
    void startAudit(uint16_t setType, int expected);

    // Checked by the road; a refusal is said through needUserAction and gives -1, nothing sent.
    // Two-value modes take (position, speed), MODE_CYCLIC_SYNCHRONOUS_POSITION included.
    int setRunMode(int mode, const QVariant &value, const QVariant &value1, int immediate);
    int setRunMode(int mode, int value, int value1, int immediate)
    {
        return setRunMode(mode, QVariant(value), QVariant(value1), immediate);
    }
    // A relative move's second control word is waiting to be sent.
    bool hasPendingSecondWord() const;
    int rememberedRunModeCode() const { return m_runModeCode; }
    bool hasRunMode() const { return m_runModeCode != 0; }
    QVariantList runModePara() const;
    void pollLiveData();

    // The PT record of command type 15 (parameters) or 16 (control) with every field set.
    static MotorCtrlCmd makePtRecord(uint8_t cmdType, int tmvtype, float kp, float kd, float targetPos,
                                     float targetSpeed, float targetTorque, float kt, int ratio, float minTorque,
                                     float maxTorque, float minCurrent, float maxCurrent, float kpMax, float kdMax);
    // PT parameters (the motor type first, as the windows pass it): sent as the PT parameter
    // record and, once the joint's controller took it, as the PT control record.
    int setPTModePara(int tmvtype, float kp, float kd, float targetPos, float targetSpeed, float targetTorque,
                      float kt, double ratio, float minTorque, float maxTorque, float minCurrent, float maxCurrent,
                      float kpMax, float kdMax);
    // One PT control frame (Kp, Kd, position rad, speed rad/s, torque Nm), checked by the road
    // against the frame's fields as the joint's PT scaling packs them.
    int sendPTControlCommand(double kp, double kd, double targetPos, double targetSpeed, double targetTorque);
    // The torque limits a run's PT sets carry (see JointTargetRoad::ptRunLimits):
    // {ok, minTorque, maxTorque}; a refusal is said through needUserAction.
    QVariantMap ptRunLimits(double minTorque, double maxTorque, double peakTorque);
    // The motor type a PT control frame carries.
    static constexpr int kPtControlMotorType = 9;

    int rawCanWrite(int motorId, const QByteArray &bytes, int queueType);
    int triggerRawCapture(int captureMs);
    int64_t rawCanTargetId(int motorId) const;

    // Motion configuration and angle moves.
    MotionConfig &motionConfig() { return m_motion; }
    double currentAngle() const;
    double maxAngle() const;
    double minAngle() const;
    int modMotionPara(const QVariantMap &object);
    int modMotionAngle(double targetAngle, int duration = 0);
    int modMotionAngle(const QVariant &targetAngle, int duration = 0);
    // The motion report: the configuration and every angle whose counts have been read.
    QJsonObject motionParaObject() const;

    // Firmware download through this joint's controller.
    int updateFirwarePrepare();
    // The prepare of a download of `fileName`: the file is read and decrypted first, and the
    // joint is stopped; a file that is missing or does not decrypt is refused in words and the
    // module is left as it was (not in its bootloader).
    int updateFirwarePrepare(const QString &fileName, const QString &password);

    // Settings a procedure changes for its run (the friction test's command mode and force
    // gains): their present values are kept, from the cache, and written back (and saved) by
    // restoreSettings, whatever the procedure's end. A type whose value was never read is
    // refused: what is not known cannot be put back.
    // Frames to other CAN ids than the PT frame's can overtake it, and a module whose command
    // mode is back to 1 ignores a PT frame: while PT frames are unanswered the write-back waits
    // for their answers, at most kRestoreAfterPtMs (0 is returned: the write-back is due).
    // A keep in that time takes the kept values over for its own run.
    int keepSettings(const QList<uint16_t> &setTypes);
    int restoreSettings();
    static constexpr int kRestoreAfterPtMs = 500;
    bool hasKeptSettings() const { return !m_keptSettings.isEmpty(); }
    int updateFirware(const QString &fileName, const QString &password);
    void setFileDownloadInterval(int interval);
    // Made on the first firmware call: a joint that never loads firmware carries none.
    JointFileDownload &fileDownload();
    bool isFileTransferActive() const;

    // The joint test task: a generated set-point signal sent as run-mode commands.
    int startTestTask(const JointTestPara &para);
    void stopTestTask();
    bool isTestTaskRunning() const { return m_testTaskRunning; }
    // Made on the first start: most joints never run one.
    JointTestTask &testTask();
    bool hasTestTask() const { return m_testTask != nullptr; }
    bool hasKeepAlive() const { return m_keepAlive != nullptr; }
    bool hasFileDownload() const { return m_fileDownload != nullptr; }

    // Executes one encoded MML line.
    int executeMml(const MmlCmd &cmd);

    // Data collection; the samples themselves are taken by the manager's sample clock.
    bool isCollecting() const { return m_collecting; }
    void setCollectTorque(bool enable);
    bool collectTorque() const { return m_collectTorque; }
    // Starts a collection run and creates its recording file `filePath`; false (with the reason
    // in `error`) when the file cannot be made: the run then goes on without it.
    bool startCollect(const QString &filePath, const QString &title, QString *error = nullptr);
    void stopCollect();
    void requestLiveValues(bool withTorque);
    QString collectFilePath() const { return m_collectFile; }
    // What the joint last answered and was given, for the sample clock's thread.
    const std::shared_ptr<LiveValues> &liveValues() const { return m_live; }

signals:
    void sigMotorQueryCmdRsp(int appid, MotorQueryResult queryRslt);
    void sigMotorQueryCmdTimeout(int appid, MotorCtrlCmd ctrlCmd);
    void sigParaValue(int ctrlId, uint16_t type, int value);
    void sigMultiParaFinished(int ctrlId, MotorGetParaMng *request);
    void sigConnectStateChg(int ctrlId, bool state);
    void sigErrorInfos(int ctrlId, QString startTime, QString errorTime, QVariantList errors);
    void sigSetParaAuditRslt(int ctrlId, uint16_t setParaReqType, int auditRslt, int rsltParaValue);
    void sigPTModeChg(int ctrlId, QJsonObject obj);
    void sigRawCanFrame(int ctrlId, uint canId, int dlc, QByteArray data);
    void sigRawCanCaptureFinished(int ctrlId);
    void sigMotionParaChg(int ctrlId, QJsonObject obj);
    void sigAngleChg(int ctrlId, double angle, double duration);
    void sigReduRatioChg(int ctrlId, QJsonObject obj);
    void sigFileDlEvent(int ctrlId, int event, int para1, int para2);
    // A command was refused for a reason the user has to mend first.
    void needUserAction(QString msg);
    // The count of lost frames changed; at most one a kLostFramesNoticeMs.
    void sigLostFramesChg(int ctrlId, qint64 total);
    // The joint's connection failed under it (its CAN adapter went away): `reason` says how.
    void sigConnLost(int ctrlId, QString reason);

private:
    static constexpr int kLostFramesNoticeMs = 100;
    static constexpr int kKeepAliveMissLimit = 3;
    // The heartbeat's answer is due within this (the keep-alive's period while unlinked).
    static constexpr int kHeartbeatReplyMs = 500;
    // A joint behind another PC's agent whose heartbeat went unanswered: that PC may be gone,
    // and nothing but the heartbeat would show it. Its commands are refused until it answers.
    bool agentPeerSilent() const;
    void watchController();
    // Made when the joint connects or first answers: a placed joint that is never connected
    // carries no timer for it.
    CtrlKeepAlive &keepAlive();
    void onFramesLost(int ctrlId, quint32 count);
    void onConnStateChg(int ctrlId, int state, const QString &info);
    int setAngleZero(int value);
    // The counts of `degrees` for this joint; nothing (and the user told why) when its ratio is
    // needed and not known.
    std::optional<int> countsForAngle(const QVariant &degrees, const QString &what);
    JointTargetRoad::JointFacts roadFacts() const;
    // Says a refusal of the road and gives -1.
    int refuse(const QString &message);
    // Every command but a live query ends what an earlier command left pending: the relative
    // move's second word and the same-angle rule of modMotionAngle.
    void noteCommand(const MotorCtrlCmd &cmd);
    void dropPending();
    static int onQueryResult(MotorQueryResult *result);
    void handleQueryResult(const MotorQueryResult &result);
    void handleParaValue(int group, int index, int32_t raw);
    void onQueryTimeout(MotorCtrlCmd &cmd);
    void onLinkStateChg(bool linked);
    void reportErrors(uint32_t word);
    // `answered` false: the query gave up.
    void dropQuery(int key, bool answered = true);
    void fillCacheFurther();
    static int queryKey(int group, int index) { return (group << 8) | index; }

    int m_ctrlId = -1;
    MasterConnPara m_para{};
    JointTargetRoad m_road;
    bool m_controllerUp = false; // connected and not failed under us since
    bool m_answeredSinceConnect = false;
    QList<QPair<uint16_t, QVariant>> m_keptSettings; // SET_ type, value to write back
    QTimer *m_secondWordTimer = nullptr; // child; the relative move's second control word
    MotorCtrlCmd m_secondWord{};
    QString m_name;
    bool m_linkSupervision = true;
    quint64 m_lostFrames = 0;
    bool m_lostFramesNoticePending = false;
    // Children, each made on its first use (see the accessors): every placed joint has an
    // operation object, most of them never connected, loading firmware or running a test.
    CtrlKeepAlive *m_keepAlive = nullptr;
    CmdSequence *m_cmdSequence;     // child
    JointFileDownload *m_fileDownload = nullptr;
    JointTestTask *m_testTask = nullptr;
    bool m_testTaskRunning = false;
    QHash<int, MotorQueryObject *> m_pendingQueries; // owned; key (group << 8) | index
    QList<MotorGetParaMng *> m_multiReads;           // owned
    QHash<int, int32_t> m_cache;                     // (group << 8) | index -> value
    QHash<int, int> m_cacheAnswers;                  // same key -> answers received
    struct CacheFill {
        QList<uint16_t> waiting;       // not yet asked, in order
        QHash<int, uint16_t> inFlight; // query key -> type
        QSet<uint16_t> retried;
        QList<uint16_t> missing;
    };
    CacheFill m_cacheFill;
    std::shared_ptr<ChannelReadPacer> m_readPacer;
    // rereads: answers with the old value still allowed (the read can overtake the write).
    struct Audit { uint16_t getType; int expected; int rereads = 3; };
    QHash<uint16_t, Audit> m_audits;                 // by SET_ type
    uint32_t m_lastErrorWord = 0;     // last error word reported
    bool m_errorReadRequested = false; // an error read other than the heartbeat's is on its way
    bool m_heartbeatRead = false;
    bool m_silenceTold = false; // the user was told of the silent agent peer since its last answer
    int m_runModeCode = 0;
    int m_runTarget = 0;
    int m_runValue1 = 0;
    MotionConfig m_motion;
    QTimer *m_captureTimer = nullptr; // child
    bool m_capturing = false;
    int m_ptFramesUnanswered = 0; // PT frames sent and not yet answered (each one is answered)
    QTimer *m_restoreTimer = nullptr; // child; runs while a write-back waits for the PT answer
    int writeBackSettings();

    bool m_collecting = false;
    bool m_collectTorque = false;
    QString m_collectFile;
    std::shared_ptr<LiveValues> m_live = std::make_shared<LiveValues>();
};
