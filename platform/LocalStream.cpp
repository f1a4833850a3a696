/*
 * Builds Unix-domain socket addresses, probes whether a server accepts connections at one, and
 * reads a fixed number of bytes from a stream.
 */
#include "LocalStream.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace localstream {

bool makeAddress(const std::string &path, sockaddr_un &addr)
{
    std::memset(&addr, 0, sizeof(addr));
    addr.sun_family = AF_UNIX;
    // Equal length is refused too, which keeps the last byte as the terminating zero set by
    // memset.
    if (path.empty() || path.size() >= sizeof(addr.sun_path))
        return false;
    std::memcpy(addr.sun_path, path.data(), path.size());
    return true;
}

bool endpointLive(const sockaddr_un &addr)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool live = ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    return live;
}

bool receiveAll(int fd, uint8_t *data, size_t size)
{
    while (size > 0) {
        // A stream may deliver less than asked: with 12 bytes wanted and 5 received, the next
        // round asks for 7.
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

} // namespace localstream
