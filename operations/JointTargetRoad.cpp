/*
 * Turns what a user typed for a joint into a checked wire value or a ready run-mode command, or
 * into a refusal that names the joint and the reason. The field tables give label, unit, range and
 * width by protocol, and checkValue judges a single value against such an entry. The composite
 * checks add what needs the joint's facts: the link, the rated or maximum current, the reduction
 * ratio and the stored PT scaling. A result turns ok only after its last check, and a refused one
 * carries a message instead. checkText routes one typed field to the matching check, so a page can
 * judge it before anything is issued.
 */
#include "JointTargetRoad.h"

#include "MotionControl.h"
#include "MotorCmdType.h"
#include "MotorTypeHelper.h"
#include "ParaTypeTables.h"
#include "coders/CanOpenObjectTable.h"
#include "coders/JointParamTable.h"
#include "coders/PtFrameCodec.h"

#include <QLocale>
#include <algorithm>
#include <QRegularExpression>
#include <cmath>
#include <limits>

using P = MotorTypeHelper;
using Protocol = JointTargetRoad::Protocol;
using FieldInfo = JointTargetRoad::FieldInfo;

namespace {

// Held as doubles because checkValue compares doubles; a double represents these limits exactly,
// so a value right at a limit is judged correctly.
constexpr double kI32Min = -2147483648.0;
constexpr double kI32Max = 2147483647.0;
constexpr double kI16Min = -32768.0;
constexpr double kI16Max = 32767.0;

// Builds a field that takes whole numbers only; a caller that accepts fractions clears whole
// afterwards. checkValue goes by min and max alone, so bits and isSigned describe the wire and do
// not narrow the range by themselves.
FieldInfo field(const QString &label, const QString &unit, double min, double max, int bits = 32, bool isSigned = true)
{
    return FieldInfo{label, unit, min, max, true, bits, isSigned};
}

FieldInfo position()
{
    // The whole 32-bit range but its lowest value, as the fields offer it.
    return field(JointTargetRoad::tr("位置"), QStringLiteral("cnt"), -kI32Max, kI32Max);
}

// The range is symmetric because the sign gives the direction. In units of 0.01 Hz a limit of
// 100000 is 1000 Hz.
FieldInfo speed(double limit, int bits = 32)
{
    return field(JointTargetRoad::tr("速度"), QStringLiteral("0.01Hz"), -limit, limit, bits);
}

// A profile speed: the drive moves at it, so 0 or less would leave the old one in force.
FieldInfo profileSpeed(double max, int bits, bool isSigned)
{
    return field(JointTargetRoad::tr("轮廓速度"), QStringLiteral("0.01Hz"), 1, max, bits, isSigned);
}

// The gains whose single 32-bit parameter value packs a gain together with a speed threshold;
// piecewise() refuses other types and does the packing.
bool isPiecewiseType(int type)
{
    return type == P::SET_SPEED_KP || type == P::SET_SPEED_KI || type == P::SET_SPEED_KP_SLOW
           || type == P::SET_SPEED_KI_SLOW || type == P::SET_SPEED_KP_HIGH || type == P::SET_SPEED_KI_HIGH;
}

// The second test is a range over the enum, so it relies on the PT limit types staying consecutive
// from SET_PTTORQUE_MIN to SET_PTINTENSITY_MAX.
bool isFloatParameter(uint16_t type)
{
    return paratables::isKpdParaType(type) || (type >= P::SET_PTTORQUE_MIN && type <= P::SET_PTINTENSITY_MAX);
}

// Text is shown as it was typed, so the message matches what the user sees in the field. Numbers
// get 15 significant digits, which prints 0.1 as 0.1 and not with binary rounding noise.
QString shown(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return QString::number(value.toDouble(), 'g', 15);
}

QString shownNumber(double v)
{
    return QString::number(v, 'g', 15);
}

// A value held as a float (a PT scaling) with the digits a float has: 13.2, not 13.1999998.
QString shownFloat(float v)
{
    return QString::number(double(v), 'g', 7);
}

// The per mille of `base` that `value` is, rounded to the nearest.
int64_t perMille(double value, int base)
{
    // Halves round away from zero: 333 mA on a base of 2000 mA is 166.5 and gives 167. The base
    // must not be 0, which runMode rules out before calling.
    return std::llround(value * 1000.0 / base);
}

} // namespace

