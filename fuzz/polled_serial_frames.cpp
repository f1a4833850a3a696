// fuzz-libs: zem_connections
// Reply bytes of a polled serial device, as the polling tick scans them for CRC-8 frames.
// The first byte picks the frame length; the scan must consume whole frames or single bytes,
// never read past the buffer, and leave less than one frame behind.
#include "connections/PolledFrameScan.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int frameLen = data[0] % 40; // 0 included: it counts as 1
    QByteArray buf(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const qsizetype before = buf.size();
    qsizetype consumed = 0;
    const int good = scanPolledFrames(
        buf, frameLen,
        [&](const QByteArray &frame) {
            if (!isGoodPolledFrame(frame))
                std::abort();
            consumed += frame.size();
        },
        [&](const QByteArray &frame) {
            if (isGoodPolledFrame(frame))
                std::abort();
            consumed += 1;
        });
    const int len = frameLen < 1 ? 1 : frameLen;
    if (good < 0 || buf.size() >= len || consumed + buf.size() != before)
        std::abort();
    return 0;
}
