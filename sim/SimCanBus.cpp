/*
 * Keeps simulated adapters and their channels as a small state machine under one mutex and answers
 * host requests from it. A host goes through handle(): Open, Init and, for ControlCAN, Start have
 * to succeed before Send and Read get through. Sent frames are logged and passed to the nodes on
 * that channel; what the nodes transmit lands in the channel's receive queue, which Read drains.
 * The Locked helpers, list(), open() and pushReceived() expect the caller to hold the mutex, while
 * send() takes it itself.
 */
#include "SimCanBus.h"

#include "SimCanNode.h"

#include <algorithm>

using simcan::Frame;
using simcan::Op;
using simcan::Response;
using simcan::Status;

namespace {

Response status(Status s, int32_t value = 0)
{
    Response r;
    r.status = s;
    r.value = value;
    return r;
}

// Init accepts both limits: 5000 and 1000000 pass, 4999 is answered with BadBitRate.
constexpr uint32_t kMinBitRate = 5000;
constexpr uint32_t kMaxBitRate = 1000000;

} // namespace

SimCanBus::SimCanBus() = default;

SimCanBus::~SimCanBus()
{
    // The entries are swapped out under the lock and dropped after it, so a node whose last
    // reference is here is not destroyed with the mutex held.
    std::vector<NodeEntry> nodes;
    {
        std::lock_guard lock(m_mutex);
        nodes.swap(m_nodes);
    }
    // A node can outlive the bus through somebody else's shared_ptr, so its pointer back to the
    // bus is cleared.
    for (auto &n : nodes)
        n.node->m_bus.store(nullptr);
}

void SimCanBus::addAdapter(Kind kind, uint32_t index, uint8_t channelCount, const std::string &serial,
                           const std::string &adapterType)
{
    std::lock_guard lock(m_mutex);
    // Adding a known key again overwrites its info and channels, but leaves present, open,
    // ownerPid and openFailure as they were.
    Adapter &a = m_adapters[{kind, index}];
    a.info.index = index;
    a.info.channelCount = channelCount;
    a.info.serial = serial.empty() ? "SIM" + std::to_string(int(kind)) + "-" + std::to_string(index) : serial;
    a.info.adapterType = adapterType.empty() ? (kind == Kind::Pcan ? "PCAN-USB" : "USBCAN-II") : adapterType;
    a.info.versions[0] = 0x0100;
    a.info.versions[1] = 0x0310;
    a.info.versions[2] = 0x0200;
    a.info.versions[3] = 0x0005;
    // Fresh channels also lose any earlier host log and scripted faults.
    a.channels.assign(channelCount, Channel{});
}

// Uses find() rather than operator[], so asking for an unknown adapter yields null and does not
// create one.
SimCanBus::Adapter *SimCanBus::adapterLocked(Kind kind, uint32_t index)
{
    auto it = m_adapters.find({kind, index});
    return it == m_adapters.end() ? nullptr : &it->second;
}

const SimCanBus::Adapter *SimCanBus::adapterLocked(Kind kind, uint32_t index) const
{
    auto it = m_adapters.find({kind, index});
    return it == m_adapters.end() ? nullptr : &it->second;
}

// Null for an unknown adapter or a channel past its end. Presence and open state are not looked
// at, so faults can be scripted on a closed or unplugged adapter.
SimCanBus::Channel *SimCanBus::channelLocked(Kind kind, uint32_t index, uint32_t channel)
{
    Adapter *a = adapterLocked(kind, index);
    return (a && channel < a->channels.size()) ? &a->channels[channel] : nullptr;
}

const SimCanBus::Channel *SimCanBus::channelLocked(Kind kind, uint32_t index, uint32_t channel) const
{
    const Adapter *a = adapterLocked(kind, index);
    return (a && channel < a->channels.size()) ? &a->channels[channel] : nullptr;
}

// Clears only what a host session set up. The host log, its count and the scripted faults stay, so
// sent traffic can still be read after a close.
void SimCanBus::resetChannel(Channel &c)
{
    c.initialised = false;
    c.started = false;
    c.bitRate = 0;
    c.received.clear();
}

void SimCanBus::pushReceived(Channel &c, const Frame &frame)
{
    if (c.received.size() < kReceiveCapacity) {
        c.received.push_back(frame);
        // The hook runs under the non-recursive m_mutex, so a call back into the bus from it would
        // deadlock. A frame dropped because the queue is full does not trigger it.
        if (m_hostReceiveHook)
            m_hostReceiveHook();
    }
}

void SimCanBus::setHostReceiveHook(std::function<void()> hook)
{
    // Hook calls happen under this same lock, so once this returns the previous hook is neither
    // running nor called again.
    std::lock_guard lock(m_mutex);
    m_hostReceiveHook = std::move(hook);
}

