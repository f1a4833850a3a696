// A stop that follows a start before the drive reports the new mode.
#include "ECMPCIEDevice.h"
#include "EcatDeviceMap.h"
#include "EcatTestSupport.h"
#include "TestWait.h"

#include <QThread>

using zem::test::waitUntil;

namespace {

class EcatStopAfterStart : public EcatCardTest
{
protected:
    void releaseDevices() override
    {
        device.reset();
        EcatDeviceMap::instance().releaseAll();
    }
    ECMPCIEDevice::Handle device;
};

TEST_F(EcatStopAfterStart, AStopQueuedRightBehindAStartStillStopsTheDrive)
{
    device = ECMPCIEDevice::create();
    ASSERT_EQ(device->connectEcatSlave(1, 0, 0, 1000000), 0);
    // Velocity and torque starts, each stopped in the same breath.
    device->addCtrlModeSetTask(0, 9);
    device->addTarSpdSetTask(0, 200000);
    device->addCtrlWordSetTask(0, 0x0F);
    device->addCtrlModeSetTask(0, 0);
    device->addCtrlModeSetTask(1, 10);
    device->addTarTorSetTask(1, 300);
    device->addCtrlWordSetTask(1, 0x0F);
    device->addCtrlModeSetTask(1, 0);
    ASSERT_TRUE(waitUntil([&] { return device->isIdle(); }, 5000));
    QThread::msleep(100); // the FIFO drains; the last frames are what the drives keep
    EXPECT_EQ(card->withLock([&] { return joint(0)->lastTargetVelocity(); }), 0);
    EXPECT_EQ(card->withLock([&] { return joint(0)->velocity(); }), 0);
    EXPECT_EQ(card->withLock([&] { return joint(1)->torque(); }), 0);
}

} // namespace
