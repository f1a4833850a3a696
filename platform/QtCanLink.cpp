/*
 * Moves CAN frames between callers on any thread and Qt CAN devices that live on one I/O thread.
 * Outgoing frames queue in a Port until a posted flush writes them; incoming ones are checked and
 * queued by takeFrame until read() collects them. A port enters the shared map only after open()
 * has seen its device connect and compared the bit rate, and it stays there after its interface
 * vanishes, until it is closed. state().mutex guards the map and the settings, each Port's mutex
 * guards its queues and flags, and no function holds both at once.
 */
#include "QtCanLink.h"

#include "CanInterfaceRate.h"
#include "PlatformLog.h"
#include "ThreadHandover.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QCoreApplication>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <net/if.h>
#include <vector>

namespace {

using QtCanLink::Kind;
using QtCanLink::PortCounts;
using QtCanLink::Result;

// A device call that takes longer than this counts as failed: no caller may hang on an interface.
constexpr std::chrono::milliseconds kCallTimeout{2000};
constexpr char kSystemPlugin[] = "socketcan";

const char *kindName(Kind kind)
{
    return kind == Kind::Pcan ? "PCAN" : "ControlCAN";
}

// One channel of one stand-in on one interface.
struct Port {
    // The fields down to the mutex are filled in by open() before the port is shared and do not
    // change afterwards, so they are read without the lock.
    Kind kind = Kind::ControlCan;
    uint32_t slot = 0;
    QString plugin;
    QString interfaceName;

    std::mutex mutex; // guards everything below up to `device`
    std::deque<simcan::Frame> received;
    std::vector<QCanBusFrame> toSend;
    // True from the moment a flush is posted until flushOnIo takes the queue, so a burst of sends
    // posts one flush and not one per frame.
    bool flushPosted = false;
    // Set near the end of open() and cleared by closeOnIo. markGone ignores a port without it, so
    // trouble during opening is answered through the opening promise instead.
    bool connected = false;
    bool started = false;
    // Not reset once set: opening the channel again makes a new Port.
    bool gone = false;
    bool busOff = false;
    bool closing = false;
    bool writeFailing = false; // the last write was refused; sends fail until one succeeds
    QString writeError;
    std::chrono::steady_clock::time_point upCheckedAt{};
    PortCounts counts;

    // I/O thread only.
    QCanBusDevice *device = nullptr; // owned; deleted on the I/O thread by closeOnIo
    // Holds open()'s waiting promise until the first answer, then null.
    std::shared_ptr<std::promise<bool>> opening;
};

// The thread every QCanBusDevice lives on. Made on first use and stopped when the application
// object goes; never destroyed, since stand-in calls still come from static destructors at exit.
class IoThread
{
public:
    // The context object belongs to the new thread, so work posted to it runs there. That is how a
    // QCanBusDevice comes to be created, used and deleted on one thread.
    IoThread()
    {
        m_context = new QObject; // deleted by the thread's finished signal
        m_context->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread.setObjectName(QStringLiteral("CanBusIo"));
        m_thread.start();
    }

    bool running() const { return !m_stopped.load(); }
    bool onThread() const { return QThread::currentThread() == &m_thread; }

    // Does not wait and does not report: after stop() the work is silently dropped.
    void post(std::function<void()> fn)
    {
        if (!running())
            return;
        zem::postHandedOver(m_context, std::move(fn));
    }

    // Runs fn on the I/O thread and waits for it; false when it did not run in time.
    bool run(std::function<void()> fn)
    {
        // On the I/O thread itself fn must run directly; a posted call could not start while this
        // one waits for it, and the wait would end in a timeout.
        if (onThread()) {
            fn();
            return true;
        }
        if (!running())
            return false;
        // Shared with the posted call, because that call may still run after the wait below has
        // timed out and this function has returned.
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> future = done->get_future();
        zem::postHandedOver(m_context, [fn = std::move(fn), done] {
            fn();
            done->set_value();
        });
        return future.wait_for(kCallTimeout) == std::future_status::ready;
    }

