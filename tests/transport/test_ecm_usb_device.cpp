/*
 * Drives ECMUSBDevice against a simulated USB box installed as the library's backend. The device's
 * own threads exchange frames with the box, so the tests queue a request and then poll until its
 * effect shows in the drives, in the log or in a registered connection. Drive access goes through
 * the box's lock for the same reason. The first fixture covers normal operation, from start-up to
 * homing, reconnecting and shutdown. The second uses a box that stamps SDO reads and can stall a
 * write, to check request spacing, the watchdog and thread shutdown. In both, the device must be
 * gone before its backend is removed.
 */
#include "ECMUSBDevice.h"
#include "EcatTestSupport.h"
#include "EcmUsbTestSupport.h"
#include "SimEcmUsbBox.h"
#include "TestWait.h"
#include "platform/NextwUsbLib.h"

#include <QPointer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using zem::test::waitUntil;

namespace {

struct SdoReply {
    int slvId, index, subIdx, val;
};

// Keeps the replies in the order they arrive, so tests can check both how many came and which one
// came when.
class RecordingConn : public EcmUsbSdoReceiver
{
public:
    void onRcvSDOData(int slvId, int index, int subIdx, int val) override { replies.push_back({slvId, index, subIdx, val}); }
    std::vector<SdoReply> replies;
};

class EcmUsbDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_box = SimEcmUsbBox::withDrives(2);
        setNextwUsbBackend(m_box.get());
    }
    void TearDown() override
    {
        // The device goes first because its shutdown still talks to the box, taking the drives and
        // the master down. The backend pointer is then cleared before the box itself is destroyed.
        m_device.reset();
        setNextwUsbBackend(nullptr);
    }
    void openAndReachOp()
    {
        m_device = ECMUSBDevice::create(fastUsbTiming());
        ASSERT_EQ(m_device->openDevice(1000), 0);
        // The head task leaves the list while it runs: wait for the enabled drives, not an empty list.
        ASSERT_TRUE(waitUntil([&] {
            return m_device->initDone() && state(1) == SimEcatDrive::OperationEnabled
                   && state(2) == SimEcatDrive::OperationEnabled;
        }, 5000));
        // The device has seen the enabled drives once the next vector shows them.
        ASSERT_TRUE(waitUntil([&] { return nextPdo()[2].statusword == 0x1237 && nextPdo()[1].statusword == 0x1237; }));
    }
    // The next process-data vector the device hands out.
    std::vector<ECMUSBDataStruct> nextPdo()
    {
        std::vector<ECMUSBDataStruct> got;
        bool done = false;
        // The handler is served by one vector and writes into the locals of this call, so the wait
        // below has to come before the return.
        m_device->pushPDORecvHandler([&](std::vector<ECMUSBDataStruct> d) {
            got = std::move(d);
            done = true;
        });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return got;
    }

    // Reads or scripts a drive under the box's lock (the exchange thread runs the box meanwhile).
    template <typename F> auto onDrive(int position, F &&f) { return m_box->onDrive(position, std::forward<F>(f)); }
    // Gives the drive's own CiA 402 state, read from the simulation and not from what the device
    // has received.
    int state(int position) { return onDrive(position, [](auto &d) { return d.drive402State(); }); }

    std::unique_ptr<SimEcmUsbBox> m_box;
    ECMUSBDevice::Handle m_device;
};

TEST_F(EcmUsbDeviceTest, OpenFailureStartsNothing)
{
    // A refused open returns 1 and must leave the device idle: no thread is started and no task is
    // queued.
    m_box->setOpenFails(true);
    EcatLog log;
    m_device = ECMUSBDevice::create(fastUsbTiming());
    EXPECT_EQ(m_device->openDevice(1000), 1);
    EXPECT_FALSE(m_device->threadsStarted());
    EXPECT_EQ(m_device->taskCount(), 0u);
    EXPECT_EQ(log.count(QStringLiteral("open usb device error")), 1);
    m_device.reset();
    EXPECT_EQ(m_box->writes(), 0); // destruction does not touch a link it never opened
}

