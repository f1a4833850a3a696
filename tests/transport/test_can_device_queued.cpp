/*
 * Sends frames through queued CAN devices onto a simulated bus and checks the codes returned, what
 * the bus recorded and what came back. A send only queues the frame; a pooled worker thread hands
 * it to the adapter, the bus logs it as a host frame, and an attached echo node's reply reaches
 * the registered route on the test's thread. Since two threads take part, tests wait for a count
 * before reading results, and several stop a worker to build a known backlog before starting it
 * again. The thread pool and the device manager are shared by the whole process, so devices have
 * to be gone before the bus is torn down.
 */
#include "CanDeviceMng.h"
#include "CanDeviceQueued.h"
#include "ChannelThreadPool.h"
#include "RouteRecorder.h"
#include "SimBusFixture.h"
#include "SimSearchNode.h"
#include "TestWait.h"
#include "TimerResolution.h"
#include "TransportLogCapture.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>
#include <atomic>
#include <regex>
#include <set>
#include <thread>

using zem::test::waitUntil;

namespace {

// Echoes every host frame back with id + 0x80, as a device replying on the bus would.
class EchoNode : public SimCanNode
{
public:
    EchoNode() : SimCanNode(1000) {}
    // The reply is a copy with only the id changed, so length and payload come back as sent. Host
    // id 0x05 returns as 0x85 and id 1 as 0x81, which is why the tests register their routes for
    // those ids.
    void onFrame(const simcan::Frame &frame) override
    {
        simcan::Frame reply = frame;
        reply.id = frame.id + 0x80;
        send(reply);
    }
};

// sendMsg wants a pointer and an int length. The vector is gone when this returns, so tests that
// hold the worker rely on the queue having its own copy of the bytes.
int sendBytes(CanDeviceBase &device, uint32_t channel, uint32_t id, std::initializer_list<uint8_t> bytes)
{
    std::vector<uint8_t> data(bytes);
    return device.sendMsg(channel, id, data.data(), int(data.size()));
}

} // namespace

class QueuedDevice : public SimBusTest
{
protected:
    // Order matters: the device lets go of its channels while the bus still exists, and only then
    // does the base take the bus down. A test that has already dropped the device is fine, as
    // resetting an empty pointer does nothing.
    void TearDown() override
    {
        device.reset();
        SimBusTest::TearDown();
    }
    // The worker of ControlCAN adapter 0, channel 0.
    static ChannelThread *controlCanWorker()
    {
        // The three arguments are stored device type, device index and channel. The index is used
        // unchecked, so a test opens that channel first and then checks the returned pointer for
        // null.
        return ChannelThreadPool::instance().worker(ChannelThreadPool::instance().findThreadPoolIndex(4, 0, 0));
    }
    // Built with the fixture object, and gtest makes a new one for each test, so no queue, route
    // or counter of this device carries over.
    std::unique_ptr<CanDeviceQueued> device = std::make_unique<CanDeviceQueued>();
};

TEST_F(QueuedDevice, OpenSendReceiveOnTheGuiThread)
{
    // The node is on the bus and the route is registered before the open, so not even the first
    // reply can be missed.
    bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<EchoNode>());
    RouteRecorder rx;
    device->registerRoute(rx.route(0x85));
    ASSERT_EQ(device->openCan(0, 0, 0, 1000), 0);
    EXPECT_EQ(device->deviceType(), 4u) << "type 0 is stored as 4";
    EXPECT_EQ(device->openCan(0, 0, 0, 1000), 0) << "an open channel answers at once";
    EXPECT_EQ(device->checkChannelState(0), 0);
    EXPECT_EQ(device->checkChannelState(1), ERR_CAN_NOT_OPEN);

    EXPECT_EQ(sendBytes(*device, 0, 0x05, {0x02, 0x10, 0x20}), 0);
    // Replies are delivered through this thread's event loop, which waitUntil keeps running; a
    // plain sleep would leave the route empty.
    ASSERT_TRUE(waitUntil([&] { return rx.ids.size() == 1; }));
    EXPECT_EQ(rx.ids[0], 0x85u);
    EXPECT_EQ(rx.payloads[0], QByteArray("\x02\x10\x20", 3)) << "only len bytes reach the route";
    EXPECT_FALSE(rx.offGuiThread);

    // A null pointer is accepted here because the length is 0 and there is nothing to read.
    EXPECT_EQ(device->sendMsg(0, 0x05, nullptr, 0), 0) << "an empty frame is queued (general)";
    // The bus keeps the three-byte frame sent above, so the count to wait for is 2 and the empty
    // frame is at index 1.
    ASSERT_TRUE(waitUntil([&] { return bus->hostFrameCount(Kind::ControlCan, 0, 0) == 2; }));
    EXPECT_EQ(bus->hostFrames(Kind::ControlCan, 0, 0)[1].len, 0);
}

