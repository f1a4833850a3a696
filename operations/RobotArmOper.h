#pragma once

#include "ArmController.h"
#include "ArmTrackList.h"
#include "RobotArmRecords.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>

class ArmQueryObject;

// The operation object of the six-axis robot arm over TCP: it registers the arm controller,
// builds one RobotArmCtrlCmd per call, asks pose and joints through query objects, caches the
// decoded replies, keeps the names of the arm's stored tracks and reports the link state.
// GUI thread only.
class RobotArmOper : public QObject
{
    Q_OBJECT
    // The arm's stored tracks, keyed by the arm's own track ids (the page's local track list).
    Q_PROPERTY(QObject *tracks READ tracksObject CONSTANT)
public:
    // Sends one record to the controller of ctrlId; the status is not looked at.
    using CommandSink = std::function<int(int ctrlId, const RobotArmCtrlCmd &cmd)>;

    explicit RobotArmOper(QObject *parent = nullptr, uint16_t armPort = 9999);
    ~RobotArmOper() override;

    int ctrlId() const { return m_ctrlId; }
    int queryInterval = 30; // ms between sends of a query
    int queryMaxCount = 2;  // repeats after the first send
    // Tests put a recorder in place of Arm_ExecuteCmd.
    void setCommandSink(CommandSink sink) { m_sink = std::move(sink); }
    int sendCommand(const RobotArmCtrlCmd &cmd);
    bool isQueryPending(int type) const { return m_pendingQueries.contains(queryKey(type)); }

    // One reply, as the controller's callback hands it over.
    int handleRsp(const RobotArmQueryResult &rsp);

    // Connects to a dotted IPv4 address (anything else is refused with a log line); while the
    // link is up it changes nothing.
    Q_INVOKABLE void connectArm(QString ip);
    Q_INVOKABLE void disconnectArm();
    bool isLinkUp() const { return m_linkUp; }
    // Four decimal parts 0..255 without leading zeros: what the 15-character address field holds
    // without cutting it.
    Q_INVOKABLE static bool isArmAddress(const QString &ip);
    // Why the connection dialog cannot connect with these fields, or "": the address must be a
    // dotted IPv4 address, the port the arm's own (the arm listens on that port alone, so another
    // one is refused rather than ignored) and the load row one of the three loads.
    Q_INVOKABLE QString connectRefusal(const QString &ip, const QString &port, int loadRow) const;
    Q_INVOKABLE int armPort() const { return m_armPort; }
    // Whether a jog step reaches the arm as the same number: step × scale (100 for millimetres
    // and joint steps, 1000 for the attitude step) as the controller converts it, a whole count
    // of the field's unit that fits 16 bits.
    Q_INVOKABLE static bool jogStepTravels(double step, int scale);
    // The float that the jog commands carry for a step, so that the controller's truncating
    // conversion yields the step's whole count of the unit (the step itself when it is none).
    static float travellingStep(double step, int scale);
    // Whether a play of this many plan moves fits the arm link's send buffer at once; a larger
    // one would lose the commands beyond it.
    Q_INVOKABLE static bool planFitsSendBuffer(qint64 commands);
    // Bytes the link's send buffer still takes beside what is queued there; -1 without a link.
    qint64 sendRoom() const;
    // Whole plan-move frames queued in one piece (all or none); the controller's status.
    int queueFrames(const QByteArray &frames);

    Q_INVOKABLE void execMovePos(int id, float xyzStep, float yprStep);
    Q_INVOKABLE void execMoveJoint(int id, float jStep);
    Q_INVOKABLE void execMoveOrigin();
    Q_INVOKABLE void execQueryPos();
    Q_INVOKABLE void execQueryJoint();
    Q_INVOKABLE void execSetMoveSpeed(int speed);
    Q_INVOKABLE void execIncMoveSpeed();
    Q_INVOKABLE void execDecMoveSpeed();
    Q_INVOKABLE void execOpenClaw();
    Q_INVOKABLE void execCloseClaw();
    Q_INVOKABLE void moveCoordinate(QVariantList arr);
    Q_INVOKABLE void moveJoint(QVariantList arr);
    Q_INVOKABLE void tcpControl(int state);
    Q_INVOKABLE void keyboradControl(int type);
    Q_INVOKABLE void handleControl();
    Q_INVOKABLE void tabletControl();
    Q_INVOKABLE void setArm(int kg, int channel);

