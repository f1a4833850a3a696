#include "SimCanLink.h"

#include "LocalStream.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/time.h>
#include <vector>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::mutex endpointMutex;
std::string &endpointStore()
{
    // Never destroyed: the adapters are still closed from static destructors at exit.
    static std::string *path = new std::string(simcan::defaultEndpoint());
    return *path;
}

// A bench that does not answer within this time counts as gone; the worker must not hang.
constexpr int kReplyTimeoutMs = 2000;

struct Connection {
    int fd = -1;
    std::string path;
    std::vector<uint8_t> buffer; // bytes received and not yet consumed

    ~Connection() { close(); }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    bool open(const std::string &target)
    {
        close();
        path = target;
        sockaddr_un addr{};
        if (!localstream::makeAddress(target, addr))
            return false;
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        buffer.clear();
        timeval timeout{kReplyTimeoutMs / 1000, (kReplyTimeoutMs % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
            close();
            return false;
        }
        simcan::Request hello;
        hello.op = simcan::Op::Hello;
        hello.value = uint32_t(::getpid());
        simcan::Response reply;
        if (!exchange(hello, reply)) {
            close();
            return false;
        }
        return true;
    }

    bool exchange(const simcan::Request &request, simcan::Response &response)
    {
        const std::vector<uint8_t> bytes = simcan::encodeRequest(request);
        if (!simcan::sendAll(fd, bytes.data(), bytes.size()))
            return false;
        uint32_t length = 0;
        if (!fill(simcan::kHeaderSize) || !simcan::decodeHeader(buffer.data(), length))
            return false;
        if (!fill(simcan::kHeaderSize + length))
            return false;
        const bool ok = simcan::decodeResponse(buffer.data() + simcan::kHeaderSize, length, response);
        buffer.erase(buffer.begin(), buffer.begin() + long(simcan::kHeaderSize + length));
        return ok;
    }

    // Receives until at least `size` bytes are buffered; a whole response usually comes in one
    // read. The receive time-out ends a wait for a bench that stopped answering.
    bool fill(size_t size)
    {
        uint8_t chunk[8192];
        while (buffer.size() < size) {
            const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            buffer.insert(buffer.end(), chunk, chunk + n);
        }
        return true;
    }
};

// The thread's connection, made on its first call. Plain thread-locals stay usable until the
// thread is gone, so a call from a destructor that runs after the thread's own clean-up (the
// main thread's static destructors at exit) gets a connection for that call alone instead of
// touching a destroyed one.
thread_local Connection *threadConnection = nullptr;
thread_local bool threadEnding = false;

struct ConnectionOwner {
    ~ConnectionOwner()
    {
        delete threadConnection;
        threadConnection = nullptr;
        threadEnding = true;
    }
};
thread_local ConnectionOwner connectionOwner;

bool callOn(Connection &connection, const std::string &target, const simcan::Request &request,
            simcan::Response &response)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (connection.fd < 0 || connection.path != target) {
            if (!connection.open(target))
                break;
        }
        response = simcan::Response{};
        if (connection.exchange(request, response))
            return true;
        connection.close();
    }
    response = simcan::Response{};
    response.status = simcan::Status::NoBench;
    return false;
}

} // namespace

namespace SimCanLink {

void setEndpoint(const std::string &path)
{
    std::lock_guard lock(endpointMutex);
    endpointStore() = path;
}

std::string endpoint()
{
    std::lock_guard lock(endpointMutex);
    return endpointStore();
}

bool call(const simcan::Request &request, simcan::Response &response)
{
    const std::string target = endpoint();
    if (threadEnding) {
        Connection once;
        return callOn(once, target, request, response);
    }
    if (!threadConnection) {
        (void)&connectionOwner; // odr-use, so the owner is made and its destructor runs
        threadConnection = new Connection;
    }
    return callOn(*threadConnection, target, request, response);
}

} // namespace SimCanLink
