/*
 * Converts simulated card requests and responses to bytes and back, in little-endian order. Each
 * message is a length header followed by a fixed part and variable data, and the fixed part
 * repeats the data length. The receiver uses the header to collect the body, then the decoder
 * checks the inner length against the body size. Decoders assign to the output only after their
 * checks pass, so a refused body leaves it unchanged.
 */
#include "SimEcatWire.h"

#include "LittleEndianBytes.h"

#include <QDir>
#include <QStandardPaths>

namespace simecat {
namespace {

// The header counts the body alone, not its own bytes.
std::vector<uint8_t> framed(const std::vector<uint8_t> &body)
{
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + body.size());
    appendLittleEndian<uint32_t>(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace

// Request body: op (1), flag (1), sub (1), 0 (1), a (4), b (4), index (2), data length (2), data.
std::vector<uint8_t> encodeRequest(const Request &r)
{
    // Data beyond kMaxData is dropped without notice, and the length field gets the reduced count,
    // so the message stays consistent.
    const size_t n = std::min(r.data.size(), kMaxData);
    std::vector<uint8_t> body;
    body.reserve(kRequestFixed + n);
    body.push_back(uint8_t(r.op));
    body.push_back(r.flag);
    body.push_back(r.sub);
    // Brings a to offset 4; decodeRequest refuses a value other than 0 here.
    body.push_back(0);
    appendLittleEndian<uint32_t>(body, uint32_t(r.a));
    appendLittleEndian<uint32_t>(body, uint32_t(r.b));
    appendLittleEndian<uint16_t>(body, r.index);
    appendLittleEndian<uint16_t>(body, uint16_t(n));
    body.insert(body.end(), r.data.begin(), r.data.begin() + long(n));
    return framed(body);
}

// Response body: ok (1), 0 (1), data length (2), value (4), data.
std::vector<uint8_t> encodeResponse(const Response &r)
{
    const size_t n = std::min(r.data.size(), kMaxData);
    std::vector<uint8_t> body;
    body.reserve(kResponseFixed + n);
    body.push_back(r.ok ? 1 : 0);
    body.push_back(0);
    appendLittleEndian<uint16_t>(body, uint16_t(n));
    appendLittleEndian<uint32_t>(body, uint32_t(r.value));
    body.insert(body.end(), r.data.begin(), r.data.begin() + long(n));
    return framed(body);
}

bool decodeHeader(const uint8_t *header, uint32_t &bodyLength)
{
    bodyLength = qFromLittleEndian<uint32_t>(header);
    // One limit serves both directions, as the fixed part of a request, 16 bytes, is larger than
    // the 8 of a response.
    return bodyLength <= kRequestFixed + kMaxData;
}

bool decodeRequest(const uint8_t *body, size_t size, Request &r)
{
    // Must come first, because the data length is read from offset 14.
    if (size < kRequestFixed)
        return false;
    const size_t n = qFromLittleEndian<uint16_t>(body + 14);
    // The size must fit exactly: with 4 data bytes the body is 16 + 4 = 20 bytes, and 19 or 21 are
    // refused.
    if (body[0] < 1 || body[0] > kLastOp || body[1] > 1 || body[3] != 0 || n > kMaxData
        || size != kRequestFixed + n)
        return false;
    r.op = Op(body[0]);
    r.flag = body[1];
    r.sub = body[2];
    r.a = int32_t(qFromLittleEndian<uint32_t>(body + 4));
    r.b = int32_t(qFromLittleEndian<uint32_t>(body + 8));
    r.index = qFromLittleEndian<uint16_t>(body + 12);
    r.data.assign(body + kRequestFixed, body + size);
    return true;
}

bool decodeResponse(const uint8_t *body, size_t size, Response &r)
{
    if (size < kResponseFixed)
        return false;
    const size_t n = qFromLittleEndian<uint16_t>(body + 2);
    // The ok byte must be exactly 0 or 1, so other values are refused rather than read as true.
    if (body[0] > 1 || body[1] != 0 || n > kMaxData || size != kResponseFixed + n)
        return false;
    r.ok = body[0] == 1;
    r.value = int32_t(qFromLittleEndian<uint32_t>(body + 4));
    r.data.assign(body + kResponseFixed, body + size);
    return true;
}

std::string defaultEndpoint()
{
    // Falls back to the temporary directory when the system names no runtime directory.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return (dir + QStringLiteral("/zem-sim-ecat-card")).toStdString();
}

} // namespace simecat
