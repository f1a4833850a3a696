/*
 * Gives one client at a time the use of the box, with m_owner holding that client's number or -1
 * when the box is free. handle() decodes a request, checks ownership, calls the box and encodes
 * the answer. A refused operation still gets a reply, with ok left unset; only a body that can't
 * be decoded returns false.
 */
#include "SimEcmUsbBoxServer.h"

#include "platform/EcmUsbFrame.h"
#include "platform/NextwUsbLib.h"
#include "platform/SimEcmUsbWire.h"

using simecmusb::Op;

SimEcmUsbBoxServer::SimEcmUsbBoxServer(NextwUsbBackend &box)
    : LocalStreamServer(&simecmusb::decodeHeader, "zem-ecm-usb"), m_box(box)
{
}

SimEcmUsbBoxServer::~SimEcmUsbBoxServer()
{
    // Stopped here because the overrides of handle() and clientGone() are gone once the base
    // destructor runs.
    stop();
}

bool SimEcmUsbBoxServer::handle(int client, const uint8_t *body, size_t size, std::vector<uint8_t> &reply)
{
    simecmusb::Request request;
    if (!simecmusb::decodeRequest(body, size, request))
        return false;
    simecmusb::Response response;
    const bool mine = m_owner == client;
    switch (request.op) {
    case Op::Hello:
        response.ok = true;
        break;
    case Op::Open:
        // The owner may open again; if that open fails, it loses the box.
        if (m_owner < 0 || mine) {
            response.ok = m_box.open();
            m_owner = response.ok ? client : -1;
        }
        break;
    case Op::Close:
        if (mine) {
            m_box.close();
            m_owner = -1;
        }
        response.ok = true;
        break;
    case Op::Write:
        response.ok = mine && m_box.write(request.frame.data());
        break;
    case Op::Read:
        if (mine) {
            response.frame.assign(size_t(EcmUsbFrame::kSize), 0);
            response.ok = m_box.read(response.frame.data());
        }
        break;
    }
    reply = simecmusb::encodeResponse(response);
    return true;
}

void SimEcmUsbBoxServer::clientGone(int client)
{
    if (m_owner == client) {
        m_box.close();
        m_owner = -1;
    }
}
