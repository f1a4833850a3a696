/*
 * Exercises MasterCanConn first on a simulated CAN bus and then on a scripted device that refuses
 * frames. Tests on the bus build a connection, connect it, and then either read back the frames
 * the host sent or inject frames and wait for them at a RecordingReceiver. Connections share
 * devices through the process-wide CanDeviceMng, so several tests check when a device appears
 * there, who keeps it alive and when it goes. The last test counts refused sends until the
 * connection resets the device and sends again.
 */
#include "../transport/SimBusFixture.h"
#include "ConnTestSupport.h"
#include "TestWait.h"
#include "connections/MasterCanConn.h"
#include "connections/MasterConnPara.h"
#include "transport/CanDeviceMng.h"

#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

using zem::test::LogCapture;
using zem::test::RecordingReceiver;
using zem::test::waitUntil;

namespace {

// With both bases left at 0 the bus id is the appId itself, so a test that passes one number can
// inject and expect that same number as the frame id.
CanConnPara canPara(int appId, int sendBase = 0, int recvBase = 0, int deviceType = 4,
                    int deviceIndex = 0, int channel = 0)
{
    return CanConnPara{deviceType, deviceIndex, channel, 1000, appId, sendBase, recvBase};
}

class CanConnTest : public SimBusTest
{
protected:
    // Callers pass a temporary para that dies once this call is over, so the pointer given to
    // init() is valid during init() alone. Without a receiver the connection gets neither
    // controller nor callback, which is enough for tests that only send.
    std::unique_ptr<MasterCanConn> makeConn(const CanConnPara &para, RecordingReceiver *rx)
    {
        auto conn = std::make_unique<MasterCanConn>();
        conn->init(&para, rx ? rx->asController() : nullptr, rx ? &RecordingReceiver::callback : nullptr);
        return conn;
    }

    // Frames the host put on ControlCAN adapter 0, channel 0.
    std::vector<simcan::Frame> sent(size_t atLeast)
    {
        std::vector<simcan::Frame> frames;
        // The lambda fetches the whole list again on each poll. If the wait times out, the caller
        // gets the shorter list, so it has to check the size before trusting back().
        waitUntil([&] {
            frames = bus->hostFrames(Kind::ControlCan, 0, 0);
            return frames.size() >= atLeast;
        });
        return frames;
    }

    // The copy takes its length from the payload, so the payload must fit into Frame::data.
    void inject(uint32_t id, QByteArray payload = "\x01\x02")
    {
        simcan::Frame f;
        f.id = id;
        f.len = uint8_t(payload.size());
        std::memcpy(f.data, payload.constData(), size_t(payload.size()));
        bus->injectToHost(Kind::ControlCan, 0, 0, f);
    }

