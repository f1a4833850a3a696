#pragma once

#include "SimCanWire.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class SimCanNode;

// The simulated CAN bus: adapters of two kinds (ControlCAN, PCAN) with channels; each channel is
// one bus segment with the nodes attached to it. The host's frames reach the segment's nodes,
// the nodes' frames reach the host's receive buffer, both only at matching bit rates.
// Faults are scripted per adapter or channel; see docs/sim-can-bus.md.
//
// Thread-safe: requests come from the server thread, scripting from tests or the bench, node
// frames from any thread. Node callbacks run without the bus lock held.
class SimCanBus
{
public:
    using Kind = simcan::AdapterKind;
    static constexpr size_t kReceiveCapacity = 16384; // frames waiting per channel; newer ones are lost
    static constexpr size_t kHostLogCapacity = 65536;

    SimCanBus();
    ~SimCanBus();

    void addAdapter(Kind kind, uint32_t index, uint8_t channelCount, const std::string &serial = {},
                    const std::string &adapterType = {});
    // Faults. An absent adapter is not listed and cannot be opened.
    void setAdapterPresent(Kind kind, uint32_t index, bool present);
    // Next opens return this library result until cleared (nullopt).
    void setOpenFailure(Kind kind, uint32_t index, std::optional<int32_t> libraryResult);
    void setInitFailure(Kind kind, uint32_t index, uint32_t channel, std::optional<int32_t> libraryResult);
    void setStartFailure(Kind kind, uint32_t index, uint32_t channel, std::optional<int32_t> libraryResult);
    void setSendFailure(Kind kind, uint32_t index, uint32_t channel, bool fail);
    // Nothing passes between host and nodes on the channel; sends still succeed.
    void setBusSilent(Kind kind, uint32_t index, uint32_t channel, bool silent);

    // Nodes: the bus keeps a reference while the node is attached.
    void attachNode(Kind kind, uint32_t index, uint32_t channel, std::shared_ptr<SimCanNode> node);
    void detachNode(const SimCanNode *node);
    void setNodePowered(const SimCanNode *node, bool powered);
    void powerCycle(const SimCanNode *node);

    // Observation.
    bool isOpen(Kind kind, uint32_t index) const;
    bool isStarted(Kind kind, uint32_t index, uint32_t channel) const;
    uint32_t channelBitRate(Kind kind, uint32_t index, uint32_t channel) const; // bit/s, 0 = not set
    std::vector<simcan::Frame> hostFrames(Kind kind, uint32_t index, uint32_t channel) const;
    uint64_t hostFrameCount(Kind kind, uint32_t index, uint32_t channel) const;
    size_t pendingForHost(Kind kind, uint32_t index, uint32_t channel) const;
    // Puts a frame into the host's receive buffer as if a node had sent it at the channel's rate.
    void injectToHost(Kind kind, uint32_t index, uint32_t channel, const simcan::Frame &frame);

    // Server side: one request of a client process.
    simcan::Response handle(const simcan::Request &request, uint32_t clientPid);
    // The last connection of a process closed: release what it held open.
    void releaseClient(uint32_t clientPid);

    // Node side.
    void transmitFromNode(const SimCanNode *node, const simcan::Frame &frame);

    // Called, with the bus lock held, whenever a frame enters a host receive buffer: a host that
    // forwards frames elsewhere reads them at once instead of polling. It must not call the bus.
    void setHostReceiveHook(std::function<void()> hook);

private:
    struct Channel {
        bool initialised = false;
        bool started = false;
        uint32_t bitRate = 0;
        std::deque<simcan::Frame> received;
        std::deque<simcan::Frame> hostLog;
        uint64_t hostCount = 0;
        std::optional<int32_t> initFailure;
        std::optional<int32_t> startFailure;
        bool sendFailure = false;
        bool silent = false;
    };
    struct Adapter {
        simcan::AdapterInfo info;
        bool present = true;
        bool open = false;
        uint32_t ownerPid = 0;
        std::optional<int32_t> openFailure;
        std::vector<Channel> channels;
    };
    struct NodeEntry {
        std::shared_ptr<SimCanNode> node;
        Kind kind;
        uint32_t index;
        uint32_t channel;
        bool powered = true;
    };
    using AdapterKey = std::pair<Kind, uint32_t>;

    Adapter *adapterLocked(Kind kind, uint32_t index);
    const Adapter *adapterLocked(Kind kind, uint32_t index) const;
    Channel *channelLocked(Kind kind, uint32_t index, uint32_t channel);
    const Channel *channelLocked(Kind kind, uint32_t index, uint32_t channel) const;
    static void resetChannel(Channel &c);
    void pushReceived(Channel &c, const simcan::Frame &frame);
    NodeEntry *nodeLocked(const SimCanNode *node);

    simcan::Response list(Kind kind);
    simcan::Response open(Kind kind, uint32_t index, uint32_t pid);
    simcan::Response send(const simcan::Request &r, uint32_t pid);

    mutable std::mutex m_mutex;
    std::function<void()> m_hostReceiveHook;
    std::map<AdapterKey, Adapter> m_adapters;
    std::vector<NodeEntry> m_nodes;
};
