#pragma once

#include <QMetaType>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Command record of a dexterous hand; all bytes a command does not set are 0.
typedef struct tagRobotHandCtrlCmd {
    uint8_t type;
    uint8_t sub;
    uint8_t payload[14];
} RobotHandCtrlCmd;

// Decoded reply of a hand: 101 debug replies, 102 finger positions.
typedef struct tagRobotHandQueryResult {
    int32_t ctrlId;
    uint8_t type;
    uint8_t sub;
    uint8_t payload[14];
} RobotHandQueryResult;

#pragma pack(pop)

static_assert(sizeof(RobotHandCtrlCmd) == 16);
static_assert(offsetof(RobotHandCtrlCmd, payload) == 2);
static_assert(sizeof(RobotHandQueryResult) == 20);
static_assert(offsetof(RobotHandQueryResult, type) == 4);
static_assert(offsetof(RobotHandQueryResult, payload) == 6);

Q_DECLARE_METATYPE(RobotHandCtrlCmd)
Q_DECLARE_METATYPE(RobotHandQueryResult)
