#pragma once

#include "CanDeviceMng.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

// A simulated bus served in-process on an endpoint of this test process alone, with one
// ControlCAN adapter (index 0, two channels) and a PCAN adapter (four channels).
class SimBusTest : public ::testing::Test
{
protected:
    using Kind = SimCanBus::Kind;

    void SetUp() override
    {
        static std::atomic<int> counter{0};
        endpoint = "/tmp/zem-can-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        bus = std::make_unique<SimCanBus>();
        bus->addAdapter(Kind::ControlCan, 0, 2);
        bus->addAdapter(Kind::Pcan, 0, 4);
        server = std::make_unique<SimCanBusServer>(*bus);
        ASSERT_TRUE(server->start(endpoint));
        SimCanLink::setEndpoint(endpoint);
    }

    void TearDown() override
    {
        CanDeviceMng::instance().releaseAllCanDevices();
        server.reset();
        SimCanLink::setEndpoint("/tmp/zem-can-test-no-bench");
        bus.reset();
    }

    std::string endpoint;
    std::unique_ptr<SimCanBus> bus;
    std::unique_ptr<SimCanBusServer> server;
};