// An empty result means different things for the two fields: for kTarget the mode is not supported
// and runMode refuses it, for kSecond the mode simply takes one value.
std::optional<FieldInfo> JointTargetRoad::runModeField(Protocol protocol, int mode, int f)
{
    const bool own = protocol == Protocol::OwnCan;
    if (f == kTarget) {
        switch (mode) {
        case P::MODE_CURRENT:
        case P::MODE_TORQUE:
        case P::MODE_PROFILE_TORQUE:
            if (!own) // 0x6071, converted from the current (see runMode)
                return field(tr("电流"), QStringLiteral("mA"), -100000, 100000, 16);
            // From here on the protocol is the module's own, where the three modes keep their own
            // units and nothing is converted.
            if (mode == P::MODE_CURRENT)
                return field(tr("电流"), QStringLiteral("mA"), -100000, 100000);
            if (mode == P::MODE_PROFILE_TORQUE)
                return field(tr("扭矩"), QStringLiteral("0.01Nm"), kI16Min, kI16Max, 16);
            return field(tr("扭矩"), QStringLiteral("0.01Nm"), -100000, 100000);
        case P::MODE_SPEED:
        case P::MODE_PROFILE_SPEED:
        case P::MODE_CYCLIC_SYNCHRONOUS_SPEED:
            return speed(100000);
        case P::MODE_POSITION:
        case P::MODE_POSITION_OUT:
        case P::MODE_PROFILE_POSITION:
        case P::MODE_PROFILE_POSITION_8BIT:
        case P::MODE_CYCLIC_SYNCHRONOUS_POSITION:
            return position();
        case P::MODE_CYCLIC_SYNCHRONOUS_TORQUE:
            // Outside the own protocol this target is typed in mA, and runMode converts it over
            // the maximum current, not over the rated current as for the other torque modes.
            return field(tr("扭矩"), own ? QStringLiteral("0.01Nm") : QStringLiteral("mA"), -100000, 100000, own ? 32 : 16);
        case P::MODE_POSITION_FEEDFORWARD:
        case P::MODE_POSITION_SPEED:
            return field(tr("目标值"), QString(), kI32Min, kI32Max);
        default:
            return std::nullopt;
        }
    }
    if (f == kSecond) {
        switch (mode) {
        case P::MODE_PROFILE_POSITION:
            // The own protocol has 16 unsigned bits for this speed, hence 65535; the other
            // protocols take it in 32 bits, up to 100000.
            return own ? profileSpeed(65535, 16, false) : profileSpeed(100000, 32, false);
        case P::MODE_PROFILE_POSITION_8BIT:
            // The module's 8-byte frame carries the speed in 16 unsigned bits.
            return own ? profileSpeed(10000, 16, false) : profileSpeed(100000, 32, false);
        case P::MODE_CYCLIC_SYNCHRONOUS_POSITION:
            // This speed is signed, unlike a profile speed, so 16 bits leave -32767 to 32767 in
            // the own protocol.
            return own ? speed(kI16Max, 16) : speed(100000);
        case P::MODE_POSITION_FEEDFORWARD:
        case P::MODE_POSITION_SPEED:
            return field(tr("第二值"), QString(), kI32Min, kI32Max);
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Tries the fixed ranges first, then the floats, then the width of the drive's object, and last
// the plain signed 32-bit range. The result is empty when the type has no slot to write to, and
// parameter() then refuses it.
std::optional<FieldInfo> JointTargetRoad::parameterField(Protocol protocol, uint16_t setType)
{
    switch (setType) {
    case P::SET_CAN_ID:
        return field(tr("CAN ID"), QString(), 1, 127);
    case P::SET_REDUC_RATIO:
        return field(tr("减速比"), QString(), 1, 9999);
    case P::SET_MOTION_REDUCE_RATIO:
        return field(tr("减速比"), QString(), 0, 100000); // 0: not known
    case P::SET_MOTION_ENCODER_NUM:
        return field(tr("编码器数目"), QString(), 1, 2);
    case P::SET_ENCODER_WORK_MODE:
        return field(tr("编码器工作模式"), QString(), 0, 1);
    case P::SET_ENCODER_COMMAND_MODE:
        return field(tr("8字节指令控制模式"), QString(), 0, 1);
    default:
        break;
    }
    // Decided before the float test below, so these two keep their narrow ranges whatever that
    // test would say of them.
    if (setType == P::SET_FORCE_KP || setType == P::SET_FORCE_KD) {
        // The PT gains as the windows offer them.
        FieldInfo info = setType == P::SET_FORCE_KP ? field(QStringLiteral("Kp"), QString(), 0, 500)
                                                    : field(QStringLiteral("Kd"), QString(), 0, 50);
        info.whole = false;
        return info;
    }
    // The name table is asked with the read-back type that belongs to the set type; a parameter
    // without a name there is shown under a generic label.
    const QString label = paratables::name(static_cast<uint16_t>(paratables::readBackType(setType)));
    const QString shownLabel = label.isEmpty() ? tr("参数") : label;
    // The limits are the largest finite floats, so an accepted value still converts to float
    // without overflowing.
    if (isFloatParameter(setType)) {
        FieldInfo info = field(shownLabel, QString(), -std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::max());
        info.whole = false;
        return info;
    }
    int group = 0, index = 0;
    // Fills group and index, which the object lookup below needs, or reports that the type cannot
    // be written.
    if (!paratables::writeSlot(setType, group, index))
        return std::nullopt;
    if (protocol != Protocol::OwnCan) {
        // The drive's object: its width and sign are what the value must fit.
        if (const canopenobj::Object *obj = canopenobj::findParam(uint8_t(group), uint8_t(index))) {
            const int bits = obj->size * 8;
            // A signed 16-bit object gives -32768 to 32767, an unsigned 8-bit one 0 to 255.
            double min = obj->isSigned ? -std::ldexp(1.0, bits - 1) : 0;
            double max = obj->isSigned ? std::ldexp(1.0, bits - 1) - 1 : std::ldexp(1.0, bits) - 1;
            if (bits == 32 && !obj->isSigned)
                max = kI32Max; // the record carries a signed 32-bit value
            // Such an object takes its magnitude as a negative number, so the range is mirrored to
            // zero and below: a signed 16-bit one accepts -32767 to 0. This comes after the 32-bit
            // cap so that the mirrored limit is capped too.
            if (canopenobj::holdsNegativeMagnitude(obj->index)) {
                min = -max;
                max = 0;
            }
            return field(shownLabel, QString(), min, max, bits, obj->isSigned);
        }
    }
    // Reached by the own protocol, and by the others when no object is found for the slot.
    return field(shownLabel, QString(), kI32Min, kI32Max);
}

// The static limits of a PT set; those that depend on the joint's scaling are checked in ptRecord
// and ptRunLimits. Both dereference the result without a test, so an id used in their tables needs
// a case here.
std::optional<FieldInfo> JointTargetRoad::ptField(int f)
{
    auto real = [](const QString &label, const QString &unit, double min, double max) {
        FieldInfo info = field(label, unit, min, max);
        info.whole = false;
        return info;
    };
    constexpr double kLimit = 100000;
    switch (f) {
    case kPtKp: return real(QStringLiteral("Kp"), QString(), 0, 500);
    case kPtKd: return real(QStringLiteral("Kd"), QString(), 0, 50);
    // The PT frame's fields: the frame cannot carry more.
    case kPtPosition: return real(tr("目标位置"), QStringLiteral("rad"), -12.5, 12.5);
    case kPtSpeed: return real(tr("目标速度"), QStringLiteral("rad/s"), -18, 18);
    case kPtTorque: return real(tr("目标转矩"), QStringLiteral("Nm"), -kLimit, kLimit);
    case kPtKt: return real(tr("力矩KT"), QString(), 0, 50);
    // The one PT field that must be whole: a ratio of 12.5 is refused.
    case kPtRatio: return field(tr("减速比"), QString(), 1, 9999);
    case kPtTorqueMin: return real(tr("最小扭矩"), QStringLiteral("Nm"), -kLimit, kLimit);
    case kPtTorqueMax: return real(tr("最大扭矩"), QStringLiteral("Nm"), -kLimit, kLimit);
    case kPtCurrentMin: return real(tr("最小电流"), QStringLiteral("A"), -kLimit, kLimit);
    case kPtCurrentMax: return real(tr("最大电流"), QStringLiteral("A"), -kLimit, kLimit);
    case kPtKpMax: return real(tr("Kp最大值"), QString(), 0, kLimit);
    case kPtKdMax: return real(tr("Kd最大值"), QString(), 0, kLimit);
    default: return std::nullopt;
    }
}

// Bounds only what a double can hold, since the real limit depends on the reduction ratio and the
// encoder count and is found in angle(). It has a value on every call, which angle() relies on
// when it dereferences it.
std::optional<FieldInfo> JointTargetRoad::angleField()
{
    FieldInfo info = field(tr("角度"), QStringLiteral("°"), -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::max());
    info.whole = false;
    return info;
}

// Both arguments go into one arg call, which replaces them in a single pass. With chained calls a
// "%2" inside the joint's name would be taken for a placeholder.
QString JointTargetRoad::refusal(const QString &why) const
{
    return tr("关节「%1」：%2").arg(facts().name, why);
}

// A success here carries no value and only says that the joint can be reached; what names the
// refused item in the message.
JointTargetRoad::Checked JointTargetRoad::link(const QString &what) const
{
    Checked c;
    if (!facts().linkLive) {
        c.message = refusal(tr("连接已断开或模块未应答，%1未下发。").arg(what));
        return c;
    }
    c.ok = true;
    return c;
}

// Accepts typed text as well as numeric variants. The order is empty, not a number, not whole, out
// of range, so the user reads the most basic fault first; nothing is rounded or clamped to make a
// value fit.
JointTargetRoad::Checked JointTargetRoad::checkValue(const FieldInfo &info, const QVariant &value) const
{
    Checked c;
    double number = 0;
    if (!value.isValid() || value.isNull()) {
        c.message = refusal(tr("%1未填写，指令未下发。").arg(info.label));
        return c;
    }
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty()) {
            c.message = refusal(tr("%1未填写，指令未下发。").arg(info.label));
            return c;
        }
        // Only plain decimal notation passes: "5.", ".5" and "1e3" do, while "nan", "inf", "0x10"
        // and "1,5" do not. The C locale then parses it, so the decimal point does not depend on
        // the user's language.
        static const QRegularExpression kNumber(
            QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
        bool ok = kNumber.match(text).hasMatch();
        if (ok)
            number = QLocale::c().toDouble(text, &ok);
        // Also catches text that matches the pattern but is too large for a double, such as 1e999.
        if (!ok || !std::isfinite(number)) {
            c.message = refusal(tr("%1「%2」不是数字，指令未下发。").arg(info.label, text));
            return c;
        }
    } else {
        bool ok = false;
        number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number)) {
            c.message = refusal(tr("%1「%2」不是数字，指令未下发。").arg(info.label, shown(value)));
            return c;
        }
    }
    // Judged by value and not by spelling, so "5.0" and "1e3" count as whole and "2.5" is refused.
    if (info.whole && number != std::trunc(number)) {
        c.message = refusal(tr("%1 %2 不是整数，指令未下发。").arg(info.label, shown(value)));
        return c;
    }
    // Both limits are allowed values. NaN has been refused above; it would pass this test, because
    // its comparisons are false.
    if (number < info.min || number > info.max) {
        const QString unit = info.unit.isEmpty() ? QString() : QStringLiteral(" ") + info.unit;
        c.message = refusal(tr("%1 %2%3 超出范围（%4 ~ %5%3），指令未下发。")
                                .arg(info.label, shown(value), unit, shownNumber(info.min), shownNumber(info.max)));
        return c;
    }
    c.ok = true;
    c.value = number;
    // The cast follows the range check, so the number lies within the field's limits. For a
    // fractional field wire stays 0 and callers have to use value.
    c.wire = info.whole ? static_cast<int64_t>(number) : 0;
    return c;
}

