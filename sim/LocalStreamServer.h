#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A server on a local stream socket for the bench's request/response links: each message is a
// 32-bit little-endian body length and the body. One thread per client; requests of all clients
// are worked one at a time under the server's lock. A client that sends a malformed message is
// cut off, as a broken link would be. A derived server calls stop() in its own destructor.
class LocalStreamServer
{
public:
    using HeaderDecoder = bool (*)(const uint8_t *header, uint32_t &bodyLength);

    LocalStreamServer(HeaderDecoder decodeHeader, const char *threadName);
    virtual ~LocalStreamServer();
    LocalStreamServer(const LocalStreamServer &) = delete;
    LocalStreamServer &operator=(const LocalStreamServer &) = delete;

    // Listens on `endpoint`; false when it cannot (for example another bench serves it already).
    bool start(const std::string &endpoint);
    void stop();
    const std::string &endpoint() const { return m_endpoint; }
    int clientCount() const;

protected:
    // One request body of `client` (the server's lock held): false cuts the client off, else
    // `reply` is sent back whole, framing included.
    virtual bool handle(int client, const uint8_t *body, size_t size, std::vector<uint8_t> &reply) = 0;
    // The client went away (the server's lock held).
    virtual void clientGone(int client) = 0;

private:
    void acceptLoop();
    void serve(int fd);
    void dropClient(int fd);

    HeaderDecoder m_decodeHeader;
    const char *m_threadName;
    std::string m_endpoint;
    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    std::thread m_acceptThread;
    mutable std::mutex m_mutex; // requests, the derived server's state and the client table
    std::map<int, std::thread> m_clients;
};
