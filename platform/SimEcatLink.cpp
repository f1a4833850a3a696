#include "SimEcatLink.h"

#include "LocalStream.h"
#include "SimCanWire.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A bench that does not answer within this time counts as gone; the exchange thread must not hang.
constexpr int kReplyTimeoutMs = 2000;

std::mutex endpointMutex;
std::string &endpointStore()
{
    static auto *path = new std::string(simecat::defaultEndpoint()); // usable from destructors at exit
    return *path;
}

} // namespace

SimEcatLink::~SimEcatLink()
{
    disconnect();
}

void SimEcatLink::setEndpoint(const std::string &path)
{
    std::lock_guard lock(endpointMutex);
    endpointStore() = path;
}

std::string SimEcatLink::endpoint()
{
    std::lock_guard lock(endpointMutex);
    return endpointStore();
}

SimEcatLink &SimEcatLink::processLink()
{
    static SimEcatLink *link = new SimEcatLink; // never destroyed: the library may be called at exit
    return *link;
}

bool SimEcatLink::connected() const
{
    std::lock_guard lock(m_mutex);
    return m_fd >= 0;
}

void SimEcatLink::disconnect()
{
    std::lock_guard lock(m_mutex);
    closeLocked();
}

void SimEcatLink::closeLocked()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool SimEcatLink::open()
{
    closeLocked();
    const std::string target = endpoint();
    sockaddr_un addr;
    if (!localstream::makeAddress(target, addr))
        return false;
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    const timeval timeout{kReplyTimeoutMs / 1000, (kReplyTimeoutMs % 1000) * 1000};
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    if (::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        closeLocked();
        return false;
    }
    simecat::Request hello;
    hello.op = simecat::Op::Hello;
    hello.a = int32_t(::getpid());
    return call(hello).ok;
}

simecat::Response SimEcatLink::call(const simecat::Request &request)
{
    simecat::Response response;
    if (m_fd < 0)
        return response;
    const std::vector<uint8_t> bytes = simecat::encodeRequest(request);
    uint8_t header[simecat::kHeaderSize];
    uint32_t length = 0;
    std::vector<uint8_t> body;
    bool ok = simcan::sendAll(m_fd, bytes.data(), bytes.size()) && localstream::receiveAll(m_fd, header, sizeof(header))
        && simecat::decodeHeader(header, length);
    if (ok) {
        body.resize(length);
        ok = localstream::receiveAll(m_fd, body.data(), length) && simecat::decodeResponse(body.data(), length, response);
    }
    if (!ok) {
        closeLocked();
        response = simecat::Response{};
    }
    return response;
}

simecat::Response SimEcatLink::call(simecat::Op op, int32_t a, int32_t b)
{
    simecat::Request request;
    request.op = op;
    request.a = a;
    request.b = b;
    return call(request);
}

bool SimEcatLink::acceptsDevType(int devType)
{
    std::lock_guard lock(m_mutex);
    if (m_fd < 0 && !open())
        return false;
    return call(simecat::Op::AcceptsDevType, devType).ok;
}

bool SimEcatLink::linkUp()
{
    std::lock_guard lock(m_mutex);
    return call(simecat::Op::LinkUp).ok;
}

bool SimEcatLink::start(int cycleTimeNs)
{
    std::lock_guard lock(m_mutex);
    return call(simecat::Op::Start, cycleTimeNs).ok;
}

void SimEcatLink::stop()
{
    std::lock_guard lock(m_mutex);
    call(simecat::Op::Stop);
}

int SimEcatLink::slaveCount()
{
    std::lock_guard lock(m_mutex);
    const auto r = call(simecat::Op::SlaveCount);
    return r.ok ? r.value : 0;
}

bool SimEcatLink::vendorId(int slave, uint32_t &vendor)
{
    std::lock_guard lock(m_mutex);
    const auto r = call(simecat::Op::VendorId, slave);
    if (r.ok)
        vendor = uint32_t(r.value);
    return r.ok;
}

