#pragma once

#include "SimCanWire.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QCanBusFrame;

// The adapter stand-ins' road to real CAN interfaces through Qt Serial Bus: plugin "socketcan",
// i.e. the kernel's CAN interfaces. The stand-ins take it only when no bench answers, so tests and
// the run command never reach a real bus. See docs/real-can-adapters.md for the mapping of
// adapters and channels onto interfaces.
//
// A port is one channel of one stand-in (kind, slot); slot n is the n-th interface in mapping
// order. The QCanBusDevice objects live on one I/O thread of the process; every function here is
// thread-safe and returns within about two seconds whatever the interface does.
namespace QtCanLink {

enum class Result {
    Ok,
    NoInterface, // no interface in that slot, or the plugin could not open it
    NotOpen,
    NotStarted,
    BadBitRate, // the interface runs at another rate and could not be set
    BusOff,
    Gone, // the interface vanished (adapter unplugged, virtual bus closed)
    SendFailed,
    Down, // the interface exists but is down (`ip link set <if> up` brings it up)
};

using Kind = simcan::AdapterKind;

// Plugin and interfaces from now on, in mapping order. An empty plugin goes back to the system's
// "socketcan" interfaces, sorted as the mapping says. Open ports stay as they are.
void setInterfaces(const QString &plugin, const QStringList &interfaces);
QString plugin();
QStringList interfaces();

// The rate an interface runs at (bit/s) when it tells; by default the kernel is asked.
using RateReader = std::function<std::optional<uint32_t>(const QString &plugin, const QString &interfaceName)>;
void setRateReader(RateReader reader); // empty: the default
// Whether an interface is up, when it tells; by default the kernel is asked.
using UpReader = std::function<std::optional<bool>(const QString &plugin, const QString &interfaceName)>;
void setUpReader(UpReader reader); // empty: the default

// Opens (or reopens) the port at a bit rate. PCAN ports are on the bus at once (startNow).
Result open(Kind kind, uint32_t slot, uint32_t bitRate, bool startNow);
void close(Kind kind, uint32_t slot);
bool isOpen(Kind kind, uint32_t slot);
QString interfaceOf(Kind kind, uint32_t slot); // of an open port, else empty

Result start(Kind kind, uint32_t slot);
// Leaves the bus until started again; frames waiting are dropped.
Result stop(Kind kind, uint32_t slot);
// Drops the frames waiting and, after a bus-off, asks the controller to restart.
Result clear(Kind kind, uint32_t slot);
Result status(Kind kind, uint32_t slot);

// Down while the interface is down, SendFailed after the interface refused a write, until one
// succeeds again.
Result send(Kind kind, uint32_t slot, const simcan::Frame &frame);
// Takes up to `most` waiting frames; never waits. Frames received before the interface vanished
// are delivered before Gone is reported.
size_t read(Kind kind, uint32_t slot, simcan::Frame *out, size_t most, Result &result);

// Counts of one port since it opened, for logs and tests.
struct PortCounts {
    uint64_t received = 0;
    uint64_t droppedFull = 0;  // the receive buffer was full
    uint64_t droppedLong = 0;  // frames with more than 8 data bytes
    uint64_t errorFrames = 0;
    uint64_t writeFailures = 0; // frames the interface refused to write
};
PortCounts counts(Kind kind, uint32_t slot);

// Puts a frame through the port's receive path as if the interface had delivered it (error
// frames included, which the virtual bus cannot carry).
void deliverFromBus(Kind kind, uint32_t slot, const QCanBusFrame &frame);

constexpr size_t kReceiveCapacity = 16384; // frames waiting per port; newer ones are lost
constexpr size_t kSendCapacity = 4096;     // frames waiting for the I/O thread

} // namespace QtCanLink