    void stop()
    {
        // The flag is set before the thread quits, so later post() and run() calls give up at once
        // instead of queueing work for an event loop that has ended.
        if (m_stopped.exchange(true))
            return;
        m_thread.quit();
        m_thread.wait(int(kCallTimeout.count()));
    }

private:
    QThread m_thread;
    QObject *m_context = nullptr;
    std::atomic<bool> m_stopped{false};
};

// The mutex is held only to look up, swap or copy. Device calls and the readers run after it is
// released, so a slow interface does not hold up other channels.
struct LinkState {
    std::mutex mutex;
    QString plugin;        // empty: the system's socketcan interfaces
    QStringList explicitInterfaces;
    QtCanLink::RateReader rateReader;
    QtCanLink::UpReader upReader;
    std::map<std::pair<Kind, uint32_t>, std::shared_ptr<Port>> ports;
};

LinkState &state()
{
    static LinkState *s = new LinkState; // never destroyed, as the I/O thread
    return *s;
}

void closeAllPorts();

IoThread &io()
{
    static IoThread *thread = [] {
        auto *t = new IoThread;
        // Devices go before the application object: their sockets and plugins need it.
        qAddPostRoutine([] {
            // Must come before stop(): closing goes through run(), which refuses once the thread
            // is marked stopped, and the devices would then stay open.
            closeAllPorts();
            io().stop();
        });
        return t;
    }();
    return *thread;
}

// Hands out shared ownership, so a port stays valid for its caller even if another thread closes
// it meanwhile. Such a caller then finds connected false.
std::shared_ptr<Port> findPort(Kind kind, uint32_t slot)
{
    std::lock_guard lock(state().mutex);
    auto it = state().ports.find({kind, slot});
    return it == state().ports.end() ? nullptr : it->second;
}

// "can2" before "can10": the trailing number compares as a number.
bool naturalLess(const QString &a, const QString &b)
{
    // Walks back over the trailing digits: "can10" gives ("can", 10) and "can2" gives ("can", 2),
    // so can2 sorts first. A name without a number gets -1 and precedes "can0". Equal numbers, as
    // in "can01" and "can1", fall through to the plain string comparison, which keeps the order
    // strict for std::sort.
    auto split = [](const QString &s) {
        qsizetype i = s.size();
        while (i > 0 && s.at(i - 1).isDigit())
            --i;
        return std::make_pair(s.left(i), i < s.size() ? s.mid(i).toLongLong() : -1LL);
    };
    const auto sa = split(a), sb = split(b);
    if (sa.first != sb.first)
        return sa.first < sb.first;
    if (sa.second != sb.second)
        return sa.second < sb.second;
    return a < b;
}

// Answers a waiting open() at most once. Several events can report the same outcome, and a second
// set_value on a promise throws, so the promise is dropped after the first. Runs on the I/O thread
// only.
void fulfilOpening(Port &port, bool ok)
{
    if (port.opening) {
        port.opening->set_value(ok);
        port.opening.reset();
    }
}

// Marks and logs a vanished interface once. A port that is closing is left out, since its
// disconnect is intended, and so is one that open() has not finished.
void markGone(Port &port, const QString &why)
{
    std::lock_guard lock(port.mutex);
    if (port.closing || port.gone || !port.connected)
        return;
    port.gone = true;
    qCWarning(lcPlatform).noquote() << "CAN interface" << port.interfaceName << "is gone:" << why;
}

// Every frame the interface delivers, on the I/O thread (or a test's through deliverFromBus).
void takeFrame(Port &port, const QCanBusFrame &frame)
{
    // This lock is all the function needs; it does not touch the device, which lets deliverFromBus
    // call it from another thread.
    std::lock_guard lock(port.mutex);
    if (frame.frameType() == QCanBusFrame::ErrorFrame) {
        ++port.counts.errorFrames;
        const QCanBusFrame::FrameErrors errors = frame.error();
        if (errors & QCanBusFrame::BusOffError) {
            if (!port.busOff)
                qCWarning(lcPlatform).noquote() << "CAN interface" << port.interfaceName << "is bus-off";
            port.busOff = true;
        }
        // Looked at after the bus-off bit, so an error frame carrying both leaves the port marked
        // as back on the bus.
        if (errors & QCanBusFrame::ControllerRestartError) {
            if (port.busOff)
                qCInfo(lcPlatform).noquote() << "CAN interface" << port.interfaceName << "restarted after bus-off";
            port.busOff = false;
        }
        return;
    }
    if (frame.frameType() != QCanBusFrame::DataFrame && frame.frameType() != QCanBusFrame::RemoteRequestFrame)
        return;
    const QByteArray payload = frame.payload();
    if (frame.hasFlexibleDataRateFormat() || payload.size() > 8) {
        // The drivers' frames carry 8 bytes at most; a longer one is someone else's CAN FD traffic.
        if (port.counts.droppedLong++ % 1000 == 0)
            qCWarning(lcPlatform).noquote() << "CAN interface" << port.interfaceName << "dropped a frame of"
                                            << payload.size() << "data bytes (" << port.counts.droppedLong
                                            << "so far)";
        return;
    }
    // A frame on the bus means the controller is back on it.
    port.busOff = false;
    // Checked after busOff is cleared, so traffic also ends the bus-off state of a stopped port,
    // although its frames are not kept.
    if (!port.started)
        return;
    if (port.received.size() >= QtCanLink::kReceiveCapacity) {
        // The old count decides and the new one is printed, so losses 1, 1001, 2001 and so on are
        // logged and a flood does not fill the log.
        if (port.counts.droppedFull++ % 1000 == 0)
            qCWarning(lcPlatform).noquote() << "CAN interface" << port.interfaceName
                                            << "receive buffer full, frames lost:" << port.counts.droppedFull;
        return;
    }
    simcan::Frame f;
    f.id = frame.frameId();
    f.flags = uint8_t((frame.frameType() == QCanBusFrame::RemoteRequestFrame ? simcan::kFrameRemote : 0)
                      | (frame.hasExtendedFrameFormat() ? simcan::kFrameExtended : 0));
    f.len = uint8_t(payload.size());
    // A remote frame carries no data; only its requested length, set above, is passed on.
    if (frame.frameType() == QCanBusFrame::DataFrame)
        std::memcpy(f.data, payload.constData(), size_t(payload.size()));
    port.received.push_back(f);
    ++port.counts.received;
}

void readAll(Port &port)
{
    if (!port.device)
        return;
    while (port.device->framesAvailable())
        takeFrame(port, port.device->readFrame());
}

void flushOnIo(const std::shared_ptr<Port> &port)
{
    std::vector<QCanBusFrame> batch;
    {
        // Taking the queue and clearing flushPosted under one lock means a frame added afterwards
        // posts a new flush. Cleared separately, a frame could be left waiting with no flush on
        // its way. The writes below then run without the lock, so senders and readers are not held
        // up by the device.
        std::lock_guard lock(port->mutex);
        batch.swap(port->toSend);
        port->flushPosted = false;
    }
    // Once the port is closed there is no device, and what was queued is discarded without being
    // counted as refused.
    if (!port->device)
        return;
    uint64_t refused = 0;
    bool written = false;
    for (const QCanBusFrame &f : batch) {
        if (port->device->writeFrame(f))
            written = true;
        else
            ++refused;
    }
    const QString error = refused ? port->device->errorString() : QString();
    std::lock_guard lock(port->mutex);
    // Both messages appear only when the state changes, so an interface that refuses every frame
    // logs one warning and, on recovery, one notice.
    port->counts.writeFailures += refused;
    if (refused && !port->writeFailing)
        qCWarning(lcPlatform).noquote() << "CAN interface" << port->interfaceName << "refused" << refused
                                        << (refused == 1 ? "frame:" : "frames:") << error;
    else if (!refused && written && port->writeFailing)
        qCInfo(lcPlatform).noquote() << "CAN interface" << port->interfaceName << "writes again after"
                                     << port->counts.writeFailures << "refused frames in all";
    // One refusal in a batch is enough: with 3 frames written and 1 refused the port counts as
    // failing. An empty batch proves nothing and leaves the flag as it was.
    if (refused) {
        port->writeFailing = true;
        port->writeError = error;
    } else if (written) {
        port->writeFailing = false;
    }
}

// Runs on the I/O thread. The flags change first, so other threads stop using the port and nothing
// more is queued for reading; a still waiting open() is answered next, and the signals are cut
// before the disconnect so that closing does not call back into the port.
void closeOnIo(Port &port)
{
    {
        std::lock_guard lock(port.mutex);
        port.closing = true;
        port.connected = false;
        port.started = false;
        port.received.clear();
        port.toSend.clear();
    }
    fulfilOpening(port, false);
    if (port.device) {
        QObject::disconnect(port.device, nullptr, nullptr, nullptr);
        port.device->disconnectDevice();
        delete port.device;
        port.device = nullptr;
    }
}

// The call shares ownership of the port, so if the wait times out the close can still run later on
// a live object.
void closePort(const std::shared_ptr<Port> &port)
{
    if (!io().run([port] { closeOnIo(*port); }))
        qCWarning(lcPlatform).noquote() << "CAN interface" << port->interfaceName << "did not close in time";
}

void closeAllPorts()
{
    // The ports are moved out first because closePort waits for the I/O thread, which must not
    // happen with the state lock held. New lookups find nothing from then on.
    std::map<std::pair<Kind, uint32_t>, std::shared_ptr<Port>> ports;
    {
        std::lock_guard lock(state().mutex);
        ports.swap(state().ports);
    }
    for (auto &[key, port] : ports)
        closePort(port);
}

QCanBusDevice *createDevice(Port &port, uint32_t bitRate, bool withBitRate)
{
    QString error;
    QCanBusDevice *device = QCanBus::instance()->createDevice(port.plugin, port.interfaceName, &error);
    if (!device) {
        qCWarning(lcPlatform).noquote() << "CAN interface" << port.interfaceName << "cannot be used:" << error;
        return nullptr;
    }
    // Asks for error frames of every class. Without them takeFrame would not hear of a bus-off or
    // of a controller restart.
    device->setConfigurationParameter(QCanBusDevice::ErrorFilterKey,
                                      QVariant::fromValue(QCanBusFrame::FrameErrors(QCanBusFrame::AnyError)));
    if (withBitRate)
        device->setConfigurationParameter(QCanBusDevice::BitRateKey, QVariant(bitRate));
    return device;
}

// Connects the device's signals to the port. The device is also the context object, so the
// handlers run on its thread and end with it.
void watch(const std::shared_ptr<Port> &port, QCanBusDevice *device)
{
    Port *p = port.get(); // the device goes before the port: closeOnIo deletes it
    QObject::connect(device, &QCanBusDevice::framesReceived, device, [p] { readAll(*p); });
    QObject::connect(device, &QCanBusDevice::stateChanged, device, [p](QCanBusDevice::CanBusDeviceState s) {
        if (s == QCanBusDevice::ConnectedState) {
            fulfilOpening(*p, true);
        } else if (s == QCanBusDevice::UnconnectedState) {
            fulfilOpening(*p, false);
            markGone(*p, QStringLiteral("disconnected"));
        }
    });
    // A read or write error alone does not mean the interface is gone. For system interfaces the
    // kernel is asked: index 0 means the name no longer exists, whereas an interface that is
    // merely down still has an index and is left to the up check in send().
    QObject::connect(device, &QCanBusDevice::errorOccurred, device, [p](QCanBusDevice::CanBusError e) {
        const QString text = p->device ? p->device->errorString() : QString();
        if (e == QCanBusDevice::ConnectionError) {
            fulfilOpening(*p, false);
            markGone(*p, text);
        } else if ((e == QCanBusDevice::ReadError || e == QCanBusDevice::WriteError)
                   && p->plugin == QLatin1String(kSystemPlugin)
                   && ::if_nametoindex(p->interfaceName.toLocal8Bit().constData()) == 0) {
            markGone(*p, text);
        }
    });
}

void openOnIo(const std::shared_ptr<Port> &port, uint32_t bitRate)
{
    QCanBusDevice *device = createDevice(*port, bitRate, true);
    if (!device) {
        fulfilOpening(*port, false);
        return;
    }
    // Set before watch() and connectDevice(), because signals may fire during the connect and
    // their handlers reach the device through the port.
    port->device = device;
    watch(port, device);
    if (!device->connectDevice()) {
        // The plugin refused the rate (no privilege, interface up): open without it and let the
        // rate check decide.
        qCInfo(lcPlatform).noquote() << "CAN interface" << port->interfaceName << "could not be set to"
                                     << bitRate << "bit/s:" << device->errorString();
        QObject::disconnect(device, nullptr, nullptr, nullptr);
        delete device;
        port->device = device = createDevice(*port, bitRate, false);
        if (!device) {
            fulfilOpening(*port, false);
            return;
        }
        watch(port, device);
        if (!device->connectDevice()) {
            qCWarning(lcPlatform).noquote() << "CAN interface" << port->interfaceName
                                            << "cannot be opened:" << device->errorString();
            fulfilOpening(*port, false);
            return;
        }
    }
    // A device may finish connecting inside connectDevice() or later. The first case is answered
    // here, the second by the stateChanged handler; if that handler was already called, this does
    // nothing.
    if (device->state() == QCanBusDevice::ConnectedState)
        fulfilOpening(*port, true);
}

// The reader is copied under the lock and called outside it, so it may be slow or be replaced
// meanwhile. An empty result means the rate is unknown, and open() then skips the comparison.
std::optional<uint32_t> runningBitRate(const QString &plugin, const QString &interfaceName)
{
    QtCanLink::RateReader reader;
    {
        std::lock_guard lock(state().mutex);
        reader = state().rateReader;
    }
    if (reader)
        return reader(plugin, interfaceName);
    if (plugin == QLatin1String(kSystemPlugin))
        return kernelCanBitRate(interfaceName.toStdString());
    return std::nullopt;
}

// Empty means unknown. Callers compare with false, and an empty optional is not equal to false, so
// an interface that cannot tell is treated as up.
std::optional<bool> interfaceUp(const QString &plugin, const QString &interfaceName)
{
    QtCanLink::UpReader reader;
    {
        std::lock_guard lock(state().mutex);
        reader = state().upReader;
    }
    if (reader)
        return reader(plugin, interfaceName);
    if (plugin == QLatin1String(kSystemPlugin))
        return kernelInterfaceUp(interfaceName.toStdString());
    return std::nullopt;
}

// How often a send asks the kernel whether the interface is still up.
constexpr std::chrono::milliseconds kUpCheckPeriod{100};

void logDown(const QString &interfaceName, uint32_t bitRate)
{
    qCWarning(lcPlatform).noquote().nospace()
        << "CAN interface " << interfaceName << " is down; bring it up with: ip link set " << interfaceName
        << " up (at the bus's rate: ip link set " << interfaceName << " type can bitrate " << bitRate
        << " && ip link set " << interfaceName << " up)";
}

// Refuses what classic CAN cannot carry: more than 8 bytes, or an identifier beyond 29 bits, or
// beyond 11 bits in a standard frame. Identifier 0x800 is refused without the extended flag and
// accepted with it.
bool toQtFrame(const simcan::Frame &frame, QCanBusFrame &out)
{
    const bool extended = frame.flags & simcan::kFrameExtended;
    if (frame.len > 8 || frame.id > 0x1FFFFFFFu || (!extended && frame.id > 0x7FFu))
        return false;
    out = QCanBusFrame();
    out.setFrameId(frame.id);
    out.setExtendedFrameFormat(extended);
    if (frame.flags & simcan::kFrameRemote) {
        out.setFrameType(QCanBusFrame::RemoteRequestFrame);
        out.setPayload(QByteArray(frame.len, '\0')); // the length is the requested length
    } else {
        out.setFrameType(QCanBusFrame::DataFrame);
        out.setPayload(QByteArray(reinterpret_cast<const char *>(frame.data), frame.len));
    }
    return out.isValid();
}

// The caller holds the port's mutex. The order sets which state wins: a vanished interface reports
// Gone even if it was bus-off before. Whether the port is started is not considered, so a
// connected but stopped port gives Ok.
Result portResult(const Port &port)
{
    if (!port.connected)
        return Result::NotOpen;
    if (port.gone)
        return Result::Gone;
    if (port.busOff)
        return Result::BusOff;
    return Result::Ok;
}

} // namespace

