// The USB master box library reaching a simulated box served on a socket, as the app reaches the
// bench's box from its own process.
#include "ECMUSBDevice.h"
#include "EcmUsbTestSupport.h"
#include "ECMUSBInterface.h"
#include "EcmUsbSlaveCount.h"
#include "SimEcatDrive.h"
#include "SimEcmUsbBox.h"
#include "SimEcmUsbBoxServer.h"
#include "TestWait.h"
#include "platform/NextwUsbLib.h"
#include "platform/SimEcmUsbLink.h"

#include <QDir>
#include <QElapsedTimer>
#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <unistd.h>

using zem::test::waitUntil;

namespace {

std::string uniqueEndpoint()
{
    static std::atomic<int> next{0};
    return (QDir::tempPath() + QStringLiteral("/zem-ecm-usb-link-%1-%2").arg(::getpid()).arg(next++)).toStdString();
}

ECMUSBDevice::Timing fastTiming()
{
    ECMUSBDevice::Timing t = fastUsbTiming();
    t.blockLimitMs = 3000; // a socket round trip on a loaded host is not a stall
    t.failLimit = 20;
    return t;
}

class EcmUsbLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box = SimEcmUsbBox::withDrives(2);
        server = std::make_unique<SimEcmUsbBoxServer>(*box);
        endpoint = uniqueEndpoint();
        SimEcmUsbLink::setEndpoint(endpoint);
        setNextwUsbBackend(nullptr); // the library's own box: the socket link
    }
    void TearDown() override
    {
        device.reset();
        NextwUsbClose();
        server.reset();
        box.reset();
        SimEcmUsbLink::setEndpoint(uniqueEndpoint()); // nothing serves it
    }

    int driveState(int position)
    {
        return box->onDrive(position, [](SimEcatDrive &d) { return d.drive402State(); });
    }

    std::unique_ptr<SimEcmUsbBox> box;
    std::unique_ptr<SimEcmUsbBoxServer> server;
    ECMUSBDevice::Handle device;
    std::string endpoint;
};

TEST_F(EcmUsbLinkTest, WithNoBenchTheBoxDoesNotOpen)
{
    EXPECT_FALSE(NextwUsbOpen());
    EXPECT_EQ(ECMUSBInterface().getSlaveCount(), -1);
    device = ECMUSBDevice::create(fastTiming());
    EXPECT_EQ(device->openDevice(1000), 1);
    EXPECT_FALSE(device->threadsStarted());
    EXPECT_FALSE(SimEcmUsbLink::processLink().connected());
}

TEST_F(EcmUsbLinkTest, TheBusComesUpOverTheSocketAndADriveMoves)
{
    ASSERT_TRUE(server->start(endpoint));
    EXPECT_FALSE(SimEcmUsbBoxServer(*box).start(endpoint)) << "a live endpoint is not taken over";
    EXPECT_EQ(countUsbBoxSlaves(3000), 2);

    device = ECMUSBDevice::create(fastTiming());
    ASSERT_EQ(device->openDevice(1000), 0);
    ASSERT_TRUE(waitUntil([&] {
        return device->initDone() && driveState(1) == SimEcatDrive::OperationEnabled
               && driveState(2) == SimEcatDrive::OperationEnabled;
    }, 10000));
    EXPECT_EQ(device->masterState(), 8);
    EXPECT_EQ(box->masterState(), 8);

    // A position target of the second joint crosses the socket; the first stays where it is.
    device->slvSetRunTarValInQue(2, 21, 3000);
    ASSERT_TRUE(waitUntil([&] { return box->onDrive(2, [](SimEcatDrive &d) { return d.position(); }) > 1000; }, 10000));
    EXPECT_EQ(box->onDrive(1, [](SimEcatDrive &d) { return d.position(); }), 0);
    EXPECT_EQ(device->usbFailCount(), 0);
}

TEST_F(EcmUsbLinkTest, TheOpenerOwnsTheBoxUntilItGoes)
{
    ASSERT_TRUE(server->start(endpoint));
    ASSERT_TRUE(NextwUsbOpen());
    std::array<uint8_t, 504> frame{};
    ASSERT_TRUE(NextwUsbWrite(frame.data(), int(frame.size())));
    const int writes = box->writes();

    // Another process (a second link) is refused while the box is taken.
    SimEcmUsbLink other;
    EXPECT_FALSE(other.open());
    EXPECT_FALSE(other.write(frame.data()));
    EXPECT_FALSE(other.read(frame.data()));
    other.close(); // and cannot release it either
    EXPECT_TRUE(NextwUsbWrite(frame.data(), int(frame.size())));
    EXPECT_EQ(box->writes(), writes + 1);

    // The owner's process goes away (its connection breaks): the box is free again.
    NextwUsbClose();
    EXPECT_FALSE(SimEcmUsbLink::processLink().connected());
    ASSERT_TRUE(waitUntil([&] { return server->clientCount() == 0; }));
    EXPECT_TRUE(other.open());
    EXPECT_TRUE(other.read(frame.data()));
    other.close();
}

TEST_F(EcmUsbLinkTest, ABenchThatGoesAwayFailsTransfersAndTheDeviceComesBackWithIt)
{
    ASSERT_TRUE(server->start(endpoint));
    device = ECMUSBDevice::create(fastTiming());
    ASSERT_EQ(device->openDevice(1000), 0);
    ASSERT_TRUE(waitUntil([&] { return device->initDone() && device->masterState() == 8; }, 10000));

    server->stop();
    QElapsedTimer timer;
    timer.start();
    std::array<uint8_t, 504> frame{};
    EXPECT_FALSE(NextwUsbRead(frame.data(), int(frame.size())));
    EXPECT_LT(timer.elapsed(), 1000) << "a bench that is gone fails at once, it does not time out";
    ASSERT_TRUE(waitUntil([&] { return device->usbFailCount() > 0 || device->usbReconnecting(); }, 5000));

    // A bench started again is found by the device's reopen, and the bus is brought up anew.
    ASSERT_TRUE(server->start(endpoint));
    ASSERT_TRUE(waitUntil([&] {
        return !device->usbReconnecting() && device->masterState() == 8 && device->usbFailCount() == 0
               && driveState(1) == SimEcatDrive::OperationEnabled;
    }, 15000));
}

} // namespace
