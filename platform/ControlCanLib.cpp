/*
 * Implements the VCI_ calls over two routes: a bench reached through SimCanLink or, when no bench
 * answers the open, pairs of the system's CAN interfaces reached through QtCanLink. VCI_OpenDevice
 * picks the route and records an interface adapter in a mutex-guarded set; later calls on that
 * adapter look there and otherwise go to the bench. A channel is used in the order open, init,
 * start, then transmit and receive; on the interface route it is the init that opens the link.
 * Both routes carry frames as simcan::Frame, converted at this boundary.
 */
#include "ControlCanLib.h"

#include "PlatformLog.h"
#include "QtCanLink.h"
#include "SimCanLink.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

namespace {

using simcan::Op;
using simcan::Status;

// VCI_FindUsbDevice2 is given no list length, so this bounds what it writes; the caller's list
// needs room for that many entries.
constexpr DWORD kMaxBoards = 4000 / sizeof(VCI_BOARD_INFO);
constexpr uint32_t kChannelsPerAdapter = 2;
constexpr auto kQtKind = QtCanLink::Kind::ControlCan;

// Adapters this process opened on the CAN interfaces (no bench answered their open).
std::mutex interfaceAdaptersMutex;
std::set<DWORD> &interfaceAdapters()
{
    static auto *s = new std::set<DWORD>; // never destroyed: adapters close from static destructors
    return *s;
}

// The lock is released before the caller acts, so the answer holds for the moment of the call
// only.
bool onInterfaces(DWORD devIndex)
{
    std::lock_guard lock(interfaceAdaptersMutex);
    return interfaceAdapters().count(devIndex) != 0;
}

// Adapter i is interfaces 2i and 2i + 1 in mapping order; the last one may have one channel.
uint32_t interfaceSlot(DWORD devIndex, DWORD canIndex)
{
    return devIndex * kChannelsPerAdapter + canIndex;
}

// Both tests are needed. With three names, adapter 1 channel 1 is slot 3 and does not exist;
// without the channel limit, adapter 0 channel 2 would pass as slot 2, which belongs to adapter 1.
bool interfaceChannelExists(DWORD devIndex, DWORD canIndex, const QStringList &names)
{
    return canIndex < kChannelsPerAdapter && interfaceSlot(devIndex, canIndex) < uint32_t(names.size());
}

// Rounds up so that an odd last interface still gets an adapter: three names give (3 + 1) / 2 = 2,
// and no names give 0.
DWORD interfaceAdapterCount(const QStringList &names)
{
    return DWORD((names.size() + kChannelsPerAdapter - 1) / kChannelsPerAdapter);
}

// The structure is zeroed first and strncpy stops one byte short of each field, so a text that is
// too long is cut but still terminated.
void fillInterfaceBoardInfo(DWORD devIndex, const QStringList &names, VCI_BOARD_INFO &info)
{
    std::memset(&info, 0, sizeof(info));
    QStringList mine;
    for (DWORD c = 0; c < kChannelsPerAdapter; ++c) {
        if (interfaceChannelExists(devIndex, c, names))
            mine << names.at(qsizetype(interfaceSlot(devIndex, c)));
    }
    info.can_Num = uint8_t(mine.size());
    const QByteArray serial = mine.join(u'+').toLatin1();
    const QByteArray type = (QtCanLink::plugin() + u' ' + mine.join(u' ')).toLatin1();
    std::strncpy(info.str_Serial_Num, serial.constData(), sizeof(info.str_Serial_Num) - 1);
    std::strncpy(info.str_hw_Type, type.constData(), sizeof(info.str_hw_Type) - 1);
}

// VCI_OpenDevice also calls this for adapters that may not be in the set; erasing a missing index
// does nothing.
void closeInterfaceAdapter(DWORD devIndex)
{
    for (DWORD c = 0; c < kChannelsPerAdapter; ++c)
        QtCanLink::close(kQtKind, interfaceSlot(devIndex, c));
    std::lock_guard lock(interfaceAdaptersMutex);
    interfaceAdapters().erase(devIndex);
}

DWORD fromLink(QtCanLink::Result r)
{
    return r == QtCanLink::Result::Ok ? 1 : 0;
}

simcan::Request request(Op op, DWORD devIndex, DWORD canIndex = 0, uint32_t value = 0)
{
    simcan::Request r;
    r.op = op;
    r.kind = simcan::AdapterKind::ControlCan;
    r.index = devIndex;
    r.channel = canIndex;
    r.value = value;
    return r;
}

// 1 on success, the scripted library value on a scripted refusal, else 0.
DWORD result(const simcan::Response &response)
{
    if (response.status == Status::Ok)
        return 1;
    if (response.status == Status::Refused)
        return DWORD(response.value);
    return 0;
}

// Sends a call that needs no data back to the bench. The device type is checked here, so the
// exported functions can forward theirs unchecked.
DWORD simple(DWORD devType, Op op, DWORD devIndex, DWORD canIndex = 0, uint32_t value = 0)
{
    if (devType != VCI_USBCAN2)
        return 0;
    simcan::Response response;
    SimCanLink::call(request(op, devIndex, canIndex, value), response);
    return result(response);
}

void fillBoardInfo(const simcan::AdapterInfo &a, VCI_BOARD_INFO &info)
{
    std::memset(&info, 0, sizeof(info));
    info.hw_Version = a.versions[0];
    info.fw_Version = a.versions[1];
    info.dr_Version = a.versions[2];
    info.in_Version = a.versions[3];
    info.can_Num = a.channelCount;
    std::strncpy(info.str_Serial_Num, a.serial.c_str(), sizeof(info.str_Serial_Num) - 1);
    std::strncpy(info.str_hw_Type, a.adapterType.c_str(), sizeof(info.str_hw_Type) - 1);
}

// All eight data bytes are copied whatever the length, so the reader must go by DataLen.
void toObject(const simcan::Frame &f, VCI_CAN_OBJ &o)
{
    o.ID = f.id;
    o.RemoteFlag = (f.flags & simcan::kFrameRemote) ? 1 : 0;
    o.ExternFlag = (f.flags & simcan::kFrameExtended) ? 1 : 0;
    o.DataLen = f.len;
    std::memcpy(o.Data, f.data, 8);
}

} // namespace

