#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Device counts that an agent server reports for its PC.
typedef struct tagSearchNum {
    uint8_t deviceNum;
    uint8_t usbSlvNum;
    uint8_t xfuPcieSlvNum;
    uint8_t xfuUsbSlvNum;
} SearchNum;
#pragma pack(pop)

static_assert(sizeof(SearchNum) == 4);
static_assert(offsetof(SearchNum, usbSlvNum) == 1);
static_assert(offsetof(SearchNum, xfuPcieSlvNum) == 2);
static_assert(offsetof(SearchNum, xfuUsbSlvNum) == 3);
