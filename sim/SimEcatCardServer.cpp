/*
 * Turns each decoded client request into one call on the card backend and sends the outcome back
 * as an encoded response. handle checks who may use the card, then dispatch makes the call, and
 * only afterwards is the owner updated from the result. A Start that succeeds hands the card to
 * its client; a Stop that gets through, or the owner's disconnection, frees it again.
 */
#include "SimEcatCardServer.h"

#include "platform/EcmXfuLib.h"
#include "platform/SimEcatWire.h"

#include <algorithm>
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
        // The id travels as a signed number with the same bits, so one above 0x7FFFFFFF goes out
        // negative.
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
        // The backend fills a zeroed buffer of 2000 bytes, which is then cut to the card's process
        // data size; a larger size still yields 2000 bytes.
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
        // The length comes from the client, so both bounds are checked before it sizes the buffer.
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

SimEcatCardServer::SimEcatCardServer(EcmCardBackend &card)
    : LocalStreamServer(&simecat::decodeHeader, "zem-ecat-card"), m_card(card)
{
}

SimEcatCardServer::~SimEcatCardServer()
{
    // Stop here, not in the base destructor: by then virtual calls no longer reach handle and
    // clientGone of this class.
    stop();
}

bool SimEcatCardServer::handle(int client, const uint8_t *body, size_t size, std::vector<uint8_t> &reply)
{
    simecat::Request request;
    if (!simecat::decodeRequest(body, size, request))
        return false;
    simecat::Response response;
    // A refused client still gets a reply, the default-constructed response. Without an owner any
    // client may call the card, even to stop it.
    if (m_owner < 0 || m_owner == client || request.op == Op::Hello) {
        response = dispatch(m_card, request);
        if (request.op == Op::Start && response.ok)
            m_owner = client;
        else if (request.op == Op::Stop)
            m_owner = -1;
    }
    reply = simecat::encodeResponse(response);
    return true;
}

void SimEcatCardServer::clientGone(int client)
{
    // Other clients may come and go without disturbing the running card.
    if (m_owner == client) {
        m_card.stop();
        m_owner = -1;
    }
}
