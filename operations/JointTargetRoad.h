#pragma once

#include "MotorCtrlCmd.h"
#include "coders/PtFrameCodec.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <optional>

// The one checked road from a value the user gave to what a joint receives. Every command of a
// joint operation object that carries a user's value (run-mode targets, PT parameter sets,
// parameter writes, piecewise gains, angles and motion limits) asks its road first; the road
// knows, per protocol and per field, the field's unit, its range and the width of its wire
// field, converts where the field's unit is not the wire's (angle to counts with the ratio, a
// CANopen/EtherCAT current in mA to 0x6071 per mille), and refuses in words what the field cannot
// carry: an empty text, "-", a text that is no number, a fraction for a whole-number field, a
// value outside the range, a conversion whose factor the drive has not reported, a joint whose
// link is down. Nothing wraps and nothing is clamped: a refused value sends nothing.
//
// Using it from QML (through MotorOperMng or CompositeSys, which forward to the joint's road):
//   var r = CompositeSys.checkText(ctrlId, MotorTypeHelper.MODE_POSITION, 0, field.text)
//   if (!r.ok) { show(r.message); return }      // r.message names the joint and the value
//   CompositeSys.setRunMode(ctrlId, MotorTypeHelper.MODE_POSITION, r.value)
// setRunMode itself checks again (the QML-facing overload takes QVariants, so a double or a
// text never wraps in the QML-to-int conversion) and raises `needUserAction` on a refusal; a
// field may therefore also pass its text straight to setRunMode.
//
// `type` and `field` of the text checks:
//   - a run mode (MotorTypeHelper MODE_*): field 0 the target (`value`), field 1 the second value
//     (`value1`: the speed of the profile and cyclic position modes). Two-value modes always take
//     (position, speed), on every protocol, MODE_CYCLIC_SYNCHRONOUS_POSITION included.
//   - a SET_ parameter type: field 0 its value, in the parameter's unit as the tree shows it.
//   - a piecewise speed-loop type (SET_SPEED_KP, SET_SPEED_KI and their _SLOW/_HIGH forms) with
//     field kPiecewiseGain or kPiecewiseSpeed: one 16-bit half of the packed parameter.
//   - SET_MOTION_ANGLE (degrees), SET_MOTION_MAX_ANGLE, SET_MOTION_MIN_ANGLE: field 0 in degrees,
//     converted to counts with the joint's ratio and encoder count.
//   - a PT field (kPt* below as `field`, `type` MODE_PT): the values of setPTModePara.
// The answer is {ok: bool, value: number (the checked value in the field's unit; the converted
// wire value is not shown), message: string (empty when ok)}.
//
// The other checked calls of the facade (CompositeSys, forwarding to MotorOperMng): setParameter
// and setPiecewisePIDParameter take QVariants and refuse as above; setPTKp(ctrlId, kp) writes the
// PT Kp alone (the CANopen work-mode row); keepJointSettings(ctrlId, [SET_ types]) and
// restoreJointSettings(ctrlId) put back what a procedure changed (the friction test);
// sendPTControlCommand(ctrlId, kp, kd, position, speed, torque) checks each value against the PT
// frame's field as the joint's stored PT scaling packs it (and the link), and gives false;
// updateFirwarePrepare(ctrlId, fileName, password) reads and decrypts the file before the module
// is prepared. Every refusal comes as needUserAction and a result of -1.
//
// Thread: GUI thread, as the operation object that owns it.
class JointTargetRoad
{
    Q_DECLARE_TR_FUNCTIONS(JointTargetRoad)

public:
    enum class Protocol { OwnCan, CanOpen, EtherCat };
    static Protocol protocolOf(int protType) { return protType == 0 ? Protocol::OwnCan : protType == 1 ? Protocol::CanOpen : Protocol::EtherCat; }

    // Fields of the run modes and of the other commands.
    static constexpr int kTarget = 0;
    static constexpr int kSecond = 1;
    static constexpr int kPiecewiseGain = 2;
    static constexpr int kPiecewiseSpeed = 3;
    static constexpr int kPtKp = 10, kPtKd = 11, kPtPosition = 12, kPtSpeed = 13, kPtTorque = 14, kPtKt = 15,
                         kPtRatio = 16, kPtTorqueMin = 17, kPtTorqueMax = 18, kPtCurrentMin = 19, kPtCurrentMax = 20,
                         kPtKpMax = 21, kPtKdMax = 22;

