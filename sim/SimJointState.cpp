/*
 * Models the joint behind the protocol: a parameter store, a run mode with its target, and a small
 * motor simulation. Writes go to the working parameters; save() copies them to the saved set,
 * powerCycle() loads that back, and factoryReset() sets both from the defaults. Commands only set
 * mode and target; advance() then works out current, speed and position in 1 ms steps and checks
 * the fault limits. Position is held in motor counts, speed in 0.01 Hz of the motor and current in
 * mA, and reads convert from these. Nothing here locks, so the owner must serialise calls.
 */
#include "SimJointState.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

using namespace jointparam;

namespace {

constexpr double kCountsPerTurn = 65536.0;
constexpr double kCountsPerSpeedUnit = kCountsPerTurn / 100.0; // counts/s per 0.01 Hz
constexpr double kOutputCountsPerTurn = 262144.0;
constexpr double kPositionTau = 0.1;  // s: position error to speed demand
constexpr double kSpeedTau = 0.02;    // s: speed error to acceleration demand
constexpr double kCurrentTau = 0.005; // s
constexpr double kFilterTau = 0.02;   // s
constexpr double kAccelPerAmp = 2000; // 0.01 Hz/s per A
constexpr double kViscous = 2.0;      // 1/s
constexpr double kStep = 0.001;       // s
constexpr double kOutputInertia = 0.002; // kg m^2 seen at the output with static friction on
// A breakaway is reached within the PT frame's torque resolution (12 bits over some 50 Nm).
constexpr double kBreakawayTolerance = 0.015; // Nm
// Once moving, the output meets less friction than it took to break it away.
constexpr double kKineticShare = 0.8;

} // namespace

SimJointState::SimJointState(const Identity &identity)
    : m_identity(identity)
{
    for (const Entry &e : entries())
        m_defaults[key(e.group, e.index)] = e.defaultValue;
    // Only two bytes of the table's model word are replaced: bits 8 to 15 take the model number
    // and bits 24 to 31 take 24 for the B variant, else 0. Model 6 as B variant puts 0x06 and 0x18
    // there; the other two bytes stay.
    int32_t model = m_defaults[key(kGroupDevice, idx::MotorModel)];
    model = (model & ~0xFF00) | (uint8_t(identity.modelNumber) << 8);
    model = (model & 0x00FFFFFF) | (identity.bVariant ? (24 << 24) : 0);
    m_defaults[key(kGroupDevice, idx::MotorModel)] = model;
    m_defaults[key(kGroupDevice, idx::HardwareVersion)] = identity.hardwareVersion;
    m_defaults[key(kGroupDevice, idx::SoftwareVersion)] = identity.softwareVersion;
    m_defaults[key(kGroupRatio, idx::Ratio)] = identity.ratio;
    m_working = m_defaults;
    m_saved = m_defaults;
}

bool SimJointState::hasParam(uint8_t group, uint8_t index) const
{
    return find(group, index) != nullptr;
}

int32_t SimJointState::stored(uint8_t group, uint8_t index) const
{
    const auto it = m_working.find(key(group, index));
    return it == m_working.end() ? 0 : it->second;
}

// Float parameters are stored as their bit pattern, not converted: 0x3F800000 reads as 1.0.
float SimJointState::paramFloat(uint8_t group, uint8_t index) const
{
    return std::bit_cast<float>(stored(group, index));
}

// Live entries are computed from the simulation, so a value written to one is stored but does not
// show up here. An unknown parameter reads 0, the same as one that holds 0; hasParam() tells them
// apart.
int32_t SimJointState::readParam(uint8_t group, uint8_t index) const
{
    const Entry *e = find(group, index);
    if (!e)
        return 0;
    auto rounded = [](double v) {
        return static_cast<int32_t>(std::clamp<double>(std::lround(v), INT32_MIN, INT32_MAX));
    };
    switch (e->live) {
    case Live::Stored:
        return stored(group, index);
    case Live::ErrorWord:
        return static_cast<int32_t>(m_errors);
    case Live::BusVoltage:
        return rounded(m_busVoltage);
    case Live::MotorTemp:
        return rounded(m_motorTemp);
    case Live::BoardTemp:
        return rounded(m_boardTemp);
    case Live::RunMode:
        return runModeIndex();
    case Live::CurrentIq:
        return rounded(m_current);
    case Live::CurrentFiltered:
        return rounded(m_filteredCurrent);
    case Live::Speed:
        return rounded(m_speed);
    case Live::Position:
        return rounded(reportedPosition());
    case Live::PositionOut:
        // Motor counts to output counts: at ratio 101, 6619136 motor counts are one output turn
        // and read 262144.
        return rounded(m_position / kCountsPerTurn / m_identity.ratio * kOutputCountsPerTurn);
    case Live::Torque:
        return rounded(torqueNm() * 100.0);
    case Live::EncoderStatus:
        return (m_errors & (1u << 16)) ? 1 : 0;
    }
    return 0;
}

