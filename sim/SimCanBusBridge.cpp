#include "SimCanBusBridge.h"

#include "SimLog.h"

#include "platform/ThreadHandover.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QVariant>
#include <atomic>
#include <cstring>
#include <future>

namespace {

// Requests the bridge makes of the bus come from a client id no process has.
constexpr uint32_t kBridgeClient = 0x7FFFFF00u;

simcan::Request hostRequest(simcan::Op op, SimCanBus::Kind kind, uint32_t index, uint32_t channel,
                            uint32_t value = 0)
{
    simcan::Request r;
    r.op = op;
    r.kind = kind;
    r.index = index;
    r.channel = channel;
    r.value = value;
    return r;
}

} // namespace

struct SimCanBusBridge::Link {
    SimCanBus::Kind kind;
    uint32_t index = 0;
    uint32_t channel = 0;
    QCanBusDevice *device = nullptr; // on the bridge thread; deleted there
};

SimCanBusBridge::SimCanBusBridge(SimCanBus &bus) : m_bus(bus)
{
    m_context = new QObject; // deleted by the thread's finished signal
    m_context->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("SimCanBridge"));
    m_thread.start();
    auto posted = std::make_shared<std::atomic<bool>>(false);
    QObject *context = m_context;
    m_bus.setHostReceiveHook([this, posted, context] {
        if (!posted->exchange(true))
            zem::postHandedOver(context, [this, posted] {
                posted->store(false);
                drain();
            });
    });
}

SimCanBusBridge::~SimCanBusBridge()
{
    m_bus.setHostReceiveHook({});
    detachAll();
    m_thread.quit();
    m_thread.wait();
}

bool SimCanBusBridge::attach(SimCanBus::Kind kind, uint32_t index, uint32_t channel, const QString &plugin,
                             const QString &interfaceName, uint32_t bitRateKbps)
{
    using simcan::Op;
    m_bus.handle(hostRequest(Op::Open, kind, index, channel), kBridgeClient);
    m_bus.handle(hostRequest(Op::Init, kind, index, channel, bitRateKbps * 1000), kBridgeClient);
    m_bus.handle(hostRequest(Op::Start, kind, index, channel), kBridgeClient);

    auto link = std::make_shared<Link>();
    link->kind = kind;
    link->index = index;
    link->channel = channel;
    auto connected = std::make_shared<std::promise<bool>>();
    std::future<bool> result = connected->get_future();
    zem::postHandedOver(m_context, [this, link, plugin, interfaceName, connected] {
        QString error;
        link->device = QCanBus::instance()->createDevice(plugin, interfaceName, &error);
        if (!link->device) {
            qCWarning(lcSim).noquote() << "bridge cannot use" << interfaceName << error;
            connected->set_value(false);
            return;
        }
        // A node's reply to a long host frame is still a classic frame; accept CAN FD so that
        // foreign FD traffic on the interface does not close the link.
        link->device->setConfigurationParameter(QCanBusDevice::CanFdKey, true);
        QCanBusDevice *device = link->device;
        auto answered = std::make_shared<bool>(false);
        QObject::connect(device, &QCanBusDevice::stateChanged, device,
                         [connected, answered](QCanBusDevice::CanBusDeviceState s) {
                             if (!*answered && (s == QCanBusDevice::ConnectedState || s == QCanBusDevice::UnconnectedState)) {
                                 *answered = true;
                                 connected->set_value(s == QCanBusDevice::ConnectedState);
                             }
                         });
        QObject::connect(device, &QCanBusDevice::framesReceived, device, [this, link] {
            while (link->device && link->device->framesAvailable()) {
                const QCanBusFrame f = link->device->readFrame();
                const QByteArray payload = f.payload();
                if (f.frameType() != QCanBusFrame::DataFrame && f.frameType() != QCanBusFrame::RemoteRequestFrame)
                    continue;
                if (payload.size() > 8)
                    continue; // no simulated node speaks CAN FD
                simcan::Request r = hostRequest(simcan::Op::Send, link->kind, link->index, link->channel);
                r.frame.id = f.frameId();
                r.frame.len = uint8_t(payload.size());
                r.frame.flags = uint8_t((f.frameType() == QCanBusFrame::RemoteRequestFrame ? simcan::kFrameRemote : 0)
                                        | (f.hasExtendedFrameFormat() ? simcan::kFrameExtended : 0));
                if (f.frameType() == QCanBusFrame::DataFrame)
                    std::memcpy(r.frame.data, payload.constData(), size_t(payload.size()));
                m_bus.handle(r, kBridgeClient);
            }
        });
        if (!device->connectDevice()) {
            *answered = true;
            connected->set_value(false);
        } else if (device->state() == QCanBusDevice::ConnectedState && !*answered) {
            *answered = true;
            connected->set_value(true);
        }
    });
    const bool ok = result.wait_for(std::chrono::seconds(2)) == std::future_status::ready && result.get();
    zem::postHandedOver(m_context, [this, link] { m_links.push_back(link); }, Qt::BlockingQueuedConnection);
    return ok;
}

