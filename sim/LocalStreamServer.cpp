/*
 * Serves framed requests over a Unix domain socket. start() binds the path and launches the accept
 * thread, which gives each connection its own serve() thread; that thread reads a header and a
 * body, passes them to handle() and sends the reply. m_mutex guards the client table and
 * serialises handle() and clientGone(), while socket reads and writes run outside it. stop() ends
 * the accept thread first, so that no client can join the table while it is being emptied.
 */
#include "LocalStreamServer.h"

#include "platform/LocalStream.h"
#include "platform/SimCanWire.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

LocalStreamServer::LocalStreamServer(HeaderDecoder decodeHeader, const char *threadName)
    : m_decodeHeader(decodeHeader), m_threadName(threadName)
{
}

LocalStreamServer::~LocalStreamServer() = default;

bool LocalStreamServer::start(const std::string &endpoint)
{
    if (m_acceptThread.joinable())
        return false;
    sockaddr_un addr;
    if (!localstream::makeAddress(endpoint, addr) || localstream::endpointLive(addr))
        return false;
    ::unlink(endpoint.c_str()); // left by a bench that did not stop cleanly
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listenFd < 0)
        return false;
    // pipe2 comes last, so whichever call fails, the listening socket is the only descriptor left
    // to close.
    if (::bind(m_listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || ::listen(m_listenFd, 16) != 0
        || ::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_endpoint = endpoint;
    m_acceptThread = std::thread(&LocalStreamServer::acceptLoop, this);
    return true;
}

void LocalStreamServer::stop()
{
    if (!m_acceptThread.joinable())
        return;
    const char c = 1;
    [[maybe_unused]] auto n = ::write(m_wakePipe[1], &c, 1);
    m_acceptThread.join();
    std::map<int, std::thread> clients;
    {
        std::lock_guard lock(m_mutex);
        for (auto &[fd, thread] : m_clients)
            ::shutdown(fd, SHUT_RDWR); // wakes the client's thread, which then drops it
        // A thread whose entry was taken here finds nothing to detach in dropClient(), so it stays
        // joinable. The joins wait until the lock is released, because dropClient() needs it.
        clients.swap(m_clients);
    }
    for (auto &[fd, thread] : clients)
        thread.join();
    ::close(m_listenFd);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
    m_listenFd = m_wakePipe[0] = m_wakePipe[1] = -1;
    ::unlink(m_endpoint.c_str());
}

int LocalStreamServer::clientCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_clients.size());
}

void LocalStreamServer::acceptLoop()
{
    pthread_setname_np(pthread_self(), m_threadName);
    for (;;) {
        pollfd fds[2] = {{m_wakePipe[0], POLLIN, 0}, {m_listenFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents)
            return;
        // The listening socket is non-blocking, so a client that vanished after poll() cannot
        // stall this loop.
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // A client that stops reading must not hold the device for everyone else.
        const timeval timeout{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
        // Held until the thread is stored, so a client that leaves at once finds its entry in
        // dropClient().
        std::lock_guard lock(m_mutex);
        m_clients[fd] = std::thread(&LocalStreamServer::serve, this, fd);
    }
}

void LocalStreamServer::serve(int fd)
{
    std::vector<uint8_t> body;
    std::vector<uint8_t> reply;
    for (;;) {
        uint8_t header[4];
        uint32_t length = 0;
        if (!localstream::receiveAll(fd, header, sizeof(header)) || !m_decodeHeader(header, length))
            break;
        body.resize(length);
        if (!localstream::receiveAll(fd, body.data(), length))
            break;
        bool ok = false;
        {
            std::lock_guard lock(m_mutex);
            reply.clear();
            ok = handle(fd, body.data(), body.size(), reply);
        }
        if (!ok || !simcan::sendAll(fd, reply.data(), reply.size()))
            break;
    }
    dropClient(fd);
}

void LocalStreamServer::dropClient(int fd)
{
    // Close and erase share one lock: the system may reuse the number at once, and acceptLoop()
    // must not store a new client under it before the old entry is gone.
    std::lock_guard lock(m_mutex);
    clientGone(fd);
    ::close(fd);
    auto it = m_clients.find(fd);
    if (it != m_clients.end()) {
        it->second.detach(); // this very thread; nobody joins it any more
        m_clients.erase(it);
    }
}
