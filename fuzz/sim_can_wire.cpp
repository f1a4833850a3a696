// Decoders of the simulated CAN bus link: the bench decodes requests from any local client, the
// adapter stand-ins decode its responses.
#include "SimCanWire.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size >= simcan::kHeaderSize) {
        uint32_t length = 0;
        simcan::decodeHeader(data, length);
    }
    simcan::Request request;
    if (simcan::decodeRequest(data, size, request)) {
        const auto again = simcan::encodeRequest(request);
        simcan::Request back;
        if (!simcan::decodeRequest(again.data() + simcan::kHeaderSize, again.size() - simcan::kHeaderSize, back))
            __builtin_trap();
    }
    simcan::Response response;
    if (simcan::decodeResponse(data, size, response)) {
        const auto again = simcan::encodeResponse(response);
        if (again.size() != size + simcan::kHeaderSize)
            __builtin_trap();
    }
    return 0;
}
