/*
 * Serves the PCAN calls by one of two roads: the bench, through SimCanLink requests, or the
 * system's CAN interfaces, through QtCanLink. CAN_Initialize chooses per channel, trying the bench
 * first, and records the choice in LibraryState; later calls look it up and keep to that road
 * until CAN_Uninitialize. They check the handle, then the arguments, then the initialisation, and
 * turn the outcome into a PCAN status with toStatus or fromLink. The state lock is not held during
 * bench or interface requests.
 */
#include "PcanBasicLib.h"

#include "QtCanLink.h"
#include "SimCanLink.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>

namespace {

using simcan::Op;
using simcan::Status;

// The library keeps which channels this process initialised, and a small read-ahead per channel
// so that one-frame reads do not cost one bench round trip each.
struct LibraryState {
    std::mutex mutex;
    // Holds the handles of both roads; onInterfaces is a subset of it, and the two change together
    // under the mutex.
    std::set<TPCANHandle> initialised;
    std::set<TPCANHandle> onInterfaces; // initialised on a CAN interface: no bench answered
    // Indexed by channel number, not by handle, and filled only on the bench road.
    std::deque<simcan::Frame> pending[kPcanUsbChannels];
};

LibraryState &state()
{
    // Never destroyed: channels are still released from static destructors at exit.
    static LibraryState *s = new LibraryState;
    return *s;
}

// Maps handles from PCAN_USBBUS1 upwards to channels 0 to kPcanUsbChannels - 1; for other handles
// channel is left untouched.
bool channelOf(TPCANHandle handle, uint32_t &channel)
{
    if (handle < PCAN_USBBUS1 || handle >= PCAN_USBBUS1 + kPcanUsbChannels)
        return false;
    channel = handle - PCAN_USBBUS1;
    return true;
}

// Callers judge the outcome by response.status alone. The value carries the bit rate for Op::Init
// and 256 for Op::Read.
simcan::Response call(Op op, uint32_t channel, uint32_t value = 0, const simcan::Frame *frame = nullptr)
{
    simcan::Request r;
    r.op = op;
    r.kind = simcan::AdapterKind::Pcan;
    r.index = 0;
    r.channel = channel;
    r.value = value;
    if (frame)
        r.frame = *frame;
    simcan::Response response;
    SimCanLink::call(r, response);
    return response;
}

TPCANStatus toStatus(const simcan::Response &response)
{
    switch (response.status) {
    case Status::Ok:
        return PCAN_ERROR_OK;
    case Status::Refused:
        // Here the bench supplies the PCAN code itself, so it is passed on unchanged.
        return TPCANStatus(response.value);
    case Status::BadBitRate:
        return PCAN_ERROR_ILLPARAMVAL;
    case Status::NotInitialised:
    case Status::InUse:
        return PCAN_ERROR_INITIALIZE;
    case Status::NotStarted:
        return PCAN_ERROR_BUSOFF;
    case Status::SendFailed:
        return PCAN_ERROR_XMTFULL;
    // NoBench ends up here as well: a bench that goes away after initialisation shows as a
    // hardware error, and the channel does not move to the interfaces.
    default:
        return PCAN_ERROR_ILLHW;
    }
}

// Takes the state lock itself, so it must not be called with that lock held: the mutex is not
// recursive. The same goes for onInterfaces().
bool isInitialised(TPCANHandle handle)
{
    std::lock_guard lock(state().mutex);
    return state().initialised.count(handle) != 0;
}

constexpr auto kQtKind = QtCanLink::Kind::Pcan;

bool onInterfaces(TPCANHandle handle)
{
    std::lock_guard lock(state().mutex);
    return state().onInterfaces.count(handle) != 0;
}

// Differs from toStatus for NotStarted, which is an initialisation error here and bus-off there.
TPCANStatus fromLink(QtCanLink::Result r)
{
    switch (r) {
    case QtCanLink::Result::Ok:
        return PCAN_ERROR_OK;
    case QtCanLink::Result::BadBitRate:
        return PCAN_ERROR_ILLPARAMVAL;
    case QtCanLink::Result::BusOff:
        return PCAN_ERROR_BUSOFF;
    case QtCanLink::Result::SendFailed:
        return PCAN_ERROR_XMTFULL;
    case QtCanLink::Result::NotOpen:
    case QtCanLink::Result::NotStarted:
        return PCAN_ERROR_INITIALIZE;
    default:
        return PCAN_ERROR_ILLHW;
    }
}

void toMessage(const simcan::Frame &f, TPCANMsg &message)
{
    message.ID = f.id;
    message.LEN = f.len;
    message.MSGTYPE = uint8_t(((f.flags & simcan::kFrameRemote) ? PCAN_MESSAGE_RTR : 0)
                              | ((f.flags & simcan::kFrameExtended) ? PCAN_MESSAGE_EXTENDED : 0));
    // Copies all 8 bytes whatever the length; LEN tells how many of them count.
    std::memcpy(message.DATA, f.data, 8);
}

} // namespace

