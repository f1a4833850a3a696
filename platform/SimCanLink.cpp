#include "SimCanLink.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::mutex endpointMutex;
std::string &endpointStore()
{
    static std::string path = simcan::defaultEndpoint();
    return path;
}

// A bench that does not answer within this time counts as gone; the worker must not hang.
constexpr int kReplyTimeoutMs = 2000;

bool readAll(int fd, uint8_t *data, size_t size)
{
    while (size > 0) {
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, kReplyTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::recv(fd, data, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

struct Connection {
    int fd = -1;
    std::string path;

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
        addr.sun_family = AF_UNIX;
        if (target.empty() || target.size() >= sizeof(addr.sun_path))
            return false;
        std::memcpy(addr.sun_path, target.data(), target.size());
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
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
        uint8_t header[simcan::kHeaderSize];
        uint32_t length = 0;
        if (!readAll(fd, header, sizeof(header)) || !simcan::decodeHeader(header, length))
            return false;
        std::vector<uint8_t> body(length);
        if (!readAll(fd, body.data(), body.size()))
            return false;
        return simcan::decodeResponse(body.data(), body.size(), response);
    }
};

thread_local Connection connection;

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

} // namespace SimCanLink
