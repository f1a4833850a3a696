/*
 * Holds the constant table of robot arm messages and the framing that carries them over TCP. Each
 * row ties a message id to its direction, transport, code byte and ordered fields, so one row
 * describes the whole body. A sender looks a row up, builds the body from it and passes that body
 * to frame(); a receiver gets bodies out of the stream with the scanner from makeScanner().
 * Nothing here changes at run time.
 */
#include "ArmWireTable.h"

namespace armwire {
namespace {

using namespace wiretable;
using M = ArmMsg;
constexpr WireDir D = WireDir::ToDevice;
constexpr WireDir H = WireDir::ToHost;
constexpr uint8_t T = kTcp;

constexpr uint32_t id(M m) { return static_cast<uint32_t>(m); }
// Keeps only the low byte of the id as the code sent. Pose (0x104) and QueryPos (4) both give
// 0x04, so a code identifies a message only together with its direction.
constexpr uint8_t code(M m) { return static_cast<uint8_t>(id(m) & 0xFF); }

// The first three fields share the unit s1 and the last three share s2; the argument order is the
// order of the fields in the row.
#define ARM_SIX(a, b, c, d, e, f, s1, s2) I16(a, s1), I16(b, s1), I16(c, s1), I16(d, s2), I16(e, s2), I16(f, s2)

// The number after the code counts the fields without the code byte, and must be changed along
// with the field list. The order of the fields is their order in the body. The longest rows are
// the two Plan ones: 1 code byte + 1 + 6 * 2 + 2 + 1 + 1 = 18 bytes, within kMaxBody.
constexpr WireMsgDef kDefs[] = {
    {id(M::MovePos), D, T, code(M::MovePos), 3,
     {U8("axis", "1..12: X, Y, Z, yaw, pitch, roll, + and -"), U16("xyzStep", "0.01 mm"),
      U16("yprStep", "0.001 deg")},
     "Cartesian jog step"},
    {id(M::MoveJoint), D, T, code(M::MoveJoint), 2, {U8("joint", "1..12: joints 1..6, + and -"), U16("step", "0.01 rad")},
     "joint jog step"},
    {id(M::MoveOrigin), D, T, code(M::MoveOrigin), 0, {}, "move to the origin"},
    {id(M::QueryPos), D, T, code(M::QueryPos), 0, {}, "ask the pose"},
    {id(M::QueryJoint), D, T, code(M::QueryJoint), 0, {}, "ask the joint angles"},
    {id(M::SetSpeed), D, T, code(M::SetSpeed), 1, {U16("speed", "0..5000")}, "move speed"},
    {id(M::IncSpeed), D, T, code(M::IncSpeed), 0, {}, "speed up one step"},
    {id(M::DecSpeed), D, T, code(M::DecSpeed), 0, {}, "slow down one step"},
    {id(M::OpenClaw), D, T, code(M::OpenClaw), 0, {}, "open the gripper"},
    {id(M::CloseClaw), D, T, code(M::CloseClaw), 0, {}, "close the gripper"},
    {id(M::Track), D, T, code(M::Track), 2, {U8("sub", "see TrackSub"), I32("id", "track")}, "track command"},
    {id(M::MoveCoordinate), D, T, code(M::MoveCoordinate), 6,
     {ARM_SIX("x", "y", "z", "rx", "ry", "rz", "0.1 mm", "mrad")}, "move to a pose"},
    {id(M::MoveJointAbs), D, T, code(M::MoveJointAbs), 6,
     {ARM_SIX("j1", "j2", "j3", "j4", "j5", "j6", "mrad", "mrad")}, "move to joint angles"},
    {id(M::PlanCoordinate), D, T, code(M::PlanCoordinate), 10,
     {U8("loop"), ARM_SIX("x", "y", "z", "rx", "ry", "rz", "0.1 mm", "mrad"), I16("speed"),
      U8("jaw", "0 none, 1 open, 2 close"), U8("pause", "0.1 s")},
     "queue one point of a planned Cartesian move"},
    {id(M::PlanJoint), D, T, code(M::PlanJoint), 10,
     {U8("loop"), ARM_SIX("j1", "j2", "j3", "j4", "j5", "j6", "mrad", "mrad"), I16("speed"),
      U8("jaw", "0 none, 1 open, 2 close"), U8("pause", "0.1 s")},
     "queue one point of a planned joint move"},
    {id(M::TcpControl), D, T, code(M::TcpControl), 1, {I32("state")}, "control from the host"},
    {id(M::KeyboardControl), D, T, code(M::KeyboardControl), 1, {U8("type")}, "control from a keyboard"},
    {id(M::HandleControl), D, T, code(M::HandleControl), 0, {}, "control from the hand-held unit"},
    {id(M::TabletControl), D, T, code(M::TabletControl), 0, {}, "control from the tablet"},
    {id(M::SetArm), D, T, code(M::SetArm), 2, {U8("channel"), U8("load", "kg")}, "load setting"},

    {id(M::Pose), H, T, code(M::Pose), 6, {ARM_SIX("x", "y", "z", "pitch", "roll", "yaw", "0.1 mm", "mrad")},
     "pose report"},
    {id(M::Joints), H, T, code(M::Joints), 6, {ARM_SIX("j1", "j2", "j3", "j4", "j5", "j6", "mrad", "mrad")},
     "joint report"},
    {id(M::DateTime), H, T, code(M::DateTime), 5,
     {I16("year"), U8("month"), U8("day"), U8("hour"), U8("minute")}, "date and time of a stored track"},
    {id(M::TrackState), H, T, code(M::TrackState), 1, {U8("state", "1 playing, 2 ended")}, "track state"},
};

#undef ARM_SIX

} // namespace

std::span<const WireMsgDef> definitions()
{
    return kDefs;
}

const WireMsgDef *find(ArmMsg msg)
{
    // Searches by the full id rather than the code byte, which keeps Pose and QueryPos apart.
    return wiretable::find(kDefs, static_cast<uint32_t>(msg), kTcp);
}

QByteArray frame(const QByteArray &body)
{
    // The upper limit also ensures that the length fits its single byte. Callers have to check for
    // an empty result, since nothing else reports a refused body.
    if (body.isEmpty() || body.size() > kMaxBody)
        return {};
    QByteArray f;
    f.reserve(2 + body.size());
    f.append(char(kSync));
    // The length counts the body alone, without the sync and length bytes: a QueryPos body of 04
    // becomes A5 01 04.
    f.append(char(body.size()));
    f.append(body);
    return f;
}

StreamFrameScanner makeScanner()
{
    // Uses the same sync byte and body limit as frame(), so both ends of the stream must change
    // together.
    return StreamFrameScanner(QByteArray(1, char(kSync)), kMaxBody, 0, nullptr);
}

} // namespace armwire
