#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Messages between the card library stand-in (client) and the simulated card in the device bench
// (server) over a local stream socket: one request per card call, one response. Framing as on the
// simulated CAN bus: a 32-bit little-endian body length, then the body.
namespace simecat {

enum class Op : uint8_t {
    Hello = 1,      // a = client process id
    AcceptsDevType, // a = device type
    LinkUp,
    Start,          // a = cycle time in ns
    Stop,
    SlaveCount,
    VendorId,       // a = slave
    AlStatusCode,   // a = slave
    Reconfigure,
    RxPdoSize,
    TxPdoSize,
    InitFifo,       // a = rx depth, b = tx depth
    Exchange,       // flag = queue the rx image, data = rx image
    ClearFifo,
    Drive402State,  // a = slave, b = state
    AutoFaultReset, // a = slave, flag = on
    SetState,       // a = slave, b = state
    State,
    SdoWrite,       // a = slave, index, sub, data
    SdoRead,        // a = slave, index, sub, b = size
};
constexpr uint8_t kLastOp = static_cast<uint8_t>(Op::SdoRead);

struct Request {
    Op op = Op::Hello;
    uint8_t flag = 0;
    int32_t a = 0;
    int32_t b = 0;
    uint16_t index = 0;
    uint8_t sub = 0;
    std::vector<uint8_t> data;
};

struct Response {
    bool ok = false;    // the call's boolean result; false also when the card is not this client's
    int32_t value = 0;  // counts, sizes, codes, vendor id, state, FIFO level (by op)
    std::vector<uint8_t> data; // Exchange: the tx image; SdoRead: the object's bytes
};

constexpr size_t kHeaderSize = 4;
constexpr size_t kRequestFixed = 16;
constexpr size_t kResponseFixed = 8;
// Larger than any image the card exchanges (the card's inputs are capped at 2000 bytes).
constexpr size_t kMaxData = 4096;
constexpr size_t kMaxSdoSize = 64;

std::vector<uint8_t> encodeRequest(const Request &request);
std::vector<uint8_t> encodeResponse(const Response &response);
// Body length of a 4-byte header; false when it is longer than any valid body.
bool decodeHeader(const uint8_t *header, uint32_t &bodyLength);
// False on a malformed body; the output is then not to be used.
bool decodeRequest(const uint8_t *body, size_t size, Request &request);
bool decodeResponse(const uint8_t *body, size_t size, Response &response);

// Default endpoint of the bench's card: a fixed socket name in the user's runtime directory.
std::string defaultEndpoint();

} // namespace simecat