// Plugging back in only sets the flag: the adapter returns closed and the host must open and
// initialise it again. Nodes stay attached throughout.
void SimCanBus::setAdapterPresent(Kind kind, uint32_t index, bool present)
{
    std::lock_guard lock(m_mutex);
    if (Adapter *a = adapterLocked(kind, index)) {
        a->present = present;
        if (!present) {
            // Unplugged: whatever was open is gone.
            a->open = false;
            a->ownerPid = 0;
            for (Channel &c : a->channels)
                resetChannel(c);
        }
    }
}

void SimCanBus::setOpenFailure(Kind kind, uint32_t index, std::optional<int32_t> libraryResult)
{
    std::lock_guard lock(m_mutex);
    if (Adapter *a = adapterLocked(kind, index))
        a->openFailure = libraryResult;
}

void SimCanBus::setInitFailure(Kind kind, uint32_t index, uint32_t channel, std::optional<int32_t> libraryResult)
{
    std::lock_guard lock(m_mutex);
    if (Channel *c = channelLocked(kind, index, channel))
        c->initFailure = libraryResult;
}

// This result also answers Op::Status on an initialised channel. It does not keep a PCAN channel
// from starting, since Init does that without looking here.
void SimCanBus::setStartFailure(Kind kind, uint32_t index, uint32_t channel, std::optional<int32_t> libraryResult)
{
    std::lock_guard lock(m_mutex);
    if (Channel *c = channelLocked(kind, index, channel))
        c->startFailure = libraryResult;
}

void SimCanBus::setSendFailure(Kind kind, uint32_t index, uint32_t channel, bool fail)
{
    std::lock_guard lock(m_mutex);
    if (Channel *c = channelLocked(kind, index, channel))
        c->sendFailure = fail;
}

void SimCanBus::setBusSilent(Kind kind, uint32_t index, uint32_t channel, bool silent)
{
    std::lock_guard lock(m_mutex);
    if (Channel *c = channelLocked(kind, index, channel))
        c->silent = silent;
}

// The adapter is not looked up, so a node may be attached before its adapter is added. It counts
// as powered from the start, and onPowerOn() is not called for it here.
void SimCanBus::attachNode(Kind kind, uint32_t index, uint32_t channel, std::shared_ptr<SimCanNode> node)
{
    if (!node)
        return;
    std::lock_guard lock(m_mutex);
    node->m_bus.store(this);
    m_nodes.push_back(NodeEntry{std::move(node), kind, index, channel, true});
}

void SimCanBus::detachNode(const SimCanNode *node)
{
    // Declared before the lock guard because locals are destroyed in reverse order; the other way
    // round, a last reference would run the node's destructor under the mutex.
    std::shared_ptr<SimCanNode> keep;
    std::lock_guard lock(m_mutex);
    auto it = std::find_if(m_nodes.begin(), m_nodes.end(), [node](const NodeEntry &n) { return n.node.get() == node; });
    if (it == m_nodes.end())
        return;
    keep = it->node; // released after the lock
    keep->m_bus.store(nullptr);
    m_nodes.erase(it);
}

// The result points into m_nodes, so it holds only until the next attach or detach; don't keep it
// past the lock.
SimCanBus::NodeEntry *SimCanBus::nodeLocked(const SimCanNode *node)
{
    for (NodeEntry &n : m_nodes) {
        if (n.node.get() == node)
            return &n;
    }
    return nullptr;
}

void SimCanBus::setNodePowered(const SimCanNode *node, bool powered)
{
    std::shared_ptr<SimCanNode> wake;
    {
        std::lock_guard lock(m_mutex);
        NodeEntry *n = nodeLocked(node);
        if (!n)
            return;
        // Only the step from off to on wakes the node; switching on a powered node does nothing.
        // The copied reference keeps the node alive if it is detached meanwhile.
        if (powered && !n->powered)
            wake = n->node;
        n->powered = powered;
    }
    // Called without the lock, since a node that transmits from here comes back through
    // transmitFromNode(), which takes it.
    if (wake)
        wake->onPowerOn();
}

// Switching off first guarantees the off-to-on step, so an attached node gets onPowerOn() even if
// it was already off.
void SimCanBus::powerCycle(const SimCanNode *node)
{
    setNodePowered(node, false);
    setNodePowered(node, true);
}

bool SimCanBus::isOpen(Kind kind, uint32_t index) const
{
    std::lock_guard lock(m_mutex);
    const Adapter *a = adapterLocked(kind, index);
    return a && a->open;
}

bool SimCanBus::isStarted(Kind kind, uint32_t index, uint32_t channel) const
{
    std::lock_guard lock(m_mutex);
    const Channel *c = channelLocked(kind, index, channel);
    return c && c->started;
}