// The first open has to succeed: the later checks show that each refusal leaves the running
// channel 0 as it was.
TEST_F(QueuedDevice, BadArgumentsAndChannels)
{
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    EXPECT_EQ(device->openCan(4, 0, 12, 1000), ERR_CAN_INIT);
    EXPECT_EQ(device->checkChannelState(0), 0) << "a bad channel changes nothing";
    // A channel number out of range and a valid channel that was not opened give the same code, so
    // a caller can't tell the two apart by it.
    EXPECT_EQ(sendBytes(*device, 12, 1, {0x02}), ERR_CAN_CHANNEL_QUEUE);
    EXPECT_EQ(sendBytes(*device, 1, 1, {0x02}), ERR_CAN_CHANNEL_QUEUE) << "channel 1 has no worker";
    const uint8_t nine[9] = {};
    EXPECT_EQ(device->sendMsg(0, 1, nine, 9), ERR_INVALID_ARGUMENT) << "never cut to 8 silently";
    // These three calls differ only in their last two arguments. The limit on the last one depends
    // on the one before it: 40 is refused together with 4, while 200 is taken together with 1.
    EXPECT_EQ(device->sendQueued(0, 1, nine, 2, 7, 0), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(device->sendQueued(0, 1, nine, 2, 4, 40), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(device->sendQueued(0, 1, nine, 2, 1, 200), 0);

    // A second device is needed, because one that is already open keeps its adapter whatever type
    // is asked for, and type 3 would then not be refused.
    CanDeviceQueued unknown;
    EXPECT_EQ(unknown.openCan(3, 0, 0, 1000), ERR_CAN_OPEN_OTHER) << "no adapter for type 3";
    EXPECT_EQ(unknown.deviceState(), CanDeviceBase::DeviceNotOpen);
}

// Several connections share one adapter: the first open chooses it, later opens only start their
// channel, whatever type, index and bit rate they carry (a PCAN open here would close the
// adapter under the running channel).
TEST_F(QueuedDevice, AnOpenDeviceKeepsItsAdapterWhenAnotherChannelIsOpened)
{
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    // Of these arguments only the channel, 1, has an effect. Type, index and bit rate are those of
    // the first open, as the checks below show one by one.
    ASSERT_EQ(device->openCan(kCanDeviceTypePcan, 1, 1, 500), 0);
    EXPECT_EQ(device->deviceType(), 4u);
    EXPECT_EQ(device->deviceIndex(), 0u);
    EXPECT_EQ(device->checkChannelState(0), 0) << "the first channel still runs";
    EXPECT_EQ(device->checkChannelState(1), 0);

    ASSERT_EQ(sendBytes(*device, 0, 3, {0x02}), 0);
    ASSERT_EQ(sendBytes(*device, 1, 4, {0x03}), 0);
    // Each channel has its own worker, so either frame may go out first; the wait asks for one
    // frame on both and not for an order.
    ASSERT_TRUE(waitUntil([&] {
        return bus->hostFrameCount(Kind::ControlCan, 0, 0) == 1 && bus->hostFrameCount(Kind::ControlCan, 0, 1) == 1;
    }));
    EXPECT_EQ(bus->hostFrames(Kind::ControlCan, 0, 1)[0].id, 4u);
    // Two channels without a rate would also compare equal, so the rate is first checked to be
    // other than 0.
    EXPECT_NE(bus->channelBitRate(Kind::ControlCan, 0, 1), 0u);
    EXPECT_EQ(bus->channelBitRate(Kind::ControlCan, 0, 1), bus->channelBitRate(Kind::ControlCan, 0, 0))
            << "the new channel runs at the adapter's bit rate, not the call's";
    for (int ch = 0; ch < 4; ++ch)
        EXPECT_EQ(bus->hostFrameCount(Kind::Pcan, 0, ch), 0) << "nothing reached the PCAN adapter, channel " << ch;
}

TEST_F(QueuedDevice, OrderIsKeptWithinAQueue)
{
    ASSERT_EQ(device->openCan(4, 0, 1, 1000), 0);
    // The second byte numbers the frames from 0 to 49, so a swapped or lost frame shows up as a
    // wrong value at its index.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(sendBytes(*device, 1, 7, {0x02, uint8_t(i)}), 0); // motion
    // Same id and a different first byte: if that byte gave the frame a faster way out, it would
    // appear before index 50.
    ASSERT_EQ(sendBytes(*device, 1, 7, {0x1C}), 0);                // stop-like motion frame last
    ASSERT_TRUE(waitUntil([&] { return bus->hostFrameCount(Kind::ControlCan, 0, 1) == 51; }, 3000));
    const auto frames = bus->hostFrames(Kind::ControlCan, 0, 1);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(frames[size_t(i)].data[1], i) << "oldest first";
    EXPECT_EQ(frames[50].data[0], 0x1C) << "the frame queued last goes out last";
}

TEST_F(QueuedDevice, QueriesCoalescePerWholeCanId)
{
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    // The same index serves to stop and to restart the worker. A negative one means that no worker
    // was found, hence the check before its use.
    const int worker = ChannelThreadPool::instance().findThreadPoolIndex(4, 0, 0);
    ASSERT_GE(worker, 0);
    // Hold the worker so the queries pile up, then let it run.
    ChannelThreadPool::instance().worker(worker)->stop();
    // Fifteen queries go in and three may come out. Each round replaces the waiting ones of the
    // round before, so the last round, i = 4, leaves the second bytes 4, 14 and 24.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(sendBytes(*device, 0, 0x025, {0x08, uint8_t(i)}), 0);
        // 0x125 and 0x025 have the same low byte. A queue that compared only that byte would merge
        // the two ids and lose one query.
        ASSERT_EQ(sendBytes(*device, 0, 0x125, {0x08, uint8_t(10 + i)}), 0);
        ASSERT_EQ(sendBytes(*device, 0, 0x025, {0x04, uint8_t(20 + i)}), 0);
    }
    ChannelThreadPool::instance().worker(worker)->start();
    ASSERT_TRUE(waitUntil([&] { return bus->hostFrameCount(Kind::ControlCan, 0, 0) >= 3; }));
    // The wait above ends at the third frame; this pause gives a surplus fourth one time to show
    // up before the size is checked.
    QThread::msleep(20);
    const auto frames = bus->hostFrames(Kind::ControlCan, 0, 0);
    ASSERT_EQ(frames.size(), 3u) << "one frame per id and kind";
    // Keyed by id and first byte because the three frames may leave in any order. A duplicate
    // would overwrite its entry unseen, which is why the size is checked before.
    std::map<std::pair<uint32_t, uint8_t>, uint8_t> last;
    for (const auto &f : frames)
        last[{f.id, f.data[0]}] = f.data[1];
    EXPECT_EQ((last[{0x025, 0x08}]), 4) << "latest position query of 0x025 wins";
    EXPECT_EQ((last[{0x125, 0x08}]), 14) << "0x125 keeps its own query";
    EXPECT_EQ((last[{0x025, 0x04}]), 24);
}

TEST_F(QueuedDevice, AdapterSendFailuresAreCountedAndSignalled)
{
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    // Received on the GUI thread, as a connection would: the signal comes from the worker.
    struct Failure {
        quint32 channel;
        quint32 canId;
        int consecutive;
    };
    // Declared before the receiver, so it is destroyed after it: the connection is cut before the
    // list it appends to goes away.
    QList<Failure> failures;
    QObject receiver;
    // With the receiver living on this thread, the worker's signal is queued and the lambda runs
    // inside waitUntil. The list therefore needs no lock.
    QObject::connect(device.get(), &CanDeviceBase::signalSendFailed, &receiver,
                     [&](quint32 channel, quint32 canId, int consecutive) {
                         failures.append({channel, canId, consecutive});
                     });
    bus->setSendFailure(Kind::ControlCan, 0, 0, true);
    // The 0 says only that the frame was queued. The adapter's refusal comes later and can be seen
    // just through the signal and the counter.
    ASSERT_EQ(sendBytes(*device, 0, 3, {0x02}), 0) << "a queued send still reports 0";
    ASSERT_EQ(sendBytes(*device, 0, 3, {0x0B}), 0);
    ASSERT_TRUE(waitUntil([&] { return failures.size() == 2; }));
    EXPECT_EQ(device->adapterSendFailures(0), 2u);
    EXPECT_EQ(failures[1].channel, 0u);
    EXPECT_EQ(failures[1].canId, 3u);
    EXPECT_EQ(failures[1].consecutive, 2);
    bus->setSendFailure(Kind::ControlCan, 0, 0, false);
    ASSERT_EQ(sendBytes(*device, 0, 3, {0x02}), 0);
    // Failed sends are not logged as host frames, so the count is 1. The wait is needed before
    // failures are switched on again: otherwise the good frame could still be queued, fail as well
    // and carry the count on to 3.
    ASSERT_TRUE(waitUntil([&] { return bus->hostFrameCount(Kind::ControlCan, 0, 0) == 1; }));
    bus->setSendFailure(Kind::ControlCan, 0, 0, true);
    ASSERT_EQ(sendBytes(*device, 0, 3, {0x02}), 0);
    ASSERT_TRUE(waitUntil([&] { return failures.size() == 3; }));
    EXPECT_EQ(failures[2].consecutive, 1) << "a good send restarts the count";
}

TEST_F(QueuedDevice, ReopenDeliversEachFrameOnce)
{
    bus->attachNode(Kind::Pcan, 0, 0, std::make_shared<EchoNode>());
    RouteRecorder rx;
    // Registered once for all rounds, so the route has to outlive each closeCan. The recorder is
    // not cleared either: round 2 expects three ids in total.
    device->registerRoute(rx.route(0x81));
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(device->openCan(5, 0, 0, 1000), 0) << round;
        ASSERT_EQ(sendBytes(*device, 0, 1, {0x64}), 0);
        ASSERT_TRUE(waitUntil([&] { return rx.ids.size() == round + 1; }));
        // A second reader left over from the previous round would deliver its copy in this pause
        // and make the count one too high.
        QThread::msleep(10);
        EXPECT_EQ(rx.ids.size(), round + 1) << "no double delivery after reopen " << round;
        // Closing has to show on both sides: the device reports not open and the bus sees the
        // channel stopped, so the next round starts from nothing.
        device->closeCan();
        EXPECT_EQ(device->checkDeviceState(), ERR_CAN_NOT_OPEN);
        EXPECT_FALSE(bus->isStarted(Kind::Pcan, 0, 0));
    }
}