// Checks in this order: link, mode, target, second value, conversion from current to per mille,
// execution mode. The command is built last, so a refusal returns a message and no command for the
// given target.
JointTargetRoad::RunModeCheck JointTargetRoad::runMode(int mode, const QVariant &value, const QVariant &value1,
                                                       int immediate) const
{
    RunModeCheck r;
    const JointFacts f = facts();
    const Checked live = link(tr("运行模式指令"));
    if (!live.ok) {
        r.message = live.message;
        return r;
    }
    const int modeIndex = mode - P::MODE_CURRENT;
    // Neither mode has a target, so the typed values are ignored. This has to come before the
    // field lookup, which has no entry for them and would end in a refusal.
    if (mode == P::MODE_STOP || mode == P::MODE_PT) {
        r.ok = true;
        r.cmd = makeMotorRunMode(modeIndex, 0);
        return r;
    }
    const std::optional<FieldInfo> first = runModeField(f.protocol, mode, kTarget);
    if (!first) {
        r.message = refusal(tr("不支持运行模式 %1，指令未下发。").arg(mode));
        return r;
    }
    const Checked target = checkValue(*first, value);
    if (!target.ok) {
        r.message = target.message;
        return r;
    }
    // Starts as passed because a mode with one value skips the check below; whatever value1 holds
    // is then ignored.
    Checked second;
    second.ok = true;
    if (const std::optional<FieldInfo> info = runModeField(f.protocol, mode, kSecond)) {
        second = checkValue(*info, value1);
        if (!second.ok) {
            r.message = second.message;
            return r;
        }
    }
    r.target = static_cast<int>(target.wire);
    r.second = static_cast<int>(second.wire);
    const bool own = f.protocol == Protocol::OwnCan;
    int32_t wire = r.target;

    // A CANopen or EtherCAT drive takes torque targets in per mille of its rated torque (0x6071):
    // the current typed in mA becomes per mille of the rated current it reports. The cyclic
    // torque keeps its base, the maximum current.
    const bool ratedTorque = !own && (mode == P::MODE_CURRENT || mode == P::MODE_TORQUE || mode == P::MODE_PROFILE_TORQUE);
    const bool maxTorque = !own && mode == P::MODE_CYCLIC_SYNCHRONOUS_TORQUE;
    if (ratedTorque || maxTorque) {
        // The two bases come from different facts and either may be unread. A base of 0 would
        // divide by zero and a negative one would reverse the torque, so both are refused like a
        // missing one.
        const std::optional<int> base = ratedTorque ? f.ratedCurrentMa : f.maxCurrentMa;
        if (!base || *base <= 0) {
            r.message = refusal(ratedTorque
                                    ? tr("未读取到驱动器的「额定电流」，无法把电流 %1 mA 换算成目标转矩（额定转矩的千分比），指令未下发。")
                                          .arg(r.target)
                                    : tr("未读取到「最大正电流」，无法换算周期转矩模式的目标值 %1，指令未下发。\n\n"
                                         "请先在参数设置中读取或设置最大正电流后重试。")
                                          .arg(r.target));
            return r;
        }
        // The rated conversion rounds to the nearest, the cyclic one drops the fraction: 1999 mA
        // on a base of 4000 mA is 499.75 and gives 500 or 499.
        const int64_t permille = ratedTorque ? perMille(r.target, *base)
                                             : static_cast<int64_t>(r.target) * 1000 / *base;
        // The drive's target has 16 signed bits. 100000 mA on a base of 2000 mA would be 50000 per
        // mille, which narrowing would turn into a different torque.
        if (permille < kI16Min || permille > kI16Max) {
            r.message = refusal(tr("电流 %1 mA 换算为 %2‰，超出驱动器目标转矩可接收的范围（-32768 ~ 32767‰），指令未下发。")
                                    .arg(r.target)
                                    .arg(permille));
            return r;
        }
        // A small current must not silently become a zero torque command. With a base of 10000 mA,
        // 5 mA is half a per mille: the cyclic conversion yields 0 and is refused, the rated one
        // rounds to 1 and passes.
        if (permille == 0 && r.target != 0) {
            r.message = refusal(tr("电流 %1 mA 不足驱动器目标转矩的 1‰（基准 %2 mA），指令未下发。").arg(r.target).arg(*base));
            return r;
        }
        wire = static_cast<int32_t>(permille);
        // From here target is in per mille and no longer in mA, so the messages that quote the
        // typed current have to come earlier.
        r.target = wire;
    }

    switch (mode) {
    case P::MODE_PROFILE_POSITION: {
        const uint8_t cw = immediate == 1 ? 0x3F : immediate == 2 ? 0x40 : 0x1F;
        r.cmd = makeMotorRunMode(modeIndex, wire, r.second, cw);
        break;
    }
    case P::MODE_PROFILE_POSITION_8BIT: {
        // Only 0, 1 and 2 select a control word for this frame; another value is refused and not
        // mapped to a default.
        if (immediate < 0 || immediate > 2) {
            r.message = refusal(tr("轮廓位置的执行方式 %1 无效，指令未下发。").arg(immediate));
            return r;
        }
        // Not the same mapping as in the case above: the word for 2 is 0x7F here and 0x40 there,
        // so the two cases cannot be merged.
        const uint8_t cw = immediate == 1 ? 0x3F : immediate == 2 ? 0x7F : 0x1F;
        r.cmd = makeMotorRunMode(modeIndex, wire, r.second, cw);
        break;
    }
    case P::MODE_CYCLIC_SYNCHRONOUS_POSITION:
        // The record carries the speed first and the position second.
        r.cmd = makeMotorRunMode(modeIndex, r.second, wire);
        break;
    default:
        r.cmd = makeMotorRunMode(modeIndex, wire, r.second);
        break;
    }
    r.ok = true;
    return r;
}