TEST_F(EcmUsbDeviceTest, InitialisationReachesOpWithEveryDriveEnabled)
{
    openAndReachOp();
    // Master state 8 is OP in EtherCAT, and it is the value the later tests wait for after each
    // recovery.
    EXPECT_EQ(m_device->masterState(), 8);
    EXPECT_EQ(m_device->runModeProc(), 2);
    EXPECT_EQ(m_device->usbInterface().slaveCount(), 2);
    const auto data = nextPdo();
    // The vector has a fixed length whatever the number of drives. Entries are indexed by bus
    // position, so the two drives are at 1 and 2, and entry 3 stays zero.
    ASSERT_EQ(data.size(), 42u);
    EXPECT_EQ(data[1].statusword, 0x1237);
    EXPECT_EQ(data[2].statusword, 0x1237);
    EXPECT_EQ(data[3].statusword, 0);
}

TEST_F(EcmUsbDeviceTest, ReadersAreServedOldestFirstOnePerVector)
{
    openAndReachOp();
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        m_device->pushPDORecvHandler([&order, i](std::vector<ECMUSBDataStruct>) { order.push_back(i); });
    // The handlers are pushed together, but each vector serves one of them. The order in the list
    // is therefore the order of service.
    ASSERT_TRUE(waitUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(EcmUsbDeviceTest, SdoReadAndWriteRepliesReachTheRegisteredConnection)
{
    openAndReachOp();
    RecordingConn conn;
    RecordingConn other;
    EXPECT_EQ(m_device->registConnInfo({2, &conn}), 0);
    EcatLog log;
    // One connection is allowed per slave. The second one is refused with 1 and the first stays in
    // place, which the empty reply list of the other connection confirms below.
    EXPECT_EQ(m_device->registConnInfo({2, &other}), 1);
    EXPECT_EQ(log.count(QStringLiteral("already exists!")), 1);

    onDrive(2, [&](auto &d) { return d.setObjectValue(0x6065, 0, 4321); });
    m_device->addSDORecvTask(2, 0x6065, 0);
    ASSERT_TRUE(waitUntil([&] { return !conn.replies.empty(); }));
    EXPECT_EQ(conn.replies[0].slvId, 2);
    EXPECT_EQ(conn.replies[0].index, 0x6065);
    EXPECT_EQ(conn.replies[0].val, 4321);

    // A write is answered as well, with the value written, so the connection gets a second reply
    // without a read being queued.
    m_device->addSDOSendTask(2, 0x6065, 0, 777, 4);
    ASSERT_TRUE(waitUntil([&] { return conn.replies.size() == 2; }));
    EXPECT_EQ(conn.replies[1].val, 777);
    EXPECT_EQ(onDrive(2, [&](auto &d) { return d.objectValue(0x6065, 0); }), 777);
    EXPECT_TRUE(other.replies.empty());

    // A reply from a slave without a connection is dropped with its position logged.
    m_device->addSDORecvTask(1, 0x6065, 0);
    // Slave 1 has no connection at this point. The read is still carried out, and only its answer
    // has nowhere to go.
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("find no slvId to conn in ecmusbConnList slvId =  1")) == 1; }));
    EXPECT_EQ(conn.replies.size(), 2u);
}