TEST_F(QueuedDevice, ResetThenReopenWithAFreshAdapter)
{
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    // After a reset the device object stays usable but its channels are closed, so the caller has
    // to open each one again before sending.
    EXPECT_EQ(device->reset(), 0);
    EXPECT_TRUE(device->isReset());
    EXPECT_EQ(device->checkChannelState(0), ERR_CAN_NOT_OPEN);
    EXPECT_FALSE(bus->isOpen(Kind::ControlCan, 0)) << "the USB adapter was reset";
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    EXPECT_TRUE(bus->isStarted(Kind::ControlCan, 0, 0));
    EXPECT_EQ(sendBytes(*device, 0, 2, {0x02}), 0);
    // Nothing was sent before the reset, so exactly one frame proves that the reopened channel has
    // a running worker.
    ASSERT_TRUE(waitUntil([&] { return bus->hostFrameCount(Kind::ControlCan, 0, 0) == 1; }));
}

TEST_F(QueuedDevice, ControlCanAndPcanOnChannelZeroKeepTheirOwnWorkers)
{
    bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<EchoNode>());
    bus->attachNode(Kind::Pcan, 0, 0, std::make_shared<EchoNode>());
    // A separate device, since one device holds one adapter. Both use channel 0, so their workers
    // can be told apart only by type and index.
    CanDeviceQueued pcan;
    RouteRecorder rxZhcx, rxPcan;
    device->registerRoute(rxZhcx.route(0x81));
    pcan.registerRoute(rxPcan.route(0x82));
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    // The index 0xFFFFFFFF still ends up at PCAN adapter 0, where the last check finds the frame.
    ASSERT_EQ(pcan.openCan(5, 0xFFFFFFFF, 0, 1000), 0);
    EXPECT_EQ(sendBytes(*device, 0, 1, {0x64}), 0);
    EXPECT_EQ(sendBytes(pcan, 0, 2, {0x64}), 0);
    ASSERT_TRUE(waitUntil([&] { return rxZhcx.ids.size() == 1 && rxPcan.ids.size() == 1; }))
        << "both devices keep reading after the second open";
    EXPECT_EQ(bus->hostFrames(Kind::ControlCan, 0, 0).at(0).id, 1u);
    EXPECT_EQ(bus->hostFrames(Kind::Pcan, 0, 0).at(0).id, 2u);
}

