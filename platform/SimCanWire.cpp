/*
 * Converts requests and responses of the simulated CAN bus to bytes and back, and holds the socket
 * write, endpoint name and bit rate helpers that go with them. Encoders build a body first and
 * then prefix its length, so the header matches what was written. A receiver takes the length from
 * decodeHeader, collects that many bytes and passes the body alone to a decoder. The decoders read
 * at fixed offsets, so a change of field order or size must be made in the encoder, the decoder
 * and the size constants together.
 */
#include "SimCanWire.h"

#include "LittleEndianBytes.h"

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace simcan {
namespace {

// Id 4, length 1, flags 1 and data 8 bytes.
constexpr size_t kFrameSize = 14;
// Index 4, channel count 1, four versions 8, serial 20 and type 40 bytes.
constexpr size_t kAdapterSize = 73;
constexpr size_t kSerialField = 20;
constexpr size_t kTypeField = 40;
constexpr size_t kResponseFixed = 12;

void put8(std::vector<uint8_t> &out, uint8_t v) { out.push_back(v); }

// Writes all eight data bytes whatever len says, because the decoder steps through frames at a
// fixed size.
void putFrame(std::vector<uint8_t> &out, const Frame &f)
{
    appendLittleEndian<uint32_t>(out, f.id);
    put8(out, f.len);
    put8(out, f.flags);
    out.insert(out.end(), f.data, f.data + 8);
}

bool getFrame(const uint8_t *p, Frame &f)
{
    f.id = qFromLittleEndian<uint32_t>(p);
    f.len = p[4];
    f.flags = p[5];
    std::memcpy(f.data, p + 6, 8);
    // Refuses a length above 8, which would overrun data in later use, and flag bits other than
    // the two defined: 0x03 passes, 0x04 does not.
    return f.len <= 8 && (f.flags & ~(kFrameRemote | kFrameExtended)) == 0;
}

// Cuts the text to leave room for at least one zero, then pads to the full field: in a field of
// 20, 5 characters get 15 zeros and 25 characters become 19 and one zero.
void putText(std::vector<uint8_t> &out, const std::string &text, size_t field)
{
    const size_t n = std::min(text.size(), field - 1);
    out.insert(out.end(), text.begin(), text.begin() + long(n));
    out.insert(out.end(), field - n, 0);
}

// Stops at the field's end as well, so text without a closing zero is not read past it.
std::string getText(const uint8_t *p, size_t field)
{
    size_t n = 0;
    while (n < field && p[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char *>(p), n);
}

std::vector<uint8_t> withHeader(std::vector<uint8_t> body)
{
    std::vector<uint8_t> out;
    out.reserve(body.size() + kHeaderSize);
    appendLittleEndian<uint32_t>(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace

std::vector<uint8_t> encodeRequest(const Request &r)
{
    std::vector<uint8_t> body;
    body.reserve(kRequestBodySize);
    put8(body, uint8_t(r.op));
    put8(body, uint8_t(r.kind));
    // Filler that puts index at offset 4, where decodeRequest expects it.
    appendLittleEndian<uint16_t>(body, 0);
    appendLittleEndian<uint32_t>(body, r.index);
    appendLittleEndian<uint32_t>(body, r.channel);
    appendLittleEndian<uint32_t>(body, r.value);
    putFrame(body, r.frame);
    return withHeader(std::move(body));
}

std::vector<uint8_t> encodeResponse(const Response &r)
{
    // Surplus entries are dropped, and the counts written below are the reduced ones. The largest
    // body is 12 + 4096 * 14 + 50 * 73 = 61006 bytes, which stays under kMaxBodySize; raising
    // either limit needs this sum checked again.
    const size_t frames = std::min<size_t>(r.frames.size(), kMaxReadFrames);
    const size_t adapters = std::min<size_t>(r.adapters.size(), kMaxAdapters);
    std::vector<uint8_t> body;
    body.reserve(kResponseFixed + frames * kFrameSize + adapters * kAdapterSize);
    appendLittleEndian<uint32_t>(body, uint32_t(r.status));
    appendLittleEndian<uint32_t>(body, uint32_t(r.value));
    appendLittleEndian<uint16_t>(body, uint16_t(frames));
    appendLittleEndian<uint16_t>(body, uint16_t(adapters));
    for (size_t i = 0; i < frames; ++i)
        putFrame(body, r.frames[i]);
    for (size_t i = 0; i < adapters; ++i) {
        const AdapterInfo &a = r.adapters[i];
        appendLittleEndian<uint32_t>(body, a.index);
        put8(body, a.channelCount);
        for (uint16_t v : a.versions)
            appendLittleEndian<uint16_t>(body, v);
        putText(body, a.serial, kSerialField);
        putText(body, a.adapterType, kTypeField);
    }
    return withHeader(std::move(body));
}

bool decodeHeader(const uint8_t *header, uint32_t &bodyLength)
{
    bodyLength = qFromLittleEndian<uint32_t>(header);
    return bodyLength <= kMaxBodySize;
}

bool decodeRequest(const uint8_t *body, size_t size, Request &r)
{
    if (size != kRequestBodySize)
        return false;
    const uint8_t op = body[0];
    const uint8_t kind = body[1];
    if (op < 1 || op > kLastOp)
        return false;
    if (kind != uint8_t(AdapterKind::ControlCan) && kind != uint8_t(AdapterKind::Pcan))
        return false;
    r.op = Op(op);
    r.kind = AdapterKind(kind);
    r.index = qFromLittleEndian<uint32_t>(body + 4);
    r.channel = qFromLittleEndian<uint32_t>(body + 8);
    r.value = qFromLittleEndian<uint32_t>(body + 12);
    // The frame is checked last, so r is already partly filled when this returns false.
    return getFrame(body + 16, r.frame);
}

bool decodeResponse(const uint8_t *body, size_t size, Response &r)
{
    if (size < kResponseFixed)
        return false;
    r.status = Status(int32_t(qFromLittleEndian<uint32_t>(body)));
    r.value = int32_t(qFromLittleEndian<uint32_t>(body + 4));
    const size_t frames = qFromLittleEndian<uint16_t>(body + 8);
    const size_t adapters = qFromLittleEndian<uint16_t>(body + 10);
    if (frames > kMaxReadFrames || adapters > kMaxAdapters)
        return false;
    // Only an exact match passes: 2 frames and 1 adapter need 12 + 28 + 73 = 113 bytes. This keeps
    // both loops below inside the body.
    if (size != kResponseFixed + frames * kFrameSize + adapters * kAdapterSize)
        return false;
    r.frames.resize(frames);
    const uint8_t *p = body + kResponseFixed;
    for (size_t i = 0; i < frames; ++i, p += kFrameSize) {
        if (!getFrame(p, r.frames[i]))
            return false;
    }
    r.adapters.resize(adapters);
    for (size_t i = 0; i < adapters; ++i, p += kAdapterSize) {
        AdapterInfo &a = r.adapters[i];
        a.index = qFromLittleEndian<uint32_t>(p);
        a.channelCount = p[4];
        // The versions lie at offsets 5, 7, 9 and 11, so the serial starts at 13.
        for (int v = 0; v < 4; ++v)
            a.versions[v] = qFromLittleEndian<uint16_t>(p + 5 + 2 * v);
        a.serial = getText(p + 13, kSerialField);
        a.adapterType = getText(p + 13 + kSerialField, kTypeField);
    }
    return true;
}

bool sendAll(int fd, const uint8_t *data, size_t size)
{
    while (size > 0) {
        // send may take only part of the data, so the loop moves on by what was accepted; an
        // interrupted call is repeated.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

std::string defaultEndpoint()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return (dir + QStringLiteral("/zem-sim-can-bus")).toStdString();
}

// A rate of 0 stands for invalid timing and matches nothing, not even another 0. The difference is
// widened to 64 bits so that the multiplication by 50 cannot overflow. For 83000 and 80000, 3000 *
// 50 = 150000 exceeds 83000, so they do not match; 500000 and 495000 do.
bool bitRatesMatch(uint32_t a, uint32_t b)
{
    if (a == 0 || b == 0)
        return false;
    const uint64_t diff = a > b ? a - b : b - a;
    // Real controllers tolerate a small oscillator offset; 2% keeps neighbouring table rates
    // (80 and 83, 47 and 50 kbit/s) apart.
    return diff * 50 <= std::max(a, b);
}

// Each register field holds its value minus one, and one more quantum is added for the sync
// segment. For 0x00 and 0x1C the prescaler is 1 and the quanta are 1 + 13 + 2 = 16, giving 500000.
// The divisor is at least 3, so it is never zero; the division rounds down.
uint32_t bitRateFromTiming(uint8_t timing0, uint8_t timing1)
{
    const uint32_t prescaler = (timing0 & 0x3Fu) + 1;
    const uint32_t tseg1 = (timing1 & 0x0Fu) + 1;
    const uint32_t tseg2 = ((timing1 >> 4) & 0x07u) + 1;
    const uint32_t quanta = 1 + tseg1 + tseg2;
    return 8000000u / (prescaler * quanta);
}

} // namespace simcan