DWORD VCI_ClearBuffer(DWORD devType, DWORD devIndex, DWORD canIndex)
{
    if (devType == VCI_USBCAN2 && onInterfaces(devIndex)) {
        // A channel not initialised yet has nothing to clear.
        const QtCanLink::Result r = QtCanLink::clear(kQtKind, interfaceSlot(devIndex, canIndex));
        return r == QtCanLink::Result::Ok || r == QtCanLink::Result::NotOpen ? 1 : 0;
    }
    return simple(devType, Op::ClearBuffer, devIndex, canIndex);
}

DWORD VCI_CloseDevice(DWORD devType, DWORD devIndex)
{
    if (devType == VCI_USBCAN2 && onInterfaces(devIndex)) {
        closeInterfaceAdapter(devIndex);
        return 1;
    }
    return simple(devType, Op::Close, devIndex);
}

DWORD VCI_InitCAN(DWORD devType, DWORD devIndex, DWORD canIndex, VCI_INIT_CONFIG *cfg)
{
    if (!cfg)
        return 0;
    if (devType == VCI_USBCAN2 && onInterfaces(devIndex)) {
        // The caller gives timing register values, while the link wants a bit rate. On this route
        // a rate of 0 is refused, as is a channel without an interface.
        const uint32_t bitRate = simcan::bitRateFromTiming(cfg->Timing0, cfg->Timing1);
        if (bitRate == 0 || !interfaceChannelExists(devIndex, canIndex, QtCanLink::interfaces()))
            return 0;
        return fromLink(QtCanLink::open(kQtKind, interfaceSlot(devIndex, canIndex), bitRate, false));
    }
    // The bench is passed the derived rate even when it is 0.
    return simple(devType, Op::Init, devIndex, canIndex,
                  simcan::bitRateFromTiming(cfg->Timing0, cfg->Timing1));
}