TEST_F(QueuedDevice, ReleaseWhenTheLastRouteGoes)
{
    auto shared = std::make_shared<CanDeviceQueued>();
    RouteRecorder a, b;
    shared->registerRoute(a.route(1));
    shared->registerRoute(b.route(2));
    ASSERT_EQ(shared->openCan(4, 0, 0, 1000), 0);
    CanDeviceMng &mng = CanDeviceMng::instance();
    mng.insertCanDevice(0, shared);
    // A weak pointer watches the device without keeping it alive. Once the test drops its own
    // pointer in the next line, the manager's entry is the last owner, so releasing that entry
    // deletes the device.
    std::weak_ptr<CanDeviceQueued> watch = shared;
    shared.reset();

    mng.releaseCanDevice(7); // not in the map
    mng.releaseCanDevice(0);
    ASSERT_NE(mng.findCanDevice(0), nullptr) << "routes left: stays";
    // The recorder is asked for the route again instead of keeping the first one, so removal
    // relies on route(1) naming the same route each time.
    mng.findCanDevice(0)->unregisterRoute(a.route(1));
    mng.releaseCanDevice(0);
    ASSERT_NE(mng.findCanDevice(0), nullptr);
    mng.findCanDevice(0)->unregisterRoute(b.route(2));
    mng.releaseCanDevice(0);
    EXPECT_EQ(mng.findCanDevice(0), nullptr);
    EXPECT_TRUE(watch.expired()) << "deleted with its last route";
    // Deleting the device also has to close its adapter, or the next user would find it still
    // taken.
    EXPECT_FALSE(bus->isOpen(Kind::ControlCan, 0));
}

