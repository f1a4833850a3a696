#pragma once

// A simulated CAN bus with ControlCAN adapter 0 (two channels), served on a local socket that the
// application's CAN stand-in reaches. Declare it first in its owner, which lets go of the
// application's windows and engine before this goes: the adapters are released, the server
// stopped and the controllers forgotten last.
#include "CanDeviceMng.h"
#include "ControllerTable.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"

#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

struct ServedCanBus {
    SimCanBus bus;
    std::unique_ptr<SimCanBusServer> server;

    explicit ServedCanBus(const std::string &name)
    {
        const std::string endpoint = "/tmp/zem-bench-" + name + "-" + std::to_string(::getpid());
        bus.addAdapter(SimCanBus::Kind::ControlCan, 0, 2);
        server = std::make_unique<SimCanBusServer>(bus);
        server->start(endpoint);
        SimCanLink::setEndpoint(endpoint);
    }
    ~ServedCanBus()
    {
        CanDeviceMng::instance().releaseAllCanDevices();
        server.reset();
        controllertable::clear();
    }
    ServedCanBus(const ServedCanBus &) = delete;
    ServedCanBus &operator=(const ServedCanBus &) = delete;

    // On channel 0 of the adapter.
    void attach(std::shared_ptr<SimCanNode> node)
    {
        bus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, std::move(node));
    }
};
