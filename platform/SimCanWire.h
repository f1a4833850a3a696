#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Messages between the adapter stand-ins (client) and the simulated CAN bus in the device bench
// (server) over a local stream socket. One request, one response, each a 32-bit little-endian
// body length followed by the body. Both sides use these encoders and decoders.
namespace simcan {

enum class Op : uint8_t {
    Hello = 1,      // value = client process id; status only
    ListAdapters,   // kind; response lists the attached adapters of that kind
    Open,           // kind, index
    Close,          // kind, index
    Init,           // kind, index, channel, value = bit rate in bit/s (0 = timing not valid)
    Start,          // kind, index, channel
    ClearBuffer,    // kind, index, channel: drop the frames received and not yet read
    ResetChannel,   // kind, index, channel: clear and leave the bus until started again
    UsbReset,       // kind, index
    Status,         // kind, index, channel
    Send,           // kind, index, channel, frame
    Read,           // kind, index, channel, value = most frames to return
    Uninit,         // kind, index, channel
};
constexpr uint8_t kLastOp = static_cast<uint8_t>(Op::Uninit);

enum class AdapterKind : uint8_t { ControlCan = 4, Pcan = 5 };

// Results the bus gives; the stand-ins turn them into their library's own values.
enum class Status : int32_t {
    Ok = 0,
    NoBench = -100,     // client side only: no bench reachable
    AdapterAbsent = 1,
    Refused,            // a scripted failure; value carries the library result to report
    NotOpen,
    InUse,              // opened by another process
    BadChannel,
    NotInitialised,
    BadBitRate,
    NotStarted,
    SendFailed,
    BadRequest,
};

constexpr uint8_t kFrameRemote = 0x01;
constexpr uint8_t kFrameExtended = 0x02;

struct Frame {
    uint32_t id = 0;
    uint8_t len = 0; // 0..8
    uint8_t flags = 0;
    uint8_t data[8] = {};
};

struct AdapterInfo {
    uint32_t index = 0;
    uint8_t channelCount = 0;
    uint16_t versions[4] = {};
    std::string serial;      // at most 19 characters on the wire
    std::string adapterType; // at most 39 characters on the wire
};

struct Request {
    Op op = Op::Hello;
    AdapterKind kind = AdapterKind::ControlCan;
    uint32_t index = 0;
    uint32_t channel = 0;
    uint32_t value = 0;
    Frame frame;
};

struct Response {
    Status status = Status::Ok;
    int32_t value = 0; // with Refused: the library result to report
    std::vector<Frame> frames;
    std::vector<AdapterInfo> adapters;
};

constexpr size_t kHeaderSize = 4;
constexpr size_t kRequestBodySize = 30;
constexpr size_t kMaxBodySize = 64 * 1024;
constexpr uint32_t kMaxReadFrames = 4096;
constexpr uint32_t kMaxAdapters = 50;

std::vector<uint8_t> encodeRequest(const Request &request);
std::vector<uint8_t> encodeResponse(const Response &response);

// Body length announced by a 4-byte header; false when it is beyond kMaxBodySize.
bool decodeHeader(const uint8_t *header, uint32_t &bodyLength);
// Decode one body (without header). False on a malformed body; the output is then not to be used.
bool decodeRequest(const uint8_t *body, size_t size, Request &request);
bool decodeResponse(const uint8_t *body, size_t size, Response &response);

// Writes all bytes to a stream socket (no SIGPIPE); false when the peer is gone.
bool sendAll(int fd, const uint8_t *data, size_t size);

// Default endpoint of the bench: a fixed socket name in the user's runtime directory.
std::string defaultEndpoint();

// True when two bit rates (bit/s) are close enough for nodes to understand each other.
bool bitRatesMatch(uint32_t a, uint32_t b);

// Bit rate in bit/s of SJA1000-style timing registers at an 8 MHz CAN clock.
uint32_t bitRateFromTiming(uint8_t timing0, uint8_t timing1);

} // namespace simcan
