#pragma once

#include <cstddef>
#include <cstdint>

// Our stand-in for PCANBasic.dll, the PCAN-Basic library of PCAN USB adapters. Same functions,
// records and results as the PCAN driver expects of it; behind it sits the simulated CAN bus of
// the device bench or, when no bench answers, the system's CAN interfaces (QtCanLink: handle
// 0x51 + n is the n-th interface). A channel handle 0x51 + n names channel n of the PCAN USB adapter.

using TPCANHandle = uint16_t;
using TPCANStatus = uint32_t;
using TPCANBaudrate = uint16_t;
using TPCANType = uint8_t;

#pragma pack(push, 1)
struct TPCANMsg {
    uint32_t ID;
    uint8_t MSGTYPE; // bit 0 remote frame, bit 1 extended identifier
    uint8_t LEN;
    uint8_t DATA[8];
};

struct TPCANTimestamp {
    uint32_t millis;
    uint16_t millis_overflow;
    uint16_t micros;
};
#pragma pack(pop)
static_assert(sizeof(TPCANMsg) == 14 && offsetof(TPCANMsg, DATA) == 6);

constexpr TPCANHandle PCAN_USBBUS1 = 0x51;
constexpr unsigned kPcanUsbChannels = 16;

constexpr uint8_t PCAN_MESSAGE_STANDARD = 0x00;
constexpr uint8_t PCAN_MESSAGE_RTR = 0x01;
constexpr uint8_t PCAN_MESSAGE_EXTENDED = 0x02;

// Status values of this stand-in: 0 is success, every other value names one failure.
constexpr TPCANStatus PCAN_ERROR_OK = 0x0000;
constexpr TPCANStatus PCAN_ERROR_XMTFULL = 0x0001;   // the adapter did not take the frame
constexpr TPCANStatus PCAN_ERROR_QRCVEMPTY = 0x0020; // nothing waiting in the receive queue
constexpr TPCANStatus PCAN_ERROR_BUSOFF = 0x0010;    // the channel is not on the bus
constexpr TPCANStatus PCAN_ERROR_ILLHW = 0x1400;     // no such adapter or channel
constexpr TPCANStatus PCAN_ERROR_ILLPARAMVAL = 0x8000;
constexpr TPCANStatus PCAN_ERROR_INITIALIZE = 0x4000000; // channel not (or already) initialised

TPCANStatus CAN_Initialize(TPCANHandle channel, TPCANBaudrate btr0btr1, TPCANType hwType = 0,
                           uint32_t ioPort = 0, uint16_t interrupt = 0);
TPCANStatus CAN_Uninitialize(TPCANHandle channel);
TPCANStatus CAN_Reset(TPCANHandle channel);
TPCANStatus CAN_GetStatus(TPCANHandle channel);
TPCANStatus CAN_Read(TPCANHandle channel, TPCANMsg *message, TPCANTimestamp *timestamp);
TPCANStatus CAN_Write(TPCANHandle channel, TPCANMsg *message);
