#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace localstream {

// The client end of a bench link: one connection, one request and its response at a time; the
// caller serialises calls. Messages are a 32-bit little-endian body length and the body.
class Client
{
public:
    using HeaderDecoder = bool (*)(const uint8_t *header, uint32_t &bodyLength);

    explicit Client(HeaderDecoder decodeHeader) : m_decodeHeader(decodeHeader) {}
    ~Client() { disconnect(); }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    bool connected() const { return m_fd >= 0; }
    // Connects anew; a peer that does not answer within `timeoutMs` counts as gone.
    bool connect(const std::string &path, int timeoutMs);
    void disconnect();
    // Sends a framed request and receives the response's body; on failure the connection is dropped.
    bool call(const std::vector<uint8_t> &request, std::vector<uint8_t> &body);

private:
    HeaderDecoder m_decodeHeader;
    int m_fd = -1;
};

} // namespace localstream