TEST_F(EcmUsbDeviceTest, RunModeChangeTakesTheBusThroughPreOpAndReEnables)
{
    openAndReachOp();
    m_device->checkPowerAndSetRunModeInQue(1, 9);
    m_device->slvSetRunModeInQue(2, 9); // the same queued step without the power-check name
    // Reads the mode the drive reports as active, so the wait ends only when the change has taken
    // effect.
    const auto mode = [&](int position) { return onDrive(position, [](auto &d) { return d.modeDisplay(); }); };
    ASSERT_TRUE(waitUntil([&] { return mode(1) == 9 && mode(2) == 9; }));
    // The change disables the drives on the way, so the mode alone is not enough: the procedure
    // must be back at 2, its value after start-up, with both drives enabled again.
    ASSERT_TRUE(waitUntil([&] {
        return m_device->runModeProc() == 2 && state(1) == SimEcatDrive::OperationEnabled
               && state(2) == SimEcatDrive::OperationEnabled;
    }, 5000));
    EXPECT_EQ(m_device->masterState(), 8);
    // Kind 22 acts as a velocity target here: drive 1 keeps moving past 1000, while drive 2, which
    // has the same mode but no target, stays at 0.
    m_device->slvSetRunTarValInQue(1, 22, 20000);
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.position(); }) > 1000; }));
    EXPECT_EQ(onDrive(2, [&](auto &d) { return d.position(); }), 0);

    // The stop freezes the target: a velocity of 0.
    RecordingConn conn;
    m_device->registConnInfo({1, &conn});
    // No stop is requested anywhere in this test. Taking away the slave's connection is what has
    // to bring its target velocity to 0.
    m_device->dergistConnInfo(1);
    EXPECT_EQ(m_device->getConnCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.lastTargetVelocity(); }) == 0; }));
}

TEST_F(EcmUsbDeviceTest, PositionTargetIsRampedWhenFar)
{
    openAndReachOp();
    // Kind 21 acts as a position target. At 200000 it is far enough away for the device to send
    // intermediate positions.
    m_device->slvSetRunTarValInQue(2, 21, 200000);
    ASSERT_TRUE(waitUntil([&] { return onDrive(2, [&](auto &d) { return d.lastTargetPosition(); }) != 0; }));
    // The first command is a ramp step, not the far target.
    EXPECT_LT(onDrive(2, [&](auto &d) { return d.lastTargetPosition(); }), 200000);
    // The drive must end exactly on the target, so the ramp may neither stop short nor overshoot
    // for good.
    ASSERT_TRUE(waitUntil([&] { return onDrive(2, [&](auto &d) { return d.position(); }) == 200000; }, 5000));
}

TEST_F(EcmUsbDeviceTest, HomingOneDriveWritesTheHomingObjects)
{
    openAndReachOp();
    m_device->startGoHome(1);
    // Object 0x2000 reads 1 on the drive that was homed. Drive 2 shows 100 at the end, so the
    // request did not reach it.
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.objectValue(0x2000, 0); }) == 1; }, 5000));
    EXPECT_EQ(m_device->masterState(), 8);
    // Mode 6 is homing in CiA 402.
    EXPECT_EQ(onDrive(1, [&](auto &d) { return d.modeDisplay(); }), 6);
    EXPECT_EQ(onDrive(2, [&](auto &d) { return d.objectValue(0x2000, 0); }), 100);
}

TEST_F(EcmUsbDeviceTest, HomingAllHomesEveryRegisteredDrive)
{
    openAndReachOp();
    RecordingConn a;
    RecordingConn b;
    // Both positions get a connection first, since startGoHomeAll takes no position and is
    // expected to reach the registered drives.
    m_device->registConnInfo({1, &a});
    m_device->registConnInfo({2, &b});
    m_device->startGoHomeAll();
    const auto homing = [&](int position) {
        return onDrive(position, [](auto &d) { return d.objectValue(0x2000, 0); });
    };
    ASSERT_TRUE(waitUntil([&] { return homing(1) == 1 && homing(2) == 1; }, 5000));
    EXPECT_EQ(m_device->masterState(), 8);
    EXPECT_EQ(onDrive(1, [&](auto &d) { return d.modeDisplay(); }), 6);
    EXPECT_EQ(onDrive(2, [&](auto &d) { return d.modeDisplay(); }), 6);
}

