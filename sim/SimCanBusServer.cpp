/*
 * Runs a poll loop on one background thread that accepts local stream connections, cuts their
 * bytes into length-prefixed requests, passes the decoded ones to the bus and writes each encoded
 * response back on the same connection. start opens the socket and the wake pipe before it
 * launches the thread; stop writes to that pipe, joins, and only then closes them, so the loop
 * never polls a closed descriptor. Connections are counted per client pid, and the bus is told to
 * release a client when its last connection goes.
 */
#include "SimCanBusServer.h"

#include "SimCanBus.h"
#include "SimCanWire.h"
#include "LocalStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// State of one connection: bytes received but not yet used up as whole requests, and the pid taken
// from its Hello, 0 until then.
struct Client {
    std::vector<uint8_t> buffer;
    uint32_t pid = 0;
};

} // namespace

SimCanBusServer::SimCanBusServer(SimCanBus &bus) : m_bus(bus) {}

SimCanBusServer::~SimCanBusServer()
{
    stop();
}

bool SimCanBusServer::start(const std::string &endpoint)
{
    if (m_thread.joinable())
        return false;
    sockaddr_un addr;
    if (!localstream::makeAddress(endpoint, addr))
        return false;
    // Tested before the unlink, because removing the path of a live server would cut new clients
    // off from it.
    if (localstream::endpointLive(addr))
        return false;
    ::unlink(endpoint.c_str()); // a stale socket file of a bench that did not stop cleanly
    // Non-blocking, so that the accept loop in run ends once the backlog is empty instead of
    // waiting there.
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listenFd < 0)
        return false;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0
        || ::listen(m_listenFd, 64) != 0 || ::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_endpoint = endpoint;
    m_thread = std::thread(&SimCanBusServer::run, this);
    return true;
}

void SimCanBusServer::stop()
{
    if (!m_thread.joinable())
        return;
    // The poll in run has no timeout, so without this byte the join would wait until some client
    // stirred. Its value does not matter.
    const char c = 1;
    [[maybe_unused]] auto n = ::write(m_wakePipe[1], &c, 1);
    m_thread.join();
    ::close(m_listenFd);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
    m_listenFd = m_wakePipe[0] = m_wakePipe[1] = -1;
    ::unlink(m_endpoint.c_str());
}

void SimCanBusServer::run()
{
    pthread_setname_np(pthread_self(), "zem-can-bus");
    std::map<int, Client> clients;
    std::map<uint32_t, int> connectionsPerPid;

    // The pid is copied first, since the erase destroys the entry. With two connections of one pid
    // the count goes from 2 to 1 and then to 0, and only the second drop releases the client. Pid
    // 0 was never counted.
    auto drop = [&](int fd) {
        const uint32_t pid = clients[fd].pid;
        clients.erase(fd);
        ::close(fd);
        if (pid && --connectionsPerPid[pid] == 0) {
            connectionsPerPid.erase(pid);
            m_bus.releaseClient(pid);
        }
    };

    std::vector<pollfd> fds;
    for (;;) {
        fds.clear();
        fds.push_back({m_wakePipe[0], POLLIN, 0});
        fds.push_back({m_listenFd, POLLIN, 0});
        for (const auto &[fd, c] : clients)
            fds.push_back({fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            for (;;) {
                const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0)
                    break;
                // A client that stops reading must not stall the bus for everyone else.
                timeval timeout{1, 0};
                ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
                clients[fd];
            }
        }
        // Walks the polled list, not the map, so drop may erase entries here. Slots 0 and 1 are
        // the pipe and the listener; a connection accepted just above waits for the next poll.
        for (size_t i = 2; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            const int fd = fds[i].fd;
            Client &client = clients[fd];
            uint8_t chunk[4096];
            const ssize_t n = ::recv(fd, chunk, sizeof(chunk), 0);
            if (n <= 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                drop(fd);
                continue;
            }
            client.buffer.insert(client.buffer.end(), chunk, chunk + n);
            bool bad = false;
            size_t used = 0;
            // One read may bring several requests or part of one: whole ones are taken at offset
            // used, and the remainder stays buffered.
            while (client.buffer.size() - used >= simcan::kHeaderSize) {
                uint32_t length = 0;
                if (!simcan::decodeHeader(client.buffer.data() + used, length)) {
                    bad = true;
                    break;
                }
                if (client.buffer.size() - used < simcan::kHeaderSize + length)
                    break;
                simcan::Request request;
                simcan::Response response;
                if (simcan::decodeRequest(client.buffer.data() + used + simcan::kHeaderSize, length, request)) {
                    // Only the first Hello with a nonzero value binds the pid, so a connection is
                    // counted at most once and a single decrement in drop undoes it.
                    if (request.op == simcan::Op::Hello && client.pid == 0 && request.value != 0) {
                        client.pid = request.value;
                        ++connectionsPerPid[client.pid];
                    }
                    response = m_bus.handle(request, client.pid);
                } else {
                    // The header was good, so the stream is still in step: the request is answered
                    // and skipped by its length. A bad header loses that step and ends the
                    // connection.
                    response.status = simcan::Status::BadRequest;
                }
                used += simcan::kHeaderSize + length;
                const std::vector<uint8_t> bytes = simcan::encodeResponse(response);
                if (!simcan::sendAll(fd, bytes.data(), bytes.size())) {
                    bad = true;
                    break;
                }
            }
            if (bad) {
                drop(fd);
                continue;
            }
            client.buffer.erase(client.buffer.begin(), client.buffer.begin() + long(used));
        }
    }
    while (!clients.empty())
        drop(clients.begin()->first);
}