uint32_t SimCanBus::channelBitRate(Kind kind, uint32_t index, uint32_t channel) const
{
    std::lock_guard lock(m_mutex);
    const Channel *c = channelLocked(kind, index, channel);
    return c ? c->bitRate : 0;
}

std::vector<Frame> SimCanBus::hostFrames(Kind kind, uint32_t index, uint32_t channel) const
{
    std::lock_guard lock(m_mutex);
    const Channel *c = channelLocked(kind, index, channel);
    return c ? std::vector<Frame>(c->hostLog.begin(), c->hostLog.end()) : std::vector<Frame>{};
}

// Unlike the log this is not capped: after 65537 sends it returns 65537, while hostFrames() holds
// the latest 65536.
uint64_t SimCanBus::hostFrameCount(Kind kind, uint32_t index, uint32_t channel) const
{
    std::lock_guard lock(m_mutex);
    const Channel *c = channelLocked(kind, index, channel);
    return c ? c->hostCount : 0;
}

size_t SimCanBus::pendingForHost(Kind kind, uint32_t index, uint32_t channel) const
{
    std::lock_guard lock(m_mutex);
    const Channel *c = channelLocked(kind, index, channel);
    return c ? c->received.size() : 0;
}

// Needs only a started channel; silence and node state are not checked, so a frame can be injected
// on a silent channel.
void SimCanBus::injectToHost(Kind kind, uint32_t index, uint32_t channel, const Frame &frame)
{
    std::lock_guard lock(m_mutex);
    Channel *c = channelLocked(kind, index, channel);
    if (c && c->started)
        pushReceived(*c, frame);
}

// The frame goes to the host only, not to other nodes on the segment. Each failed condition drops
// it without telling the node.
void SimCanBus::transmitFromNode(const SimCanNode *node, const Frame &frame)
{
    std::lock_guard lock(m_mutex);
    NodeEntry *n = nodeLocked(node);
    if (!n || !n->powered)
        return;
    Channel *c = channelLocked(n->kind, n->index, n->channel);
    const Adapter *a = adapterLocked(n->kind, n->index);
    if (!c || !a || !a->present || !c->started || c->silent)
        return;
    // A frame at another bit rate is noise to the adapter's controller.
    if (!simcan::bitRatesMatch(c->bitRate, n->node->bitRate()))
        return;
    pushReceived(*c, frame);
}

Response SimCanBus::list(Kind kind)
{
    Response r;
    for (const auto &[key, a] : m_adapters) {
        if (key.first == kind && a.present && r.adapters.size() < simcan::kMaxAdapters)
            r.adapters.push_back(a.info);
    }
    return r;
}

Response SimCanBus::open(Kind kind, uint32_t index, uint32_t pid)
{
    Adapter *a = adapterLocked(kind, index);
    if (!a || !a->present)
        return status(Status::AdapterAbsent);
    // Checked before ownership, so even the current owner is refused on a repeated Open, and what
    // it holds stays open.
    if (a->openFailure)
        return status(Status::Refused, *a->openFailure);
    // The owner may open again and keeps its channels as they are: after pid 10 opened, pid 10
    // gets Ok and pid 11 gets InUse.
    if (a->open && a->ownerPid != pid)
        return status(Status::InUse);
    a->open = true;
    a->ownerPid = pid;
    return status(Status::Ok);
}

Response SimCanBus::send(const simcan::Request &r, uint32_t pid)
{
    // Listeners are collected under the lock and called after it, so a node can answer from
    // onFrame() through transmitFromNode() without deadlock.
    std::vector<std::shared_ptr<SimCanNode>> listeners;
    {
        std::lock_guard lock(m_mutex);
        Adapter *a = adapterLocked(r.kind, r.index);
        if (!a || !a->present)
            return status(Status::AdapterAbsent);
        if (!a->open)
            return status(Status::NotOpen);
        if (a->ownerPid != pid)
            return status(Status::InUse);
        if (r.channel >= a->channels.size())
            return status(Status::BadChannel);
        Channel &c = a->channels[r.channel];
        if (!c.started)
            return status(Status::NotStarted);
        // A scripted failure returns before the log, so such a frame is neither recorded nor
        // counted.
        if (c.sendFailure)
            return status(Status::SendFailed);
        if (c.hostLog.size() >= kHostLogCapacity)
            c.hostLog.pop_front();
        c.hostLog.push_back(r.frame);
        ++c.hostCount;
        // On a silent channel the frame is already logged and counted, but no node hears it.
        if (c.silent)
            return status(Status::Ok);
        for (const NodeEntry &n : m_nodes) {
            if (n.kind == r.kind && n.index == r.index && n.channel == r.channel && n.powered
                && simcan::bitRatesMatch(c.bitRate, n.node->bitRate()))
                listeners.push_back(n.node);
        }
    }
    // The copied references keep each node alive here, though one detached or switched off after
    // the lock was released still gets this frame. With no listeners the send is Ok all the same.
    for (const auto &node : listeners)
        node->onFrame(r.frame);
    return status(Status::Ok);
}