TEST_F(EcmUsbDeviceTest, FailuresAreCountedAndTheLinkIsReopened)
{
    openAndReachOp();
    EcatLog log;
    setNextwUsbBackend(nullptr); // the box is unplugged
    // With no backend every exchange fails, and the device declares the link lost once enough
    // failures have added up.
    ASSERT_TRUE(waitUntil([&] { return m_device->usbFailed(); }));
    EXPECT_EQ(log.count(QStringLiteral("USB操作失败，累计失败次数： 99")), 1);
    // The count is reported up to 99 and not beyond, because from then on the device tries to
    // reopen the link instead of exchanging frames.
    EXPECT_EQ(log.count(QStringLiteral("USB操作失败，累计失败次数： 100")), 0);
    // Two failed attempts show that opening is retried for as long as the box is away.
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("USB打开失败！")) >= 2; }));

    setNextwUsbBackend(m_box.get()); // plugged back in
    // An open link is not enough for recovery. The failed flag must clear and the master must be
    // back in OP.
    ASSERT_TRUE(waitUntil([&] { return !m_device->usbFailed() && m_device->masterState() == 8; }, 5000));
    EXPECT_FALSE(m_device->usbReconnecting());
    EXPECT_EQ(m_device->usbFailCount(), 0);
    EXPECT_GE(log.count(QStringLiteral("USB操作恢复正常")), 1);
}

TEST_F(EcmUsbDeviceTest, DestructionInOpDisablesTheDrivesAndLeavesInit)
{
    openAndReachOp();
    m_device.reset();
    // State 1 is INIT, so the destructor has walked the master down rather than just stopping its
    // threads.
    EXPECT_EQ(m_box->masterState(), 1);
    EXPECT_NE(state(1), SimEcatDrive::OperationEnabled);
    // The backend is still installed here, so the refused write shows that the link itself was
    // closed.
    EXPECT_FALSE(NextwUsbWrite(std::array<uint8_t, 504>{}.data(), 504));
}

TEST(EcmUsbDeviceStates, StatuswordsMapToStateCodes)
{
    // The codes follow the CiA 402 masks: 0x1237 & 0x6F is 0x27, or 39, and 0x0250 & 0x4F is 0x40,
    // or 64. The last word, 0x0061, fits no state under either mask and gives 0.
    const std::vector<std::pair<int, int>> cases = {{0x0000, 0}, {0x0250, 64}, {0x1221, 33}, {0x0233, 35},
                                                    {0x1237, 39}, {0x0217, 7},  {0x021F, 15}, {0x0218, 8},
                                                    {0x0030, 0}, {0x0061, 0}};
    for (auto [sw, code] : cases)
        EXPECT_EQ(ECMUSBDevice::toCia402State(sw), code) << std::hex << sw;
    EXPECT_EQ(ECMUSBDevice::statusName(39), QStringLiteral("Operation enabled"));
    EXPECT_EQ(ECMUSBDevice::statusName(99), QStringLiteral("Unknown status"));
    std::vector<ECMUSBDataStruct> v(42);
    v[3].curTor = -1;
    // The torque is handed out as an unsigned 16-bit number, so -1 reads as 0xFFFF, or 65535.
    EXPECT_EQ(ECMUSBDevice::getDataAcuTor(3, v), 65535);
    // A position past the end of the vector gives 0 instead of reading outside it.
    EXPECT_EQ(ECMUSBDevice::getDataAcuPos(99, v), 0);
}

} // namespace

