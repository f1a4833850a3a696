/*
 * Cuts fixed-length frames out of a byte buffer, checking each candidate with a table-driven CRC-8
 * and passing it to the matching callback.
 */
#include "PolledFrameScan.h"

#include <array>

namespace {
constexpr std::array<uint8_t, 256> makeCrcTable()
{
    std::array<uint8_t, 256> table{};
    // Entry i is the CRC of the single byte i: 1 reaches 0x80 after seven shifts, and the eighth
    // yields 0x97.
    for (int i = 0; i < 256; ++i) {
        uint8_t crc = static_cast<uint8_t>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? static_cast<uint8_t>((crc << 1) ^ 0x97) : static_cast<uint8_t>(crc << 1);
        table[static_cast<size_t>(i)] = crc;
    }
    return table;
}
constexpr auto kCrcTable = makeCrcTable();
} // namespace

uint8_t polledFrameCrc8(const char *data, qsizetype size)
{
    uint8_t crc = 0;
    for (qsizetype i = 0; i < size; ++i)
        crc = kCrcTable[crc ^ static_cast<uint8_t>(data[i])];
    return crc;
}

bool isGoodPolledFrame(const QByteArray &frame)
{
    if (frame.size() < 2)
        return false;
    return polledFrameCrc8(frame.constData(), frame.size() - 1)
        == static_cast<uint8_t>(frame.back());
}

int scanPolledFrames(QByteArray &buf, int frameLen,
                     const std::function<void(const QByteArray &)> &onGood,
                     const std::function<void(const QByteArray &)> &onBad)
{
    // At length 1 no frame can pass, so every byte goes to onBad and buf ends empty.
    if (frameLen < 1)
        frameLen = 1;
    int good = 0;
    qsizetype pos = 0; // consumed prefix; removed once at the end instead of byte by byte
    while (buf.size() - pos >= frameLen) {
        // A copy that outlives the trim below; callbacks must not change buf, since pos counts
        // into it.
        const QByteArray frame = buf.mid(pos, frameLen);
        if (isGoodPolledFrame(frame)) {
            ++good;
            if (onGood)
                onGood(frame);
            pos += frameLen;
        } else {
            if (onBad)
                onBad(frame);
            // With length 4, a stray byte whose window fails, then two good frames, moves pos to
            // 1, 5 and 9.
            pos += 1;
        }
    }
    buf.remove(0, pos);
    return good;
}
