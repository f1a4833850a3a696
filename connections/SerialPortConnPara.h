#pragma once

#include <QMetaType>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Serial parameter block; copied byte for byte into connections, queued calls and MasterConnPara.
typedef struct tagSerialPortConnPara {
    char portName[100];  // NUL-terminated Latin-1, at most 99 characters
    int32_t baudrate;    // bit/s, both directions
    int32_t dataBits;    // 0 = 5 .. 3 = 8; other values leave the port setting unchanged
    int32_t stopBits;    // 0 = one, 1 = one and a half, 2 = two
    int32_t parity;      // 0 = none, 2 even, 3 odd, 4 space, 5 mark
} SerialPortConnPara;
#pragma pack(pop)

static_assert(sizeof(SerialPortConnPara) == 116);
static_assert(offsetof(SerialPortConnPara, baudrate) == 100);
static_assert(offsetof(SerialPortConnPara, dataBits) == 104);
static_assert(offsetof(SerialPortConnPara, stopBits) == 108);
static_assert(offsetof(SerialPortConnPara, parity) == 112);

Q_DECLARE_METATYPE(SerialPortConnPara)