// Looks the field up before the link, so a type that cannot be written is reported as such even
// while the joint is offline.
JointTargetRoad::Checked JointTargetRoad::parameter(uint16_t setType, const QVariant &value) const
{
    const std::optional<FieldInfo> info = parameterField(facts().protocol, setType);
    if (!info) {
        Checked c;
        c.message = refusal(tr("参数 %1 不能写入。").arg(setType));
        return c;
    }
    // The reduction ratio and the encoder count are accepted without a live link; every other type
    // needs one.
    if (setType != P::SET_MOTION_REDUCE_RATIO && setType != P::SET_MOTION_ENCODER_NUM) {
        const Checked live = link(tr("参数写入"));
        if (!live.ok)
            return live;
    }
    return checkValue(*info, value);
}

// Both halves must be given, since one write replaces gain and threshold together. On success
// value holds the gain alone and wire holds the packed pair.
JointTargetRoad::Checked JointTargetRoad::piecewise(uint16_t setType, const QVariant &gain, const QVariant &speedValue) const
{
    Checked c;
    if (!isPiecewiseType(setType)) {
        c.message = refusal(tr("参数 %1 不是分段式PID参数。").arg(setType));
        return c;
    }
    const Checked live = link(tr("分段式PID参数"));
    if (!live.ok)
        return live;
    // The limit of 16 unsigned bits keeps a gain from spilling into the threshold's half of the
    // packed word.
    const Checked g = checkValue(field(tr("增益"), QString(), 0, 65535, 16, false), gain);
    if (!g.ok)
        return g;
    const Checked s = checkValue(field(tr("速度阈值"), QString(), 0, 65535, 16, false), speedValue);
    if (!s.ok)
        return s;
    c.ok = true;
    c.value = g.value;
    // The threshold takes the high half: gain 300 with threshold 5 gives 5 * 65536 + 300 = 327980.
    // The shift is done unsigned because a threshold of 32768 or more sets the top bit, and wire
    // is then negative.
    c.wire = static_cast<int32_t>((static_cast<uint32_t>(s.wire) << 16) | static_cast<uint32_t>(g.wire));
    return c;
}

