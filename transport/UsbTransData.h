#pragma once

#include <cstdint>

// SDO reply of the USB EtherCAT master box: a copy of its response record 41.
struct UsbTransData {
    int16_t cmd = 0;
    int16_t slvId = 0; // physical position
    int16_t subIdx = 0;
    int16_t index = 0;
    int32_t val = 0;
};
static_assert(sizeof(UsbTransData) == 12);
