#pragma once

#include "MasterController.h"
#include "RobotHandRecords.h"
#include "coders/HandWireTable.h"
#include "coders/StreamFrameScanner.h"

#include <cstdint>

using HandQueryCallback = int (*)(RobotHandQueryResult *result);

// The controller of a dexterous hand, over CAN (protocol type 5) or RS-485 (protocol type 6). It
// turns RobotHandCtrlCmd records into hand messages (HandWireTable.h) and the hand's replies into
// RobotHandQueryResults for the query callback: type 101 debug replies (sub 0, 2..6) and type 102
// finger positions. On CAN a position report comes in two frames, joined here. GUI thread only.
class HandController : public MasterController
{
    Q_OBJECT

public:
    explicit HandController(int ctrlId = -1);

    // 0 sent; 1 an unknown type or sub-type; 4 no record; 5 a finger outside 1..6 or an
    // acceleration outside 0..255 (it travels in one byte); 512 not carried by this transport
    // (CAN lacks most debug messages and the speed, torque and acceleration sets); 768 no link.
    int executeCmd(const void *cmd) override;
    int procPeerMsg(const ConnRcvMsg &msg) override;

    void setQueryCallback(HandQueryCallback callback) { m_queryCallback = callback; }
    HandQueryCallback queryCallback() const { return m_queryCallback; }

    // Takes the record for the next connect. Hand records carry the serial settings as the user
    // picks them (data bits 5..8, stop bits 1 or 2, check bit 0 none or 1 even parity); they are
    // turned into the serial layer's codes here. 5, keeping the old record, when they name
    // nothing a serial line can run.
    int setHandConnPara(const MasterConnPara &para);
    // Connects with the record taken last; 0 or the connection's status.
    int connectHand();
    // Closes the link; commands are refused (768) until the next connect.
    void disconnectHand();

    // The record as last given to setHandConnPara, before the serial settings were turned into codes.
    const MasterConnPara &givenConnPara() const { return m_givenPara; }

protected:
    void handlePeerMsg(const ConnRcvMsg &raw, const CtrlMsg &msg) override;

private:
    bool isRs485() const { return connPara().protType == 6; }
    uint8_t transport() const { return isRs485() ? handwire::kRs485 : handwire::kCan; }
    int sendHand(HandMsg type, const uint8_t *fields, int len);
    int sendFingerMove(const RobotHandCtrlCmd &cmd);
    int sendMulti(const RobotHandCtrlCmd &cmd);
    void report(uint8_t type, uint8_t sub, const uint8_t *payload, int len);

    HandQueryCallback m_queryCallback = nullptr;
    MasterConnPara m_givenPara{};
    bool m_closed = false; // closed by disconnectHand; some connections still report a good state
    StreamFrameScanner m_scanner = handwire::makeRs485Scanner();
    bool m_haveLowPart = false; // CAN: fingers 1..3 of a position report are waiting for 4..6
    uint8_t m_lowPart[6] = {};
};