TPCANStatus CAN_Initialize(TPCANHandle handle, TPCANBaudrate btr0btr1, TPCANType, uint32_t, uint16_t)
{
    uint32_t channel = 0;
    if (!channelOf(handle, channel))
        return PCAN_ERROR_ILLHW;
    // A channel has to be uninitialised before it can be set up again, for instance with another
    // bit rate.
    if (isInitialised(handle))
        return PCAN_ERROR_INITIALIZE;
    // The upper byte is the first timing register and the lower byte the second: 0x001C is split
    // into 0x00 and 0x1C.
    const uint32_t bitRate = simcan::bitRateFromTiming(uint8_t(btr0btr1 >> 8), uint8_t(btr0btr1));
    simcan::Response r = call(Op::Open, channel);
    if (r.status == Status::NoBench) {
        // No bench: channel n is the n-th of the system's CAN interfaces, when there is one.
        const TPCANStatus status = fromLink(QtCanLink::open(kQtKind, channel, bitRate, true));
        // Recorded only once the open has succeeded, so after a failure the handle stays
        // uninitialised and can be tried again.
        if (status == PCAN_ERROR_OK) {
            std::lock_guard lock(state().mutex);
            state().initialised.insert(handle);
            state().onInterfaces.insert(handle);
            state().pending[channel].clear();
        }
        return status;
    }
    // Init is sent only after a successful Open, and its answer replaces r, so the check below
    // covers both steps.
    if (r.status == Status::Ok)
        r = call(Op::Init, channel, bitRate);
    if (r.status != Status::Ok) {
        // The answer to Uninit is dropped, so r still tells why the initialisation failed.
        call(Op::Uninit, channel);
        return toStatus(r);
    }
    std::lock_guard lock(state().mutex);
    state().initialised.insert(handle);
    // Frames read ahead in an earlier session must not turn up in the new one.
    state().pending[channel].clear();
    return PCAN_ERROR_OK;
}

TPCANStatus CAN_Uninitialize(TPCANHandle handle)
{
    uint32_t channel = 0;
    if (!channelOf(handle, channel))
        return PCAN_ERROR_ILLHW;
    bool interfacesRoad = false;
    {
        std::lock_guard lock(state().mutex);
        // Check and removal are one step under the lock: of two calls at the same time, only one
        // goes on to release the channel.
        if (!state().initialised.erase(handle))
            return PCAN_ERROR_INITIALIZE;
        state().pending[channel].clear();
        // Kept in a local because the entry is gone once the lock is released.
        interfacesRoad = state().onInterfaces.erase(handle) != 0;
    }
    if (interfacesRoad) {
        QtCanLink::close(kQtKind, channel);
        return PCAN_ERROR_OK;
    }
    call(Op::Uninit, channel);
    return PCAN_ERROR_OK;
}

TPCANStatus CAN_Reset(TPCANHandle handle)
{
    uint32_t channel = 0;
    if (!channelOf(handle, channel))
        return PCAN_ERROR_ILLHW;
    if (!isInitialised(handle))
        return PCAN_ERROR_INITIALIZE;
    if (onInterfaces(handle))
        return fromLink(QtCanLink::clear(kQtKind, channel));
    {
        std::lock_guard lock(state().mutex);
        // Frames already fetched from the bench would otherwise still be delivered after the
        // reset.
        state().pending[channel].clear();
    }
    return toStatus(call(Op::ClearBuffer, channel));
}

