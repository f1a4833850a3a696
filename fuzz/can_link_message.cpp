// The kernel's link message, read for a CAN interface's bit rate.
// fuzz-libs: zem_platform
#include "CanInterfaceRate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto rate = bitRateFromLinkMessage(data, size);
    if (rate && *rate == 0)
        __builtin_trap(); // 0 means "no rate" and is never reported
    return 0;
}