    // True when a frame injected at id reaches rx (waiting a little for one that must not).
    bool reaches(RecordingReceiver &rx, uint32_t id, int waitMs = 300)
    {
        // Counting before the injection keeps a message from an earlier step from passing as the
        // answer to this one.
        const auto before = rx.messages.size();
        inject(id);
        // last() is evaluated only once the count has grown, so it is not called on an empty list.
        // For an id that must not arrive, the whole waitMs is spent.
        return waitUntil([&] { return rx.messages.size() > before; }, waitMs)
            && rx.messages.last().id == id;
    }
};

// The target id is sendBase + appId, plus the offset for raw writes, and must lie within 0 to
// 0x1FFFFFFF. The raw row for a module gives 0x600 + 3 + 2 = 0x605. The negative row gives 0x603 -
// 0x700, which is below 0, and appId 1 on top of 0x1FFFFFFF is one too many, so both are rejected.
TEST_F(CanConnTest, IdArithmetic)
{
    struct Row {
        const char *what;
        int sendBase, recvBase, appId;
        // what is sent: -1 message to its id, -2 explicit id (motorOrId), else raw queue type
        int op;
        // Unused for op -1, the complete bus id for op -2, and an offset that may be negative for
        // raw writes. The row with 0x507 shows that an explicit id goes out without appId 7 being
        // added.
        int64_t motorOrId;
        ErrCode result;
        uint32_t busId; // checked when result is SUCCESS
    } rows[] = {
        {"own protocol message", 0, 0, 5, -1, 0, SUCCESS, 5},
        {"CANopen message", 0x600, 0x580, 3, -1, 0, SUCCESS, 0x603},
        {"explicit id (PT data)", 0, 0, 7, -2, 0x507, SUCCESS, 0x507},
        {"raw at the top id", 0, 0, 0, 1, 0x1FFFFFFF, SUCCESS, 0x1FFFFFFF},
        {"raw one past the top id", 0, 0, 1, 1, 0x1FFFFFFF, ERR_INVALID_ARGUMENT, 0},
        {"raw negative sum", 0x600, 0x580, 3, 1, -0x700, ERR_INVALID_ARGUMENT, 0},
        {"raw to a module", 0x600, 0x580, 3, 3, 2, SUCCESS, 0x605},
    };
    // Counts over all rows, because the simulated bus keeps its earlier frames even though each
    // row has its own connection.
    size_t expectedOnBus = 0;
    for (const auto &r : rows) {
        LogCapture log;
        auto conn = makeConn(canPara(r.appId, r.sendBase, r.recvBase), nullptr);
        ASSERT_EQ(conn->connectToPeer(), SUCCESS) << r.what;
        // The explicit length is needed because the payload has a zero in the middle; built from
        // the bare literal it would end after the first byte.
        const QByteArray data("\x08\x00\x01", 3);
        ErrCode got;
        if (r.op == -1)
            got = conn->sendMsgToPeer(data);
        else if (r.op == -2)
            got = conn->sendMesgToPeer(uint32_t(r.motorOrId), data);
        else
            got = conn->sendRawCanWrite(data, r.op, int(r.motorOrId));
        EXPECT_EQ(got, r.result) << r.what;
        // What the calibration window shows as the target is where the raw frame went.
        if (r.op >= 0) {
            EXPECT_EQ(conn->rawCanTargetId(int(r.motorOrId)), r.result == SUCCESS ? int64_t(r.busId) : -1)
                << r.what;
        }
        if (r.result == SUCCESS) {
            const auto frames = sent(++expectedOnBus);
            ASSERT_EQ(frames.size(), expectedOnBus) << r.what;
            EXPECT_EQ(frames.back().id, r.busId) << r.what;
            EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(frames.back().data), frames.back().len), data);
        } else {
            // Both rejected rows are raw writes, so the text of sendRawCanWrite fits whichever row
            // gets here.
            EXPECT_TRUE(log.contains(QStringLiteral("sendRawCanWrite: computed CAN id out of range, id64=")))
                << r.what;
        }
    }
    // Gives a late frame time to show up, so the final count also proves that the rejected rows
    // put nothing on the bus.
    QTest::qWait(20);
    EXPECT_EQ(bus->hostFrames(Kind::ControlCan, 0, 0).size(), expectedOnBus);
}

// A connection listens at recvBase + appId and at 0x480 + appId. For recvBase 0x580 and appId 3
// these are 0x583 and 0x483, while its own send id 0x603 and the bare appId 3 stay unheard.
TEST_F(CanConnTest, ReceivesAtReplyAndPtIds)
{
    struct Row {
        int sendBase, recvBase, appId;
        std::vector<uint32_t> heard, notHeard;
    } rows[] = {
        {0, 0, 5, {5, 0x485}, {0x486, 0x585}},
        {0x600, 0x580, 3, {0x583, 0x483}, {0x603, 3}},
    };
    for (const auto &r : rows) {
        RecordingReceiver rx;
        // The receiver is declared before the connection, so the connection is destroyed first and
        // cannot call back into a receiver that is gone.
        auto conn = makeConn(canPara(r.appId, r.sendBase, r.recvBase), &rx);
        ASSERT_EQ(conn->connectToPeer(), SUCCESS);
        for (uint32_t id : r.heard)
            EXPECT_TRUE(reaches(rx, id)) << std::hex << id;
        for (uint32_t id : r.notHeard)
            EXPECT_FALSE(reaches(rx, id, 100)) << std::hex << id;
        // The ids in heard are injected first, so the list is not empty here if those checks
        // passed.
        EXPECT_EQ(rx.messages.first().data, QByteArray("\x01\x02"));
    }
}

