#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <sys/un.h>
#include <vector>

// Small pieces shared by the bench links that run over local stream sockets.
namespace localstream {

// False when the path is empty or too long for a socket address.
bool makeAddress(const std::string &path, sockaddr_un &addr);
// True when a server accepts connections at the address.
bool endpointLive(const sockaddr_un &addr);
// Receives exactly `size` bytes; false when the peer closed, failed or the receive time-out hit.
bool receiveAll(int fd, uint8_t *data, size_t size);

// An endpoint path that tests can change while links read it from other threads.
class EndpointSetting
{
public:
    explicit EndpointSetting(std::string path) : m_path(std::move(path)) {}
    void set(const std::string &path)
    {
        std::lock_guard lock(m_mutex);
        m_path = path;
    }
    std::string get() const
    {
        std::lock_guard lock(m_mutex);
        return m_path;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_path;
};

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
