#pragma once

#include <cstdint>
#include <span>

// The joint module's parameters, addressed by (group, index). The group is the query command type
// (100 to 110) and the index its sub-type; the pair also names the parameter on the wire of the
// module's own protocol and selects the CANopen object (CanOpenObjectTable). One table serves the
// coders (which refuse pairs it lacks) and the simulated module (its parameter store and defaults),
// so the two cannot drift apart. docs/joint-module-protocol.md lists it for people.
namespace jointparam {

enum Access : uint8_t {
    ReadOnly = 1,  // measured or fixed; a write is refused
    ReadWrite = 3,
    WriteOnly = 2, // a command-like write without a read-back
};

// Where the simulated module takes a read-only value from; Stored means the parameter store.
enum class Live : uint8_t {
    Stored,
    ErrorWord,
    BusVoltage,
    MotorTemp,
    BoardTemp,
    RunMode,
    CurrentIq,
    CurrentFiltered,
    Speed,
    Position,
    PositionOut,
    Torque,
    EncoderStatus,
};

struct Entry {
    uint8_t group;
    uint8_t index;
    const char *name;     // the request vocabulary's GET_ name ("" for write-only extras)
    Access access;
    bool isFloat;         // the 32-bit value carries IEEE 754 bits
    int32_t defaultValue; // float parameters: the bits of the default
    Live live;
    const char *unit;
};

std::span<const Entry> entries();

// nullptr when the pair is not a parameter of the module.
const Entry *find(uint8_t group, uint8_t index);

constexpr uint8_t kFirstGroup = 100;
constexpr uint8_t kLastGroup = 110;

// Groups used by the float writes and the PT scaling.
constexpr uint8_t kGroupDevice = 100;
constexpr uint8_t kGroupRunMode = 101;
constexpr uint8_t kGroupCurrent = 102;
constexpr uint8_t kGroupSpeed = 103;
constexpr uint8_t kGroupPosition = 104;
constexpr uint8_t kGroupTorque = 105;
constexpr uint8_t kGroupOutput = 106;
constexpr uint8_t kGroupEncoder = 107;
constexpr uint8_t kGroupForce = 108;
constexpr uint8_t kGroupRatio = 109;
constexpr uint8_t kGroupPt = 110;

// Indices the simulated module's behaviour and the controllers refer to by meaning.
namespace idx {
constexpr uint8_t MotorModel = 0, HardwareVersion = 1, ErrorStatus = 2, BusVoltage = 3, MotorTemp = 4,
                  BoardTemp = 5, MotorTempProtection = 6, BoardTempProtection = 7, SoftwareVersion = 13;
constexpr uint8_t MaxCurrent = 0, MinCurrent = 1, Iq = 2, IqFiltered = 3;
constexpr uint8_t MaxAccel = 0, MinAccel = 1, MaxSpeed = 2, MinSpeed = 3, SpeedActual = 4;
constexpr uint8_t MaxPosition = 0, MinPosition = 1, PositionActual = 2, PositionOffset = 7, FollowErrorPosition = 9;
constexpr uint8_t TorqueActual = 0, MaxTorque = 4, MinTorque = 5;
constexpr uint8_t PositionOutActual = 3;
constexpr uint8_t EncoderCommandMode = 3;
constexpr uint8_t ForceKp = 0, ForceKd = 1, ForceKt = 2, ForceKpMax = 5, ForceKdMax = 6;
constexpr uint8_t Ratio = 0;
constexpr uint8_t PtTorqueMax = 0, PtTorqueMin = 1, PtCurrentMin = 2, PtCurrentMax = 3;
} // namespace idx

} // namespace jointparam
