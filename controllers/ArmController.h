#pragma once

#include "MasterController.h"
#include "RobotArmRecords.h"
#include "coders/ArmWireTable.h"
#include "coders/StreamFrameScanner.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// What the connection-state callback of an arm receives.
struct ArmConnStateInfo {
    int32_t ctrlId;
    int32_t state; // 0 connected, 1 disconnected, 2 error
    QString stateInfo;
};

using ArmQueryCallback = int (*)(RobotArmQueryResult *result);
using ArmConnStateCallback = int (*)(const ArmConnStateInfo *info);

// The controller of the robot arm (protocol type 4, over TCP). It turns RobotArmCtrlCmd records
// into arm messages (ArmWireTable.h), cuts the TCP stream into frames, hands each reply to the
// query callback as a RobotArmQueryResult and every state change of the connection to the
// connection-state callback. Commands are sent only while the socket is connected. GUI thread only.
class ArmController : public MasterController
{
    Q_OBJECT

public:
    explicit ArmController(int ctrlId = -1);
    // The base closes the link after this part is gone; the state change it causes is not reported.
    ~ArmController() override;

    // 0 sent; 1 a type outside 1..5 and 7..21; 4 no record; 5 a value that does not fit its field
    // on the wire (jog steps, ids, speed, load, channel); 768 not connected.
    int executeCmd(const void *cmd) override;
    int procPeerMsg(const ConnRcvMsg &msg) override;

    // Connects with the record held. A record given here replaces it first; when its address
    // differs from the current one, an open link is closed and the new one goes to the new address.
    int connectArm(const MasterConnPara *para = nullptr);
    void disconnectArm();

    void setQueryCallback(ArmQueryCallback callback) { m_queryCallback = callback; }
    void setConnStateCallback(ArmConnStateCallback callback) { m_connStateCallback = callback; }

    // A jog step scaled for its 16-bit field (value × scale in single precision, truncated toward
    // zero); -1 when it is negative, not a number or too large.
    static int scaledStep(float step, float scale);

    // Queues whole plan-move frames (the arm's PlanJoint and PlanCoordinate messages, as the
    // coder encodes them) in one piece: either all of them enter the send buffer or none does.
    // 0 queued; 5 bytes that are not such frames; 768 not connected; the connection's status
    // when the buffer has no room for them.
    int queueFrames(const QByteArray &frames);
    // Bytes the link's send buffer still takes; -1 without a connected link.
    qint64 sendRoom() const;

protected:
    void handlePeerMsg(const ConnRcvMsg &raw, const CtrlMsg &msg) override;

private:
    int sendArm(ArmMsg type, const uint8_t *fields, int len);
    void onStateChanged(int ctrlId, int state, const QString &info);

    ArmQueryCallback m_queryCallback = nullptr;
    ArmConnStateCallback m_connStateCallback = nullptr;
    StreamFrameScanner m_scanner = armwire::makeScanner();
};
