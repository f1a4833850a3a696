#pragma once

#include "SimCanBus.h"

#include <QString>
#include <QThread>
#include <cstdint>
#include <memory>
#include <vector>

class QCanBusDevice;
class QObject;

// Puts segments of a simulated bus on CAN interfaces reached through Qt Serial Bus, as a
// QCanBusDevice client each: frames on the interface reach the segment's nodes as host frames,
// the nodes' frames go out on the interface. Tests use it with the "virtualcan" plugin, so the
// stand-ins' interface road meets the same simulated nodes as the bench road.
//
// Thread-safety: the devices and the node callbacks run on the bridge's own thread; the public
// functions are for the thread that made the bridge.
class SimCanBusBridge
{
public:
    explicit SimCanBusBridge(SimCanBus &bus);
    ~SimCanBusBridge();

    // Opens the segment (kind, index, channel) at bitRateKbps as a host and connects it to the
    // interface. False when the interface did not connect within two seconds.
    bool attach(SimCanBus::Kind kind, uint32_t index, uint32_t channel, const QString &plugin,
                const QString &interfaceName, uint32_t bitRateKbps = 1000);
    // Closes every interface, as if the bus cable were pulled (the segments stay open).
    void detachAll();

    // Starts this process's virtual CAN server (Qt's "virtualcan" plugin serves one per process)
    // on a free 127.0.0.1 port, on a thread that lives as long as the process; the port.
    static uint16_t startVirtualServer();
    // "tcp://127.0.0.1:PORT/canN" of that server.
    static QString virtualInterface(int n);

private:
    struct Link;
    void drain();

    SimCanBus &m_bus;
    QThread m_thread;
    QObject *m_context = nullptr; // lives on m_thread; deleted when it finishes
    std::vector<std::shared_ptr<Link>> m_links; // used on m_thread only after attach
};