void SimCanBusBridge::detachAll()
{
    // Handed over both ways: the destructor reads m_links after the bridge thread cleared it.
    zem::postHandedOver(m_context, [this] {
        for (auto &link : m_links) {
            if (link->device) {
                QObject::disconnect(link->device, nullptr, nullptr, nullptr);
                link->device->disconnectDevice();
                delete link->device;
                link->device = nullptr;
            }
        }
        m_links.clear();
    }, Qt::BlockingQueuedConnection);
}

// On the bridge thread: the nodes' frames out onto the interfaces.
void SimCanBusBridge::drain()
{
    for (auto &link : m_links) {
        if (!link->device)
            continue;
        const simcan::Response r = m_bus.handle(
            hostRequest(simcan::Op::Read, link->kind, link->index, link->channel, simcan::kMaxReadFrames),
            kBridgeClient);
        for (const simcan::Frame &f : r.frames) {
            QCanBusFrame out;
            out.setFrameId(f.id);
            out.setExtendedFrameFormat(f.flags & simcan::kFrameExtended);
            if (f.flags & simcan::kFrameRemote) {
                out.setFrameType(QCanBusFrame::RemoteRequestFrame);
                out.setPayload(QByteArray(f.len, '\0'));
            } else {
                out.setPayload(QByteArray(reinterpret_cast<const char *>(f.data), std::min<int>(f.len, 8)));
            }
            link->device->writeFrame(out);
        }
    }
}

uint16_t SimCanBusBridge::startVirtualServer()
{
    static const uint16_t port = [] {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return uint16_t(0);
        const uint16_t p = probe.serverPort();
        probe.close();
        // The plugin starts its server in the thread of the first device that opens; that thread
        // must outlive every test, so it is one of its own, stopped with the application object
        // (a thread still running through the static destructors corrupts them).
        static QThread *thread = new QThread; // stopped, never deleted: the server object stays
        thread->setObjectName(QStringLiteral("VirtualCanServer"));
        thread->start();
        static QObject *holder = new QObject; // its device goes on its thread with the application
        holder->moveToThread(thread);
        qAddPostRoutine([] {
            QMetaObject::invokeMethod(holder, [] { qDeleteAll(holder->children()); }, Qt::BlockingQueuedConnection);
            thread->quit();
            thread->wait();
            delete holder;
        });
        // Shared with the queued call: a wait that gives up must not leave it a dead promise.
        auto up = std::make_shared<std::promise<bool>>();
        std::future<bool> done = up->get_future();
        zem::postHandedOver(holder, [up, p] {
            QCanBusDevice *device = QCanBus::instance()->createDevice(
                QStringLiteral("virtualcan"), QStringLiteral("tcp://127.0.0.1:%1/can0").arg(p));
            if (!device) {
                up->set_value(false);
                return;
            }
            device->setParent(holder);
            up->set_value(device->connectDevice());
        });
        // A loaded host or a sanitizer build can take seconds to bring the server thread up.
        if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready || !done.get())
            return uint16_t(0);
        return p;
    }();
    return port;
}

QString SimCanBusBridge::virtualInterface(int n)
{
    return QStringLiteral("tcp://127.0.0.1:%1/can%2").arg(startVirtualServer()).arg(n);
}