    // What the road reads of its joint at each check.
    struct JointFacts {
        QString name;                 // shown in every refusal
        Protocol protocol = Protocol::OwnCan;
        bool linkLive = false;        // the joint answers on a live link
        std::optional<int> ratedCurrentMa;  // reported by the drive (CANopen/EtherCAT torque)
        std::optional<int> maxCurrentMa;    // GET_MAX_CURR_VALUE (the cyclic torque's base)
        int reduceRatio = 0;          // 0 when not known
        int encoderNum = 1;
        PtScaling ptScaling;          // what the joint's PT control frames are packed with
        bool ptTorqueLimitsRead = false; // the module's PT torque limits were read from it
    };
    using FactsSource = std::function<JointFacts()>;

    // A field as the road knows it: what the user types and what the wire carries.
    struct FieldInfo {
        QString label;        // the user's word for it ("位置", "速度", ...)
        QString unit;         // the user's unit ("cnt", "mA", "0.01Hz", "°", ...)
        double min = 0;       // inclusive, in the user's unit
        double max = 0;
        bool whole = true;    // integers only
        int wireBits = 32;    // width of the wire field the value ends in
        bool wireSigned = true;
    };

    // The result of one check. `value` is in the field's unit, `wire` what goes out (equal to
    // `value` unless the field converts). `message` says why when !ok.
    struct Checked {
        bool ok = false;
        double value = 0;
        int64_t wire = 0;
        QString message;
    };

    // A run-mode command checked whole, with the record to send.
    struct RunModeCheck {
        bool ok = false;
        QString message;
        MotorCtrlCmd cmd{};
        int target = 0;  // the target as sent (converted where the field converts): the remembered one
        int second = 0;  // `value1` as checked
    };

    explicit JointTargetRoad(FactsSource facts) : m_facts(std::move(facts)) {}

    // The fields of a run mode on a protocol; nothing for a mode without that field.
    static std::optional<FieldInfo> runModeField(Protocol protocol, int mode, int field);
    // The field of a parameter write on a protocol (the width of its wire object).
    static std::optional<FieldInfo> parameterField(Protocol protocol, uint16_t setType);

    // Text checks for the fields of the pages and windows (see the head of this file).
    QVariantMap checkText(int type, int field, const QString &text) const;
    // One value of any kind (int, double, text) against a field; the refusal names the joint.
    Checked checkValue(const FieldInfo &info, const QVariant &value) const;

    // A whole run-mode command: the link, each field, the conversions; the record to send.
    RunModeCheck runMode(int mode, const QVariant &value, const QVariant &value1, int immediate) const;
    // A parameter write (SET_ type): the value that goes to the wire.
    Checked parameter(uint16_t setType, const QVariant &value) const;
    // A piecewise gain: the packed 32-bit parameter (speed threshold high, gain low).
    Checked piecewise(uint16_t setType, const QVariant &gain, const QVariant &speed) const;
    // An angle in degrees to counts with the joint's ratio; `what` names the command.
    Checked angle(const QVariant &degrees, const QString &what) const;
    // The PT parameter set (all fields of setPTModePara).
    struct PtValues {
        double kp, kd, targetPos, targetSpeed, targetTorque, kt;
        double ratio;
        double minTorque, maxTorque, minCurrent, maxCurrent, kpMax, kdMax;
    };
    Checked ptRecord(const PtValues &pt) const;
    // One PT control frame (Kp, Kd, position rad, speed rad/s, torque Nm): each value within its
    // frame field as the joint's PT scaling packs it, which would clamp what lies beyond.
    struct PtControlValues {
        double kp, kd, targetPos, targetSpeed, targetTorque;
    };
    Checked ptControl(const PtControlValues &pt) const;
    // The torque limits the PT sets of a run carry that keeps the gain maxima and commands
    // torques up to +-peakTorque (the friction test's ramps), its own limits being minTorque ..
    // maxTorque. The module's own protocol unpacks PT frames over the limits the module holds:
    // those are carried when the ramp lies within them, and a ramp beyond them (or limits never
    // read from the module) is refused in words naming what to change. The other protocols write
    // the run's own limits with the set.
    struct PtRunLimits {
        bool ok = false;
        double minTorque = 0, maxTorque = 0;
        QString message;
    };
    PtRunLimits ptRunLimits(double minTorque, double maxTorque, double peakTorque) const;
    // The link alone (commands without a value: control commands, stop).
    Checked link(const QString &what) const;

    JointFacts facts() const { return m_facts(); }

private:
    static std::optional<FieldInfo> ptField(int field);
    static std::optional<FieldInfo> angleField();
    QString refusal(const QString &why) const;

    FactsSource m_facts;
};
