/*
 * Carries framed requests and their responses over a Unix-domain socket. connect() opens it and
 * call() uses it; a failure in either leaves the client disconnected, so the owner has to connect
 * again before the next call.
 */
#include "LocalStreamClient.h"

#include "LocalStream.h"
#include "SimCanWire.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace localstream {

bool Client::connect(const std::string &path, int timeoutMs)
{
    disconnect();
    sockaddr_un addr;
    if (!makeAddress(path, addr))
        return false;
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    // 1500 ms becomes 1 s and 500000 us. The limit applies to each single send or receive, not to
    // a whole call.
    const timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    if (::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        disconnect();
        return false;
    }
    return true;
}

void Client::disconnect()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool Client::call(const std::vector<uint8_t> &request, std::vector<uint8_t> &body)
{
    if (m_fd < 0)
        return false;
    uint8_t header[4];
    uint32_t length = 0;
    bool ok = simcan::sendAll(m_fd, request.data(), request.size()) && receiveAll(m_fd, header, sizeof(header))
        && m_decodeHeader(header, length);
    if (ok) {
        body.resize(length);
        ok = receiveAll(m_fd, body.data(), length);
    }
    // After a partial exchange, leftover bytes could be taken for the next response's header, so
    // the connection is not reused.
    if (!ok)
        disconnect();
    return ok;
}

} // namespace localstream
