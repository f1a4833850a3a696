#include "SimEcatCardServer.h"

#include "platform/EcmXfuLib.h"
#include "platform/LocalStream.h"
#include "platform/SimCanWire.h"
#include "platform/SimEcatWire.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using simecat::Op;

// One card call; the caller holds the server's lock.
simecat::Response dispatch(EcmCardBackend &card, const simecat::Request &r)
{
    simecat::Response out;
    switch (r.op) {
    case Op::Hello:
        out.ok = true;
        break;
    case Op::AcceptsDevType:
        out.ok = card.acceptsDevType(r.a);
        break;
    case Op::LinkUp:
        out.ok = card.linkUp();
        break;
    case Op::Start:
        out.ok = card.start(r.a);
        break;
    case Op::Stop:
        card.stop();
        out.ok = true;
        break;
    case Op::SlaveCount:
        out.value = card.slaveCount();
        out.ok = true;
        break;
    case Op::VendorId: {
        uint32_t vendor = 0;
        out.ok = card.vendorId(r.a, vendor);
        out.value = int32_t(vendor);
        break;
    }
    case Op::AlStatusCode: {
        uint16_t code = 0;
        out.ok = card.alStatusCode(r.a, code);
        out.value = code;
        break;
    }
    case Op::Reconfigure:
        out.value = card.reconfigure();
        out.ok = true;
        break;
    case Op::RxPdoSize:
        out.value = card.rxPdoSize();
        out.ok = true;
        break;
    case Op::TxPdoSize:
        out.value = card.txPdoSize();
        out.ok = true;
        break;
    case Op::InitFifo:
        card.initFifo(r.a, r.b);
        out.ok = true;
        break;
    case Op::Exchange: {
        std::vector<uint8_t> tx(2000, 0);
        uint8_t fifo = 0;
        card.exchange(r.flag != 0, r.data.data(), uint16_t(r.data.size()), tx.data(), fifo);
        tx.resize(std::min<size_t>(card.txPdoSize(), tx.size()));
        out.data = std::move(tx);
        out.value = fifo;
        out.ok = true;
        break;
    }
    case Op::ClearFifo:
        card.clearFifo();
        out.ok = true;
        break;
    case Op::Drive402State:
        out.ok = card.drive402State(r.a, uint8_t(r.b));
        break;
    case Op::AutoFaultReset:
        card.autoFaultReset(r.a, r.flag != 0);
        out.ok = true;
        break;
    case Op::SetState:
        card.setState(r.a, uint8_t(r.b));
        out.ok = true;
        break;
    case Op::State: {
        uint8_t state = 0;
        out.ok = card.state(state);
        out.value = state;
        break;
    }
    case Op::SdoWrite:
        out.ok = !r.data.empty() && r.data.size() <= simecat::kMaxSdoSize
            && card.sdoWrite(r.a, r.index, r.sub, r.data.data(), int(r.data.size()));
        break;
    case Op::SdoRead:
        if (r.b > 0 && size_t(r.b) <= simecat::kMaxSdoSize) {
            out.data.assign(size_t(r.b), 0);
            out.ok = card.sdoRead(r.a, r.index, r.sub, out.data.data(), r.b);
            if (!out.ok)
                out.data.clear();
        }
        break;
    }
    return out;
}

} // namespace

SimEcatCardServer::SimEcatCardServer(EcmCardBackend &card) : m_card(card) {}

SimEcatCardServer::~SimEcatCardServer()
{
    stop();
}

bool SimEcatCardServer::start(const std::string &endpoint)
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
    if (::bind(m_listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || ::listen(m_listenFd, 16) != 0
        || ::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_endpoint = endpoint;
    m_acceptThread = std::thread(&SimEcatCardServer::acceptLoop, this);
    return true;
}

void SimEcatCardServer::stop()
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

int SimEcatCardServer::clientCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_clients.size());
}

void SimEcatCardServer::acceptLoop()
{
    pthread_setname_np(pthread_self(), "zem-ecat-card");
    for (;;) {
        pollfd fds[2] = {{m_wakePipe[0], POLLIN, 0}, {m_listenFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents)
            return;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // A client that stops reading must not hold the card for everyone else.
        const timeval timeout{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
        std::lock_guard lock(m_mutex);
        m_clients[fd] = std::thread(&SimEcatCardServer::serve, this, fd);
    }
}

void SimEcatCardServer::serve(int fd)
{
    std::vector<uint8_t> body;
    for (;;) {
        uint8_t header[simecat::kHeaderSize];
        uint32_t length = 0;
        if (!localstream::receiveAll(fd, header, sizeof(header)) || !simecat::decodeHeader(header, length))
            break;
        body.resize(length);
        simecat::Request request;
        if (!localstream::receiveAll(fd, body.data(), length) || !simecat::decodeRequest(body.data(), length, request))
            break; // a client that speaks nonsense is cut off, as a broken link would be
        simecat::Response response;
        {
            std::lock_guard lock(m_mutex);
            if (m_owner < 0 || m_owner == fd || request.op == Op::Hello) {
                response = dispatch(m_card, request);
                if (request.op == Op::Start && response.ok)
                    m_owner = fd;
                else if (request.op == Op::Stop)
                    m_owner = -1;
            }
        }
        const std::vector<uint8_t> bytes = simecat::encodeResponse(response);
        if (!simcan::sendAll(fd, bytes.data(), bytes.size()))
            break;
    }
    dropClient(fd);
}

void SimEcatCardServer::dropClient(int fd)
{
    std::lock_guard lock(m_mutex);
    if (m_owner == fd) {
        m_card.stop();
        m_owner = -1;
    }
    ::close(fd);
    auto it = m_clients.find(fd);
    if (it != m_clients.end()) {
        it->second.detach(); // this very thread; nobody joins it any more
        m_clients.erase(it);
    }
}
