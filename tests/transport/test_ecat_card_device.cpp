/*
 * Runs the EtherCAT card device against a simulated card, from slave mapping and bring-up through
 * motion and homing to shutdown. Tests queue tasks on the device, whose exchange thread carries
 * them out, and poll until the simulated drives show the effect. Drive state is read under the
 * card's lock, because that thread works on the same card. A device comes either from the
 * fixture's own handle or from EcatDeviceMap, where registrations share it; both are released
 * after use.
 */
#include "ECMPCIEDevice.h"
#include "ECMPCIEInterface.h"
#include "EcatDeviceMap.h"
#include "EcatSlaveCount.h"
#include "EcatTestSupport.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using zem::test::waitUntil;

namespace {

class EcatCardDevice : public EcatCardTest
{
protected:
    void releaseDevices() override
    {
        device.reset();
        EcatDeviceMap::instance().releaseAll();
    }

    // Opens a fresh device and leaves the bus in PRE_OP as the bring-up does.
    ECMPCIEDevice &open()
    {
        device = ECMPCIEDevice::create();
        // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void. A
        // failed connect is reported, and the test goes on with the device as it is.
        EXPECT_EQ(device->connectEcatSlave(1, 0, 0, 1000000), 0);
        return *device;
    }

    // Runs f with the card locked and passes its result on, so values read inside one call belong
    // to the same moment.
    template <typename F> auto onCard(F &&f) { return card->withLock(std::forward<F>(f)); }

    // The controller's sequence for a cyclic mode: mode, target, controlword 0x0F.
    void startMode(int id, int8_t mode, int target)
    {
        // The mode goes first because a target without a mode entry is dropped. Mode 8 takes a
        // position, 9 a velocity and 10 a torque, which must fit in 16 bits; for other modes no
        // target is queued.
        device->addCtrlModeSetTask(id, mode);
        if (mode == 8)
            device->addTarPosSetTask(id, target);
        else if (mode == 9)
            device->addTarSpdSetTask(id, target);
        else if (mode == 10)
            device->addTarTorSetTask(id, int16_t(target));
        device->addCtrlWordSetTask(id, 0x0F);
    }