// init() stores the parameters but opens nothing, so the state check and the three ways of sending
// give the same error until connectToPeer() has succeeded.
TEST_F(CanConnTest, EverySendBeforeConnectGives1288)
{
    auto conn = makeConn(canPara(1), nullptr);
    EXPECT_EQ(conn->checkConnState(), ERR_CAN_NOT_OPEN);
    EXPECT_EQ(conn->sendMsgToPeer("\x01"), ERR_CAN_NOT_OPEN);
    EXPECT_EQ(conn->sendMesgToPeer(0x501, "\x01"), ERR_CAN_NOT_OPEN);
    EXPECT_EQ(conn->sendRawCanWrite("\x01", 1, 0), ERR_CAN_NOT_OPEN);
}

TEST_F(CanConnTest, OpenFailureStatusReachesTheCaller)
{
    bus->setOpenFailure(Kind::ControlCan, 0, 0);
    auto conn = makeConn(canPara(1), nullptr);
    const ErrCode r = conn->connectToPeer();
    // The test pins the range and not one code, since the code returned depends on the status the
    // adapter reports.
    EXPECT_GE(r, ERR_CAN_OPEN_BASE);
    EXPECT_LE(r, ERR_CAN_OPEN_OTHER);
    // nullopt takes the scripted failure away. The same connection object must then be able to
    // connect, so a failed open may leave nothing behind that blocks a retry.
    bus->setOpenFailure(Kind::ControlCan, 0, std::nullopt);
    EXPECT_EQ(conn->connectToPeer(), SUCCESS);
}

TEST_F(CanConnTest, RouteComesBackAfterDisconnectAndReconnect)
{
    RecordingReceiver rx;
    auto conn = makeConn(canPara(4), &rx);
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    EXPECT_TRUE(reaches(rx, 4));
    // Disconnecting takes away this connection's route but not the device, which is why the frame
    // is lost while the state check still succeeds.
    conn->disconnectFromPeer();
    EXPECT_FALSE(reaches(rx, 4, 150));
    EXPECT_EQ(conn->checkConnState(), SUCCESS); // the channel stays open for others
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    EXPECT_TRUE(reaches(rx, 4));
}

TEST_F(CanConnTest, SecondInitMovesTheRoute)
{
    RecordingReceiver rx;
    auto conn = makeConn(canPara(4), &rx);
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    const CanConnPara moved = canPara(9);
    // No second connectToPeer() follows: init() on a connected object has to drop the route for id
    // 4 and register id 9 by itself.
    conn->init(&moved, rx.asController(), &RecordingReceiver::callback);
    EXPECT_TRUE(reaches(rx, 9));
    EXPECT_FALSE(reaches(rx, 4, 100));
    conn.reset();
    // Nothing of the connection is left in the device: frames for either id find no route.
    auto device = CanDeviceMng::instance().findCanDevice(0);
    // The device goes with its last connection, so the lookup by index finds nothing.
    EXPECT_FALSE(device);
}

TEST_F(CanConnTest, ConnectionsShareTheAdapterUntilTheLastGoes)
{
    RecordingReceiver rx1, rx2;
    auto first = makeConn(canPara(1), &rx1);
    auto second = makeConn(canPara(2), &rx2);
    ASSERT_EQ(first->connectToPeer(), SUCCESS);
    ASSERT_EQ(second->connectToPeer(), SUCCESS); // channel already open: at once
    EXPECT_EQ(CanDeviceMng::instance().deviceCount(), 1u);
    EXPECT_TRUE(reaches(rx1, 1));
    EXPECT_TRUE(reaches(rx2, 2));
    // The frame for id 2 went over the same channel, so a count of 1 shows that it was not handed
    // to the first receiver too.
    EXPECT_EQ(rx1.messages.size(), 1);

    first.reset();
    EXPECT_EQ(CanDeviceMng::instance().deviceCount(), 1u);
    EXPECT_TRUE(bus->isOpen(Kind::ControlCan, 0));
    EXPECT_TRUE(reaches(rx2, 2));
    EXPECT_EQ(second->sendMsgToPeer("\x03"), SUCCESS);

    second.reset();
    EXPECT_EQ(CanDeviceMng::instance().deviceCount(), 0u);
    // The manager's count is checked at once, but closing on the bus is given time to take effect.
    EXPECT_TRUE(waitUntil([&] { return !bus->isOpen(Kind::ControlCan, 0); }));
}

