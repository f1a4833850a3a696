#pragma once

#include "SimEcatSlave.h"

#include <QString>
#include <map>

// A simulated CiA 402 joint module on EtherCAT: statusword/controlword state machine, the modes
// profile position (1), homing (6), CSP (8), CSV (9) and CST (10), an SDO object dictionary with
// the objects the card connection uses, and scriptable faults. Velocities are counts per second.
class SimEcatDrive : public SimEcatSlave
{
public:
    enum State { NotReady, SwitchOnDisabled, ReadyToSwitchOn, SwitchedOn, OperationEnabled, QuickStopActive, Fault };

    SimEcatDrive();

    uint32_t vendorId() const override;
    int rxPdoBytes() const override { return m_mappingInForce ? 14 : 0; }
    int txPdoBytes() const override { return m_mappingInForce ? 14 : 0; }
    void applyOutputs(const uint8_t *data, int size) override;
    void readInputs(uint8_t *data, int size) const override;
    void cycle(double seconds, bool outputsValid) override;
    bool sdoWrite(uint16_t index, uint8_t sub, const uint8_t *data, int size) override;
    bool sdoRead(uint16_t index, uint8_t sub, uint8_t *data, int size) override;
    int drive402State() const override { return m_state; }
    uint16_t statusword() const override;

    // The mapping written to 0x1600/0x1A00 and 0x1C12/0x1C13 is checked and put in force here.
    bool takeMapping();

    // Test hooks (called with the card's lock held, or before the card runs).
    void injectFault(uint16_t errorCode);
    void setHomingFails(bool fails) { m_homingFails = fails; }
    void setHomingCycles(int cycles) { m_homingCycles = cycles; }
    void setPosition(int32_t counts) { m_position = counts; setObjectValue(0x6064, 0, counts); }
    // The holding brake, object 0x2003 (1 engaged, as at power-on; 0 released).
    bool brakeEngaged() const { return objectValue(0x2003, 0) != 0; }
    // A user turning the output to `counts`: refused while the brake holds it or the drive keeps
    // a position (enabled, not halted, in a position, homing or speed mode).
    bool moveByHand(int32_t counts);
    int32_t position() const { return m_position; }
    int32_t velocity() const { return m_velocity; }
    int16_t torque() const { return m_torque; }
    int8_t modeDisplay() const { return m_mode; }
    uint16_t lastControlword() const { return m_controlword; }
    int32_t lastTargetPosition() const { return m_targetPosition; }
    int32_t lastTargetVelocity() const { return m_targetVelocity; }
    int16_t lastTargetTorque() const { return m_targetTorque; }
    int32_t objectValue(uint16_t index, uint8_t sub) const;
    void setObjectValue(uint16_t index, uint8_t sub, int32_t value);
    // Refuses every SDO write to this object (a failing download).
    void failSdoWrite(uint16_t index, uint8_t sub) { m_failWrite = uint32_t(index) << 8 | sub; }
    void failSdoRead(uint16_t index, uint8_t sub) { m_failRead = uint32_t(index) << 8 | sub; }
    int sdoWrites() const { return m_sdoWrites; }

private:
    struct Object {
        int size;
        int32_t value;
        bool writable;
    };
    void controlwordChanged(uint16_t cw);
    void moveTowards(int32_t goal, double maxStep);

    std::map<uint32_t, Object> m_od;
    std::map<uint32_t, QString> m_texts;
    std::map<uint32_t, uint32_t> m_mapping; // written mapping objects, key index << 8 | sub
    bool m_mappingInForce = false;
    State m_state = SwitchOnDisabled;
    uint16_t m_controlword = 0;
    int8_t m_modeRequested = 0;
    int8_t m_mode = 0;
    int32_t m_targetPosition = 0;
    int32_t m_targetVelocity = 0;
    int16_t m_targetTorque = 0;
    int32_t m_position = 0;
    int32_t m_velocity = 0;
    int16_t m_torque = 0;
    bool m_ppMoving = false;
    int32_t m_ppGoal = 0;
    bool m_targetReached = false;
    int m_homingLeft = -1;
    bool m_homed = false;
    bool m_homingFails = false;
    int m_homingCycles = 20;
    uint32_t m_failWrite = 0xFFFFFFFF;
    uint32_t m_failRead = 0xFFFFFFFF;
    int m_sdoWrites = 0;
};
