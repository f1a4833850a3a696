#pragma once

#include "CanDeviceMng.h"
#include "QtCanLink.h"
#include "SimCanBus.h"
#include "SimCanBusBridge.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

// A simulated bus served in-process on an endpoint of this test process alone, with one
// ControlCAN adapter (index 0, two channels) and a PCAN adapter (four channels).
//
// A fixture that answers overInterfaces() with true serves no bench instead: PCAN channels 0 and
// 1 of the bus are put on two virtual CAN interfaces of this process, which the stand-ins then
// drive (ControlCAN adapter 0 channel n and PCAN handle 0x51 + n both reach PCAN channel n).
class SimBusTest : public ::testing::Test
{
protected:
    using Kind = SimCanBus::Kind;

    virtual bool overInterfaces() const { return false; }

    void SetUp() override
    {
        static std::atomic<int> counter{0};
        endpoint = "/tmp/zem-can-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        bus = std::make_unique<SimCanBus>();
        bus->addAdapter(Kind::ControlCan, 0, 2);
        bus->addAdapter(Kind::Pcan, 0, 4);
        if (overInterfaces()) {
            SimCanLink::setEndpoint(endpoint); // nobody serves it
            ASSERT_NE(SimCanBusBridge::startVirtualServer(), 0);
            bridge = std::make_unique<SimCanBusBridge>(*bus);
            const QStringList names = {SimCanBusBridge::virtualInterface(0), SimCanBusBridge::virtualInterface(1)};
            for (uint32_t ch = 0; ch < 2; ++ch)
                ASSERT_TRUE(bridge->attach(Kind::Pcan, 0, ch, QStringLiteral("virtualcan"), names[int(ch)]));
            QtCanLink::setInterfaces(QStringLiteral("virtualcan"), names);
            return;
        }
        server = std::make_unique<SimCanBusServer>(*bus);
        ASSERT_TRUE(server->start(endpoint));
        SimCanLink::setEndpoint(endpoint);
    }

    void TearDown() override
    {
        CanDeviceMng::instance().releaseAllCanDevices();
        server.reset();
        bridge.reset();
        QtCanLink::setInterfaces(QStringLiteral("virtualcan"), {});
        SimCanLink::setEndpoint("/tmp/zem-can-test-no-bench");
        bus.reset();
    }

    std::string endpoint;
    std::unique_ptr<SimCanBus> bus;
    std::unique_ptr<SimCanBusServer> server;
    std::unique_ptr<SimCanBusBridge> bridge;
};
