#pragma once

#include "CanDeviceMng.h"
#include "QtCanLink.h"
#include "SimCanBusBridge.h"
#include "SimCanLink.h"
#include "TestWait.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// The adapter stand-ins with no bench, on CAN interfaces of this process's own virtual CAN
// server (Qt's "virtualcan" plugin on a free 127.0.0.1 port): what a machine with real adapters
// and no bench looks like to them.
class CanInterfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimCanLink::setEndpoint("/tmp/zem-can-test-no-bench-" + std::to_string(::getpid()));
        ASSERT_NE(SimCanBusBridge::startVirtualServer(), 0) << "no virtual CAN server";
        useInterfaces(2);
    }

    void TearDown() override
    {
        CanDeviceMng::instance().releaseAllCanDevices();
        QtCanLink::setInterfaces(QStringLiteral("virtualcan"), {});
        QtCanLink::setRateReader({});
        QtCanLink::setUpReader({});
    }

    static void useInterfaces(int n)
    {
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << SimCanBusBridge::virtualInterface(i);
        QtCanLink::setInterfaces(QStringLiteral("virtualcan"), names);
    }

    // The plugin's client counts as connected before the server has taken it on, and frames sent
    // in between never reach it: a peer sends a marker until the port has heard one, and the
    // port's buffer is then cleared.
    template <typename PeerT> static bool settle(PeerT &peer, QtCanLink::Kind kind, uint32_t slot)
    {
        const QCanBusFrame marker(0x7EF, QByteArray(1, '\x7E'));
        const uint64_t before = QtCanLink::counts(kind, slot).received;
        const bool heard = zem::test::waitUntil(
            [&] {
                peer.send(marker);
                zem::test::waitUntil([] { return false; }, 10);
                return QtCanLink::counts(kind, slot).received > before;
            },
            3000);
        zem::test::waitUntil([] { return false; }, 20); // markers still on the way
        QtCanLink::clear(kind, slot);
        return heard;
    }

    // Another client on a virtual interface, on the test's thread; it keeps what it hears.
    struct Peer {
        explicit Peer(int n, bool canFd = false)
        {
            device.reset(QCanBus::instance()->createDevice(QStringLiteral("virtualcan"),
                                                           SimCanBusBridge::virtualInterface(n)));
            if (!device)
                return;
            if (canFd)
                device->setConfigurationParameter(QCanBusDevice::CanFdKey, true);
            QObject::connect(device.get(), &QCanBusDevice::framesReceived, device.get(), [this] {
                while (device->framesAvailable())
                    heard.push_back(device->readFrame());
            });
            device->connectDevice();
            zem::test::waitUntil([this] { return device->state() == QCanBusDevice::ConnectedState; });
        }
        bool connected() const { return device && device->state() == QCanBusDevice::ConnectedState; }
        bool waitFor(size_t count, int timeoutMs = 2000)
        {
            return zem::test::waitUntil([&] { return heard.size() >= count; }, timeoutMs);
        }
        bool send(const QCanBusFrame &frame) { return device->writeFrame(frame); }

        std::unique_ptr<QCanBusDevice> device;
        std::vector<QCanBusFrame> heard;
    };
};
