#pragma once

#include "coders/JointParamTable.h"
#include "coders/PtFrameCodec.h"

#include <cstdint>
#include <map>

// The inside of a simulated joint module, shared by the module of the own protocol and the
// CANopen drive: the parameter store (working values, the saved copy that survives a power cycle,
// the factory defaults) and a first-order motion model in the module's units (speed 0.01 Hz,
// current mA). Its position loop (present position, position targets and limits) counts the motor
// encoder, 65536 a motor turn, or, on a module with an output encoder, that encoder, 262144 an
// output turn. Deterministic: time passes only through advance(). Not thread-safe; the owning
// device locks around it.
class SimJointState
{
public:
    enum class Mode {
        Stop,
        Current,
        Torque,
        Speed,
        Position,
        PositionOut,
        ProfilePosition,
        ProfileSpeed,
        ProfileTorque,
        Csp,
        Css,
        Cst,
        Pt,
    };

    struct Identity {
        int8_t modelNumber = 5; // actuator type (bits 8-15 of the motor model word)
        bool bVariant = false;  // brake fitted: bits 24-31 non-zero
        int32_t ratio = 101;
        int encoders = 1; // 2: the position loop counts the output encoder
        int32_t hardwareVersion = 0x01020003;
        int32_t softwareVersion = 0x00020108;
    };

    SimJointState() : SimJointState(Identity{}) {}
    explicit SimJointState(const Identity &identity);

    // Parameters. A read of a live value takes the model's state.
    bool hasParam(uint8_t group, uint8_t index) const;
    int32_t readParam(uint8_t group, uint8_t index) const;
    // False for unknown and read-only parameters. Writes of limits and gains take effect at once.
    bool writeParam(uint8_t group, uint8_t index, int32_t value);
    float paramFloat(uint8_t group, uint8_t index) const;
    void save();          // working values -> saved copy
    void factoryReset();  // defaults -> working values and saved copy
    void powerCycle();    // saved copy -> working values; motion and errors start from rest

    // Motion. A command while an error is active is refused (false) and the motor stays stopped.
    bool command(Mode mode, double target, double profileSpeed = 0);
    void stop();
    // PT mode: stiffness, damping, output position (rad) and speed (rad/s), feed-forward torque (Nm).
    bool commandPt(double kp, double kd, double positionRad, double speedRad, double torqueNm);
    // The last PT command taken, as the module decoded it; `count` PT commands so far.
    struct PtCommand {
        double kp = 0, kd = 0, position = 0, speed = 0, torque = 0;
        int count = 0;
    };
    PtCommand ptCommand() const { return {m_ptKp, m_ptKd, m_ptPos, m_ptSpeed, m_ptTorque, m_ptCount}; }
    void advance(double seconds);
    // A user turning the output of a freed joint (current mode with no current asked) to an
    // output angle in degrees; in any other mode the joint holds against the hand: false.
    bool moveByHand(double outputDegrees);
    // Static friction at the output (Nm, magnitudes per direction; 0 for none): in PT mode the
    // output holds until the torque reaches the breakaway of its direction, and a moving output
    // meets a part of it against its motion until it holds again.
    void setStaticFriction(double forwardNm, double reverseNm);
    bool ptFrameCommandMode() const; // the 8-byte command mode set to PT frames (0)

    Mode mode() const { return m_mode; }
    int runModeIndex() const; // request type - 1500 of the current mode
    double position() const { return m_position; } // motor encoder counts
    double loopPosition() const { return m_position * loopCountsPerMotorCount(); } // position loop counts
    // The position as the module reports it and takes targets: the loop counts less the
    // position offset (GET_POSITION_OFFSET), so that writing the present report as the new
    // offset makes the present position the zero.
    double reportedPosition() const { return loopPosition() - positionOffset(); }
    int32_t positionOffset() const;
    // The last position target, in reported counts.
    double positionTarget() const { return m_target - positionOffset(); }
    double speed() const { return m_speed; }
    double current() const { return m_current; }
    double filteredCurrent() const { return m_filteredCurrent; }
    double outputPositionRad() const;
    double outputSpeedRad() const;
    double torqueNm() const;
    double motorTemp() const { return m_motorTemp; }
    double boardTemp() const { return m_boardTemp; }

    // Faults: bits of the error word (bit 0 software ... 20 output encoder).
    uint32_t errorWord() const { return m_errors; }
    void raiseError(uint32_t bits);
    void clearErrors();
    void setBusVoltage(double volts);
    double busVoltage() const { return m_busVoltage; }
    void setAmbientTemp(double degC) { m_ambient = degC; }

    // PT frames: the module packs and unpacks them with its own limits (groups 108 and 110).
    PtScaling ptScaling() const;
    PtStatus ptStatus() const;

    // Brake (GET_BRAKE).
    bool brakeEngaged() const;

private:
    static uint16_t key(uint8_t group, uint8_t index) { return uint16_t(group << 8 | index); }
    int32_t stored(uint8_t group, uint8_t index) const;
    double loopCountsPerMotorCount() const;
    void checkFaults();
    void stepOnce(double dt);
    void stepFrictionOutput(double dt, double kt, double ratio);

    Identity m_identity;
    std::map<uint16_t, int32_t> m_defaults;
    std::map<uint16_t, int32_t> m_working;
    std::map<uint16_t, int32_t> m_saved;

    Mode m_mode = Mode::Stop;
    double m_target = 0;
    double m_profileSpeed = 0;
    double m_position = 0;
    double m_speed = 0;
    double m_current = 0;
    double m_filteredCurrent = 0;
    double m_motorTemp = 25;
    double m_boardTemp = 25;
    double m_ambient = 25;
    double m_busVoltage = 48;
    uint32_t m_errors = 0;
    double m_ptKp = 0, m_ptKd = 0, m_ptPos = 0, m_ptSpeed = 0, m_ptTorque = 0;
    int m_ptCount = 0;
    double m_frictionFwd = 0, m_frictionRev = 0;
    bool m_stuck = true;
};