    // Resetting the handle stops the device, but deletion is put off while its exchange thread is
    // still inside a call.
    ECMPCIEDevice::Handle device;
};

TEST_F(EcatCardDevice, JointModulesGetLogicalIdsAroundAForeignSlave)
{
    EcatLog log;
    ECMPCIEInterface ecm;
    // Three slaves are on the bus, but only the joint modules at physical 0 and 2 count here. The
    // log numbers logical ids from 1, while getPhyIdFromLogId takes them from 0.
    EXPECT_EQ(ecm.openAndCountSlaves(1), 2);
    EXPECT_EQ(ecm.getPhyIdFromLogId(0), 0);
    EXPECT_EQ(ecm.getPhyIdFromLogId(1), 2);
    EXPECT_EQ(ecm.getPhyIdFromLogId(2), -1);
    EXPECT_EQ(log.count("Mapped logical ID 1 to physical ID 0"), 1);
    EXPECT_EQ(log.count("Mapped logical ID 2 to physical ID 2"), 1);
    EXPECT_EQ(log.count("Skipped physical ID 1"), 1);
    EXPECT_EQ(ecm.scanSlaves(), 3);
    // A rescan of a bus that lost a slave does not keep the old entry: the joint module at the
    // end of the line is gone, and so is its logical id.
    card->unplugLastSlave();
    EXPECT_EQ(ecm.scanSlaves(), 2);
    // The mapping is rebuilt from the new scan: only physical 0 is still a joint module, so
    // logical 1 gives -1.
    ecm.buildLogicalMapping();
    EXPECT_EQ(ecm.getPhyIdFromLogId(0), 0);
    EXPECT_EQ(ecm.getPhyIdFromLogId(1), -1);
    ecm.closeForcefully();
}

TEST_F(EcatCardDevice, CountWithoutLinkFailsAndAStuckStateIsReported)
{
    card->setLinkUp(false);
    EcatLog log;
    ECMPCIEInterface ecm;
    EXPECT_EQ(ecm.openAndCountSlaves(1), -1);
    EXPECT_EQ(log.count("ECM_GetNetLinkPin linkpin = "), 1);
    // Without a link this helper reports 0 slaves, where openAndCountSlaves returns -1.
    EXPECT_EQ(countCardSlaves(1, 0), 0);

    card->setLinkUp(true);
    ASSERT_EQ(ecm.openAndCountSlaves(1), 2);
    // The states are the EtherCAT ones: 1 INIT, 2 PRE_OP, 4 SAFE_OP, 8 OP. Making 4 unreachable
    // still lets the switch to 2 succeed.
    card->setStuckState(4);
    EXPECT_TRUE(ecm.switchStatus(2));
    EXPECT_FALSE(ecm.switchStatus(4));
    EXPECT_EQ(ecm.state(), 2) << "the state stays what it was";
    EXPECT_EQ(log.count("in switchStatus Failed to switch to "), 1);
    ecm.closeForcefully();
}

TEST_F(EcatCardDevice, BringUpReachesPreOpWithTargetsPrimedAndCountsFromTheRunningDevice)
{
    // Set before the bring-up, which has to pick this position up as the first target. A target
    // left at 0 would send the drive away from 12345 once it is enabled.
    onCard([&] { joint(1)->setPosition(12345); return 0; });
    ECMPCIEDevice &dev = open();
    EXPECT_EQ(dev.checkDeviceState(), 0);
    EXPECT_EQ(card->alState(), 2);
    EXPECT_EQ(dev.slaveCount(), 2);
    EXPECT_EQ(dev.connectEcatSlave(1, 0, 1, 1000000), 0) << "an open device is not opened again";
    EXPECT_EQ(card->openCount(), 1);
    // The first targets equal where the drives stand.
    EXPECT_EQ(dev.card().getPDOTarPos(1), 12345);
}

TEST_F(EcatCardDevice, FailedBringUpReportsFailureAndALaterConnectRetries)
{
    // The bring-up ends in PRE_OP, yet it fails when OP cannot be reached.
    card->setStuckState(8);
    device = ECMPCIEDevice::create();
    EXPECT_EQ(device->connectEcatSlave(1, 0, 0, 1000000), 1);
    EXPECT_EQ(device->checkDeviceState(), 1288);
    // The retry waits until the failed attempt has settled in this device state.
    ASSERT_TRUE(waitUntil([&] { return device->deviceState() == 2; }));
    card->setStuckState(-1);
    EXPECT_EQ(device->connectEcatSlave(1, 0, 0, 1000000), 0);
    EXPECT_EQ(device->checkDeviceState(), 0);
}

TEST_F(EcatCardDevice, SlaveCountOfARunningCardDoesNotTouchTheBus)
{
    // Created through the map because countCardSlaves is given only numbers, not a device.
    ECMPCIEDevice *dev = EcatDeviceMap::instance().findOrCreate(0);
    ASSERT_EQ(dev->connectEcatSlave(1, 0, 0, 1000000), 0);
    EXPECT_EQ(countCardSlaves(1, 0), 2);
    EXPECT_EQ(countCardSlaves(0, 3000), 0) << "the other device type is not counted under a running bus";
    // Still one open: the count of 2 was answered without opening the card a second time.
    EXPECT_EQ(card->openCount(), 1);
    EXPECT_EQ(dev->checkDeviceState(), 0);
    EXPECT_TRUE(card->running());
}

TEST_F(EcatCardDevice, EachCyclicModeFlowsToItsTargetAndStops)
{
    open();
    // CSV on joint 0, CST on joint 1.
    startMode(0, 9, 200000);
    startMode(1, 10, 300);
    bool ok = waitUntil([&] { return onCard([&] { return joint(0)->velocity() == 200000; }); });
    ASSERT_TRUE(ok);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(1)->torque() == 300; }); }));
    EXPECT_EQ(card->alState(), 8);
    EXPECT_FALSE(device->isIdle()) << "a velocity is written on every pass";

    // Mode 0 is the stop request. Each drive has to reach zero before the device can turn idle.
    device->addCtrlModeSetTask(0, 0);
    device->addCtrlModeSetTask(1, 0);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(0)->velocity() == 0 && joint(1)->torque() == 0; }); }));
    ASSERT_TRUE(waitUntil([&] { return device->isIdle(); }));

    // CSP far move: ramped, arrives, and the entry goes.
    const int start = onCard([&] { return joint(0)->position(); });
    startMode(0, 8, start + 150000);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(0)->position() == start + 150000; }); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return device->isIdle(); }));
    EXPECT_EQ(onCard([&] { return joint(0)->modeDisplay(); }), 8);

    // Stopping a CSP drive switches it to CSV at speed 0.
    startMode(0, 8, start + 400000);
    // The move began at start + 150000, so passing start + 160000 shows the drive under way, far
    // from its target at start + 400000, and the stop catches it in motion.
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(0)->position() > start + 160000; }); }, 5000));
    device->addCtrlModeSetTask(0, 0);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(0)->modeDisplay() == 9; }); }));
    const int stopped = onCard([&] { return joint(0)->position(); });
    QThread::msleep(50);
    EXPECT_EQ(onCard([&] { return joint(0)->position(); }), stopped);
}

