#pragma once

#include <QMetaType>
#include <cstddef>
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)

// PT (position-torque hybrid) fields: they follow the command type directly (types 15, 16).
typedef struct tagMotorPtCmd {
    float kt;
    int32_t ratio;
    float torqueMin;
    float torqueMax;
    float currentMin;
    float currentMax;
    float kpMin;
    float kpMax;
    float kdMin;
    float kdMax;
    uint8_t motorType;
    float kp;
    float kd;
    float targetPos;
    float targetSpeed;
    float targetTorque;
} MotorPtCmd;

// Command record from an operation object to a joint-module controller. Built from an all-zero
// record; every byte a writer does not set stays 0.
typedef struct tagMotorCtrlCmd {
    uint8_t cmdType;
    union {
        struct {
            uint8_t subType;
            uint8_t data[60]; // values from the third byte, little-endian
        };
        MotorPtCmd pt;
    };
} MotorCtrlCmd;

#pragma pack(pop)

static_assert(sizeof(MotorPtCmd) == 61);
static_assert(offsetof(MotorPtCmd, motorType) == 40);
static_assert(offsetof(MotorPtCmd, kp) == 41);
static_assert(offsetof(MotorPtCmd, targetTorque) == 57);
static_assert(sizeof(MotorCtrlCmd) == 62);
static_assert(offsetof(MotorCtrlCmd, subType) == 1);
static_assert(offsetof(MotorCtrlCmd, data) == 2);
static_assert(offsetof(MotorCtrlCmd, pt) == 1);

// Little-endian 32-bit access to the value bytes (`index` counts 4-byte values from the third byte).
inline void setCmdValue(MotorCtrlCmd &cmd, int index, int32_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        cmd.data[index * 4 + i] = static_cast<uint8_t>(v >> (8 * i));
}

inline int32_t cmdValue(const MotorCtrlCmd &cmd, int index)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(cmd.data[index * 4 + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

inline MotorCtrlCmd makeMotorCtrlCmd(uint8_t cmdType, uint8_t subType)
{
    MotorCtrlCmd cmd;
    std::memset(&cmd, 0, sizeof cmd);
    cmd.cmdType = cmdType;
    cmd.subType = subType;
    return cmd;
}

Q_DECLARE_METATYPE(MotorCtrlCmd)