namespace QtCanLink {

void setInterfaces(const QString &pluginName, const QStringList &list)
{
    std::lock_guard lock(state().mutex);
    state().plugin = pluginName;
    state().explicitInterfaces = pluginName.isEmpty() ? QStringList() : list;
}

QString plugin()
{
    std::lock_guard lock(state().mutex);
    return state().plugin.isEmpty() ? QString::fromLatin1(kSystemPlugin) : state().plugin;
}

// Configured interfaces keep the order they were given in, since that order is the slot mapping;
// only the system's are sorted. The system list is asked for on each call, so slots can shift when
// an adapter is plugged in. With the I/O thread stopped it is empty.
QStringList interfaces()
{
    {
        std::lock_guard lock(state().mutex);
        if (!state().plugin.isEmpty())
            return state().explicitInterfaces;
    }
    QStringList names;
    io().run([&names] {
        for (const QCanBusDeviceInfo &info : QCanBus::instance()->availableDevices(QString::fromLatin1(kSystemPlugin)))
            names << info.name();
    });
    std::sort(names.begin(), names.end(), naturalLess);
    names.removeDuplicates();
    return names;
}

void setRateReader(RateReader reader)
{
    std::lock_guard lock(state().mutex);
    state().rateReader = std::move(reader);
}

void setUpReader(UpReader reader)
{
    std::lock_guard lock(state().mutex);
    state().upReader = std::move(reader);
}

Result open(Kind kind, uint32_t slot, uint32_t bitRate, bool startNow)
{
    // The old port goes first and is not restored, so a failed reopen leaves the channel closed.
    close(kind, slot);
    if (!io().running())
        return Result::NoInterface;
    const QStringList names = interfaces();
    if (slot >= uint32_t(names.size()))
        return Result::NoInterface;
    auto port = std::make_shared<Port>();
    port->kind = kind;
    port->slot = slot;
    port->plugin = plugin();
    port->interfaceName = names.at(qsizetype(slot));
    // A down interface takes the socket but no frame: refuse it here, with what brings it up.
    if (interfaceUp(port->plugin, port->interfaceName) == false) {
        logDown(port->interfaceName, bitRate);
        return Result::Down;
    }

    auto opened = std::make_shared<std::promise<bool>>();
    std::future<bool> future = opened->get_future();
    // The promise is put into the port on the I/O thread because that field belongs to it.
    io().post([port, opened, bitRate] {
        port->opening = opened;
        openOnIo(port, bitRate);
    });
    const bool ok = future.wait_for(kCallTimeout) == std::future_status::ready && future.get();
    // Covers a refusal as well as a timeout. closePort is needed in both cases, since a device may
    // already exist or still be connecting.
    if (!ok) {
        qCWarning(lcPlatform).noquote() << kindName(kind) << "channel" << slot << "on CAN interface"
                                        << port->interfaceName << "did not open";
        closePort(port);
        return Result::NoInterface;
    }
    const std::optional<uint32_t> running = runningBitRate(port->plugin, port->interfaceName);
    if (running && !simcan::bitRatesMatch(*running, bitRate)) {
        qCWarning(lcPlatform).noquote().nospace()
            << "CAN interface " << port->interfaceName << " runs at " << *running << " bit/s, not the "
            << bitRate << " bit/s asked for, and could not be set from here; set it with: ip link set "
            << port->interfaceName << " down && ip link set " << port->interfaceName
            << " type can bitrate " << bitRate << " && ip link set " << port->interfaceName << " up";
        closePort(port);
        return Result::BadBitRate;
    }
    {
        std::lock_guard lock(port->mutex);
        port->connected = true;
        port->started = startNow;
    }
    {
        // Entered last, so other calls cannot find a port that is still opening; until here they
        // get NotOpen.
        std::lock_guard lock(state().mutex);
        state().ports[{kind, slot}] = port;
    }
    qCInfo(lcPlatform).noquote().nospace()
        << kindName(kind) << " channel slot " << slot << " -> CAN interface " << port->interfaceName << " ("
        << port->plugin << ") at " << bitRate << " bit/s"
        << (running ? QString() : QStringLiteral(", rate not reported by the interface"));
    return Result::Ok;
}

void close(Kind kind, uint32_t slot)
{
    std::shared_ptr<Port> port;
    {
        std::lock_guard lock(state().mutex);
        auto it = state().ports.find({kind, slot});
        if (it == state().ports.end())
            return;
        port = it->second;
        // Removed from the map before the device is closed, so new calls get NotOpen at once and
        // the wait happens without the state lock.
        state().ports.erase(it);
    }
    closePort(port);
}

bool isOpen(Kind kind, uint32_t slot)
{
    return findPort(kind, slot) != nullptr;
}

QString interfaceOf(Kind kind, uint32_t slot)
{
    const auto port = findPort(kind, slot);
    return port ? port->interfaceName : QString();
}

Result start(Kind kind, uint32_t slot)
{
    const auto port = findPort(kind, slot);
    if (!port)
        return Result::NotOpen;
    std::lock_guard lock(port->mutex);
    if (port->gone)
        return Result::Gone;
    port->started = true;
    return Result::Ok;
}

Result stop(Kind kind, uint32_t slot)
{
    const auto port = findPort(kind, slot);
    if (!port)
        return Result::NotOpen;
    std::lock_guard lock(port->mutex);
    // With the flag and the queue changed under one lock, no frame can slip in after the queue is
    // emptied.
    port->started = false;
    port->received.clear();
    return port->gone ? Result::Gone : Result::Ok;
}

Result clear(Kind kind, uint32_t slot)
{
    const auto port = findPort(kind, slot);
    if (!port)
        return Result::NotOpen;
    bool restart = false;
    {
        std::lock_guard lock(port->mutex);
        port->received.clear();
        if (port->gone)
            return Result::Gone;
        // Remembered before it is cleared, so the controller is reset only after a real bus-off.
        // status() reports Ok right away, before the reset has run, and another bus-off error
        // frame sets the flag again.
        restart = port->busOff;
        port->busOff = false;
    }
    if (restart) {
        // Where the kernel does not restart the controller by itself; a refusal only logs.
        io().post([port] {
            if (port->device)
                port->device->resetController();
        });
    }
    return Result::Ok;
}

Result status(Kind kind, uint32_t slot)
{
    const auto port = findPort(kind, slot);
    if (!port)
        return Result::NotOpen;
    std::lock_guard lock(port->mutex);
    return portResult(*port);
}

Result send(Kind kind, uint32_t slot, const simcan::Frame &frame)
{
    const auto port = findPort(kind, slot);
    if (!port)
        return Result::NotOpen;
    QCanBusFrame qtFrame;
    if (!toQtFrame(frame, qtFrame))
        return Result::SendFailed;
    bool checkUp = false;
    bool failing = false;
    {
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard lock(port->mutex);
        failing = port->writeFailing;
        // Limits the kernel query: after a check at 0 ms a send at 40 ms skips it and one at 100
        // ms asks again. While writes are failing, each send asks.
        if (failing || now - port->upCheckedAt >= kUpCheckPeriod) {
            port->upCheckedAt = now;
            checkUp = true;
        }
    }
    // Asked outside the port's lock: the kernel call may take a moment.
    const bool down = checkUp && interfaceUp(port->plugin, port->interfaceName) == false;
    {
        // The state is examined only after the query, as the port may have been closed, stopped or
        // lost while the lock was free.
        std::lock_guard lock(port->mutex);
        if (const Result r = portResult(*port); r != Result::Ok)
            return r;
        if (!port->started)
            return Result::NotStarted;
        if (down) {
            ++port->counts.writeFailures;
            return Result::Down;
        }
        // In the normal case Ok means queued, not written. If the interface then refuses the
        // frame, its sender has already been told Ok, and later sends see writeFailing.
        if (!failing) {
            if (port->toSend.size() >= kSendCapacity)
                return Result::SendFailed;
            port->toSend.push_back(qtFrame);
            const bool post = !port->flushPosted;
            port->flushPosted = true;
            if (post)
                io().post([port] { flushOnIo(port); });
            return Result::Ok;
        }
    }
    // The interface refused the last write: each frame is written while the caller waits, so it
    // learns the interface's answer, until a write succeeds and the frames go by the queue again.
    {
        // Goes behind frames that are still queued, which keeps their order. The flush writes them
        // together, so a refusal of an earlier one also gives SendFailed here.
        std::lock_guard lock(port->mutex);
        port->toSend.push_back(qtFrame);
    }
    bool written = false;
    if (!io().run([port, &written] {
            flushOnIo(port);
            std::lock_guard lock(port->mutex);
            written = !port->writeFailing;
        }))
        return Result::SendFailed;
    return written ? Result::Ok : Result::SendFailed;
}

size_t read(Kind kind, uint32_t slot, simcan::Frame *out, size_t most, Result &result)
{
    const auto port = findPort(kind, slot);
    if (!port) {
        result = Result::NotOpen;
        return 0;
    }
    std::lock_guard lock(port->mutex);
    // A null buffer takes nothing and only asks for the state.
    const size_t n = out ? std::min(most, port->received.size()) : 0;
    for (size_t i = 0; i < n; ++i) {
        out[i] = port->received.front();
        port->received.pop_front();
    }
    // Taken frames win over the state. With 3 frames waiting on a vanished interface and room for
    // 2, the calls return 2 with Ok, 1 with Ok, then 0 with Gone.
    if (n > 0)
        result = Result::Ok;
    else if (port->gone)
        result = Result::Gone;
    else if (!port->started)
        result = Result::NotStarted;
    else
        result = Result::Ok;
    return n;
}

PortCounts counts(Kind kind, uint32_t slot)
{
    const auto port = findPort(kind, slot);
    if (!port)
        return {};
    std::lock_guard lock(port->mutex);
    return port->counts;
}

void deliverFromBus(Kind kind, uint32_t slot, const QCanBusFrame &frame)
{
    if (const auto port = findPort(kind, slot))
        takeFrame(*port, frame);
}

} // namespace QtCanLink