// Changes the working set only, without a range check. False means the entry is unknown or not
// writable.
bool SimJointState::writeParam(uint8_t group, uint8_t index, int32_t value)
{
    const Entry *e = find(group, index);
    if (!e || !(e->access & WriteOnly))
        return false;
    m_working[key(group, index)] = value;
    // The motion takes a new ratio at once. Zero or a negative value is stored, but the motion
    // keeps the old ratio, as it divides by it.
    if (group == kGroupRatio && index == idx::Ratio && value > 0)
        m_identity.ratio = value;
    return true;
}

void SimJointState::save()
{
    m_saved = m_working;
}

// Overwrites the saved set too, so a later power cycle does not bring the old values back.
void SimJointState::factoryReset()
{
    m_working = m_defaults;
    m_saved = m_defaults;
    m_identity.ratio = m_defaults[key(kGroupRatio, idx::Ratio)];
}

// Drops unsaved writes, the command and the errors, and cools the joint to ambient. Position, bus
// voltage and friction are kept, so a voltage still out of range raises its error again at the
// next check.
void SimJointState::powerCycle()
{
    m_working = m_saved;
    const int32_t ratio = stored(kGroupRatio, idx::Ratio);
    if (ratio > 0)
        m_identity.ratio = ratio;
    m_mode = Mode::Stop;
    m_target = m_profileSpeed = 0;
    m_speed = m_current = m_filteredCurrent = 0;
    m_errors = 0;
    m_motorTemp = m_boardTemp = m_ambient;
}

// Scale between the position loop's counts and motor counts. With two encoders the loop counts at
// the output: at ratio 101 the factor is 262144 / (65536 * 101) = 4 / 101, about 0.04. Otherwise
// both are motor counts.
double SimJointState::loopCountsPerMotorCount() const
{
    if (m_identity.encoders != 2)
        return 1.0;
    const double ratio = m_identity.ratio > 0 ? m_identity.ratio : 1;
    return kOutputCountsPerTurn / (kCountsPerTurn * ratio);
}

bool SimJointState::command(Mode mode, double target, double profileSpeed)
{
    // A latched error refuses new targets and makes sure the joint is stopping.
    if (m_errors != 0 && mode != Mode::Stop) {
        m_mode = Mode::Stop;
        return false;
    }
    // The limits apply before the offset is added, because they are given in reported counts. With
    // a maximum of 100000 and an offset of 500, a target of 120000 becomes 100000 + 500 = 100500.
    if (mode == Mode::Position || mode == Mode::ProfilePosition || mode == Mode::Csp) {
        // Targets and limits are reported counts; the loop runs on its own.
        target = std::clamp(target, double(stored(kGroupPosition, idx::MinPosition)),
                            double(stored(kGroupPosition, idx::MaxPosition)))
                 + positionOffset();
    }
    m_mode = mode;
    m_target = target;
    m_profileSpeed = profileSpeed;
    return true;
}

int32_t SimJointState::positionOffset() const
{
    return stored(kGroupPosition, idx::PositionOffset);
}

// Works only in current mode with a zero target, when the motor does not resist. It sets the
// position outright: 90 degrees at ratio 101 is 0.25 * 101 * 65536 = 1654784 counts.
bool SimJointState::moveByHand(double outputDegrees)
{
    if (m_mode != Mode::Current || m_target != 0)
        return false;
    const double ratio = m_identity.ratio > 0 ? m_identity.ratio : 1;
    m_position = outputDegrees / 360.0 * ratio * kCountsPerTurn;
    m_speed = m_current = m_filteredCurrent = 0;
    return true;
}

