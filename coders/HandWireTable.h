#pragma once

#include "StreamFrameScanner.h"
#include "WireMsgTable.h"

#include <QByteArray>
#include <cstdint>
#include <span>

// The messages of the dexterous hand, defined once for both of its transports: the coders
// (HandCanProtCoder, HandRs485ProtCoder) and the simulated hand walk this table.
// docs/hand-protocol.md is the readable form.
//
// On CAN a frame's data is the body (code byte + fields, at most 8 bytes), host and hand both on
// the hand's id. On RS-485 the body travels in a frame: 0xEB 0x90, length of the body, the body,
// CRC-16/MODBUS of length and body (low byte first).
enum class HandMsg : uint32_t {
    // Host to hand.
    Action = 1,
    FingerMove,
    FingerSetup,
    FingerGo,
    MultiSet,
    MultiPos,
    Power,
    DebugSetEeprom,
    DebugSetPos,
    DebugSetUninstall,
    DebugSetTorque,
    DebugSetCurrent,
    DebugSetWork,
    DebugGetState,
    DebugGetPos,
    DebugGetUninstall,
    DebugGetTorque,
    DebugGetCurrent,
    DebugGetWork,
    PositionQuery,
    // Hand to host.
    DebugState = 64,
    DebugPos,
    DebugUninstall,
    DebugTorque,
    DebugCurrent,
    DebugWork,
    Positions,
    PositionsPart,
};

namespace handwire {

constexpr uint8_t kCan = 0x01;
constexpr uint8_t kRs485 = 0x02;
constexpr int kCanMaxBody = 8;

constexpr uint8_t kSync1 = 0xEB;
constexpr uint8_t kSync2 = 0x90;
constexpr int kMaxBody = 32;
constexpr int kCrcLen = 2;

// Actions of the action message (besides the gestures 1..7).
constexpr uint8_t kActionPowerOff = 0;
constexpr uint8_t kActionPowerOn = 17;
// Values of the RS-485 power message.
constexpr uint8_t kPowerOn = 0;
constexpr uint8_t kPowerOff = 1;
// Parts of the CAN six-finger messages: fingers 1..3, then 4..6.
constexpr uint8_t kPartLow = 0;
constexpr uint8_t kPartHigh = 1;

std::span<const WireMsgDef> definitions();
const WireMsgDef *find(HandMsg msg, uint8_t transport);

// CRC-16/MODBUS (reflected 0xA001, initial 0xFFFF): "123456789" gives 0x4B37.
uint16_t crc16(const uint8_t *data, qsizetype size);
// A whole RS-485 frame around a body of 1..kMaxBody bytes; empty for any other body.
QByteArray frameRs485(const QByteArray &body);
bool isGoodRs485Frame(const QByteArray &frame);
// The scanner of the RS-485 byte stream.
StreamFrameScanner makeRs485Scanner();

} // namespace handwire