TEST_F(QueuedDevice, ReleaseAllLeavesHoldersWithAClosedDevice)
{
    // This pointer stays alive through the release, so the device isn't deleted; the manager has
    // to close it explicitly for its holders.
    auto held = std::make_shared<CanDeviceQueued>();
    ASSERT_EQ(held->openCan(4, 0, 0, 1000), 0);
    CanDeviceMng::instance().insertCanDevice(0, held);
    CanDeviceMng::instance().releaseAllCanDevices();
    EXPECT_EQ(CanDeviceMng::instance().deviceCount(), 0u);
    EXPECT_EQ(held->checkChannelState(0), ERR_CAN_NOT_OPEN) << "a holder sees a closed device";
    // The same code as for a channel that was not opened, so a holder needs no special case for a
    // device closed under it.
    EXPECT_EQ(sendBytes(*held, 0, 1, {0x02}), ERR_CAN_CHANNEL_QUEUE);
}

TEST_F(QueuedDevice, TimerResolutionFollowsTheDevices)
{
    // The fixture's own device also raises the timer resolution, so it has to go before the period
    // can read 0.
    device.reset();
    ASSERT_EQ(currentTimerPeriodMs(), 0u);
    auto first = std::make_unique<CanDeviceQueued>();
    auto second = std::make_unique<CanDeviceQueued>();
    EXPECT_EQ(currentTimerPeriodMs(), 1u);
    // The setting is shared by the process and counts its users: two devices, then one, keep it at
    // 1 ms, and only the step to none brings it back to 0.
    first.reset();
    EXPECT_EQ(currentTimerPeriodMs(), 1u) << "the first of two going keeps it raised";
    second.reset();
    EXPECT_EQ(currentTimerPeriodMs(), 0u) << "the last one restores it";
}

TEST_F(QueuedDevice, NoBenchMeansTheAdapterDoesNotOpen)
{
    // With the server gone there is no adapter to reach. The two types then fail with different
    // codes, so a caller should test for non-zero and not for one value.
    server->stop();
    EXPECT_EQ(device->openCan(4, 0, 0, 1000), 1284);
    EXPECT_EQ(device->openCan(5, 0, 0, 1000), ERR_CAN_INIT) << "PCAN fails at the channel";
}

// Workers keep sending and reading while the GUI thread reopens, resets and closes devices:
// run under ThreadSanitizer, this guards the adapter hand-over between the threads.
TEST_F(QueuedDevice, OpenResetAndCloseWhileChannelsAreBusy)
{
    // The second adapter gives the other device a channel of its own, so its opens and closes run
    // beside the busy channels without touching them.
    bus->addAdapter(Kind::ControlCan, 1, 2);
    bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<EchoNode>());
    bus->attachNode(Kind::ControlCan, 1, 0, std::make_shared<EchoNode>());
    RouteRecorder rx;
    device->registerRoute(rx.route(0x81));
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    ASSERT_EQ(device->openCan(4, 0, 1, 1000), 0);
    CanDeviceQueued other;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 20; ++i) {
            // Results are ignored on purpose: these 60 sends a round only keep the workers busy.
            sendBytes(*device, 0, 1, {0x02, uint8_t(i)});
            sendBytes(*device, 1, 1, {0x0B, uint8_t(i)});
            sendBytes(*device, 0, 1, {0x08, uint8_t(i)});
        }
        EXPECT_EQ(other.openCan(4, 1, 0, 1000), 0);
        sendBytes(other, 0, 1, {0x02});
        // Short enough that frames are still waiting, as a ring sends about one a millisecond, so
        // the reset below hits workers in the middle of their work.
        QThread::msleep(2);
        // True in rounds 0, 3, 6 and so on up to 18, seven times in all. A reset closes both
        // channels, so both are opened again.
        if (round % 3 == 0) {
            device->reset();
            EXPECT_EQ(device->openCan(4, 0, 0, 1000), 0);
            EXPECT_EQ(device->openCan(4, 0, 1, 1000), 0);
        }
        other.closeCan();
        // The loop has no event loop of its own, so the replies queued for this thread are
        // delivered here.
        QCoreApplication::processEvents();
    }
    // How many replies survive the resets depends on timing, so only one is asked for.
    ASSERT_TRUE(waitUntil([&] { return !rx.ids.isEmpty(); }));
    EXPECT_EQ(device->checkChannelState(0), 0);
}

