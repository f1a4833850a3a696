#pragma once

#include <cstddef>
#include <cstdint>

// Our stand-in for ControlCAN.dll, the USB-CAN adapter library the ControlCAN driver imports by
// ordinal. Same functions, records and results as the driver expects of it; behind it sits the
// simulated CAN bus of the device bench or, when no bench answers an open, the system's CAN
// interfaces (QtCanLink: adapter i is interfaces 2i and 2i + 1). Every call names the adapter by
// device type (4) and index.

using DWORD = uint32_t;

// One frame, sent or received (24 bytes).
#pragma pack(push, 1)
struct VCI_CAN_OBJ {
    uint32_t ID;
    uint32_t TimeStamp;
    uint8_t TimeFlag;
    uint8_t SendType;
    uint8_t RemoteFlag;
    uint8_t ExternFlag;
    uint8_t DataLen;
    uint8_t Data[8];
    uint8_t Reserved[3];
};

// Channel configuration (16 bytes).
struct VCI_INIT_CONFIG {
    uint32_t AccCode;
    uint32_t AccMask;
    uint32_t Reserved;
    uint8_t Filter;
    uint8_t Timing0;
    uint8_t Timing1;
    uint8_t Mode;
};

// Adapter information entry (80 bytes).
struct VCI_BOARD_INFO {
    uint16_t hw_Version;
    uint16_t fw_Version;
    uint16_t dr_Version;
    uint16_t in_Version;
    uint16_t irq_Num;
    uint8_t can_Num;
    char str_Serial_Num[20];
    char str_hw_Type[40];
    uint8_t Reserved[9];
};
#pragma pack(pop)

static_assert(sizeof(VCI_CAN_OBJ) == 24);
static_assert(offsetof(VCI_CAN_OBJ, SendType) == 9 && offsetof(VCI_CAN_OBJ, DataLen) == 12);
static_assert(offsetof(VCI_CAN_OBJ, Data) == 13);
static_assert(sizeof(VCI_INIT_CONFIG) == 16);
static_assert(offsetof(VCI_INIT_CONFIG, Filter) == 12 && offsetof(VCI_INIT_CONFIG, Mode) == 15);
static_assert(sizeof(VCI_BOARD_INFO) == 80);
static_assert(offsetof(VCI_BOARD_INFO, can_Num) == 10 && offsetof(VCI_BOARD_INFO, str_hw_Type) == 31);

constexpr DWORD VCI_USBCAN2 = 4;
constexpr DWORD VCI_RECEIVE_ERROR = 0xFFFFFFFFu;

// Results are 1 for success unless said otherwise; a failure is 0 or the library's own value.
DWORD VCI_ClearBuffer(DWORD devType, DWORD devIndex, DWORD canIndex);                   // ordinal 1
DWORD VCI_CloseDevice(DWORD devType, DWORD devIndex);                                    // ordinal 2
DWORD VCI_InitCAN(DWORD devType, DWORD devIndex, DWORD canIndex, VCI_INIT_CONFIG *cfg);  // ordinal 5
DWORD VCI_OpenDevice(DWORD devType, DWORD devIndex, DWORD reserved);                     // ordinal 6
DWORD VCI_ReadBoardInfo(DWORD devType, DWORD devIndex, VCI_BOARD_INFO *info);            // ordinal 7
// Frames delivered (at most len), never waiting longer than waitTime ms; VCI_RECEIVE_ERROR on error.
DWORD VCI_Receive(DWORD devType, DWORD devIndex, DWORD canIndex, VCI_CAN_OBJ *frames, DWORD len,
                  int waitTime);                                                          // ordinal 10
DWORD VCI_ResetCAN(DWORD devType, DWORD devIndex, DWORD canIndex);                       // ordinal 11
DWORD VCI_StartCAN(DWORD devType, DWORD devIndex, DWORD canIndex);                       // ordinal 13
// Number of frames sent; 0 when none went out.
DWORD VCI_Transmit(DWORD devType, DWORD devIndex, DWORD canIndex, VCI_CAN_OBJ *frames, DWORD len); // 14
DWORD VCI_UsbDeviceReset(DWORD devType, DWORD devIndex, DWORD reserved);                 // ordinal 18
// Fills up to 50 entries (a 4,000-byte area); returns the number of adapters found.
DWORD VCI_FindUsbDevice2(VCI_BOARD_INFO *list);                                          // ordinal 24
