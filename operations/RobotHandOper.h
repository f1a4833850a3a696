#pragma once

#include "RobotHandRecords.h"
#include "connections/MasterConnPara.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <functional>

class CtrlKeepAlive;
class CtrlSync;
class QTimer;
struct MmlCmd;

// The operation object of one six-finger dexterous hand over CAN, RS-485 or the UDP agent: it
// owns the hand's controller registration, builds RobotHandCtrlCmd records, turns replies into
// signals, keeps the link alive with position requests, mirrors the finger angles for the 3D
// views and runs parsed MML hand commands. Fingers are 1 little, 2 ring, 3 middle, 4 index,
// 5 thumb up, 6 thumb down. GUI thread only.
class RobotHandOper : public QObject
{
    Q_OBJECT
public:
    using CommandSink = std::function<int(int ctrlId, const RobotHandCtrlCmd &cmd)>;

    // The keep-alive asks every linkedPeriodMs while the hand answers, every unlinkedPeriodMs when not.
    explicit RobotHandOper(QObject *parent = nullptr, int linkedPeriodMs = 2000, int unlinkedPeriodMs = 500);
    ~RobotHandOper() override;

    int ctrlId() const { return m_ctrlId; }
    const MasterConnPara &connPara() const { return m_connPara; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int fingerAngle(int finger) const { return finger >= 1 && finger <= 6 ? m_fingerAngles[finger - 1] : 0; }
    bool isLinked() const;
    bool isFingerSyncActive() const;
    bool hasKeepAlive() const { return m_keepAlive != nullptr; }
    bool hasFingerSync() const { return m_fingerSync != nullptr; }
    // The six finger values (1..6, clamped as the 3D view shows them) of the hand's last position
    // report on the link it has now; empty before the first report, after a close, a new connect
    // or a lost link. Values the view animates while the link is down are never reports.
    QList<int> reportedFingerAngles() const;

    int queryInterval = 30; // with queryMaxCount, the wait for an answer to getHandPos
    int queryMaxCount = 2;

    // Tests put a recorder in place of Hand_ExecuteCmd.
    void setCommandSink(CommandSink sink) { m_sink = std::move(sink); }
    int sendCommand(const RobotHandCtrlCmd &cmd);

    int connectHand(const MasterConnPara &para);
    // What a connect returns for a port name, address or port that its record cannot carry.
    static constexpr int kNameRefused = -2;
    int executeCommand(const MmlCmd &cmd);
    // One reply, as the controller's callback hands it over.
    int handleRsp(const RobotHandQueryResult &rsp);

    Q_INVOKABLE int createController();
    Q_INVOKABLE int connectHandCan(int deviceIndex, int canIndex, int baudRate, int appId);
    // The connect status (0 when the port opened), so that a caller can tell a failed open.
    Q_INVOKABLE int connectHandRS485(QString portName, int baudRate, int dataBit, int stopBit, bool checkBit);
    // A serial port of a remote agent, opened through the agent; ctrlId must be this object's own.
    Q_INVOKABLE int connectTargetHand(QString localaddress, QString targetadress, int targetPort, int localPort,
                                      int ctrlId, QString portName, int baudRate, int dataBit, int stopBit,
                                      bool checkBit);
    Q_INVOKABLE void closeHand();
    Q_INVOKABLE void execAction(int action);
    Q_INVOKABLE void movFinger(int fingerId, int acc, int pos, int time, int speed, int torque);
    Q_INVOKABLE void mulMoveFinger(int pos1, int pos2, int pos3, int pos4, int pos5, int pos6);
    Q_INVOKABLE void mulSetAccelerate(int data1, int data2, int data3, int data4, int data5, int data6);
    Q_INVOKABLE void mulSetTime(int data1, int data2, int data3, int data4, int data5, int data6);
    Q_INVOKABLE void mulSetSpeed(int data1, int data2, int data3, int data4, int data5, int data6);
    Q_INVOKABLE void mulSetTorque(int data1, int data2, int data3, int data4, int data5, int data6);
    Q_INVOKABLE void getHandPos();
    // The hand page's six rows (thumb up, thumb down, index, middle, ring, little) in the order
    // the six-finger records take them (little first, thumb up fifth), for mulMoveFinger and the
    // six-finger settings.
    Q_INVOKABLE QVariantList slotsFromRows(int thumbUp, int thumbDown, int index, int middle, int ring,
                                           int little) const;
    // Why an open of the hand on `port` failed, for the user, from the connect status.
    Q_INVOKABLE QString connectFailureText(int result, const QString &port) const;
    // What a gesture (1..7) makes the hand take, in the page's row order; empty for another number.
    Q_INVOKABLE QVariantList gestureRows(int action) const;
    // The positions the hand last reported on its current link, in the page's row order; empty
    // before its first report.
    Q_INVOKABLE QVariantList reportedRows() const;
    Q_INVOKABLE QStringList searchHand();
    // Whether a serial port name can be opened as given: 0 it fits, 1 empty, 2 longer than the
    // record's 99 bytes, 3 not Latin-1 (the PortNameFit values). Names are refused, never cut.
    Q_INVOKABLE int portNameFit(const QString &portName) const;
    Q_INVOKABLE bool searchTargetHand(QString localaddress, QString targetadress, int targetPort, int localPort);
    Q_INVOKABLE QStringList searchTargetHandRes();
    Q_INVOKABLE void closeSearchHand();

    // Debug and power.
    Q_INVOKABLE void debugSetEepromOn(int id);
    Q_INVOKABLE void debugSetEepromDown(int id);
    Q_INVOKABLE void debugSetPos(int id, int minPos, int maxPos, int correctedPos);
    Q_INVOKABLE void debugSetUninstall(int id, char uni);
    Q_INVOKABLE void debugSetTorque(int id, char protTorque, char protTime, char overloadTorque);
    Q_INVOKABLE void debugSetCurr(int id, short protCurrent, char protTime);
    Q_INVOKABLE void debugSetWork(int id, short maxTorque, short minStartForce, char maxTemp, char maxVoltage,
                                  char minVoltage);
    Q_INVOKABLE void debugGetState(int id) { sendDebugGet(0, id); }
    Q_INVOKABLE void debugGetPos(int id) { sendDebugGet(2, id); }
    Q_INVOKABLE void debugGetUnistall(int id) { sendDebugGet(3, id); }
    Q_INVOKABLE void debugGetTorque(int id) { sendDebugGet(4, id); }
    Q_INVOKABLE void debugGetCurrent(int id) { sendDebugGet(5, id); }
    Q_INVOKABLE void debugGetWorkEnv(int id) { sendDebugGet(6, id); }
    Q_INVOKABLE void powerOn() { execAction(17); }
    Q_INVOKABLE void powerOff() { execAction(0); }

signals:
    void sigHandQueryCmdRsp(int ctrlId, RobotHandQueryResult queryRslt);
    void sigHandFingerPos(int thumb1, int thumb2, int foreFinger, int middleFinger, int ringFinger, int littleFinger);
    void sigHandAngleChg(int ctrlId, int fingerId, double angle, double duration);
    void sigConnectStateChg(int ctrlId, bool state);
    void sigHandQueryCmdTimeout(int ctrlId, RobotHandCtrlCmd ctrlCmd);
    void sigHandFingerStateDebug(int fingerId, char voltage, char temperature, int load, int location);
    void sigHandFingerPosDebug(int maxPos, int minPos, int correctedPos);
    void sigHandFingerUnistallDebug(char val);
    void sigHandFingerTorqueDebug(char protTorque, char protTime, char overloadTorque);
    void sigHandFingerCurrentDebug(short protCurrent, char protTime);
    void sigHandFingerWorkEnvDebug(short maxTorque, short minStartForce, char maxTemp, char maxVoltage,
                                   char minVoltage);
    // Every debug answer of sub-types 2..6 with the finger it names, its values in the order the
    // hand sends them (position limits: minimum, maximum, corrected), one-byte fields unsigned.
    void sigHandDebugAnswer(int fingerId, int sub, const QVariantList &values);

private:
    static int ctrlMsgCallback(RobotHandQueryResult *rsp);
    void closeLink(bool reportLinkDown);
    void sendPositionQuery();
    void sendSix(uint8_t sub, const int (&values)[6], const char *what);
    void sendDebugGet(uint8_t sub, int id);
    void sendDebugSet(uint8_t sub, int id, const uint8_t *fields, int len);
    void decodeDebug(const RobotHandQueryResult &rsp);
    void setAngle(int finger, int angle, double duration);
    void simulateGesture(int action);

    int m_ctrlId = -1;
    MasterConnPara m_connPara{};
    QString m_name;
    int m_fingerAngles[6] = {};
    int m_reportedAngles[6] = {};
    bool m_reportedOnLink = false;
    // Children made when first needed: the supervision when the hand connects or first answers, the
    // fast polling at the first command of the command language (every placed hand has an
    // operation object, most never connected).
    CtrlKeepAlive &keepAlive();
    CtrlSync &fingerSync();
    CtrlKeepAlive *m_keepAlive = nullptr;
    CtrlSync *m_fingerSync = nullptr;
    QTimer *m_posAnswerTimer;     // child: the wait for an answer to getHandPos
    CommandSink m_sink;
    int m_linkedPeriod;
    int m_unlinkedPeriod;
};
