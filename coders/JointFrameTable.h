#pragma once

#include "WireMsgTable.h"

#include <QByteArray>
#include <cstdint>
#include <span>

// The frames of the joint module's own CAN protocol, defined once: the coder (MotorCanProtCoder)
// encodes host frames and decodes module frames with it, the simulated module does the reverse.
// A frame is its header bytes followed by its fields, little-endian, in table order. In a CtrlMsg
// of this protocol the message type is the JointMsg, the head byte the channel, and the payload
// holds the fields exactly as on the wire (so coding is header + copy, checked by the table).
// docs/joint-module-protocol.md is the readable form of this table.
enum class JointMsg : uint32_t {
    // Host to module, on the module id.
    ParamRead = 1,
    ParamWrite,
    Control,
    LiveQuery,
    ModeSwitch,
    TargetCurrent,
    TargetTorque,
    TargetSpeed,
    TargetPosition,
    TargetPositionOut,
    ProfilePosition,
    ProfilePosition8,
    ProfileSpeed,
    ProfileTorque,
    CspTarget,
    CssTarget,
    CstTarget,
    FwPrepare,
    FwHandshake,
    FwBlockHeader,
    FwBlockCheck,
    FwData,
    FwBlockEnd,
    FwBlockCommit,
    SearchProbe,
    // Host to module on the PT channel (0x500 + module id).
    PtControl,
    // Module to host, on the module id.
    ParamAnswer = 64,
    ControlAnswer,
    FwPrepareAck,
    FwHandshakeAck,
    FwBlockAck,
    FwMd5Request,
    FwFinished,
    SearchAnswer,
    // Module to host on the PT reply channel (0x480 + module id).
    PtStatus,
};

enum class JointChannel : uint8_t {
    Normal = 0, // host sends to module id, module answers on module id
    Pt = 1,     // host sends to 0x500 + module id, module answers on 0x480 + module id
};

enum class JointDir : uint8_t { ToModule, ToHost };

constexpr uint32_t kJointPtSendBase = 0x500;
constexpr uint32_t kJointPtReplyBase = 0x480;

struct JointField {
    const char *name;
    uint8_t width;   // bytes; 0 = the rest of the frame (1 to 8 raw bytes, count first in payload)
    bool isSigned;
    const char *scaling;
};

struct JointFrameDef {
    JointMsg msg;
    JointDir dir;
    JointChannel channel;
    uint8_t headerLen;
    uint8_t header[8];
    uint8_t fieldCount;
    JointField fields[4];
    const char *meaning;
};

namespace jointframe {

std::span<const JointFrameDef> definitions();
const JointFrameDef *find(JointMsg msg);

// Bytes of the fields of a definition (0 for a frame whose last field takes the rest).
int fixedFieldBytes(const JointFrameDef &def);

// Builds the frame of `msg` from payload bytes laid out as the fields. Empty when the message has
// no definition or the payload is too short. For a rest-of-frame field the payload holds the byte
// count (1..8) first, then the bytes.
QByteArray encode(JointMsg msg, const uint8_t *payload, int payloadLen);

// Finds the definition of a received frame in one direction and channel; writes the fields into
// `payload` (room for at least 9 bytes) and returns the definition, or nullptr when no header
// matches or the frame is too short for the fields. Headerless definitions (firmware data) never
// match: only the bootloader's state tells them apart.
const JointFrameDef *decode(JointDir dir, JointChannel channel, const QByteArray &frame,
                            uint8_t *payload, int payloadRoom, int *payloadLen);

// The payload layouts' little-endian fields, as the wire table reads and writes them.
using wiretable::readI32;
using wiretable::readU16;
using wiretable::writeI32;
using wiretable::writeU16;

// The head byte of the multi-byte header commands: 0x9B parameters, 0x9C control commands.
constexpr uint8_t kParamCmd = 0x9B;
constexpr uint8_t kControlCmd = 0x9C;
constexpr uint8_t kQueryFlag = 0x40;
constexpr uint8_t kSetFlag = 0x20;
constexpr uint8_t kAnswerFlag = 0x60;

} // namespace jointframe