// The rings serve one frame each per pass, so a short frame would overtake 8-byte frames to the
// same device that wait in the general ring (a firmware block's tail, for example).
TEST_F(QueuedDevice, FramesToOneDeviceKeepTheirOrderAcrossRings)
{
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    ChannelThread *worker = controlCanWorker();
    ASSERT_NE(worker, nullptr);
    // The second byte carries n, which is how the order is read back later. Eight bytes are what
    // sends the frame to the general ring.
    auto eightBytes = [&](uint32_t id, uint8_t n) {
        return sendBytes(*device, 0, id, {0x55, n, 0, 0, 0, 0, 0, 0}); // 8 bytes: general ring
    };
    // Turns the frames of one id into marks: an eight-byte frame gives its n, a shorter one 100
    // plus its second byte. So {0x0B, 0} reads 100 and {0x08, 7} reads 107.
    auto order = [&](uint32_t id) {
        std::vector<uint8_t> marks;
        for (const auto &f : bus->hostFrames(Kind::ControlCan, 0, 0))
            if (f.id == id)
                marks.push_back(f.len == 8 ? f.data[1] : uint8_t(100 + f.data[1]));
        return marks;
    };

    // With the worker stopped all seven frames are waiting before the first pass, so the order
    // they leave in is the queues' choice and not a matter of timing.
    worker->stop();
    for (uint8_t n = 0; n < 5; ++n)
        ASSERT_EQ(eightBytes(1, n), 0);
    ASSERT_EQ(sendBytes(*device, 0, 1, {0x0B, 0}), 0); // setting, to the same device: after them
    ASSERT_EQ(sendBytes(*device, 0, 2, {0x0B, 0}), 0); // setting, another device: may go first
    worker->start();
    ASSERT_TRUE(waitUntil([&] { return bus->hostFrameCount(Kind::ControlCan, 0, 0) == 7; }));
    EXPECT_EQ(order(1), (std::vector<uint8_t>{0, 1, 2, 3, 4, 100}));
    EXPECT_EQ(bus->hostFrames(Kind::ControlCan, 0, 0).front().id, 2u)
        << "other devices keep their own ring";

    // Once its frames are out, device 1's setting frames use the setting ring again.
    worker->stop();
    for (uint8_t n = 0; n < 5; ++n)
        ASSERT_EQ(eightBytes(3, n), 0);
    // Same device as in the first part, but its eight-byte frames have left, so nothing holds this
    // one back.
    ASSERT_EQ(sendBytes(*device, 0, 1, {0x0B, 1}), 0);
    worker->start();
    // The bus still has the seven frames from before: 7 + 5 + 1 = 13. Index 7 is thus the first
    // frame of this part.
    ASSERT_TRUE(waitUntil([&] { return bus->hostFrameCount(Kind::ControlCan, 0, 0) == 13; }));
    const auto frames = bus->hostFrames(Kind::ControlCan, 0, 0);
    EXPECT_EQ(frames[7].id, 1u) << "the setting frame is not stuck behind device 3's backlog";

    // A short frame that looks like a query joins the waiting frames instead of overtaking them,
    // and a query queued before a ring frame still goes out first.
    worker->stop();
    ASSERT_EQ(sendBytes(*device, 0, 5, {0x08, 7}), 0); // query, nothing waiting for id 5
    for (uint8_t n = 0; n < 3; ++n)
        ASSERT_EQ(eightBytes(5, n), 0);
    // These two share id and first byte and would be merged as queries. Waiting in the ring as
    // ordinary frames, both are kept: 1 + 3 + 2 = 6.
    ASSERT_EQ(sendBytes(*device, 0, 5, {0x08, 8}), 0); // after the 8-byte frames
    ASSERT_EQ(sendBytes(*device, 0, 5, {0x08, 9}), 0); // does not replace the one above
    worker->start();
    ASSERT_TRUE(waitUntil([&] { return order(5).size() == 6; }));
    EXPECT_EQ(order(5), (std::vector<uint8_t>{107, 0, 1, 2, 108, 109}));
}