// On success value keeps the degrees and wire holds the position in counts. The link is not
// checked here; what names the refused command in the messages.
JointTargetRoad::Checked JointTargetRoad::angle(const QVariant &degrees, const QString &what) const
{
    const JointFacts f = facts();
    Checked c = checkValue(*angleField(), degrees);
    if (!c.ok)
        return c;
    if (!MotionControl::canConvert(f.reduceRatio, f.encoderNum)) {
        // The result came back from checkValue as ok, so each later refusal has to clear the flag
        // as well as set the message.
        c.ok = false;
        c.message = tr("关节「%1」的减速比未知，无法把角度换算成位置，%2未下发。\n\n"
                       "请在“设置关节运动参数”中填写减速比后重试。")
                        .arg(f.name, what);
        return c;
    }
    const std::optional<int> counts = MotionControl::calcJointCounts(f.reduceRatio, f.encoderNum, c.value);
    if (!counts) {
        c.ok = false;
        c.message = tr("关节「%1」的角度 %2° 超出可下发的范围，%3未下发。").arg(f.name).arg(c.value).arg(what);
        return c;
    }
    c.wire = *counts;
    return c;
}

// Judges a PT set as a whole: first each field by its static range, then the fields against each
// other and against the scaling the joint holds. The result is a verdict only and carries no
// value.
JointTargetRoad::Checked JointTargetRoad::ptRecord(const PtValues &pt) const
{
    const Checked live = link(tr("力位混合参数"));
    if (!live.ok)
        return live;
    const std::pair<int, double> fields[] = {
        {kPtKp, pt.kp},           {kPtKd, pt.kd},           {kPtPosition, pt.targetPos},
        {kPtSpeed, pt.targetSpeed}, {kPtTorque, pt.targetTorque}, {kPtKt, pt.kt},
        {kPtRatio, pt.ratio}, {kPtTorqueMin, pt.minTorque}, {kPtTorqueMax, pt.maxTorque},
        {kPtCurrentMin, pt.minCurrent}, {kPtCurrentMax, pt.maxCurrent}, {kPtKpMax, pt.kpMax},
        {kPtKdMax, pt.kdMax},
    };
    // Stops at the first field that fails, so the table's order decides which message the user
    // sees.
    for (const auto &[id, v] : fields) {
        const Checked c = checkValue(*ptField(id), QVariant(v));
        if (!c.ok)
            return c;
    }
    Checked c;
    PtScaling typed;
    typed.kpMax = float(pt.kpMax);
    typed.kdMax = float(pt.kdMax);
    typed.torqueMin = float(pt.minTorque);
    typed.torqueMax = float(pt.maxTorque);
    typed.currentMin = float(pt.minCurrent);
    typed.currentMax = float(pt.maxCurrent);
    // A set's zeros keep what the joint holds, so the limits the checks speak of are those the
    // joint holds with the set's values in place.
    const JointFacts joint = facts();
    const PtScaling held = joint.ptScaling.usable();
    // With a torque maximum of 20 typed and the other limits 0, next is the held scaling with that
    // one limit replaced. The limits are compared on next, because a typed minimum may clash with
    // a held maximum.
    const PtScaling next = held.merged(typed);
    // Only a positive maximum replaces the joint's: a negative one would be dropped unseen.
    if (pt.maxTorque < 0 || pt.maxCurrent < 0) {
        c.message = refusal(tr("最大扭矩 %1、最大电流 %2 不能为负（0 表示沿用关节保存的值），力位混合参数未下发。")
                                .arg(shownNumber(pt.maxTorque), shownNumber(pt.maxCurrent)));
        return c;
    }
    // The frame maps each value into its limits and would clamp what lies outside them.
    if (next.torqueMin >= next.torqueMax || next.currentMin >= next.currentMax) {
        c.message = refusal(tr("最小值须小于最大值（扭矩 %1 ~ %2，电流 %3 ~ %4），力位混合参数未下发。")
                                .arg(shownFloat(next.torqueMin), shownFloat(next.torqueMax), shownFloat(next.currentMin),
                                     shownFloat(next.currentMax)));
        return c;
    }
    // An implausible scaling (a Kp maximum below 1, a Kd maximum below 0.1) packs with the
    // defaults: the gains are measured against the maxima the frame is packed with.
    const PtScaling packed = next.usable();
    // The module's own protocol has no PT set: its frames are unpacked over the maxima and
    // torque limits the module holds, which only a parameter write changes.
    if (joint.protocol == Protocol::OwnCan && held.packsDifferently(typed)) {
        c.message = refusal(tr("Kp 最大值 %1、Kd 最大值 %2、扭矩范围 %3 ~ %4 与模块保存的（Kp 最大值 %5、Kd 最大值 %6、"
                               "扭矩范围 %7 ~ %8）不同：请先将其写入模块，力位混合参数未下发。")
                                .arg(shownFloat(packed.kpMax), shownFloat(packed.kdMax), shownFloat(packed.torqueMin),
                                     shownFloat(packed.torqueMax), shownFloat(held.kpMax), shownFloat(held.kdMax),
                                     shownFloat(held.torqueMin), shownFloat(held.torqueMax)));
        return c;
    }
    // Compared as floats, which the scaling is held in: a value at a limit stays within it.
    if (float(pt.kp) > packed.kpMax || float(pt.kd) > packed.kdMax) {
        c.message = refusal(tr("Kp %1 或 Kd %2 超出最大值（Kp ≤ %3，Kd ≤ %4），力位混合参数未下发。")
                                .arg(shownNumber(pt.kp), shownNumber(pt.kd), shownFloat(packed.kpMax),
                                     shownFloat(packed.kdMax)));
        return c;
    }
    // The torque is measured against the limits the frame is packed with, not the typed ones,
    // which may be 0 for "keep".
    if (float(pt.targetTorque) < packed.torqueMin || float(pt.targetTorque) > packed.torqueMax) {
        c.message = refusal(tr("目标转矩 %1 Nm 超出扭矩范围（%2 ~ %3 Nm），力位混合参数未下发。")
                                .arg(shownNumber(pt.targetTorque), shownFloat(packed.torqueMin), shownFloat(packed.torqueMax)));
        return c;
    }
    c.ok = true;
    return c;
}

