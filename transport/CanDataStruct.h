#pragma once

#include <QMetaType>
#include <cstdint>

// One CAN frame as the adapter drivers report it. Receivers read only the first `len` bytes;
// the 64-byte field bounds every copy from or into the record.
struct CanDataStruct {
    uint32_t id = 0;
    uint32_t len = 0;
    uint8_t data[64] = {};
};
static_assert(sizeof(CanDataStruct) == 72);

// One answer of the CAN node search, in arrival order.
struct CanNodeInfo {
    int32_t canId = 0;
    int32_t channel = 0;
    int32_t motorId = 0;   // data byte 2 of the answer when it carries at least 3 bytes, else 0
    int32_t deviceIdx = 0; // adapter index (ControlCAN); -1 for PCAN
};

Q_DECLARE_METATYPE(CanDataStruct)
Q_DECLARE_METATYPE(CanNodeInfo)

// Registers the records for queued signal connections; safe to call more than once.
void registerCanMetaTypes();