void SimJointState::stop()
{
    m_mode = Mode::Stop;
    m_target = 0;
}

// Unlike command(), a refusal leaves the mode as it is; raiseError() has already stopped the
// joint.
bool SimJointState::commandPt(double kp, double kd, double positionRad, double speedRad, double torqueNm)
{
    if (m_errors != 0)
        return false;
    m_mode = Mode::Pt;
    m_ptKp = kp;
    m_ptKd = kd;
    m_ptPos = positionRad;
    m_ptSpeed = speedRad;
    m_ptTorque = torqueNm;
    ++m_ptCount;
    return true;
}

int SimJointState::runModeIndex() const
{
    switch (m_mode) {
    case Mode::Current: return 0;
    case Mode::Speed: return 1;
    case Mode::Position: return 2;
    case Mode::PositionOut: return 3;
    case Mode::Torque: return 4;
    case Mode::Stop: return 5;
    case Mode::ProfilePosition: return 6;
    case Mode::ProfileSpeed: return 7;
    case Mode::ProfileTorque: return 8;
    case Mode::Csp: return 10;
    case Mode::Css: return 11;
    case Mode::Cst: return 12;
    case Mode::Pt: return 21;
    }
    return 5;
}

double SimJointState::outputPositionRad() const
{
    return m_position / kCountsPerTurn / m_identity.ratio * 2 * std::numbers::pi;
}

// At ratio 101 a speed of 5050 is 50.5 motor turns a second, half an output turn, so 3.14 rad/s.
double SimJointState::outputSpeedRad() const
{
    return m_speed / 100.0 / m_identity.ratio * 2 * std::numbers::pi;
}

// Amperes times torque constant times ratio, without gear losses: 2000 mA at 0.1 Nm/A and ratio
// 101 give 20.2 Nm.
double SimJointState::torqueNm() const
{
    return m_current / 1000.0 * paramFloat(kGroupForce, idx::ForceKt) * m_identity.ratio;
}

// Bits add up and stay until clearErrors() or a power cycle, even when the cause has gone.
void SimJointState::raiseError(uint32_t bits)
{
    m_errors |= bits;
    if (m_errors)
        stop();
}

// Does not resume motion: the mode is still Stop, and a cause that persists is raised again by the
// next checkFaults().
void SimJointState::clearErrors()
{
    m_errors = 0;
}

void SimJointState::setBusVoltage(double volts)
{
    m_busVoltage = volts;
    checkFaults();
}

bool SimJointState::brakeEngaged() const
{
    return stored(kGroupDevice, 12) != 0;
}

// A value exactly on its limit is no fault. Several limits can be broken at once, so the bits are
// gathered and raised together.
void SimJointState::checkFaults()
{
    uint32_t bits = 0;
    if (m_busVoltage > stored(kGroupDevice, 8))
        bits |= 1u << 1;
    if (m_busVoltage < stored(kGroupDevice, 10))
        bits |= 1u << 2;
    if (m_motorTemp > stored(kGroupDevice, idx::MotorTempProtection))
        bits |= 1u << 17;
    if (m_boardTemp > stored(kGroupDevice, idx::BoardTempProtection))
        bits |= 1u << 18;
    if (bits)
        raiseError(bits);
}

// Small steps keep the simple integration stable, as the current settles in 5 ms: 2.5 ms run as 1,
// 1 and 0.5 ms. The tiny bound ends the loop when only a rounding remainder is left.
void SimJointState::advance(double seconds)
{
    while (seconds > 1e-9) {
        const double dt = std::min(seconds, kStep);
        stepOnce(dt);
        seconds -= dt;
    }
    checkFaults();
}