DWORD VCI_OpenDevice(DWORD devType, DWORD devIndex, DWORD)
{
    if (devType != VCI_USBCAN2)
        return 0;
    simcan::Response response;
    // A bench that answers wins even when it refuses the open. Any earlier interface adapter of
    // this index is closed first, so later calls do not stay on the old route.
    if (SimCanLink::call(request(Op::Open, devIndex), response)) {
        closeInterfaceAdapter(devIndex);
        return result(response);
    }
    // No bench: the adapter is a pair of the system's CAN interfaces, when there are any.
    const QStringList names = QtCanLink::interfaces();
    if (devIndex >= interfaceAdapterCount(names))
        return 0;
    {
        std::lock_guard lock(interfaceAdaptersMutex);
        // Only the route is recorded here; no channel is opened until VCI_InitCAN. Opening the
        // same adapter twice leaves one entry.
        interfaceAdapters().insert(devIndex);
    }
    QStringList mine;
    for (DWORD c = 0; c < kChannelsPerAdapter; ++c) {
        if (interfaceChannelExists(devIndex, c, names))
            mine << QStringLiteral("channel %1 = %2").arg(c).arg(names.at(qsizetype(interfaceSlot(devIndex, c))));
    }
    qCInfo(lcPlatform).noquote() << "ControlCAN adapter" << devIndex << "opened on CAN interfaces ("
                                 << QtCanLink::plugin() << "):" << mine.join(QStringLiteral(", "));
    return 1;
}

DWORD VCI_ReadBoardInfo(DWORD devType, DWORD devIndex, VCI_BOARD_INFO *info)
{
    if (devType != VCI_USBCAN2 || !info)
        return 0;
    simcan::Response response;
    // An adapter already open on interfaces is described from them without asking the bench. The
    // adapter need not be open to be described.
    const bool bench = !onInterfaces(devIndex) && SimCanLink::call(request(Op::ListAdapters, devIndex), response);
    if (!bench) {
        const QStringList names = QtCanLink::interfaces();
        if (devIndex >= interfaceAdapterCount(names))
            return 0;
        fillInterfaceBoardInfo(devIndex, names, *info);
        return 1;
    }
    if (response.status != Status::Ok)
        return 0;
    for (const auto &a : response.adapters) {
        if (a.index == devIndex) {
            fillBoardInfo(a, *info);
            return 1;
        }
    }
    return 0;
}

DWORD VCI_Receive(DWORD devType, DWORD devIndex, DWORD canIndex, VCI_CAN_OBJ *frames, DWORD len, int)
{
    // The error value is kept apart from 0, which tells a polling caller that there is simply
    // nothing to read.
    if (devType != VCI_USBCAN2 || (!frames && len > 0))
        return VCI_RECEIVE_ERROR;
    if (len == 0)
        return 0;
    if (onInterfaces(devIndex)) {
        // Each thread keeps its own buffer between calls, so repeated polling need not allocate
        // and parallel readers do not share it. A `len` above kMaxReadFrames is cut to that limit;
        // the caller reads again for more.
        thread_local std::vector<simcan::Frame> taken;
        taken.resize(std::min<size_t>(len, simcan::kMaxReadFrames));
        QtCanLink::Result r = QtCanLink::Result::Ok;
        const size_t n = QtCanLink::read(kQtKind, interfaceSlot(devIndex, canIndex), taken.data(), taken.size(), r);
        // A channel that is not started counts as empty, as it does on the bench route below.
        if (n == 0)
            return r == QtCanLink::Result::Ok || r == QtCanLink::Result::NotStarted ? 0 : VCI_RECEIVE_ERROR;
        for (size_t i = 0; i < n; ++i)
            toObject(taken[i], frames[i]);
        return DWORD(n);
    }
    simcan::Response response;
    SimCanLink::call(request(Op::Read, devIndex, canIndex, std::min<DWORD>(len, simcan::kMaxReadFrames)),
                     response);
    if (response.status == Status::NotStarted)
        return 0;
    if (response.status != Status::Ok)
        return VCI_RECEIVE_ERROR;
    // Limited again by `len`, so a response with more frames than requested cannot overrun the
    // caller's array.
    const DWORD n = DWORD(std::min<size_t>(response.frames.size(), len));
    for (DWORD i = 0; i < n; ++i)
        toObject(response.frames[i], frames[i]);
    return n;
}

