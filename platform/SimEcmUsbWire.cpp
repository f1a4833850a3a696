/*
 * Turns requests and responses into length-prefixed byte messages and back. Encoding builds a body
 * and prefixes it in framed; the receiver first passes the four header bytes to decodeHeader, then
 * reads that many bytes and gives them to the matching decode function. A body is either one byte
 * or one byte plus a whole frame, and the decoders refuse other sizes.
 */
#include "SimEcmUsbWire.h"

#include "EcmUsbFrame.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace simecmusb {
namespace {

// Low byte first whatever the host's byte order: a Hello, whose body is the single byte 1, goes
// out as 1 0 0 0 1.
std::vector<uint8_t> framed(std::vector<uint8_t> body)
{
    const auto n = uint32_t(body.size());
    std::vector<uint8_t> out(4 + body.size());
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = uint8_t(n >> (8 * i));
    std::copy(body.begin(), body.end(), out.begin() + 4);
    return out;
}

constexpr size_t kMaxBody = 1 + size_t(EcmUsbFrame::kSize);

} // namespace

// Request body: op (1), then the frame for Write.
std::vector<uint8_t> encodeRequest(const Request &r)
{
    std::vector<uint8_t> body{uint8_t(r.op)};
    // A Write whose frame has the wrong size is sent as the bare op, which decodeRequest refuses.
    if (r.op == Op::Write && r.frame.size() == size_t(EcmUsbFrame::kSize))
        body.insert(body.end(), r.frame.begin(), r.frame.end());
    return framed(std::move(body));
}

// Response body: ok (1), then the frame for a successful Read.
std::vector<uint8_t> encodeResponse(const Response &r)
{
    std::vector<uint8_t> body{uint8_t(r.ok ? 1 : 0)};
    if (r.ok && r.frame.size() == size_t(EcmUsbFrame::kSize))
        body.insert(body.end(), r.frame.begin(), r.frame.end());
    return framed(std::move(body));
}

bool decodeHeader(const uint8_t *header, uint32_t &bodyLength)
{
    bodyLength = uint32_t(header[0]) | (uint32_t(header[1]) << 8) | (uint32_t(header[2]) << 16)
        | (uint32_t(header[3]) << 24);
    // An empty body is refused too, since even the shortest message has its op or ok byte.
    return bodyLength >= 1 && bodyLength <= kMaxBody;
}

bool decodeRequest(const uint8_t *body, size_t size, Request &request)
{
    if (size < 1 || body[0] < 1 || body[0] > kLastOp)
        return false;
    request.op = Op(body[0]);
    const size_t expected = request.op == Op::Write ? kMaxBody : 1;
    if (size != expected)
        return false;
    request.frame.assign(body + 1, body + size);
    return true;
}

bool decodeResponse(const uint8_t *body, size_t size, Response &response)
{
    // The op is not known here, so an ok with or without a frame passes; the caller checks for the
    // frame it needs.
    if ((size != 1 && size != kMaxBody) || body[0] > 1 || (size == kMaxBody && body[0] != 1))
        return false;
    response.ok = body[0] == 1;
    response.frame.assign(body + 1, body + size);
    return true;
}

std::string defaultEndpoint()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return (dir + QStringLiteral("/zem-sim-ecm-usb")).toStdString();
}

} // namespace simecmusb