void SimJointState::stepOnce(double dt)
{
    const double maxSpeed = stored(kGroupSpeed, idx::MaxSpeed);
    const double minSpeed = stored(kGroupSpeed, idx::MinSpeed);
    const double maxCurrent = stored(kGroupCurrent, idx::MaxCurrent);
    const double minCurrent = stored(kGroupCurrent, idx::MinCurrent);
    const double ratio = m_identity.ratio > 0 ? m_identity.ratio : 1;
    // The floor keeps a zero or negative torque constant from upsetting the divisions below.
    const double kt = std::max(1e-3f, paramFloat(kGroupForce, idx::ForceKt));

    auto speedDemandFor = [&](double targetCounts, double limit) {
        const double error = (targetCounts - m_position) / kCountsPerSpeedUnit; // in speed units x s
        double s = error / kPositionTau;
        // Never faster than the current limit can brake from before the target (with margin).
        const double decel = 0.6 * kAccelPerAmp * std::min(maxCurrent, -minCurrent) / 1000.0;
        // From v * v = 2 * a * d. With 10 A limits decel is 12000: one motor turn away the error
        // is 100, so the demand of 1000 stays under the limit of 1549; four turns away 4000 is cut
        // to 3098.
        const double brakeLimit = std::sqrt(2.0 * std::max(decel, 1.0) * std::abs(error));
        s = std::clamp(s, -brakeLimit, brakeLimit);
        s = std::clamp(s, minSpeed, maxSpeed);
        if (limit > 0)
            s = std::clamp(s, -limit, limit);
        return s;
    };
    // Inverts the motion equation below: current to close the speed error in 20 ms, plus what
    // viscous drag eats at this speed. From rest to a demand of 100 this takes 5000 units/s, so
    // 2500 mA.
    auto currentForSpeed = [&](double speedDemand) {
        const double accel = (speedDemand - m_speed) / kSpeedTau;
        return (accel + kViscous * m_speed) / kAccelPerAmp * 1000.0;
    };

    double currentDemand = 0;
    switch (m_mode) {
    // Stop brakes actively to zero speed within the current limits; it does not coast or hold a
    // position.
    case Mode::Stop:
        currentDemand = currentForSpeed(0);
        break;
    case Mode::Speed:
    case Mode::ProfileSpeed:
    case Mode::Css:
        currentDemand = currentForSpeed(std::clamp(m_target, minSpeed, maxSpeed));
        break;
    case Mode::Position:
    case Mode::Csp:
        currentDemand = currentForSpeed(speedDemandFor(m_target / loopCountsPerMotorCount(), 0));
        break;
    case Mode::ProfilePosition:
        currentDemand = currentForSpeed(speedDemandFor(m_target / loopCountsPerMotorCount(), std::abs(m_profileSpeed)));
        break;
    case Mode::PositionOut:
        currentDemand = currentForSpeed(speedDemandFor(m_target * kCountsPerTurn * ratio / kOutputCountsPerTurn, 0));
        break;
    case Mode::Current:
    case Mode::ProfileTorque:
    case Mode::Cst:
        currentDemand = m_target;
        break;
    case Mode::Torque:
        // The target is in 0.01 Nm at the output: 2020 is 20.2 Nm, which at 0.1 Nm/A and ratio 101
        // needs 2000 mA.
        currentDemand = m_target / 100.0 / (kt * ratio) * 1000.0;
        break;
    case Mode::Pt: {
        // A spring and damper around the set-point plus a feed-forward torque, all in output
        // units.
        const double torque = m_ptKp * (m_ptPos - outputPositionRad()) + m_ptKd * (m_ptSpeed - outputSpeedRad()) +
                              m_ptTorque;
        currentDemand = torque / (kt * ratio) * 1000.0;
        break;
    }
    }
    currentDemand = std::clamp(currentDemand, minCurrent, maxCurrent);
    // First-order lag: a 1 ms step closes a fifth of the gap. The cap at 1 prevents overshoot if a
    // step were longer than the time constant.
    m_current += (currentDemand - m_current) * std::min(1.0, dt / kCurrentTau);
    m_filteredCurrent += (m_current - m_filteredCurrent) * std::min(1.0, dt / kFilterTau);

    if (m_mode == Mode::Pt && (m_frictionFwd > 0 || m_frictionRev > 0)) {
        stepFrictionOutput(dt, kt, ratio);
    } else {
        // Outside this friction model the output counts as holding, so the next PT phase has to
        // break away afresh.
        m_stuck = true;
        m_speed += (kAccelPerAmp * m_current / 1000.0 - kViscous * m_speed) * dt;
    }
    // Widened to at least -1 and 1, so the bounds keep their order even with both limits at 0.
    m_speed = std::clamp(m_speed, std::min(minSpeed, -1.0), std::max(maxSpeed, 1.0));
    // Ends the slow decay towards zero, so a stopped joint comes fully to rest.
    if (m_mode == Mode::Stop && std::abs(m_speed) < 0.5 && std::abs(m_current) < 1.0)
        m_speed = m_current = 0;
    m_position += m_speed * kCountsPerSpeedUnit * dt;

    const double amps = m_current / 1000.0;
    // Heat grows with the square of the current: a steady 5 A heads for 50 degrees above ambient
    // with a time constant of 60 s, and the board for 30 with 120 s.
    m_motorTemp += (m_ambient + 2.0 * amps * amps - m_motorTemp) * dt / 60.0;
    m_boardTemp += (m_ambient + 5.0 + amps * amps - m_boardTemp) * dt / 120.0;
}

