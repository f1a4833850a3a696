#pragma once

#include <cstdint>

// Process data of one slave of the USB EtherCAT master box, as read from its response record.
struct ECMUSBDataStruct {
    uint16_t statusword = 0;
    int32_t curPos = 0;
    int16_t curTor = 0; // also read as the actual current
};