// Gives the torque limits to use for a test run that swings to peakTorque. The own protocol gets
// the limits stored in the module, since those decide how it reads a frame; the others get the
// typed ones back.
JointTargetRoad::PtRunLimits JointTargetRoad::ptRunLimits(double minTorque, double maxTorque, double peakTorque) const
{
    PtRunLimits r;
    const Checked live = link(tr("力位混合参数"));
    if (!live.ok) {
        r.message = live.message;
        return r;
    }
    for (const auto &[id, v] : {std::pair{kPtTorqueMin, minTorque}, std::pair{kPtTorqueMax, maxTorque},
                                std::pair{kPtTorque, peakTorque}}) {
        const Checked c = checkValue(*ptField(id), QVariant(v));
        if (!c.ok) {
            r.message = c.message;
            return r;
        }
    }
    const JointFacts joint = facts();
    if (joint.protocol != Protocol::OwnCan) {
        // Returned as typed after the static range checks; the peak is not compared with them
        // here.
        r = {true, minTorque, maxTorque, QString()};
        return r;
    }
    // Without this the comparison below could run on limits that were never read from the module.
    if (!joint.ptTorqueLimitsRead) {
        r.message = refusal(tr("未读到模块保存的扭矩范围，模块按它解读力位混合指令：请先在参数设置中读取模块参数，测试未开始。"));
        return r;
    }
    const PtScaling held = joint.ptScaling.usable();
    // The run goes to both signs, so the sign of the peak is dropped and both ends are tested.
    // With held limits of -10 to 13.2 Nm a peak of 12 fails, because -12 lies below -10.
    const double peak = std::abs(peakTorque);
    // Compared as the module holds them, in floats: 13.2 typed is the 13.2 written.
    if (-float(peak) < held.torqueMin || float(peak) > held.torqueMax) {
        // The largest peak that fits both ways: for -10 to 13.2 Nm the message suggests 10 Nm.
        const double fits = std::min(double(held.torqueMax), -double(held.torqueMin));
        r.message = refusal(tr("测试扭矩 %1 ~ %2 Nm 超出模块保存的扭矩范围（%3 ~ %4 Nm），模块按保存的范围解读力位混合指令："
                               "请将本页的最大扭矩改为不超过 %5 Nm，或先在参数设置中将模块的最小扭矩写为不大于 %1、"
                               "最大扭矩写为不小于 %2，测试未开始。")
                                .arg(shownNumber(-peak), shownNumber(peak), shownFloat(held.torqueMin),
                                     shownFloat(held.torqueMax), shownFloat(float(fits))));
        return r;
    }
    // The held limits replace the typed ones, so that frames are packed over the same range the
    // module unpacks them with.
    r = {true, held.torqueMin, held.torqueMax, QString()};
    return r;
}