TEST_F(QueuedDevice, AFullRingDropsItsOldestFramesAndCountsAndReportsEveryOne)
{
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    QList<int> consecutive;
    QObject receiver;
    QObject::connect(device.get(), &CanDeviceBase::signalSendFailed, &receiver,
                     [&](quint32, quint32, int n) { consecutive.append(n); });
    // Capture begins before the burst so that the very first warning is counted in the sum at the
    // end.
    zem::test::TransportLines::start(true);
    // A producer far faster than the bus: the ring fills and drops its oldest frames.
    constexpr int kBurst = 10000;
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < kBurst; ++i)
        ASSERT_EQ(sendBytes(*device, 0, 3, {0x02, uint8_t(i), uint8_t(i >> 8), 0, 0, 0, 0, 0}), 0)
            << "drop-oldest: the new frame is always taken";
    const qint64 burstMs = burst.elapsed();
    // Read after the last push. Only a push can drop a frame, so the number is final here and can
    // be compared with what is delivered.
    const quint64 dropped = device->droppedFrames(0);
    EXPECT_GT(dropped, 0u);
    quint64 delivered = 0;
    // The worker sends one frame of a ring a millisecond: a full ring takes over four seconds,
    // and longer on a loaded machine.
    ASSERT_TRUE(waitUntil([&] {
        // Kept outside the lambda so that the failure message and the exact check below use the
        // value last seen.
        delivered = bus->hostFrameCount(Kind::ControlCan, 0, 0);
        return delivered + dropped >= quint64(kBurst);
    }, 30000)) << delivered << " sent, " << dropped << " dropped";
    // The wait accepts a sum that is too high; this check doesn't. A frame both sent and counted
    // as dropped would make it more than 10000.
    EXPECT_EQ(delivered + dropped, quint64(kBurst)) << "every frame is either sent or counted as dropped";
    EXPECT_EQ(device->droppedFrames(1), 0u) << "counted per channel";
    ASSERT_FALSE(consecutive.isEmpty());
    // The worker's good sends during the burst restart the count; it never counts more than dropped.
    for (int n : consecutive)
        EXPECT_TRUE(n >= 1 && quint64(n) <= dropped) << n;
    // The lines come as each second ends and together give every dropped frame, never the
    // count of a burst's first push alone.
    const auto logged = [](const std::string &text, size_t &lines) {
        // The group captures the number of dropped frames in one line. The helper adds these up
        // and returns the number of lines through its reference argument.
        static const std::regex line("send queue of channel 0 full: ([0-9]+) oldest frames dropped");
        quint64 sum = 0;
        lines = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
            sum += std::stoull((*it)[1].str());
            ++lines;
        }
        return sum;
    };
    std::string warnings;
    size_t lines = 0;
    // The condition is never true, so this simply runs the event loop for 1.5 seconds, long enough
    // for the last second to end and its line to be written.
    waitUntil([&] { return false; }, 1500);
    warnings = zem::test::TransportLines::take(true);
    EXPECT_EQ(logged(warnings, lines), dropped) << warnings;
    EXPECT_GE(lines, 1u);
    // A burst of 2500 ms, for example, may give 2 + 1 = 3 lines: one for each full second and one
    // for the rest.
    EXPECT_LE(lines, size_t(burstMs / 1000 + 1)) << "at most one line a second:\n" << warnings;
}

// A frame tap hears its id on the reading thread while the owner's thread is blocked, the route
// still gets the frame afterwards, a send from another thread goes out, and a removed tap is
// never called again once removeFrameTap returned.
TEST_F(QueuedDevice, AFrameTapHearsItsIdOffTheOwnersThreadUntilRemoved)
{
    bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<EchoNode>());
    RouteRecorder rx;
    device->registerRoute(rx.route(0x85));
    ASSERT_EQ(device->openCan(0, 0, 0, 1000), 0);
    // The tap runs on the reading thread while this thread reads the results, so the values they
    // share are atomic.
    std::atomic<int> heard{0};
    std::atomic<bool> onOwnersThread{false};
    std::atomic<bool> removed{false};
    std::atomic<int> afterRemoval{0};
    QThread *owner = QThread::currentThread();
    const int key = device->addFrameTap(0x85, [&](const CanDataStruct &frame) {
        if (removed.load())
            ++afterRemoval;
        if (QThread::currentThread() == owner)
            onOwnersThread = true;
        // Only the first part's frames count. The later flood starts with 0x22 and leaves the
        // number at 20.
        if (frame.len == 2 && frame.data[0] == 0x11)
            ++heard;
    });
    // A reply with id 0x99 would need a host frame 0x19, which nothing here sends. A tap called
    // for foreign ids would push the count past 20.
    device->addFrameTap(0x99, [&](const CanDataStruct &) { ++heard; }); // another id: never matches

    // Sent from a thread of its own while this (the owner's) thread waits without events.
    std::thread sender([&] {
        for (int i = 0; i < 20; ++i)
            sendBytes(*device, 0, 0x05, {0x11, uint8_t(i)});
    });
    sender.join();
    // A plain sleeping loop and not waitUntil: that one would run this thread's events and deliver
    // the route's copies, which have to be still waiting below.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (heard.load() < 20 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(heard.load(), 20) << "heard without the owner's event loop";
    EXPECT_FALSE(onOwnersThread.load());
    EXPECT_TRUE(rx.ids.isEmpty()) << "the route's copies wait for the owner's thread";
    ASSERT_TRUE(waitUntil([&] { return rx.ids.size() == 20; }, 3000)) << "and still come";

    // Removed while frames keep coming: none reaches the tap after the call returned.
    std::atomic<bool> stop{false};
    std::thread flood([&] {
        while (!stop.load())
            sendBytes(*device, 0, 0x05, {0x22, 0});
    });
    // Gives the replies time to flow, so that the removal happens while the reading thread is busy
    // calling the tap.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    device->removeFrameTap(key);
    // Set only after removeFrameTap has returned. Set earlier, it would also count a call that was
    // still allowed to finish during the removal.
    removed = true;
    // The flood goes on for this long, so a tap that is still registered would be called many
    // times.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop = true;
    flood.join();
    EXPECT_EQ(afterRemoval.load(), 0);
}