bool SimEcatLink::alStatusCode(int slave, uint16_t &code)
{
    std::lock_guard lock(m_mutex);
    const auto r = call(simecat::Op::AlStatusCode, slave);
    if (r.ok)
        code = uint16_t(r.value);
    return r.ok;
}

int SimEcatLink::reconfigure()
{
    std::lock_guard lock(m_mutex);
    const auto r = call(simecat::Op::Reconfigure);
    return r.ok ? r.value : -1;
}

uint16_t SimEcatLink::rxPdoSize()
{
    std::lock_guard lock(m_mutex);
    const auto r = call(simecat::Op::RxPdoSize);
    return r.ok ? uint16_t(r.value) : 0;
}

uint16_t SimEcatLink::txPdoSize()
{
    std::lock_guard lock(m_mutex);
    const auto r = call(simecat::Op::TxPdoSize);
    return r.ok ? uint16_t(r.value) : 0;
}

void SimEcatLink::initFifo(int rxDepth, int txDepth)
{
    std::lock_guard lock(m_mutex);
    call(simecat::Op::InitFifo, rxDepth, txDepth);
}

void SimEcatLink::exchange(bool queueRx, const uint8_t *rx, uint16_t rxSize, uint8_t *tx, uint8_t &fifoCount)
{
    std::lock_guard lock(m_mutex);
    simecat::Request request;
    request.op = simecat::Op::Exchange;
    request.flag = queueRx ? 1 : 0;
    request.data.assign(rx, rx + std::min<size_t>(rxSize, simecat::kMaxData));
    const auto r = call(request);
    // The card writes at most its 2000-byte input image, as the in-process card does.
    std::memcpy(tx, r.data.data(), std::min<size_t>(r.data.size(), 2000));
    fifoCount = r.ok ? uint8_t(std::clamp(r.value, 0, 255)) : 0;
}

void SimEcatLink::clearFifo()
{
    std::lock_guard lock(m_mutex);
    call(simecat::Op::ClearFifo);
}

bool SimEcatLink::drive402State(int slave, uint8_t state)
{
    std::lock_guard lock(m_mutex);
    return call(simecat::Op::Drive402State, slave, state).ok;
}

void SimEcatLink::autoFaultReset(int slave, bool on)
{
    std::lock_guard lock(m_mutex);
    simecat::Request request;
    request.op = simecat::Op::AutoFaultReset;
    request.a = slave;
    request.flag = on ? 1 : 0;
    call(request);
}

void SimEcatLink::setState(int slave, uint8_t state)
{
    std::lock_guard lock(m_mutex);
    call(simecat::Op::SetState, slave, state);
}

bool SimEcatLink::state(uint8_t &state)
{
    std::lock_guard lock(m_mutex);
    const auto r = call(simecat::Op::State);
    if (r.ok)
        state = uint8_t(r.value);
    return r.ok;
}

bool SimEcatLink::sdoWrite(int slave, uint16_t index, uint8_t sub, const uint8_t *data, int size)
{
    std::lock_guard lock(m_mutex);
    if (!data || size <= 0 || size_t(size) > simecat::kMaxSdoSize)
        return false;
    simecat::Request request;
    request.op = simecat::Op::SdoWrite;
    request.a = slave;
    request.index = index;
    request.sub = sub;
    request.data.assign(data, data + size);
    return call(request).ok;
}

bool SimEcatLink::sdoRead(int slave, uint16_t index, uint8_t sub, uint8_t *data, int size)
{
    std::lock_guard lock(m_mutex);
    if (!data || size <= 0 || size_t(size) > simecat::kMaxSdoSize)
        return false;
    simecat::Request request;
    request.op = simecat::Op::SdoRead;
    request.a = slave;
    request.b = size;
    request.index = index;
    request.sub = sub;
    const auto r = call(request);
    if (!r.ok || r.data.size() != size_t(size))
        return false;
    std::memcpy(data, r.data.data(), r.data.size());
    return true;
}
