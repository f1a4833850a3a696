#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Messages between the USB master box library stand-in (client) and the simulated box in the
// device bench (server) over a local stream socket: one request per library call, one response.
// Framing as on the other bench links: a 32-bit little-endian body length, then the body.
namespace simecmusb {

enum class Op : uint8_t {
    Hello = 1,
    Open,
    Close,
    Write, // frame = the request frame
    Read,  // response frame = the box's current response
};
constexpr uint8_t kLastOp = static_cast<uint8_t>(Op::Read);

struct Request {
    Op op = Op::Hello;
    std::vector<uint8_t> frame; // Write only: EcmUsbFrame::kSize bytes
};

struct Response {
    bool ok = false; // false also when the box belongs to another client
    std::vector<uint8_t> frame; // a successful Read: EcmUsbFrame::kSize bytes
};

constexpr size_t kHeaderSize = 4;

std::vector<uint8_t> encodeRequest(const Request &request);
std::vector<uint8_t> encodeResponse(const Response &response);
// Body length of a 4-byte header; false when it is longer than any valid body.
bool decodeHeader(const uint8_t *header, uint32_t &bodyLength);
// False on a malformed body; the output is then not to be used.
bool decodeRequest(const uint8_t *body, size_t size, Request &request);
bool decodeResponse(const uint8_t *body, size_t size, Response &response);

// Default endpoint of the bench's box: a fixed socket name in the user's runtime directory.
std::string defaultEndpoint();

} // namespace simecmusb
