/*
 * Describes the joint module's frames as header bytes followed by fields, and codes them by
 * copying. encode finds a row by message and appends the payload to the row's header; decode goes
 * the other way, finding the row by direction, channel and header bytes and copying the fields
 * out. The field widths in the table drive the length checks of both. Payload and wire share one
 * layout, so no byte order is converted here, and nothing is kept between calls.
 */
#include "JointFrameTable.h"

#include <algorithm>
#include <cstring>

namespace jointframe {
namespace {

using M = JointMsg;
constexpr JointDir T = JointDir::ToModule;
constexpr JointDir H = JointDir::ToHost;
constexpr JointChannel N = JointChannel::Normal;
constexpr JointChannel P = JointChannel::Pt;

// These helpers fix width and sign of a field. The functions below read only the width; sign, name
// and scaling are there for other users of the table.
constexpr JointField U8(const char *n, const char *s = "") { return {n, 1, false, s}; }
constexpr JointField I16(const char *n, const char *s = "") { return {n, 2, true, s}; }
constexpr JointField U16(const char *n, const char *s = "") { return {n, 2, false, s}; }
constexpr JointField I32(const char *n, const char *s = "") { return {n, 4, true, s}; }
constexpr JointField U32(const char *n, const char *s = "") { return {n, 4, false, s}; }
// One opaque field of 8 bytes: the PT frame is copied whole, and its packing is left to the
// caller.
constexpr JointField RAW8(const char *n, const char *s = "") { return {n, 8, false, s}; }
// Width 0 marks the field that takes the rest of the frame. It has to be the last field of its
// row, the only place hasRestField looks.
constexpr JointField REST(const char *n, const char *s = "") { return {n, 0, false, s}; }

// Headers with a longer common prefix come first so that decoding takes the longest match.
constexpr JointFrameDef kDefs[] = {
    {M::ParamRead, T, N, 2, {0x9B, 0x40}, 2, {U8("group", "100..110"), U8("index")}, "read one parameter"},
    {M::ParamWrite, T, N, 2, {0x9B, 0x20}, 3, {U8("group"), U8("index"), I32("value", "parameter unit")},
     "write one parameter (answered like a read)"},
    {M::Control, T, N, 2, {0x9C, 0x20}, 3, {U8("code", "request type - 1000"), U8("reserved"), I32("value")},
     "control command"},
    {M::LiveQuery, T, N, 1, {0x14}, 0, {}, "live values: answered by three parameter answers (I_Q, SPEED, POSITION)"},
    {M::ModeSwitch, T, N, 1, {0x02}, 1, {U8("mode", "request type - 1500")}, "enter a mode without target (stop, PT)"},
    {M::TargetCurrent, T, N, 1, {0x04}, 1, {I32("current", "mA")}, "current mode with target"},
    {M::TargetTorque, T, N, 1, {0x05}, 1, {I32("torque", "0.01 Nm")}, "torque mode with target"},
    {M::TargetSpeed, T, N, 1, {0x06}, 1, {I32("speed", "0.01 Hz")}, "speed mode with target"},
    {M::TargetPosition, T, N, 1, {0x08}, 1, {I32("position", "counts")}, "position mode with target"},
    {M::TargetPositionOut, T, N, 1, {0x0A}, 1, {I32("position", "output counts")}, "output-position mode"},
    {M::ProfilePosition, T, N, 1, {0x10}, 3,
     {I32("position", "counts"), U16("speed", "0.01 Hz"), U8("controlWord", "0x1F, 0x3F, 0x40")},
     "profile position"},
    {M::ProfilePosition8, T, N, 1, {0x11}, 3,
     {I32("position", "counts"), U16("speed", "0.01 Hz"), U8("controlWord", "0x1F, 0x3F, 0x7F, 0x6F")},
     "8-byte profile position (needs encoder command mode 1)"},
    {M::ProfileSpeed, T, N, 1, {0x1C}, 1, {I32("speed", "0.01 Hz")}, "profile speed"},
    {M::ProfileTorque, T, N, 1, {0x1D}, 1, {I16("torque", "0.01 Nm")}, "profile torque"},
    {M::CspTarget, T, N, 1, {0x41}, 2, {I32("position", "counts"), I16("speed", "0.01 Hz")},
     "cyclic synchronous position"},
    {M::CssTarget, T, N, 1, {0x1E}, 1, {I32("speed", "0.01 Hz")}, "cyclic synchronous speed"},
    {M::CstTarget, T, N, 1, {0x1F}, 1, {I32("torque", "0.01 Nm")}, "cyclic synchronous torque"},
    {M::FwPrepare, T, N, 1, {0xD3}, 0, {}, "firmware: prepare (enter the bootloader)"},
    {M::FwHandshake, T, N, 1, {0xD5}, 0, {}, "firmware: handshake"},
    {M::FwBlockHeader, T, N, 0, {}, 2, {U32("total"), U32("block", "from 1")}, "firmware: block header"},
    {M::FwBlockCheck, T, N, 0, {}, 2, {U32("frames"), U32("xor", "0..255")}, "firmware: block check"},
    {M::FwData, T, N, 0, {}, 1, {REST("bytes", "1..8")}, "firmware: data"},
    {M::FwBlockCommit, T, N, 8, {0xAA, 0x55, 0x55, 0xAA, 0x55, 0xAA, 0xAA, 0x55}, 0, {}, "firmware: block commit"},
    {M::FwBlockEnd, T, N, 4, {0xAA, 0x55, 0x55, 0xAA}, 1, {U32("bytes", "block byte count")}, "firmware: block end"},
    {M::SearchProbe, T, N, 1, {0x64}, 0, {}, "search probe (length 1)"},
    {M::PtControl, T, P, 0, {}, 1, {RAW8("packed", "see PT frame")}, "PT control frame"},

    {M::ParamAnswer, H, N, 2, {0x9B, 0x60}, 3, {U8("group"), U8("index"), I32("value")}, "parameter value"},
    {M::ControlAnswer, H, N, 2, {0x9C, 0x60}, 3, {U8("code"), U8("reserved"), I32("result", "0 done")},
     "control command done"},
    {M::FwPrepareAck, H, N, 1, {0xD4}, 1, {U32("result", "low byte: 1 ready")}, "firmware: prepare acknowledged"},
    {M::FwHandshakeAck, H, N, 1, {0xD5}, 1, {U32("result", "low byte: 1 go")}, "firmware: handshake acknowledged"},
    {M::FwBlockAck, H, N, 1, {0xD6}, 1, {U32("result", "low byte: 1 ok, 3 big pack, else refused")},
     "firmware: block acknowledgement"},
    {M::FwMd5Request, H, N, 1, {0xD7}, 1, {U32("value", "not used")}, "firmware: MD5 request"},
    {M::FwFinished, H, N, 1, {0xD8}, 1, {U32("result", "low byte: 1 written")}, "firmware: finished"},
    {M::SearchAnswer, H, N, 1, {0x64}, 2, {U8("reserved"), U8("model", "model number (signed)")},
     "search answer"},
    {M::PtStatus, H, P, 0, {}, 1, {RAW8("packed", "see PT frame")}, "PT status frame"},
};

// Adds up the widths without the header: ProfilePosition gives 4 + 2 + 1 = 7. A rest field adds 0.
int fieldBytes(const JointFrameDef &def)
{
    int n = 0;
    for (int i = 0; i < def.fieldCount; ++i)
        n += def.fields[i].width;
    return n;
}

// The count test comes first because rows without fields, such as LiveQuery, would otherwise index
// fields[-1].
bool hasRestField(const JointFrameDef &def)
{
    return def.fieldCount > 0 && def.fields[def.fieldCount - 1].width == 0;
}

} // namespace

std::span<const JointFrameDef> definitions()
{
    return kDefs;
}

// Each message has a single row, so the first hit is the only one.
const JointFrameDef *find(JointMsg msg)
{
    for (const JointFrameDef &d : kDefs) {
        if (d.msg == msg)
            return &d;
    }
    return nullptr;
}

int fixedFieldBytes(const JointFrameDef &def)
{
    return fieldBytes(def);
}

// Looks at neither direction nor channel, so it builds module answers as well as host frames;
// choosing the CAN id is up to the caller.
QByteArray encode(JointMsg msg, const uint8_t *payload, int payloadLen)
{
    const JointFrameDef *def = find(msg);
    if (!def)
        return {};
    QByteArray out(reinterpret_cast<const char *>(def->header), def->headerLen);
    int need = fieldBytes(*def);
    if (hasRestField(*def)) {
        // payload[0] is the byte count and is not sent itself. The length is tested before it is
        // read, and a count of 3 needs a payload of at least 4 bytes.
        if (payloadLen < 1 || payload[0] < 1 || payload[0] > 8 || payloadLen < 1 + payload[0])
            return {};
        out.append(reinterpret_cast<const char *>(payload + 1), payload[0]);
        return out;
    }
    // A longer payload is fine, only its first bytes are used: TargetSpeed sends 4 of them after
    // its header.
    if (payloadLen < need)
        return {};
    out.append(reinterpret_cast<const char *>(payload), need);
    return out;
}

// The direction has to be given because a header can mean two things: 0xD5 is FwHandshake towards
// the module and FwHandshakeAck towards the host.
const JointFrameDef *decode(JointDir dir, JointChannel channel, const QByteArray &frame,
                            uint8_t *payload, int payloadRoom, int *payloadLen)
{
    const auto *bytes = reinterpret_cast<const uint8_t *>(frame.constData());
    const int len = static_cast<int>(frame.size());
    // The first matching row wins, so row order matters. The 8 bytes of FwBlockCommit start with
    // the header of FwBlockEnd; with those rows swapped, a commit would be read as a block end
    // with a byte count of 0x55AAAA55.
    for (const JointFrameDef &d : kDefs) {
        if (d.dir != dir || d.channel != channel)
            continue;
        // Headerless frames are recognised only on the PT channel, where each direction has one.
        if (d.headerLen == 0 && channel != JointChannel::Pt)
            continue;
        // Comparing the length first keeps memcmp inside a short frame. A PT row has no header
        // bytes to compare and matches here at once.
        if (len < d.headerLen || std::memcmp(bytes, d.header, d.headerLen) != 0)
            continue;
        const int need = fieldBytes(d);
        // A matching header settles the message, so a frame that is too short ends the search
        // instead of trying later rows. ParamAnswer needs 2 + 6 = 8 bytes, and 7 give nullptr;
        // surplus bytes are ignored.
        if (len < d.headerLen + need || need > payloadRoom)
            return nullptr;
        // Nothing is written before this point, so on nullptr both payload and *payloadLen keep
        // their old contents.
        std::memcpy(payload, bytes + d.headerLen, need);
        if (payloadLen)
            *payloadLen = need;
        return &d;
    }
    return nullptr;
}

} // namespace jointframe
