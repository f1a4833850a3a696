/*
 * Carries the box library's open, close, write and read calls to the simulated box as request and
 * response pairs over one local stream socket. An open connects if needed, says Hello and then
 * asks for the box; every transfer after that goes through call, which encodes the request, waits
 * for the body and decodes it. One mutex is held across each exchange, so a response cannot be
 * taken by another thread's request. The endpoint is a setting shared by the whole process and is
 * looked up anew for each connection.
 */
#include "SimEcmUsbLink.h"

#include "EcmUsbFrame.h"
#include "LocalStreamEndpoint.h"

#include <cstring>

namespace {

// A bench that does not answer within this time counts as gone; the exchange thread must not hang.
constexpr int kReplyTimeoutMs = 2000;

localstream::EndpointSetting &endpointSetting()
{
    static auto *setting = new localstream::EndpointSetting(simecmusb::defaultEndpoint()); // usable at exit
    return *setting;
}

} // namespace

SimEcmUsbLink::SimEcmUsbLink() : m_client(&simecmusb::decodeHeader) {}

SimEcmUsbLink::~SimEcmUsbLink() = default;

void SimEcmUsbLink::setEndpoint(const std::string &path)
{
    endpointSetting().set(path);
}

std::string SimEcmUsbLink::endpoint()
{
    return endpointSetting().get();
}

SimEcmUsbLink &SimEcmUsbLink::processLink()
{
    static auto *link = new SimEcmUsbLink; // never destroyed: the library may be called at exit
    return *link;
}

bool SimEcmUsbLink::connected() const
{
    std::lock_guard lock(m_mutex);
    return m_client.connected();
}

// Expects m_mutex to be held, as call does. The mutex is not recursive, so code under the lock
// asks m_client for its state and not the public connected().
bool SimEcmUsbLink::connectLocked()
{
    if (m_client.connected())
        return true;
    return m_client.connect(endpoint(), kReplyTimeoutMs) && call({simecmusb::Op::Hello, {}}).ok;
}

simecmusb::Response SimEcmUsbLink::call(const simecmusb::Request &request)
{
    simecmusb::Response response;
    std::vector<uint8_t> body;
    if (!m_client.call(simecmusb::encodeRequest(request), body))
        return response;
    // A body that does not decode means the two ends no longer agree on the stream, so the
    // connection goes and a fresh response replaces the possibly half-filled one.
    if (!simecmusb::decodeResponse(body.data(), body.size(), response)) {
        m_client.disconnect();
        return simecmusb::Response{};
    }
    return response;
}

bool SimEcmUsbLink::open()
{
    std::lock_guard lock(m_mutex);
    if (!connectLocked())
        return false;
    if (call({simecmusb::Op::Open, {}}).ok)
        return true;
    m_client.disconnect(); // refused (the box is another program's): leave the bench alone
    return false;
}

void SimEcmUsbLink::close()
{
    std::lock_guard lock(m_mutex);
    // The answer is ignored because the connection is dropped either way.
    call({simecmusb::Op::Close, {}});
    m_client.disconnect();
}

bool SimEcmUsbLink::write(const uint8_t *frame)
{
    std::lock_guard lock(m_mutex);
    return call({simecmusb::Op::Write, {frame, frame + EcmUsbFrame::kSize}}).ok;
}

bool SimEcmUsbLink::read(uint8_t *frame)
{
    std::lock_guard lock(m_mutex);
    const simecmusb::Response response = call({simecmusb::Op::Read, {}});
    // An ok without a whole frame counts as a failed read, and the caller's buffer then stays
    // untouched.
    if (!response.ok || response.frame.size() != size_t(EcmUsbFrame::kSize))
        return false;
    std::memcpy(frame, response.frame.data(), response.frame.size());
    return true;
}