TEST_F(EcatCardDevice, TheFifoStaysShallowSoATargetAndAStopReachTheDriveWithinAFewBusCycles)
{
    // Kept at the library's depth less 3, the FIFO would queue about 250 frames (250 bus
    // cycles) ahead of every new target and every stop.
    open();
    startMode(0, 9, 1000);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(0)->velocity() == 1000; }); }));
    // The highest level over 300 ms of steady running. It must exceed 0, or the samples never saw
    // the FIFO in use and the upper bound would prove nothing.
    int deepest = 0;
    for (QDeadlineTimer t(300); !t.hasExpired(); QThread::msleep(1))
        deepest = std::max(deepest, card->fifoLevel());
    EXPECT_GT(deepest, 0);
    EXPECT_LE(deepest, 16);

    // The clock starts after the task has been queued, so the result covers the wait in the
    // device, the FIFO and the bus. If the wait fails, the time is still returned and the failure
    // is recorded.
    auto millisUntil = [&](auto &&reached) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(waitUntil([&] { return onCard(reached); }));
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
    device->addTarSpdSetTask(0, 2000);
    // Looks at the target the drive last received, not at its speed, so ramping does not enter the
    // measurement.
    EXPECT_LT(millisUntil([&] { return joint(0)->lastTargetVelocity() == 2000; }), 150);
    device->addCtrlModeSetTask(0, 0);
    EXPECT_LT(millisUntil([&] { return joint(0)->lastTargetVelocity() == 0; }), 150);
}