// One device index can serve one kind of adapter at a time. A connection asking for another kind
// is turned away without disturbing the holder.
TEST_F(CanConnTest, OtherAdapterKindOnAHeldIndexIsRefused)
{
    LogCapture log;
    RecordingReceiver rx;
    auto controlCan = makeConn(canPara(1, 0, 0, /*deviceType*/ 0), &rx);
    ASSERT_EQ(controlCan->connectToPeer(), SUCCESS);
    auto sameKind = makeConn(canPara(2, 0, 0, /*deviceType*/ 4), nullptr);
    EXPECT_EQ(sameKind->connectToPeer(), SUCCESS); // 0 and 4 are the same adapter kind
    auto pcan = makeConn(canPara(3, 0, 0, /*deviceType*/ 5), nullptr);
    EXPECT_EQ(pcan->connectToPeer(), ERR_CAN_OPEN_OTHER);
    EXPECT_TRUE(log.contains(QStringLiteral("is held by deviceType")));
    EXPECT_EQ(pcan->sendMsgToPeer("\x01"), ERR_CAN_NOT_OPEN);
    // Destroying the refused connection must not release a device it never got, and the frame
    // injected next proves that the holder still receives.
    pcan.reset();
    EXPECT_TRUE(reaches(rx, 1)); // the first connection is untouched
}

TEST_F(CanConnTest, SendOnAResetDeviceReopensIt)
{
    RecordingReceiver rx;
    auto conn = makeConn(canPara(6), &rx);
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    auto device = CanDeviceMng::instance().findCanDevice(0);
    ASSERT_TRUE(device);
    // Resets the device behind the connection's back. The next send has to notice, open it again
    // and still deliver its frame, and the route for id 6 must survive too.
    device->reset();
    EXPECT_TRUE(device->isReset());
    EXPECT_EQ(conn->sendMsgToPeer("\x05"), SUCCESS);
    EXPECT_FALSE(device->isReset());
    const auto frames = sent(1);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().id, 6u);
    EXPECT_TRUE(reaches(rx, 6));
}

TEST_F(CanConnTest, ConnectionSurvivesDevicesReleasedUnderIt)
{
    RecordingReceiver rx;
    auto conn = makeConn(canPara(8), &rx);
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    CanDeviceMng::instance().releaseAllCanDevices();
    // The manager has let its devices go while the connection still counts as connected, so
    // sending must end in an error code and not touch a released device.
    EXPECT_EQ(conn->sendMsgToPeer("\x01"), ERR_CAN_NOT_OPEN);
    // Reconnecting takes a device that CanDeviceMng holds again, not the released one.
    ASSERT_EQ(conn->connectToPeer(), SUCCESS);
    EXPECT_EQ(CanDeviceMng::instance().deviceCount(), 1u);
    EXPECT_TRUE(reaches(rx, 8));
}

// Calls the static frame entry directly, with the connection as context, so no bus is needed.
// Before init() there is no callback to hand the frame to; afterwards id and bytes arrive
// unchanged, here 0x485 for appId 5.
TEST(CanConnRoute, FrameForAConnectionWithoutReceiverGives769)
{
    MasterCanConn conn;
    EXPECT_EQ(MasterCanConn::onCanFrame(&conn, 5, "\x01"), ERR_ROUTE_WITHOUT_CONN);
    RecordingReceiver rx;
    const CanConnPara para = canPara(5);
    conn.init(&para, rx.asController(), &RecordingReceiver::callback);
    EXPECT_EQ(MasterCanConn::onCanFrame(&conn, 0x485, "\x07"), SUCCESS);
    ASSERT_EQ(rx.messages.size(), 1);
    EXPECT_EQ(rx.messages[0].id, 0x485u);
    EXPECT_EQ(rx.messages[0].data, QByteArray("\x07"));
}

// A device that refuses frames synchronously, as the direct device does.
class RefusingDevice : public CanDeviceBase
{
public:
    int openCan(uint32_t, uint32_t, uint32_t channel, uint32_t) override
    {
        ++opens;
        setDeviceState(DeviceOpen);
        // Marks just the requested channel as started; reset() below takes that back for all
        // channels.
        setChannelState(channel, ChannelStarted);
        return SUCCESS;
    }
    int closeCan() override
    {
        setDeviceState(DeviceClosed);
        return SUCCESS;
    }
    int reset() override
    {
        ++resets;
        setDeviceState(DeviceReset);
        setAllChannelStates(ChannelNotStarted);
        return SUCCESS;
    }
    int sendMsg(uint32_t, uint32_t, const uint8_t *data, int) override { return next(data); }
    int sendQueued(uint32_t, uint32_t, const uint8_t *data, int, int, int) override { return next(data); }