namespace {

// Records when SDO requests reach the box, and can hold a write for a while (a stalled transfer).
class WatchedBox : public SimEcmUsbBox
{
public:
    WatchedBox()
    {
        addSlave(1, std::make_unique<SimEcatDrive>());
        addSlave(2, std::make_unique<SimEcatDrive>());
    }
    // Called for each frame the device sends, on its exchange thread, so sleeping here holds up
    // that thread just as a blocked transfer would.
    bool write(const uint8_t *frame) override
    {
        // Taking the value and clearing it in one step makes each stall hit a single write. The
        // next frame passes at normal speed.
        const int stall = stallMs.exchange(0);
        if (stall > 0) {
            stalling = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(stall));
            stalling = false;
        }
        // Record 41 carries the SDO request. Only reads are stamped, so SDO writes and plain
        // process data do not appear in the times.
        if (ecmUsbRecord<EcmUsbSdoReq>(frame, 41)->cmd == EcmUsbFrame::SdoRead) {
            std::lock_guard lock(mutex);
            sdoTimes.push_back(SeqTask::steadyNowNs());
        }
        return SimEcmUsbBox::write(frame);
    }
    std::vector<int64_t> times()
    {
        // Returns a copy taken under the lock, so the test can walk through it while the exchange
        // thread adds more.
        std::lock_guard lock(mutex);
        return sdoTimes;
    }
    void clearTimes()
    {
        std::lock_guard lock(mutex);
        sdoTimes.clear();
    }
    // Both flags are atomic because the test thread sets or reads them while the exchange thread
    // is inside write.
    std::atomic<int> stallMs{0};
    std::atomic<bool> stalling{false};

private:
    std::mutex mutex;
    std::vector<int64_t> sdoTimes;
};

class EcmUsbDeviceWatchTest : public ::testing::Test
{
protected:
    void SetUp() override { setNextwUsbBackend(&box); }
    void TearDown() override
    {
        device.reset();
        setNextwUsbBackend(nullptr);
    }
    void reachOp()
    {
        device = ECMUSBDevice::create(fastUsbTiming());
        ASSERT_EQ(device->openDevice(1000), 0);
        const auto enabled = [&](int position) {
            return box.onDrive(position, [](auto &d) { return d.drive402State(); }) == SimEcatDrive::OperationEnabled;
        };
        ASSERT_TRUE(waitUntil([&] { return device->initDone() && enabled(1) && enabled(2); }, 5000));
    }
    // Declared before the device, so that the box outlives it when the members are destroyed.
    WatchedBox box;
    ECMUSBDevice::Handle device;
};

TEST_F(EcmUsbDeviceWatchTest, SdoRequestsAreSpacedAndHeldWhileTheFifoIsLow)
{
    reachOp();
    RecordingConn conn;
    device->registConnInfo({1, &conn});
    box.clearTimes(); // the discovery's reads
    // The indexes alternate so that no answer equals the one before it. The fifth read is 0x6065
    // again, which sets up the repeated answer at the end of the test.
    for (int i = 0; i < 5; ++i)
        device->addSDORecvTask(1, 0x6065 + (i % 2), 0);
    ASSERT_TRUE(waitUntil([&] { return box.times().size() >= 5; }));
    const auto t = box.times();
    for (size_t i = 1; i < t.size(); ++i)
        // One request per 11 ms, each sent once; the box stamps the write that follows the step, so
        // allow the jitter between the two (well under one 1 ms pass).
        EXPECT_GE(t[i] - t[i - 1], 10500000) << i;
    EXPECT_EQ(t.size(), 5u);
    // Replies that repeat the previous one byte for byte are reported once: 0x6065 and 0x6066 alternate.
    ASSERT_TRUE(waitUntil([&] { return conn.replies.size() == 5; }));

    // With 80 free places the request is held and with 81 it goes out, so the device needs more
    // than 80.
    box.setFifoFree(80);
    device->addSDORecvTask(1, 0x6065, 0);
    // 100 ms spans about nine request intervals of 11 ms, so the spacing alone cannot explain why
    // nothing was sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(box.times().size(), 5u);
    box.setFifoFree(81);
    ASSERT_TRUE(waitUntil([&] { return box.times().size() == 6; }));
    // This answer repeats the last one (0x6065, same value): no second reply.
    waitUntil([] { return false; }, 60);
    EXPECT_EQ(conn.replies.size(), 5u);
}