TEST_F(EcatCardDevice, ProfilePositionMovesAndAStopHaltsWithTorqueOn)
{
    open();
    // Object 0x6081 is the CiA 402 profile velocity, which governs moves in mode 1, so it is set
    // before the first one.
    onCard([&] { joint(0)->setObjectValue(0x6081, 0, 100000); return 0; });
    // Queued on a PRE_OP bus: the drive is enabled ahead of these words, or the start edge
    // 0x0F -> 0x1F reaches a drive that is not yet enabled and nothing moves.
    device->addCtrlModeSetTask(0, 1);
    // The target is queued before 0x1F because the rising edge of bit 4 makes the drive take it
    // over: 0x0F has the bit clear, 0x1F has it set.
    device->addTarPosSetTask(0, 20000);
    device->addCtrlWordSetTask(0, 0x0F);
    device->addCtrlWordSetTask(0, 0x1F);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(0)->position() == 20000; }); }, 3000));
    ASSERT_TRUE(waitUntil([&] { return device->isIdle(); })) << "erased once the target is reached";

    // Clears bit 4 again. Without this, the later 0x1F would be no rising edge and the second move
    // would not start.
    device->addCtrlWordSetTask(0, 0x0F);
    device->addTarPosSetTask(0, 0); // no mode entry any more: dropped with the error line
    device->addCtrlModeSetTask(0, 1);
    device->addTarPosSetTask(0, 90000);
    device->addCtrlWordSetTask(0, 0x1F);
    // Beyond the 20000 where it stood and short of 90000, so the stop arrives during the move.
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(0)->position() > 30000; }); }, 3000));
    device->addCtrlModeSetTask(0, 0);
    // Bit 8 of the controlword is halt: a stop in this mode halts the drive instead of disabling
    // it.
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return (joint(0)->lastControlword() & 0x0100) != 0; }); }));
    const int held = onCard([&] { return joint(0)->position(); });
    QThread::msleep(50);
    EXPECT_EQ(onCard([&] { return joint(0)->position(); }), held) << "halted";
    // The mask picks the CiA 402 state bits; 0x27 means operation enabled, with the fault bit
    // clear.
    EXPECT_EQ(onCard([&] { return joint(0)->statusword() & 0x6F; }), 0x27) << "still operation enabled";
}

TEST_F(EcatCardDevice, HomingSucceedsOrTimesOutAndTheSequenceFinishesEitherWay)
{
    open();
    // Starts away from zero, so the position 0 checked below has to come from homing.
    onCard([&] { joint(0)->setPosition(5000); return 0; });
    EcatLog log;
    device->goHoming(0);
    ASSERT_TRUE(waitUntil([&] { return log.count("isHomingOver slvId = ") == 1; }, 3000));
    EXPECT_EQ(onCard([&] { return joint(0)->position(); }), 0);
    // The save follows the homing message in the sequence, so its mark in object 0x2000 may appear
    // later and is waited for.
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(0)->objectValue(0x2000, 0); }) == 1; }))
        << "saved after homing";

    // The mark is cleared first, so a 1 seen afterwards comes from this run's save step.
    onCard([&] { joint(1)->setHomingFails(true); joint(1)->setObjectValue(0x2000, 0, 0); return 0; });
    device->goHoming(1);
    // The limit of 4000 ms leaves room for the steps ahead of homing and its own 1000 ms timeout.
    ASSERT_TRUE(waitUntil([&] { return log.count("Task timeout after 1000 ms") == 1; }, 4000));
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(1)->objectValue(0x2000, 0); }) == 1; }))
        << "disable and save still run";
    EXPECT_EQ(onCard([&] { return joint(1)->drive402State(); }), int(SimEcatDrive::SwitchOnDisabled));
}

TEST_F(EcatCardDevice, RegistrationsShareOneDeviceAndTheLastOneStopsTheDriveAndDeletesIt)
{
    ECMPCIEDevice *dev = EcatDeviceMap::instance().findOrCreate(0);
    ASSERT_EQ(dev->connectEcatSlave(1, 0, 0, 1000000), 0);
    EXPECT_TRUE(dev->registConnInfo({0, nullptr, 0}));
    EXPECT_FALSE(dev->registConnInfo({0, nullptr, 0})) << "a slave registers once";
    EXPECT_FALSE(dev->registConnInfo({5, nullptr, 0})) << "no slave behind id 5";
    EXPECT_TRUE(dev->registConnInfo({1, nullptr, 0}));

    dev->addCtrlModeSetTask(0, 9);
    dev->addTarSpdSetTask(0, 100000);
    dev->addCtrlWordSetTask(0, 0x0F);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(0)->velocity() == 100000; }); }));

    // The return value is the number of registrations left. While one remains, the map keeps the
    // device.
    EXPECT_EQ(dev->deregistConnInfo(1), 1);
    EXPECT_EQ(EcatDeviceMap::instance().find(0), dev);
    // This call deletes the device, so dev must not be used afterwards.
    EXPECT_EQ(dev->deregistConnInfo(0), 0);
    EXPECT_EQ(EcatDeviceMap::instance().find(0), nullptr);
    EXPECT_EQ(onCard([&] { return joint(0)->lastTargetVelocity(); }), 0) << "the queued stop reached the drive";
    // State 1 is INIT: the bus is taken down after the stop has gone out, as the drive could not
    // receive it otherwise.
    EXPECT_EQ(card->alState(), 1);

    ECMPCIEDevice *fresh = EcatDeviceMap::instance().findOrCreate(0);
    EXPECT_EQ(fresh->connectEcatSlave(1, 0, 0, 1000000), 0) << "a later connect opens a fresh device";
}

