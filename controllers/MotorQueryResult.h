#pragma once

#include <QMetaType>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// A received frame passed up unchanged while a raw capture is armed.
typedef struct tagMotorRawFrame {
    uint32_t canId;
    uint8_t len;       // at most 64
    uint8_t data[64];
    uint8_t reserved[2];
} MotorRawFrame;

// Decoded reply of a joint module as the controller hands it to its query callback.
typedef struct tagMotorQueryResult {
    int32_t ctrlId;
    uint8_t cmdType;
    uint8_t subType;
    union {
        int32_t value; // little-endian on every platform we build for
        MotorRawFrame raw;
    };
} MotorQueryResult;

#pragma pack(pop)

static_assert(sizeof(MotorRawFrame) == 71);
static_assert(sizeof(MotorQueryResult) == 77);
static_assert(offsetof(MotorQueryResult, cmdType) == 4);
static_assert(offsetof(MotorQueryResult, subType) == 5);
static_assert(offsetof(MotorQueryResult, value) == 6);
static_assert(offsetof(MotorQueryResult, raw) + offsetof(MotorRawFrame, len) == 10);
static_assert(offsetof(MotorQueryResult, raw) + offsetof(MotorRawFrame, data) == 11);

Q_DECLARE_METATYPE(MotorQueryResult)