// Negative values count as none. The output holds at first, whatever it was doing.
void SimJointState::setStaticFriction(double forwardNm, double reverseNm)
{
    m_frictionFwd = std::max(0.0, forwardNm);
    m_frictionRev = std::max(0.0, reverseNm);
    m_stuck = true;
}

bool SimJointState::ptFrameCommandMode() const
{
    constexpr uint8_t kEncoderCommandMode = 3; // GET_ENCODER_COMMAND_MODE
    return stored(kGroupEncoder, kEncoderCommandMode) == 0;
}

// Output-side motion against friction: the torque the current makes at the output either stays
// below the breakaway (the output holds) or accelerates the output against the lower friction
// of a moving output, until it comes to rest and holds again.
void SimJointState::stepFrictionOutput(double dt, double kt, double ratio)
{
    const double torque = m_current / 1000.0 * kt * ratio;
    const double toOutput = 2 * std::numbers::pi / 100.0 / ratio; // 0.01 Hz motor -> rad/s output
    double v = m_speed * toOutput;
    if (m_stuck) {
        // With 2 Nm both ways the output holds while the torque stays between -1.985 and 1.985 Nm.
        if (torque < m_frictionFwd - kBreakawayTolerance && torque > -(m_frictionRev - kBreakawayTolerance)) {
            m_speed = 0;
            return;
        }
        m_stuck = false;
    }
    // Just after breaking away there is no speed yet, so the torque tells which way friction must
    // act.
    const double moving = v != 0 ? v : torque;
    const double friction = kKineticShare * (moving > 0 ? m_frictionFwd : -m_frictionRev);
    // With 2 Nm of breakaway, moving friction is 1.6 Nm; a torque of 2 Nm leaves 0.4 / 0.002 = 200
    // rad/s^2, or 0.2 rad/s gained in 1 ms.
    const double next = v + (torque - friction) / kOutputInertia * dt;
    // A change of sign means the speed passed through zero within this step; without the stop,
    // friction would push the output backwards.
    if (v != 0 && (next > 0) != (v > 0)) {
        // Came to rest: holds unless the torque breaks it away again.
        m_stuck = true;
        m_speed = 0;
        return;
    }
    m_speed = next / toOutput;
}

// Built from the parameters at each call, so a write to them changes the PT ranges from the next
// frame on.
PtScaling SimJointState::ptScaling() const
{
    PtScaling sc;
    sc.kt = paramFloat(kGroupForce, idx::ForceKt);
    sc.ratio = m_identity.ratio;
    sc.kpMax = paramFloat(kGroupForce, idx::ForceKpMax);
    sc.kdMax = paramFloat(kGroupForce, idx::ForceKdMax);
    sc.torqueMax = paramFloat(kGroupPt, idx::PtTorqueMax);
    sc.torqueMin = paramFloat(kGroupPt, idx::PtTorqueMin);
    sc.currentMin = paramFloat(kGroupPt, idx::PtCurrentMin);
    sc.currentMax = paramFloat(kGroupPt, idx::PtCurrentMax);
    return sc;
}

PtStatus SimJointState::ptStatus() const
{
    PtStatus st;
    // Only whether an error is present; the bits themselves are read through the error word
    // parameter.
    st.error = static_cast<uint8_t>(m_errors ? 1 : 0);
    st.position = float(outputPositionRad());
    st.speed = float(outputSpeedRad());
    st.current = float(m_current / 1000.0);
    st.coilTemp = float(m_motorTemp);
    st.boardTemp = float(m_boardTemp);
    return st;
}