TEST_F(QueuedDevice, NewestOnlyQueriesOfManyIdsLeaveInOnePassAheadOfABusyRing)
{
    ASSERT_EQ(device->openCan(4, 0, 0, 1000), 0);
    ChannelThread *worker = controlCanWorker();
    ASSERT_NE(worker, nullptr);
    // Id 8's query has three frames (as a CANopen drive's three reads): they leave together.
    auto newest = [&](uint32_t id, uint8_t mark) {
        QList<QByteArray> frames;
        // The third byte numbers the frames within a query: 0, 1 and 2 for id 8, just 0 for the
        // others.
        for (char k = 0; k < (id == 8 ? 3 : 1); ++k)
            frames << QByteArray(1, char(0x14)).append(char(mark)).append(k);
        return device->sendNewest(0, id, frames);
    };

    worker->stop();
    // A busy general ring (one frame a pass) and two rounds of queries to eight ids.
    for (uint8_t n = 0; n < 30; ++n)
        ASSERT_EQ(sendBytes(*device, 0, 0x300, {0x55, n, 0, 0, 0, 0, 0, 0}), 0);
    // The second byte is the round. Nothing leaves while the worker is stopped, so round 1
    // replaces round 0 for each id, and id 8's three frames as one set.
    for (uint8_t round = 0; round < 2; ++round)
        for (uint32_t id = 1; id <= 8; ++id)
            ASSERT_EQ(newest(id, round), 0);
    worker->start();
    // 30 ring frames, seven single queries and the three frames of id 8 make 40. Without the
    // replacement there would be 50.
    ASSERT_TRUE(waitUntil([&] { return bus->hostFrameCount(Kind::ControlCan, 0, 0) >= 40; }));
    QThread::msleep(20);
    const auto frames = bus->hostFrames(Kind::ControlCan, 0, 0);
    ASSERT_EQ(frames.size(), 40u) << "one query per id: the newer replaced the one not yet sent";
    std::set<uint32_t> ids;
    std::vector<uint8_t> partsOfEight;
    // A first pass holds ten query frames and one frame of the general ring, hence 11. The ring
    // frame may stand anywhere among them and is skipped.
    for (size_t i = 0; i < 11; ++i) {
        if (frames[i].id == 0x300)
            continue;
        ids.insert(frames[i].id);
        EXPECT_EQ(frames[i].data[1], 1) << "the newest query of id " << frames[i].id;
        if (frames[i].id == 8)
            partsOfEight.push_back(frames[i].data[2]);
    }
    EXPECT_EQ(ids.size(), 8u) << "all eight queries are among the first pass's frames";
    EXPECT_EQ(partsOfEight, (std::vector<uint8_t>{0, 1, 2})) << "a query's frames leave whole and in order";

    // Refusals are said, never a cut frame.
    EXPECT_EQ(device->sendNewest(0, 1, {QByteArray(9, 0)}), ERR_INVALID_ARGUMENT);
    // One bad frame refuses the whole query, although the first frame is valid: an empty frame
    // counts as bad here, unlike in sendMsg.
    EXPECT_EQ(device->sendNewest(0, 1, {QByteArray(2, 0), QByteArray()}), ERR_INVALID_ARGUMENT);
    EXPECT_EQ(device->sendNewest(0, 1, {}), ERR_INVALID_ARGUMENT);
    // The channel count is the first number past the valid channels, so this checks the upper edge
    // of the range.
    EXPECT_EQ(device->sendNewest(kCanChannelCount, 1, {QByteArray(2, 0)}), ERR_CAN_CHANNEL_QUEUE);
}
