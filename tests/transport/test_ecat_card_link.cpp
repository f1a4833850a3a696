// The card library reaching a simulated card served on a socket, as the app reaches the bench's
// card from its own process.
#include "ECMPCIEDevice.h"
#include "ECMPCIEInterface.h"
#include "EcatDeviceMap.h"
#include "EcatSlaveCount.h"
#include "SimEcatCard.h"
#include "SimEcatCardServer.h"
#include "SimEcatDrive.h"
#include "TestWait.h"
#include "platform/EcmXfuLib.h"
#include "platform/SimEcatLink.h"

#include <QDir>
#include <QElapsedTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <unistd.h>

using zem::test::waitUntil;

namespace {

// The process id keeps parallel test runs apart and the counter keeps calls within one run apart,
// so no two calls yield the same socket path. The counter is atomic, so calls from several threads
// also get different numbers.
std::string uniqueEndpoint()
{
    static std::atomic<int> next{0};
    return (QDir::tempPath() + QStringLiteral("/zem-ecat-link-%1-%2").arg(::getpid()).arg(next++)).toStdString();
}

// Each test starts with a card holding two drives and a server that is built but not yet
// listening. A test that wants a reachable card calls server->start(endpoint) itself, which leaves
// the unserved case testable.
class EcatCardLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        card = std::make_unique<SimEcatCard>();
        for (auto &d : drives) {
            d = std::make_shared<SimEcatDrive>();
            card->addSlave(d);
        }
        server = std::make_unique<SimEcatCardServer>(*card);
        endpoint = uniqueEndpoint();
        SimEcatLink::setEndpoint(endpoint);
        setEcmCardBackend(nullptr); // the library's own card: the socket link
    }
    void TearDown() override
    {
        // The order matters: the device and the map's entries go while the server can still answer
        // their last calls, then the process-wide link is dropped, and the server goes before the
        // card it was built on.
        device.reset();
        EcatDeviceMap::instance().releaseAll();
        setEcmCardBackend(nullptr);
        SimEcatLink::processLink().disconnect();
        server.reset();
        card.reset();
        SimEcatLink::setEndpoint(uniqueEndpoint()); // nothing serves it
    }

    // Runs f under the card's lock and returns its result, because the served card keeps changing
    // while the test looks at its drives.
    template <typename F> auto onCard(F &&f) { return card->withLock(std::forward<F>(f)); }

    std::unique_ptr<SimEcatCard> card;
    std::shared_ptr<SimEcatDrive> drives[2];
    std::unique_ptr<SimEcatCardServer> server;
    ECMPCIEDevice::Handle device;
    std::string endpoint;
};

TEST_F(EcatCardLink, WithNoBenchTheCardDoesNotOpen)
{
    // The server was never started here, so the endpoint has no listener. Each layer has its own
    // failure value: -1 from the interface, 0 from the slave count and non-zero from the device's
    // connect.
    ECMPCIEInterface ecm;
    EXPECT_EQ(ecm.openAndCountSlaves(1), -1);
    EXPECT_EQ(countCardSlaves(1, 0), 0);
    device = ECMPCIEDevice::create();
    EXPECT_NE(device->connectEcatSlave(1, 0, 0, 1000000), 0);
    EXPECT_FALSE(SimEcatLink::processLink().connected());
}

