// fuzz-libs: zem_coders
// The RS-485 stream resynchroniser over random bytes in random chunks: every frame it yields is a
// whole good frame, the bytes it keeps never exceed one frame, and kept plus yielded plus dropped
// bytes add up to what went in.
#include "coders/HandWireTable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int chunk = 1 + data[0] % 16;
    StreamFrameScanner scanner = handwire::makeRs485Scanner();
    qint64 yielded = 0;
    for (size_t i = 1; i < size; i += size_t(chunk)) {
        const size_t n = std::min(size - i, size_t(chunk));
        scanner.append(QByteArray(reinterpret_cast<const char *>(data + i), qsizetype(n)));
        QByteArray frame;
        while (scanner.next(frame)) {
            if (!handwire::isGoodRs485Frame(frame) || scanner.bodyOf(frame).isEmpty())
                std::abort();
            yielded += frame.size();
        }
        if (scanner.buffered() > 3 + handwire::kMaxBody + handwire::kCrcLen)
            std::abort();
    }
    if (yielded + scanner.buffered() + scanner.discardedBytes() != qint64(size - 1))
        std::abort();
    return 0;
}
