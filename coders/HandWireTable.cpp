/*
 * Holds the hand's message table and the framing that carries a message body over RS-485. Callers
 * pick a row by message and transport and let wiretable code the body from it; frameRs485 then
 * wraps that body, and isGoodRs485Frame checks a received frame against the same layout. The
 * scanner gets that same check through checkFrame, so cutting the stream and decoding one frame
 * agree on what a frame is. The table is constant and the functions keep no state between calls.
 */
#include "HandWireTable.h"

namespace handwire {
namespace {

using namespace wiretable;
using M = HandMsg;
constexpr WireDir D = WireDir::ToDevice;
constexpr WireDir H = WireDir::ToHost;
constexpr uint8_t C = kCan;
constexpr uint8_t R = kRs485;
// The transports are single bits, so 0x01 | 0x02 = 0x03 lets one row serve both.
constexpr uint8_t B = kCan | kRs485;

// Rows hold the message as a plain number, the form msgType has; a scoped enum does not convert by
// itself.
constexpr uint32_t id(M m) { return static_cast<uint32_t>(m); }

// Codes avoid those of the joint module's own protocol, which shares the bus, and every host code
// that CAN carries falls in the queued device's general send queue, so commands keep their order.
constexpr WireMsgDef kDefs[] = {
    {id(M::Action), D, B, 0x70, 1, {U8("action", "1..7 gestures; CAN: 17 power on, 0 power off")}, "run a built-in action"},
    {id(M::FingerMove), D, R, 0x71, 6,
     {U8("finger", "1..6"), U8("acceleration"), I16("position", "0 open .. 90 closed"), I16("time", "ms"),
      I16("speed", "0.1 position/s"), I16("torque")},
     "move one finger"},
    {id(M::FingerSetup), D, C, 0x72, 4,
     {U8("finger", "1..6"), U8("acceleration"), I16("speed", "0.1 position/s"), I16("torque")},
     "CAN: motion settings of the next move of one finger"},
    {id(M::FingerGo), D, C, 0x73, 3, {U8("finger", "1..6"), I16("position"), I16("time", "ms")},
     "CAN: move one finger with its settings"},
    {id(M::MultiSet), D, R, 0x74, 7,
     {U8("quantity", "0 acceleration, 1 position (moves), 2 time, 3 speed, 4 torque"), I16("finger1"),
      I16("finger2"), I16("finger3"), I16("finger4"), I16("finger5"), I16("finger6")},
     "one quantity for all six fingers"},
    {id(M::MultiPos), D, C, 0x75, 4, {U8("part", "0 fingers 1..3, 1 fingers 4..6"), I16("a"), I16("b"), I16("c")},
     "CAN: positions of three fingers (moves them)"},
    {id(M::Power), D, R, 0x76, 1, {U8("value", "0 on, 1 off")}, "RS-485: power of the whole hand"},
    {id(M::DebugSetEeprom), D, R, 0x78, 2, {U8("finger"), U8("value", "2 writes on, 1 off")}, "EEPROM writing"},
    {id(M::DebugSetPos), D, B, 0x79, 4,
     {U8("finger"), I16("minPos"), I16("maxPos"), I16("correctedPos")}, "position limits"},
    {id(M::DebugSetUninstall), D, R, 0x7A, 2, {U8("finger"), I8("value")}, "uninstall condition"},
    {id(M::DebugSetTorque), D, R, 0x7B, 4,
     {U8("finger"), I8("protTorque"), I8("protTime"), I8("overloadTorque")}, "torque protection"},
    {id(M::DebugSetCurrent), D, R, 0x7C, 3, {U8("finger"), I16("protCurrent"), I8("protTime")},
     "current protection"},
    {id(M::DebugSetWork), D, R, 0x7D, 6,
     {U8("finger"), I16("maxTorque"), I16("minStartForce"), I8("maxTemp"), I8("maxVoltage"), I8("minVoltage")},
     "working-environment limits"},
    {id(M::DebugGetState), D, B, 0x90, 1, {U8("finger")}, "ask the state of a finger"},
    {id(M::DebugGetPos), D, B, 0x92, 1, {U8("finger")}, "ask the position limits"},
    {id(M::DebugGetUninstall), D, R, 0x93, 1, {U8("finger")}, "ask the uninstall condition"},
    {id(M::DebugGetTorque), D, R, 0x94, 1, {U8("finger")}, "ask the torque protection"},
    {id(M::DebugGetCurrent), D, R, 0x95, 1, {U8("finger")}, "ask the current protection"},
    {id(M::DebugGetWork), D, R, 0x96, 1, {U8("finger")}, "ask the working-environment limits"},
    {id(M::PositionQuery), D, B, 0x8F, 0, {}, "ask the six finger positions"},

    {id(M::DebugState), H, B, 0xC0, 5,
     {U8("finger"), I8("voltage", "0.1 V"), I8("temperature", "degC"), U16("load"), I16("location", "position")},
     "state of a finger"},
    {id(M::DebugPos), H, B, 0xC2, 4, {U8("finger"), I16("minPos"), I16("maxPos"), I16("correctedPos")},
     "position limits"},
    {id(M::DebugUninstall), H, R, 0xC3, 2, {U8("finger"), I8("value")}, "uninstall condition"},
    {id(M::DebugTorque), H, R, 0xC4, 4, {U8("finger"), I8("protTorque"), I8("protTime"), I8("overloadTorque")},
     "torque protection"},
    {id(M::DebugCurrent), H, R, 0xC5, 3, {U8("finger"), I16("protCurrent"), I8("protTime")}, "current protection"},
    {id(M::DebugWork), H, R, 0xC6, 6,
     {U8("finger"), I16("maxTorque"), I16("minStartForce"), I8("maxTemp"), I8("maxVoltage"), I8("minVoltage")},
     "working-environment limits"},
    {id(M::Positions), H, R, 0xCE, 6,
     {U8("finger1"), U8("finger2"), U8("finger3"), U8("finger4"), U8("finger5"), U8("finger6")},
     "RS-485: the six finger positions, 0..255"},
    {id(M::PositionsPart), H, C, 0xCF, 4, {U8("part", "0 fingers 1..3, 1 fingers 4..6"), I16("a"), I16("b"), I16("c")},
     "CAN: positions of three fingers; part 1 completes a report"},
};

// Adapter handed to the scanner as a function pointer; the verdict is that of isGoodRs485Frame
// alone.
bool checkFrame(const QByteArray &frame)
{
    return isGoodRs485Frame(frame);
}

} // namespace

// The span refers to a table that lives as long as the program, so callers may keep pointers to
// its rows.
std::span<const WireMsgDef> definitions()
{
    return kDefs;
}

// The transport is part of the search because some messages have a row for one bus only:
// FingerMove for RS-485, FingerSetup for CAN. Callers have to handle nullptr.
const WireMsgDef *find(HandMsg msg, uint8_t transport)
{
    return wiretable::find(kDefs, static_cast<uint32_t>(msg), transport);
}

// Works bit by bit without a lookup table; for size 0 the initial 0xFFFF comes back.
uint16_t crc16(const uint8_t *data, qsizetype size)
{
    uint16_t crc = 0xFFFF;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= data[i];
        // Shifts out the lowest bit and folds in the polynomial if that bit was 1: 0x0002 becomes
        // 0x0001, which then becomes 0xA001.
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

QByteArray frameRs485(const QByteArray &body)
{
    // The receiving check refuses these sizes as well, so such a frame would be lost anyway.
    if (body.isEmpty() || body.size() > kMaxBody)
        return {};
    QByteArray f;
    f.reserve(3 + body.size() + kCrcLen);
    f.append(char(kSync1));
    f.append(char(kSync2));
    f.append(char(body.size()));
    f.append(body);
    // The CRC leaves out the two sync bytes but covers the length, so it is taken once the body is
    // in and before its own bytes follow. With a 2-byte body f holds 5 bytes here and the CRC
    // covers 3.
    const uint16_t crc = crc16(reinterpret_cast<const uint8_t *>(f.constData()) + 2, f.size() - 2);
    f.append(char(crc & 0xFF));
    f.append(char(crc >> 8));
    return f;
}

bool isGoodRs485Frame(const QByteArray &frame)
{
    // The shortest frame has 6 bytes, with one body byte; testing this first makes p[0] to p[2]
    // readable.
    if (frame.size() < 3 + 1 + kCrcLen)
        return false;
    const auto *p = reinterpret_cast<const uint8_t *>(frame.constData());
    if (p[0] != kSync1 || p[1] != kSync2)
        return false;
    const int len = p[2];
    // The exact size match keeps the CRC reads below inside the frame: length 2 demands 7 bytes,
    // with the CRC at p[5] and p[6]. Trailing bytes fail too.
    if (len < 1 || len > kMaxBody || frame.size() != 3 + len + kCrcLen)
        return false;
    const uint16_t crc = crc16(p + 2, 1 + len);
    return p[3 + len] == (crc & 0xFF) && p[4 + len] == (crc >> 8);
}

StreamFrameScanner makeRs485Scanner()
{
    // The sync pair is spelled out here, so it has to change together with kSync1 and kSync2.
    return StreamFrameScanner(QByteArray("\xEB\x90", 2), kMaxBody, kCrcLen, &checkFrame);
}

} // namespace handwire
