// Both directions of the simulated card's socket messages: whatever decodes must re-encode to the
// same body.
#include "platform/SimEcatWire.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // decodeHeader() is given no size, so this check must come first for inputs shorter than a
    // header.
    if (size >= simecat::kHeaderSize) {
        uint32_t length = 0;
        (void)simecat::decodeHeader(data, length);
    }
    simecat::Request request;
    if (simecat::decodeRequest(data, size, request)) {
        // The input is a body without a header, while the encoder puts kHeaderSize bytes in front,
        // so the comparison skips them. Checking the size first keeps memcmp inside the encoded
        // buffer.
        const auto bytes = simecat::encodeRequest(request);
        if (bytes.size() != size + simecat::kHeaderSize
            || std::memcmp(bytes.data() + simecat::kHeaderSize, data, size) != 0)
            std::abort();
    }
    // The same bytes are also tried as a response, whether or not they decoded as a request.
    simecat::Response response;
    if (simecat::decodeResponse(data, size, response)) {
        const auto bytes = simecat::encodeResponse(response);
        if (bytes.size() != size + simecat::kHeaderSize
            || std::memcmp(bytes.data() + simecat::kHeaderSize, data, size) != 0)
            std::abort();
    }
    return 0;
}
