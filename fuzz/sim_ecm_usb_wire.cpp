// Both directions of the simulated USB master box's socket messages: whatever decodes must
// re-encode to the same body.
// fuzz-libs: zem_platform
#include "platform/SimEcmUsbWire.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size >= simecmusb::kHeaderSize) {
        uint32_t length = 0;
        (void)simecmusb::decodeHeader(data, length);
    }
    simecmusb::Request request;
    if (simecmusb::decodeRequest(data, size, request)) {
        const auto bytes = simecmusb::encodeRequest(request);
        if (bytes.size() != size + simecmusb::kHeaderSize
            || std::memcmp(bytes.data() + simecmusb::kHeaderSize, data, size) != 0)
            std::abort();
    }
    simecmusb::Response response;
    if (simecmusb::decodeResponse(data, size, response)) {
        const auto bytes = simecmusb::encodeResponse(response);
        if (bytes.size() != size + simecmusb::kHeaderSize
            || std::memcmp(bytes.data() + simecmusb::kHeaderSize, data, size) != 0)
            std::abort();
    }
    return 0;
}
