#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Message record between a controller and its coder: head byte, message type, payload.
typedef struct tagCtrlMsg {
    uint8_t head;
    uint32_t msgType;
    uint8_t payload[226];
} CtrlMsg;
#pragma pack(pop)

static_assert(sizeof(CtrlMsg) == 231);
static_assert(offsetof(CtrlMsg, msgType) == 1);
static_assert(offsetof(CtrlMsg, payload) == 5);