TEST_F(EcmUsbDeviceWatchTest, StalledPassIsReportedAndRecoveredOnce)
{
    reachOp();
    EcatLog log;
    box.stallMs = 600; // blockLimitMs is 300 here
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("ms 等待阻塞尝试重启")) == 1; }, 3000));
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("addAfterBlockTask exe start task")) == 1; }, 3000));
    ASSERT_TRUE(waitUntil([&] { return device->masterState() == 8 && device->runModeProc() == 2; }, 3000));
    // One stall gives several warnings while it lasts but a single restart, so the watchdog keeps
    // reporting without restarting again.
    EXPECT_GE(log.count(QStringLiteral("线程阻塞超过")), 3);
    // Counted again after the recovery, to catch a second restart that came late.
    EXPECT_EQ(log.count(QStringLiteral("ms 等待阻塞尝试重启")), 1);
}

TEST_F(EcmUsbDeviceWatchTest, ReopenThatNeverReachesOpIsTriedAgain)
{
    ECMUSBDevice::Timing timing = fastUsbTiming();
    // The short limit makes the device give up on a reopen after 200 ms if OP has not been
    // reached.
    timing.reconnectLimitMs = 200;
    device = ECMUSBDevice::create(timing);
    ASSERT_EQ(device->openDevice(1000), 0);
    ASSERT_TRUE(waitUntil([&] { return device->initDone(); }, 5000));
    EcatLog log;
    // Set only after the first start-up has finished, because that start-up needs OP as well.
    box.setRefusedState(8); // after the reopen the master never gets back to OP
    setNextwUsbBackend(nullptr);
    ASSERT_TRUE(waitUntil([&] { return device->usbFailed(); }));
    setNextwUsbBackend(&box);
    // The log was created after the first open, so two successes mean two reopens: the first one
    // ran into the limit and was tried again.
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("USB设备打开成功")) >= 2; }, 5000));
    // A successful open does not clear the failure. The flag stays until the master reaches OP.
    EXPECT_TRUE(device->usbFailed());
    box.setRefusedState(0);
    ASSERT_TRUE(waitUntil([&] { return !device->usbFailed() && device->masterState() == 8; }, 5000));
}

TEST_F(EcmUsbDeviceWatchTest, ADeviceClosedRightAfterOpeningStopsBothThreadsInTime)
{
    // A stop that reaches the watchdog before its thread runs must hold.
    EcatLog log;
    // Ten rounds give the stop different moments to meet the starting threads. The log spans them
    // all, so a time-out in any round is counted.
    for (int i = 0; i < 10; ++i) {
        device = ECMUSBDevice::create(fastUsbTiming());
        ASSERT_EQ(device->openDevice(1000), 0);
        const auto start = std::chrono::steady_clock::now();
        device.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900)) << i;
    }
    EXPECT_EQ(log.count(QStringLiteral("线程超时")), 0);
}

TEST_F(EcmUsbDeviceWatchTest, AThreadHeldPastTheStopLimitKeepsTheDeviceUntilItReturns)
{
    reachOp();
    // A QPointer becomes null when its object is destroyed, so it shows when the device really
    // goes without keeping it alive.
    QPointer<ECMUSBDevice> watched(device.get());
    EcatLog log;
    box.stallMs = 3000; // the exchange thread's stop limit is 2000 ms
    // Waits until the thread is inside the stalled write, so the reset below is certain to meet a
    // held thread.
    ASSERT_TRUE(waitUntil([&] { return box.stalling.load(); }));
    device.reset();
    EXPECT_EQ(log.count(QStringLiteral("线程超时")), 1);
    // The owner let go, the held thread still has the device; it goes once the thread returns.
    EXPECT_FALSE(watched.isNull());
    // The write is still stalled, so the reset came back at its stop limit, about 2000 ms, and did
    // not wait out the full 3000 ms.
    EXPECT_TRUE(box.stalling.load());
    // The deletion may be sitting in this thread's event queue as a deferred delete, so those
    // events are delivered by hand on each poll.
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watched.isNull();
    }, 5000));
    // The device is gone only after the write has ended, so the held thread never ran on a
    // destroyed object.
    EXPECT_FALSE(box.stalling.load());
}

} // namespace