TEST_F(EcatCardDevice, OutOfRangeIdsQueueNothing)
{
    ECMPCIEDevice &dev = open();
    EcatLog log;
    dev.addCtrlModeSetTask(128, 9);
    dev.addTarSpdSetTask(-1, 5);
    dev.goHoming(300);
    // The ids 128, -1 and 300 are each refused with one log line, whichever call they come
    // through.
    EXPECT_EQ(log.count("slave id out of range"), 3);
    EXPECT_TRUE(dev.isIdle());
}

TEST_F(EcatCardDevice, AnExchangeHeldPastTheStopLimitKeepsTheDeviceUntilItReturns)
{
    open();
    // Turns null when the device is destroyed, so its lifetime can be watched after the handle is
    // reset.
    QPointer<ECMPCIEDevice> watched(device.get());
    // Captured by reference in the task, so the test may not end before the task has finished with
    // it.
    std::atomic<bool> held{false};
    // A library call that does not come back within the 2000 ms stop limit.
    device->addPreExchangeTask([&held] {
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        held = false;
    });
    ASSERT_TRUE(waitUntil([&] { return held.load(); }));
    EcatLog log;
    // Gives up after 2000 ms, while the task sleeps for 3000 ms. The call is therefore still held
    // for about another second when the checks below run.
    device.reset();
    EXPECT_EQ(log.count(QStringLiteral("线程超时")), 1);
    EXPECT_FALSE(watched.isNull()) << "deleted under its running exchange thread";
    EXPECT_TRUE(held.load());
    ASSERT_TRUE(waitUntil([&] {
        // Deferred deletions normally wait for an event loop; sending them by hand lets the
        // deletion happen inside this wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watched.isNull();
    }, 5000));
    // The device is gone by now, so a cleared flag shows that the held call returned before the
    // deletion.
    EXPECT_FALSE(held.load());
}

TEST_F(EcatCardDevice, SwitchOnAndEnableAllMoveTheJointModulesByLogicalId)
{
    open();
    startMode(0, 9, 0); // takes the bus to OP, where the drives follow their controlwords
    ASSERT_TRUE(waitUntil([&] { return card->alState() == 8; }));
    EcatLog log;
    ECMPCIEInterface &ecm = device->card();
    // Logical 1 is physical 2, behind the foreign slave; the log line below shows both numbers.
    ecm.switchOn(1);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return joint(1)->drive402State(); }) == int(SimEcatDrive::SwitchedOn); }));
    EXPECT_EQ(log.count("in switchOn 成功 logId =  1 phyId =  2"), 1);
    // No joint module has logical id 5, so it resolves to -1 and is logged as a failure.
    ecm.switchOn(5);
    EXPECT_EQ(log.count("in switchOn 失败 logId =  5 phyId =  -1"), 1);

    EXPECT_TRUE(ecm.enableSlaves());
    ASSERT_TRUE(waitUntil([&] {
        // Both drives are read under one lock, so they must be enabled at the same moment, not one
        // after the other.
        return onCard([&] {
            return joint(0)->drive402State() == SimEcatDrive::OperationEnabled
                   && joint(1)->drive402State() == SimEcatDrive::OperationEnabled;
        });
    }));
    EXPECT_EQ(log.count("in enableSlaves 从站使能失败"), 0);
}

} // namespace
