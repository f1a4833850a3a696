/*
 * Carries card calls to the simulated card as request and response pairs over one kept connection.
 * The public card calls take m_mutex and hold it until the reply is in, so requests from several
 * threads go out one at a time and replies cannot be mixed up. The private helpers take no lock
 * and rely on the caller holding it. Only acceptsDevType opens a connection, so it has to come
 * before the other calls; these report a failed exchange through their return value or a neutral
 * result, where they have one.
 */
#include "SimEcatLink.h"

#include "LocalStreamEndpoint.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

// A bench that does not answer within this time counts as gone; the exchange thread must not hang.
constexpr int kReplyTimeoutMs = 2000;

// One setting for the whole process, shared by all links. It is read only when a link opens, so a
// change leaves a live connection on its old endpoint.
localstream::EndpointSetting &endpointSetting()
{
    static auto *setting = new localstream::EndpointSetting(simecat::defaultEndpoint()); // usable at exit
    return *setting;
}

} // namespace

// The decoder gives the stream client this protocol's header format and length limit.
SimEcatLink::SimEcatLink() : m_client(&simecat::decodeHeader) {}

SimEcatLink::~SimEcatLink() = default;

void SimEcatLink::setEndpoint(const std::string &path)
{
    endpointSetting().set(path);
}

std::string SimEcatLink::endpoint()
{
    return endpointSetting().get();
}

SimEcatLink &SimEcatLink::processLink()
{
    static SimEcatLink *link = new SimEcatLink; // never destroyed: the library may be called at exit
    return *link;
}

bool SimEcatLink::connected() const
{
    std::lock_guard lock(m_mutex);
    return m_client.connected();
}

void SimEcatLink::disconnect()
{
    std::lock_guard lock(m_mutex);
    closeLocked();
}

// Needs m_mutex held. call() uses this instead of disconnect(), which would lock the non-recursive
// mutex a second time and hang.
void SimEcatLink::closeLocked()
{
    m_client.disconnect();
}

// Needs m_mutex held. A connected socket is not enough: the bench must also answer the Hello,
// which carries this process's id, with ok.
bool SimEcatLink::open()
{
    if (!m_client.connect(endpoint(), kReplyTimeoutMs))
        return false;
    simecat::Request hello;
    hello.op = simecat::Op::Hello;
    hello.a = int32_t(::getpid());
    return call(hello).ok;
}

simecat::Response SimEcatLink::call(const simecat::Request &request)
{
    simecat::Response response;
    std::vector<uint8_t> body;
    if (!m_client.call(simecat::encodeRequest(request), body))
        return response;
    if (!simecat::decodeResponse(body.data(), body.size(), response)) {
        // A body that does not decode means the two ends no longer agree on the protocol, so the
        // connection is given up rather than used for another request.
        closeLocked();
        return simecat::Response{};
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
    // An existing connection is reused; open() runs only when there is none.
    if (!m_client.connected() && !open())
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
    // A failed call also gives 0, so the caller cannot tell it from a card without slaves.
    return r.ok ? r.value : 0;
}

bool SimEcatLink::vendorId(int slave, uint32_t &vendor)
{
    std::lock_guard lock(m_mutex);
    const auto r = call(simecat::Op::VendorId, slave);
    // On failure the caller's variable keeps its old value; alStatusCode and state do the same.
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
    // -1 reports a failed call, apart from a 0 sent by the card.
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

// Sends one output image and takes back the input image and the fill count in the same round trip.
// rx is read whether or not queueRx is set, and input beyond kMaxData is cut off. tx needs room
// for 2000 bytes; bytes past the end of the reply's data keep their former contents.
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
    // Clamped before narrowing, so 300 becomes 255 instead of wrapping to 44, and a negative count
    // becomes 0.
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
    // Built by hand because the short form of call() has no way to set the flag.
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
    // Refuses too much data instead of cutting it as exchange does, since a shortened object would
    // be a wrong write. The sign is tested before the cast, which would turn a negative size into
    // a huge one.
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
    // b tells the card how many bytes are wanted.
    request.b = size;
    request.index = index;
    request.sub = sub;
    const auto r = call(request);
    // The reply must have exactly the requested size: 2 bytes for a request of 4 count as failure,
    // and the caller's buffer is left untouched.
    if (!r.ok || r.data.size() != size_t(size))
        return false;
    std::memcpy(data, r.data.data(), r.data.size());
    return true;
}