    // Tracks and planned points. Each gives the controller's status (0: sent).
    Q_INVOKABLE int trackStart(int id) { return sendTrack(0, id); }
    // Deleting every track (4) empties the track list once the command went out.
    Q_INVOKABLE int trackDelete(int id);
    Q_INVOKABLE int trackSave(int id) { return sendTrack(2, id); }
    // The arm answers an import by reporting every stored track: the list starts over.
    Q_INVOKABLE int trackImport(int id);
    Q_INVOKABLE int trackStateChange(int state, int id) { return sendTrack(state == 0 ? 4 : 5, id); }
    Q_INVOKABLE int trackLocalSet(int dragTxtId) { return sendTrack(6, dragTxtId); }
    Q_INVOKABLE int trackDemoStart() { return sendTrack(7, 0); }
    // The local track with the arm's id: chosen and played, or chosen and deleted (the list then
    // closes the gap as the arm does). An id the list does not hold is refused (-1), so a row
    // never reaches another track than the one it shows.
    Q_INVOKABLE int playLocalTrack(int id);
    Q_INVOKABLE int deleteLocalTrack(int id);
    ArmTrackList *tracks() { return &m_tracks; }
    QObject *tracksObject() { return &m_tracks; }
    Q_INVOKABLE void planmoveCoordinate(int loop, QVariantList arr, int speed, int jawstate, int delaytime);
    Q_INVOKABLE void planmoveJoint(int loop, QVariantList arr, int speed, int jawstate, int delaytime);
    // The names of the arm's stored tracks in the order of its ids; a name repeats when the arm
    // saved two tracks in one minute.
    Q_INVOKABLE QVariantList getImportTxts();
    Q_INVOKABLE void delImportTxt(QString name);
    // Forgets every held name and the last reported date, as after deleting all tracks.
    Q_INVOKABLE void clearImportTxts();

    Q_INVOKABLE float getPosAngle(int i) const;
    Q_INVOKABLE float getJointAngle(int i) const;
    Q_INVOKABLE QString getJointAngles() const;

    // The conversions of the move commands; false when the result does not fit 16 bits.
    static bool positionCount(float mm, int16_t &out);
    static bool coordinateAngleCount(float degrees, int16_t &out);
    static bool jointAngleCount(float degrees, int16_t &out);
    // The fields of one plan move (type 15 with coordinate, 16 without) as the record carries
    // them; false when a value does not fit its field, so that nothing else than the planned
    // point can be sent.
    static bool planFields(bool coordinate, int loop, const QVariantList &arr, int speed, int jawstate, int delaytime,
                           uint8_t *out);

signals:
    void sigTcpState(int tcpstate);
    // A connection attempt ended without the link coming up (refused, unreachable, dropped).
    void sigConnectFailed(const QString &address, int tcpstate);
    void sigArmQueryCmdRsp(int ctrlId, RobotArmQueryResult queryRslt);
    void sigArmQueryCmdTimeout(int ctrlId, RobotArmCtrlCmd ctrlCmd);
    void sigArmChanged();
    void sigTxtChanged();
    void sigTrackEnd();

private:
    static int ctrlMsgCallback(RobotArmQueryResult *rsp);
    static int connStateCallback(const ArmConnStateInfo *info);
    static uint16_t queryKey(int type) { return static_cast<uint16_t>((type & 0xFF) * 256); }
    void execQueryCmd(const RobotArmCtrlCmd &cmd);
    void removeQueryObject(uint16_t key);
    int sendTrack(uint8_t sub, int id);
    void sendPlanMove(int type, int loop, const QVariantList &arr, int speed, int jawstate, int delaytime);
    static bool sixCounts(const QVariantList &arr, bool coordinate, const char *what, uint8_t *out);

    int m_ctrlId = -1;
    uint16_t m_armPort;
    CommandSink m_sink;
    QHash<uint16_t, ArmQueryObject *> m_pendingQueries; // owned; key = type × 256
    double m_pose[6] = {};   // x, y, z mm, then the reply's three angles in degrees
    float m_joints[6] = {};  // radians
    bool m_linkUp = false;
    QString m_connecting; // the address of an attempt not yet answered; empty when none
    ArmTrackList m_tracks;
};