// Checks one PT command against the joint's stored scaling; unlike ptRecord it brings no limits of
// its own. Success is a verdict without a value.
JointTargetRoad::Checked JointTargetRoad::ptControl(const PtControlValues &pt) const
{
    const Checked live = link(tr("力位混合控制指令"));
    if (!live.ok)
        return live;
    // The frame maps each value over the joint's stored scaling and clamps what lies beyond; the
    // command's own bounds hold as well.
    const PtScaling sc = facts().ptScaling.usable();
    auto real = [](const QString &label, const QString &unit, double min, double max) {
        FieldInfo info = field(label, unit, min, max);
        info.whole = false;
        return info;
    };
    // The tighter of the command's bound and the stored limit applies: a stored Kp maximum of 500
    // allows 0 to 500, one of 2000 still allows only 0 to 1000. Position and speed depend on the
    // frame's fixed ranges alone.
    const std::pair<FieldInfo, double> fields[] = {
        {real(QStringLiteral("Kp"), QString(), 0, std::min(1000.0, double(sc.kpMax))), pt.kp},
        {real(QStringLiteral("Kd"), QString(), 0, std::min(100.0, double(sc.kdMax))), pt.kd},
        {real(tr("目标位置"), QStringLiteral("rad"), -ptframe::kPositionRange, ptframe::kPositionRange), pt.targetPos},
        {real(tr("目标速度"), QStringLiteral("rad/s"), -ptframe::kSpeedRange, ptframe::kSpeedRange), pt.targetSpeed},
        {real(tr("目标转矩"), QStringLiteral("Nm"), std::max(-100.0, double(sc.torqueMin)), std::min(100.0, double(sc.torqueMax))),
         pt.targetTorque},
    };
    for (const auto &[info, v] : fields) {
        const Checked c = checkValue(info, QVariant(v));
        if (!c.ok)
            return c;
    }
    Checked c;
    c.ok = true;
    return c;
}