DWORD VCI_ResetCAN(DWORD devType, DWORD devIndex, DWORD canIndex)
{
    if (devType == VCI_USBCAN2 && onInterfaces(devIndex)) {
        // The channel is stopped before it is cleared, so frames arriving in between do not refill
        // it. If the stop fails, nothing is cleared.
        const uint32_t slot = interfaceSlot(devIndex, canIndex);
        if (QtCanLink::stop(kQtKind, slot) != QtCanLink::Result::Ok)
            return 0;
        return fromLink(QtCanLink::clear(kQtKind, slot));
    }
    return simple(devType, Op::ResetChannel, devIndex, canIndex);
}

DWORD VCI_StartCAN(DWORD devType, DWORD devIndex, DWORD canIndex)
{
    if (devType == VCI_USBCAN2 && onInterfaces(devIndex))
        return fromLink(QtCanLink::start(kQtKind, interfaceSlot(devIndex, canIndex)));
    return simple(devType, Op::Start, devIndex, canIndex);
}

DWORD VCI_Transmit(DWORD devType, DWORD devIndex, DWORD canIndex, VCI_CAN_OBJ *frames, DWORD len)
{
    if (devType != VCI_USBCAN2 || !frames)
        return 0;
    // The route is looked up once, so a whole batch keeps to it even if the adapter is closed
    // meanwhile.
    const bool interfacesRoad = onInterfaces(devIndex);
    DWORD sent = 0;
    for (DWORD i = 0; i < len; ++i) {
        simcan::Request r = request(Op::Send, devIndex, canIndex);
        r.frame.id = frames[i].ID;
        // A length above 8 is cut to 8, the size of the data field: 12 is sent as 8.
        r.frame.len = std::min<uint8_t>(frames[i].DataLen, 8);
        r.frame.flags = uint8_t((frames[i].RemoteFlag ? simcan::kFrameRemote : 0)
                                | (frames[i].ExternFlag ? simcan::kFrameExtended : 0));
        std::memcpy(r.frame.data, frames[i].Data, 8);
        if (interfacesRoad) {
            // Sending ends at the first failure on either route, so the result counts an unbroken
            // run from the start: if the third of five frames fails, 2 is returned and frames[2]
            // is the first one unsent.
            if (QtCanLink::send(kQtKind, interfaceSlot(devIndex, canIndex), r.frame) != QtCanLink::Result::Ok)
                break;
            ++sent;
            continue;
        }
        simcan::Response response;
        SimCanLink::call(r, response);
        if (response.status != Status::Ok)
            break;
        ++sent;
    }
    return sent;
}

DWORD VCI_UsbDeviceReset(DWORD devType, DWORD devIndex, DWORD)
{
    // On interfaces a reset amounts to a close: the adapter has to be opened, initialised and
    // started again before further use on this route.
    if (devType == VCI_USBCAN2 && onInterfaces(devIndex)) {
        closeInterfaceAdapter(devIndex);
        return 1;
    }
    return simple(devType, Op::UsbReset, devIndex);
}

DWORD VCI_FindUsbDevice2(VCI_BOARD_INFO *list)
{
    if (!list)
        return 0;
    simcan::Response response;
    // The interfaces are listed only when no bench answers; a bench that answers with an error or
    // an empty list gives 0. Interface adapters appear here without having been opened, at the
    // indexes VCI_OpenDevice accepts.
    if (!SimCanLink::call(request(Op::ListAdapters, 0), response)) {
        const QStringList names = QtCanLink::interfaces();
        const DWORD n = std::min(interfaceAdapterCount(names), kMaxBoards);
        for (DWORD i = 0; i < n; ++i)
            fillInterfaceBoardInfo(i, names, list[i]);
        return n;
    }
    if (response.status != Status::Ok)
        return 0;
    const DWORD n = std::min<DWORD>(DWORD(response.adapters.size()), kMaxBoards);
    for (DWORD i = 0; i < n; ++i)
        fillBoardInfo(response.adapters[i], list[i]);
    return n;
}