TEST_F(EcatCardLink, TheBusComesUpOverTheSocketAndADriveMoves)
{
    ASSERT_TRUE(server->start(endpoint));
    EXPECT_FALSE(SimEcatCardServer(*card).start(endpoint)) << "a live endpoint is not taken over";
    EXPECT_EQ(countCardSlaves(1, 0), 2);

    // The position is set before the connect, so the first process image read from the card must
    // already carry 4321.
    onCard([&] { drives[1]->setPosition(4321); return 0; });
    device = ECMPCIEDevice::create();
    ASSERT_EQ(device->connectEcatSlave(1, 0, 0, 1000000), 0);
    EXPECT_EQ(device->checkDeviceState(), 0);
    EXPECT_EQ(device->slaveCount(), 2);
    EXPECT_EQ(device->card().getPDOTarPos(1), 4321) << "the tx image crosses the socket";
    EXPECT_TRUE(card->running());

    // Cyclic velocity on the second joint; its SDO-set parameters cross too.
    device->addCtrlModeSetTask(1, 9);
    device->addTarSpdSetTask(1, 150000);
    device->addCtrlWordSetTask(1, 0x0F);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return drives[1]->velocity() == 150000; }); }, 5000));
    EXPECT_EQ(onCard([&] { return drives[1]->modeDisplay(); }), 9);
    // Drive 0 got no tasks, so its zero velocity shows that the commands were addressed to index 1
    // alone.
    EXPECT_EQ(onCard([&] { return drives[0]->velocity(); }), 0);

    // Mode 0 serves as the stop: no new speed target is queued, yet the velocity has to fall to 0.
    device->addCtrlModeSetTask(1, 0);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return drives[1]->velocity() == 0; }); }));
    device.reset();
    EcatDeviceMap::instance().releaseAll();
}

TEST_F(EcatCardLink, TheRunningMasterOwnsTheCardUntilItGoes)
{
    ASSERT_TRUE(server->start(endpoint));
    device = ECMPCIEDevice::create();
    ASSERT_EQ(device->connectEcatSlave(1, 0, 0, 1000000), 0);

    // Another process (a second link) is refused while the card runs for the first.
    SimEcatLink other;
    EXPECT_FALSE(other.acceptsDevType(1));
    EXPECT_EQ(other.slaveCount(), 0);
    uint8_t state = 0;
    EXPECT_FALSE(other.state(state)) << "the running card's state is not given to another client";
    other.stop();
    EXPECT_TRUE(card->running()) << "nor may another client stop it";

    // The master's process goes away: the card stops and is free again.
    device.reset();
    EcatDeviceMap::instance().releaseAll();
    // Releasing the device does not close the process link. The explicit disconnect is what the
    // server sees as the master leaving.
    ASSERT_TRUE(SimEcatLink::processLink().connected());
    SimEcatLink::processLink().disconnect();
    // One client remains, the refused link, which stayed connected and can now claim the card.
    ASSERT_TRUE(waitUntil([&] { return !card->running() && server->clientCount() == 1; }));
    EXPECT_TRUE(other.acceptsDevType(1));
    EXPECT_TRUE(other.linkUp());
    // AL state 1 is INIT in EtherCAT, so the new owner finds the bus back at its start state.
    EXPECT_EQ(card->alState(), 1);
}

TEST_F(EcatCardLink, ABenchThatGoesAwayFailsEveryCallAtOnce)
{
    ASSERT_TRUE(server->start(endpoint));
    ECMPCIEInterface ecm;
    ASSERT_EQ(ecm.openAndCountSlaves(1), 2);
    server->stop();

    QElapsedTimer timer;
    timer.start();
    // Every call reports the loss through its own failure value: 0 for the count and the state, at
    // most 0 for the SDO read, and -1 for the exchange.
    EXPECT_EQ(ECM_EcatSlvCntGet(), 0);
    uint8_t state = 0;
    EXPECT_EQ(ECM_EcatStateGet(0xFF, &state), 0);
    uint32_t value = 0;
    EXPECT_LE(ECM_EcatSdoRead(0, 0x6064, 0, 4, 1000, &value), 0);
    uint8_t image[28] = {};
    uint8_t fifo = 0;
    EXPECT_EQ(ECM_EcatPdoFifoDataExchangeAdv(3, 0, image, image, sizeof(image), &fifo, nullptr, nullptr, nullptr), -1)
        << "an exchange with a card that is gone is not reported as done";
    EXPECT_FALSE(SimEcatLink::processLink().connected());
    // The bound covers all the calls above together, so none of them may sit out a long wait on
    // the dead socket.
    EXPECT_LT(timer.elapsed(), 1000);
    ecm.closeForcefully();

    // A bench started again is found by the next open.
    ASSERT_TRUE(server->start(endpoint));
    EXPECT_EQ(ecm.openAndCountSlaves(1), 2);
    ecm.closeForcefully();
}

} // namespace