// Judges a single field while it is being edited. The type picks the branch and the order matters:
// the special types are taken out first, and what remains is treated as a plain parameter.
QVariantMap JointTargetRoad::checkText(int type, int f, const QString &text) const
{
    Checked c;
    const JointFacts facts = this->facts();
    if (type == P::SET_MOTION_ANGLE || type == P::SET_MOTION_MAX_ANGLE || type == P::SET_MOTION_MIN_ANGLE) {
        c = angle(text, tr("角度"));
    } else if (type == P::MODE_PT && f >= kPtKp) {
        // PT fields have their own table; runModeField has no entry for PT, so the branch below
        // would refuse them.
        const std::optional<FieldInfo> info = ptField(f);
        c = info ? checkValue(*info, text) : Checked{false, 0, 0, refusal(tr("字段 %1 未知。").arg(f))};
    } else if (type >= P::MODE_CURRENT && type < P::MODE_BUTT) {
        const std::optional<FieldInfo> info = runModeField(facts.protocol, type, f);
        c = info ? checkValue(*info, text) : Checked{false, 0, 0, refusal(tr("运行模式 %1 没有字段 %2。").arg(type).arg(f))};
        if (c.ok) {
            // The link is asked only after the value has passed, so a typing error is reported
            // even while the joint is offline. runMode itself checks in the opposite order.
            const Checked live = link(tr("运行模式指令"));
            if (!live.ok)
                c = live;
        }
        // A one-value mode is checked whole, its conversion too (a torque in mA needs the rated
        // current), so that a page refuses before it powers a drive for the target.
        if (c.ok && f == kTarget && !runModeField(facts.protocol, type, kSecond)) {
            // The empty second value works only because the condition excludes modes with two
            // values, which would be refused as not filled in. The execution mode 0 has no effect
            // on the modes that get here.
            const RunModeCheck whole = runMode(type, text, QVariant(), 0);
            if (!whole.ok)
                c = Checked{false, 0, 0, whole.message};
        }
    } else if (isPiecewiseType(type) && (f == kPiecewiseGain || f == kPiecewiseSpeed)) {
        // Judges one half by itself, without the other half or the link. For a different field
        // number a piecewise type falls through to the plain parameter check.
        c = checkValue(field(f == kPiecewiseGain ? tr("增益") : tr("速度阈值"), QString(), 0, 65535, 16, false), text);
    } else if (type < 0 || type > std::numeric_limits<uint16_t>::max()) {
        // Narrowed, such an id would name another parameter.
        c.message = refusal(tr("参数类型 %1 无效，指令未下发。").arg(type));
    } else {
        // The range test above makes this narrowing lossless. The link is checked inside, with the
        // two exceptions made there.
        c = parameter(static_cast<uint16_t>(type), text);
    }
    // A refused field returns an invalid value, so the caller has to look at ok before using it.
    // The value is the number as typed, not the converted wire value.
    return {{QStringLiteral("ok"), c.ok},
            {QStringLiteral("value"), c.ok ? QVariant(c.value) : QVariant()},
            {QStringLiteral("message"), c.message}};
}
