#pragma once

#include "CanDataStruct.h"

#include <cstdint>

// One opened USB-CAN adapter behind its vendor library. Implementations keep what they need;
// the CAN devices own the driver and delete it after closing it.
//
// Thread-safety: the channel worker of each started channel calls sendData and receive for its own
// channel while the owning thread opens, resets or closes; the drivers rely on the library to
// accept calls for different channels from different threads.
class CANInterface
{
public:
    virtual ~CANInterface() = default;

    // Status results of openDevice, initCAN and startCAN: 1 is success, anything else a failure.
    virtual int32_t openDevice(uint32_t deviceType, uint32_t deviceIndex, int32_t baudRate) = 0;
    virtual int32_t initCAN(uint32_t canIndex) = 0;
    virtual int32_t startCAN(uint32_t canIndex) = 0;
    // Sends one frame at once; true when the adapter took it. At most 8 bytes go out.
    virtual bool sendData(uint32_t canIndex, uint32_t canId, uint8_t remote, uint8_t extended,
                          const uint8_t *data, uint8_t len) = 0;
    // Non-zero when a frame was read.
    virtual int32_t receiveOne(uint32_t canIndex, CanDataStruct *frame) = 0;
    // Never waits: number of frames read (at most maxCount), negative on a library error.
    virtual int32_t receive(uint32_t canIndex, CanDataStruct *frames, uint32_t maxCount) = 0;
    virtual void clearBuffer(uint32_t canIndex) = 0;
    virtual int32_t resetDevice() = 0;
    virtual int32_t resetCAN(uint32_t canIndex, uint32_t deviceIndex) = 0;
    virtual void closeDevice() = 0;
};
