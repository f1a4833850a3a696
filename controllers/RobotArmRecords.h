#pragma once

#include <QMetaType>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Command record of the robot arm: type 1-5 and 7-21, payload layout by type.
typedef struct tagRobotArmCtrlCmd {
    int32_t type;
    uint8_t payload[17];
} RobotArmCtrlCmd;

// Decoded reply of the arm: kinds 4 pose, 5 joints, 6 date and time, 22 track state.
typedef struct tagRobotArmQueryResult {
    int32_t ctrlId;
    uint8_t kind;
    uint8_t payload[12];
} RobotArmQueryResult;

#pragma pack(pop)

static_assert(sizeof(RobotArmCtrlCmd) == 21);
static_assert(offsetof(RobotArmCtrlCmd, payload) == 4);
static_assert(sizeof(RobotArmQueryResult) == 17);
static_assert(offsetof(RobotArmQueryResult, kind) == 4);
static_assert(offsetof(RobotArmQueryResult, payload) == 5);

Q_DECLARE_METATYPE(RobotArmCtrlCmd)
Q_DECLARE_METATYPE(RobotArmQueryResult)