    // Both ways of sending end here, so sends counts attempts on either one, refused attempts
    // included.
    int next(const uint8_t *data)
    {
        EXPECT_NE(data, nullptr) << "an empty message still comes with a pointer";
        ++sends;
        return refuse ? ERR_CAN_ADAPTER_REFUSED : SUCCESS;
    }
    bool refuse = true;
    int opens = 0, resets = 0, sends = 0;
};

// The first ten refusals in a row are logged and still reported as SUCCESS. The eleventh resets
// the device and sends the frame once more, and the caller gets the result of that second attempt.
TEST(CanConnRefusals, TenAreCountedTheEleventhResetsAndResends)
{
    auto device = std::make_shared<RefusingDevice>();
    // Placing the device in the manager beforehand makes both connections find it at index 7 in
    // place of a simulated adapter.
    CanDeviceMng::instance().insertCanDevice(7, device);
    const CanConnPara para = canPara(1, 0, 0, 4, 7);
    MasterCanConn conn, other;
    conn.init(&para, nullptr, nullptr);
    other.init(&para, nullptr, nullptr);
    ASSERT_EQ(conn.connectToPeer(), SUCCESS);
    ASSERT_EQ(other.connectToPeer(), SUCCESS);

    // The same scenario runs for plain and raw sends, which log different texts. These are matched
    // letter for letter, odd spellings included. The plain path sends an empty message, which
    // exercises the pointer check in next().
    struct Path {
        std::function<ErrCode(MasterCanConn &)> send;
        QString countText, resetText;
    } paths[] = {
        {[](MasterCanConn &c) { return c.sendMsgToPeer(QByteArray()); },
         "[0717][sendMesgToPeer Warn]falidCount = ", "[0717][sendMesgToPeer]resetCanConn()"},
        {[](MasterCanConn &c) { return c.sendRawCanWrite(QByteArray("\x01"), 1, 0); },
         "[0717][sendRawCanWrite Warn] faildCountRaw = ", "[0717][sendRawCanWrite] resetCanConn()"},
    };
    for (auto &p : paths) {
        LogCapture log;
        device->refuse = true;
        device->resets = 0;
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(p.send(conn), SUCCESS);
            // Whole lines are compared, so the entry ending in 1 is not found again in the one
            // ending in 10.
            EXPECT_EQ(log.lines().count(p.countText + QString::number(i)), 1) << i;
        }
        // Another connection's refusals are its own: it counts from 1 and resets nothing.
        EXPECT_EQ(p.send(other), SUCCESS);
        EXPECT_EQ(log.lines().count(p.countText + QString::number(1)), 2);
        EXPECT_EQ(device->resets, 0);

        const int sendsBefore = device->sends;
        EXPECT_EQ(p.send(conn), ERR_CAN_ADAPTER_REFUSED); // the resend's result
        EXPECT_EQ(device->resets, 1);
        // Two more attempts: the eleventh one, which was refused, and the resend after the reset.
        EXPECT_EQ(device->sends, sendsBefore + 2);
        EXPECT_TRUE(log.contains(p.resetText));
        // A refused resend does not clear the count, so the very next refusal resets again without
        // ten more being needed.
        EXPECT_EQ(p.send(conn), ERR_CAN_ADAPTER_REFUSED); // still in a row: reset again
        EXPECT_EQ(device->resets, 2);

        // A good send clears the count.
        device->refuse = false;
        EXPECT_EQ(p.send(conn), SUCCESS);
        device->refuse = true;
        // Old entries ending in 1 would otherwise be counted along with the one expected now.
        log.clear();
        EXPECT_EQ(p.send(conn), SUCCESS);
        EXPECT_EQ(log.lines().count(p.countText + QString::number(1)), 1);
        // One good send on each connection clears their counts, so the next path starts from
        // nothing.
        device->refuse = false;
        p.send(conn);
        p.send(other);
    }
    // Empties the process-wide manager, so that no later test finds the scripted device at index
    // 7.
    CanDeviceMng::instance().releaseAllCanDevices();
}

} // namespace