TPCANStatus CAN_GetStatus(TPCANHandle handle)
{
    uint32_t channel = 0;
    if (!channelOf(handle, channel))
        return PCAN_ERROR_ILLHW;
    if (!isInitialised(handle))
        return PCAN_ERROR_INITIALIZE;
    if (onInterfaces(handle))
        return fromLink(QtCanLink::status(kQtKind, channel));
    return toStatus(call(Op::Status, channel));
}

TPCANStatus CAN_Read(TPCANHandle handle, TPCANMsg *message, TPCANTimestamp *timestamp)
{
    uint32_t channel = 0;
    if (!channelOf(handle, channel))
        return PCAN_ERROR_ILLHW;
    if (!message)
        return PCAN_ERROR_ILLPARAMVAL;
    if (!isInitialised(handle))
        return PCAN_ERROR_INITIALIZE;
    if (onInterfaces(handle)) {
        simcan::Frame f;
        QtCanLink::Result r = QtCanLink::Result::Ok;
        // Zero frames can mean two things, told apart by r: Ok is an empty queue, anything else a
        // failure.
        if (QtCanLink::read(kQtKind, channel, &f, 1, r) == 0)
            return r == QtCanLink::Result::Ok ? PCAN_ERROR_QRCVEMPTY : fromLink(r);
        toMessage(f, *message);
        // No receive time is passed on; a caller that asks for one gets zeros.
        if (timestamp)
            std::memset(timestamp, 0, sizeof(*timestamp));
        return PCAN_ERROR_OK;
    }
    auto &pending = state().pending[channel];
    {
        std::unique_lock lock(state().mutex);
        // If a request brings 10 frames, this call returns the first and the next nine are served
        // from pending without another round trip.
        if (pending.empty()) {
            // Other channels share this mutex and would have to wait for the whole round trip.
            lock.unlock();
            const simcan::Response r = call(Op::Read, channel, 256);
            // A channel that is not started reads as an empty queue, not as the bus-off that
            // toStatus would give.
            if (r.status != Status::Ok)
                return r.status == Status::NotStarted ? PCAN_ERROR_QRCVEMPTY : toStatus(r);
            lock.lock();
            // Appended rather than assigned, since another reader may have filled the queue while
            // the lock was free.
            pending.insert(pending.end(), r.frames.begin(), r.frames.end());
        }
        if (pending.empty())
            return PCAN_ERROR_QRCVEMPTY;
        toMessage(pending.front(), *message);
        pending.pop_front();
    }
    if (timestamp)
        std::memset(timestamp, 0, sizeof(*timestamp));
    return PCAN_ERROR_OK;
}

TPCANStatus CAN_Write(TPCANHandle handle, TPCANMsg *message)
{
    uint32_t channel = 0;
    if (!channelOf(handle, channel))
        return PCAN_ERROR_ILLHW;
    // Lengths 0 to 8 pass; 9 is refused before anything is sent.
    if (!message || message->LEN > 8)
        return PCAN_ERROR_ILLPARAMVAL;
    if (!isInitialised(handle))
        return PCAN_ERROR_INITIALIZE;
    simcan::Frame f;
    f.id = message->ID;
    f.len = message->LEN;
    // The reverse of toMessage; other MSGTYPE bits are dropped.
    f.flags = uint8_t(((message->MSGTYPE & PCAN_MESSAGE_RTR) ? simcan::kFrameRemote : 0)
                      | ((message->MSGTYPE & PCAN_MESSAGE_EXTENDED) ? simcan::kFrameExtended : 0));
    std::memcpy(f.data, message->DATA, 8);
    if (onInterfaces(handle))
        return fromLink(QtCanLink::send(kQtKind, channel, f));
    return toStatus(call(Op::Send, channel, 0, &f));
}
