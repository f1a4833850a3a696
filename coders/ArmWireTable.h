#pragma once

#include "StreamFrameScanner.h"
#include "WireMsgTable.h"

#include <QByteArray>
#include <cstdint>
#include <span>

// The messages of the robot arm over TCP, defined once: the coder (RobotArmProtCoder) and the
// simulated arm walk this table. docs/arm-protocol.md is the readable form.
//
// Each message travels as 0xA5, the length of the body (1..32), the body: a code byte (the
// command type or the reply kind) and the fields, little-endian.
enum class ArmMsg : uint32_t {
    // Host to arm: the command types.
    MovePos = 1,
    MoveJoint = 2,
    MoveOrigin = 3,
    QueryPos = 4,
    QueryJoint = 5,
    SetSpeed = 7,
    IncSpeed = 8,
    DecSpeed = 9,
    OpenClaw = 10,
    CloseClaw = 11,
    Track = 12,
    MoveCoordinate = 13,
    MoveJointAbs = 14,
    PlanCoordinate = 15,
    PlanJoint = 16,
    TcpControl = 17,
    KeyboardControl = 18,
    HandleControl = 19,
    TabletControl = 20,
    SetArm = 21,
    // Arm to host: 0x100 + the reply kind.
    Pose = 0x104,
    Joints = 0x105,
    DateTime = 0x106,
    TrackState = 0x116,
};

namespace armwire {

constexpr uint8_t kTcp = 0x01; // the arm's only transport
constexpr uint8_t kSync = 0xA5;
constexpr int kMaxBody = 32;
constexpr uint16_t kDefaultPort = 9999;

// Reply kind of a host-bound message, and back.
constexpr uint8_t kindOf(ArmMsg m) { return static_cast<uint8_t>(static_cast<uint32_t>(m) & 0xFF); }
constexpr ArmMsg replyOfKind(uint8_t kind) { return static_cast<ArmMsg>(0x100u | kind); }

// Sub-commands of the track command.
enum TrackSub : uint8_t {
    TrackStart = 0,
    TrackDelete = 1,
    TrackSave = 2,
    TrackImport = 3,
    TrackDragOn = 4,
    TrackDragOff = 5,
    TrackLocalSet = 6,
    TrackDemoStart = 7,
};
constexpr int32_t kTrackAll = 4; // delete: every track
constexpr uint8_t kTrackPlaying = 1;
constexpr uint8_t kTrackEnded = 2;

std::span<const WireMsgDef> definitions();
const WireMsgDef *find(ArmMsg msg);

// One whole frame around a body of 1..kMaxBody bytes; empty otherwise.
QByteArray frame(const QByteArray &body);
StreamFrameScanner makeScanner();

} // namespace armwire