Response SimCanBus::handle(const simcan::Request &r, uint32_t clientPid)
{
    // Has to branch off before the lock below, because send() locks the same non-recursive mutex.
    if (r.op == Op::Send)
        return send(r, clientPid);

    std::lock_guard lock(m_mutex);
    switch (r.op) {
    case Op::Hello:
        return status(Status::Ok);
    case Op::ListAdapters:
        return list(r.kind);
    case Op::Open:
        return open(r.kind, r.index, clientPid);
    default:
        break;
    }

    Adapter *a = adapterLocked(r.kind, r.index);
    if (!a || !a->present)
        return status(Status::AdapterAbsent);

    // Only the process that opened the adapter may use or close it; another one (for example a
    // second app whose own open just failed) must not take it from under the owner.
    if (a->open && a->ownerPid != clientPid)
        return status(Status::InUse);

    // Both end the session for all channels, so after a UsbReset the host has to start again from
    // Open.
    if (r.op == Op::Close || r.op == Op::UsbReset) {
        if (!a->open)
            return status(Status::NotOpen);
        a->open = false;
        a->ownerPid = 0;
        for (Channel &c : a->channels)
            resetChannel(c);
        return status(Status::Ok);
    }

    if (!a->open)
        return status(Status::NotOpen);
    if (r.channel >= a->channels.size())
        return status(Status::BadChannel);
    Channel &c = a->channels[r.channel];

    switch (r.op) {
    case Op::Init:
        // Both refusals come before resetChannel(), so a failed Init leaves an earlier setup of
        // the channel running.
        if (c.initFailure)
            return status(Status::Refused, *c.initFailure);
        if (r.value < kMinBitRate || r.value > kMaxBitRate)
            return status(Status::BadBitRate);
        // Initialising again drops waiting frames, and a ControlCAN channel then needs a new
        // Start.
        resetChannel(c);
        c.initialised = true;
        c.bitRate = r.value;
        // A PCAN channel is on the bus as soon as it is initialised.
        c.started = r.kind == Kind::Pcan;
        return status(Status::Ok);
    case Op::Start:
        if (!c.initialised)
            return status(Status::NotInitialised);
        if (c.startFailure)
            return status(Status::Refused, *c.startFailure);
        c.started = true;
        return status(Status::Ok);
    case Op::Status:
        if (!c.initialised)
            return status(Status::NotInitialised);
        if (c.startFailure)
            return status(Status::Refused, *c.startFailure);
        return status(c.started ? Status::Ok : Status::NotStarted);
    case Op::ClearBuffer:
        c.received.clear();
        return status(Status::Ok);
    // Keeps initialised and bitRate, so Start alone brings the channel back.
    case Op::ResetChannel:
        c.started = false;
        c.received.clear();
        return status(Status::Ok);
    case Op::Uninit: {
        resetChannel(c);
        const bool anyLeft = std::any_of(a->channels.begin(), a->channels.end(),
                                         [](const Channel &ch) { return ch.initialised; });
        // A PCAN adapter closes with its last initialised channel: with 0 and 1 in use, Uninit of
        // 0 keeps it open and Uninit of 1 frees it. A ControlCAN adapter stays open until Close or
        // UsbReset.
        if (r.kind == Kind::Pcan && !anyLeft) {
            a->open = false;
            a->ownerPid = 0;
        }
        return status(Status::Ok);
    }
    case Op::Read: {
        if (!c.started)
            return status(Status::NotStarted);
        Response out;
        // Takes the oldest frames first, limited by the queue, the request and kMaxReadFrames:
        // with 3 waiting and a value of 2, two are returned and one stays.
        const size_t n = std::min<size_t>({c.received.size(), size_t(r.value), size_t(simcan::kMaxReadFrames)});
        out.frames.assign(c.received.begin(), c.received.begin() + long(n));
        c.received.erase(c.received.begin(), c.received.begin() + long(n));
        return out;
    }
    default:
        return status(Status::BadRequest);
    }
}

void SimCanBus::releaseClient(uint32_t clientPid)
{
    std::lock_guard lock(m_mutex);
    for (auto &[key, a] : m_adapters) {
        // The open check matters because closed adapters carry ownerPid 0, which is no real owner.
        if (a.open && a.ownerPid == clientPid) {
            a.open = false;
            a.ownerPid = 0;
            for (Channel &c : a.channels)
                resetChannel(c);
        }
    }
}
