/*
 * Tests MasterECMUSBConn against a simulated USB box with two drives that stands in for the
 * NextwUsbLib backend. Requests go out through sendMsgToPeer(), the box's exchange thread carries
 * them to the drives, and replies return to collect(), sorted by joint tag. Because that thread
 * runs alongside the test, drives are looked at under the box's lock and results are awaited by
 * polling. The backend has to be set before the first connect and must stay until the last
 * connection has deleted the device. The final test covers live links, which are answered without
 * the owner's thread taking part.
 */
#include "../transport/EcatTestSupport.h"
#include "MasterECMUSBConn.h"
#include "MasterECanConn.h"
#include "SimEcmUsbBox.h"
#include "TestWait.h"
#include "platform/NextwUsbLib.h"
#include "transport/ECMUSBDevice.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

using zem::test::waitUntil;

namespace {

std::map<int, std::vector<QByteArray>> &received()
{
    // Shared by all tests of this file, which is why SetUp() clears it.
    static std::map<int, std::vector<QByteArray>> r;
    return r;
}

ErrCode collect(MasterController *controller, const ConnRcvMsg *msg)
{
    EXPECT_EQ(msg->id, 0u);
    // The pointer is the address of Joint::tag in disguise; it is turned back into an int here and
    // serves as the key.
    received()[*reinterpret_cast<int *>(controller)].push_back(msg->data);
    return SUCCESS;
}

// Request frame as the coder builds it: cs, index, subindex, value.
QByteArray request(uint32_t tag, int32_t value = 0, int width = 4)
{
    // Requests have the same layout as replies, so replyFrame() can build both. A read is then cut
    // down to its four header bytes, so 0x40606400 becomes 40 64 60 00.
    QByteArray f = MasterECanConn::replyFrame(tag, value, width);
    return (tag >> 24) == 0x40 ? f.left(4) : f;
}

int32_t valueOf(const QByteArray &reply)
{
    // Starts from 0, so the bytes a short reply lacks read as 0. A two-byte value is sign-extended
    // through int16_t, which needs the four header bytes to be present.
    int32_t v = 0;
    std::memcpy(&v, reply.constData() + 4, size_t(std::min<qsizetype>(4, reply.size() - 4)));
    return reply.size() == 6 ? int16_t(v) : v;
}

class EcmUsbConnTest : public ::testing::Test
{
protected:
    struct Joint {
        int tag = 0;
        EcatConnPara para{};
        // Held by pointer so that a test can destroy the connection while its tag and parameters
        // live on.
        std::unique_ptr<MasterECMUSBConn> conn = std::make_unique<MasterECMUSBConn>();
    };

    void SetUp() override
    {
        received().clear();
        m_box = SimEcmUsbBox::withDrives(2);
        // Must come before any connect, since the device opens the box through this backend.
        setNextwUsbBackend(m_box.get());
    }
    void TearDown() override
    {
        m_joints.clear(); // the last connection deletes the device
        // Taken away only after the device is gone, because the device still uses the backend
        // while it shuts down.
        setNextwUsbBackend(nullptr);
    }
    Joint &joint(int tag, int slvId, int devIndex = 0)
    {
        auto j = std::make_unique<Joint>();
        j->tag = tag;
        j->para.devIndex = uint16_t(devIndex);
        j->para.cycTime = 1000;
        j->para.slvID = slvId;
        // The joint sits on the heap, so the addresses of its tag and parameters hold when it is
        // moved into the vector below.
        j->conn->init(&j->para, reinterpret_cast<MasterController *>(&j->tag), &collect);
        m_joints.push_back(std::move(j));
        return *m_joints.back();
    }
    // Waits until the box's drives are enabled after a connect.
    void waitEnabled()
    {
        // A failed ASSERT in a helper leaves only the helper. The test goes on after it, with the
        // failure recorded.
        ASSERT_TRUE(waitUntil([&] {
            return state(1) == SimEcatDrive::OperationEnabled
                   && state(2) == SimEcatDrive::OperationEnabled;
        }, 5000));
    }

    // Reads or scripts a drive under the box's lock (the exchange thread runs the box meanwhile).
    template <typename F> auto onDrive(int position, F &&f) { return m_box->onDrive(position, std::forward<F>(f)); }
    // Slave positions start at 1 here, unlike the card's slave ids, which start at 0.
    int state(int position) { return onDrive(position, [](auto &d) { return d.drive402State(); }); }

    std::unique_ptr<SimEcmUsbBox> m_box;
    // Declared after the box and therefore destroyed before it, should joints still be left at
    // that point.
    std::vector<std::unique_ptr<Joint>> m_joints;
};

// Two connections with different slaves share the device at index 0, and a second claim on slave 2
// is refused. The return values are compared as numbers: 0 is success and 1 the refusal.
TEST_F(EcmUsbConnTest, ConnectRegistersOnOneSharedDevice)
{
    Joint &a = joint(1, 1);
    EXPECT_EQ(a.conn->checkConnState(), 1);
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x40606400)), 1); // no device yet
    EXPECT_EQ(a.conn->connectToPeer(), 0);
    EXPECT_EQ(a.conn->checkConnState(), 0);
    Joint &b = joint(2, 2);
    EcatLog log;
    EXPECT_EQ(b.conn->connectToPeer(), 0);
    EXPECT_EQ(log.count(QStringLiteral("in allocECATDevice find existed device and deviceIndex =  0")), 1);
    Joint &dup = joint(3, 2);
    EXPECT_EQ(dup.conn->connectToPeer(), 1);
    dup.conn->disconnectFromPeer();
    dup.conn.reset(); // the refused duplicate leaves the first registration alone
    waitEnabled();
    // A value set on drive 2 alone, so the reply filed under tag 2 shows that the request reached
    // the right slave.
    onDrive(2, [&](auto &d) { return d.setObjectValue(0x6065, 0, 99); });
    EXPECT_EQ(b.conn->sendMsgToPeer(request(0x40606500)), 0);
    ASSERT_TRUE(waitUntil([&] { return !received()[2].empty(); }));
    EXPECT_EQ(received()[2][0], MasterECanConn::replyFrame(0x43606500, 99, 4));

    a.conn->disconnectFromPeer();
    // The second connection still holds the shared device, so the state stays 0 even though the
    // first has let its slave go.
    EXPECT_EQ(a.conn->checkConnState(), 0);
}

// A device whose opening failed must not stay registered. Otherwise the next connect would find it
// and never open the box, and the log would not report a new device.
TEST_F(EcmUsbConnTest, OpenFailureLeavesNoDeviceBehind)
{
    m_box->setOpenFails(true);
    Joint &a = joint(1, 1);
    EXPECT_EQ(a.conn->connectToPeer(), 1);
    EXPECT_EQ(a.conn->checkConnState(), 1);
    m_box->setOpenFails(false);
    Joint &b = joint(2, 1);
    EcatLog log;
    EXPECT_EQ(b.conn->connectToPeer(), 0); // a new device, opened this time
    EXPECT_EQ(log.count(QStringLiteral("in allocECATDevice create new device")), 1);
}

// Ids below 1 and ids far beyond the two simulated drives must be refused when connecting, before
// any request can be sent to them.
TEST_F(EcmUsbConnTest, SlaveIdsOutsideTheBoxAreRefused)
{
    for (int id : {0, 41, -3, 1000})
        EXPECT_EQ(joint(id, id).conn->connectToPeer(), 1) << id;
}

TEST_F(EcmUsbConnTest, DispatchQueuesTargetsScaledAndLogsTags)
{
    Joint &a = joint(1, 1);
    ASSERT_EQ(a.conn->connectToPeer(), 0);
    waitEnabled();
    EcatLog log;
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x2F606000, 9, 1)), 0);
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.modeDisplay(); }) == 9; }, 3000));
    // The drive has to be enabled again after the change of mode before a speed target makes
    // sense.
    waitEnabled();
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x2360FF00, -1)), 0);
    // -1 * 655.36 is cut toward zero to -655, and the positive target below gives 655 in the same
    // way.
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.lastTargetVelocity(); }) == -655; }));
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x2360FF00, 1)), 0);
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.lastTargetVelocity(); }) == 655; }));
    // Speed writes have no reply code, so each of the two leaves one such entry; the mode write
    // logs a different code.
    EXPECT_EQ(log.count(QStringLiteral(" in sendMsgToPeer find no match RSP for REQ rsp =  2360ff00")), 2);
    // A halting controlword (the controller's stop) takes the speed target to 0, the drive stays enabled.
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x2B604000, 0x10F, 2)), 0);
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.lastTargetVelocity(); }) == 0; }));
    EXPECT_EQ(state(1), SimEcatDrive::OperationEnabled);

    // 0x6083 crosses scaled by 655.36 and comes back divided.
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x23608300, 10)), 0);
    // 10 * 655.36 = 6553.6 loses its fraction. The reply then loses another, which is why 10 comes
    // back as 9.
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.objectValue(0x6083, 0); }) == 6553; }));
    ASSERT_TRUE(waitUntil([&] { return !received()[1].empty(); }));
    EXPECT_EQ(received()[1].back(), MasterECanConn::replyFrame(0x43608300, 9, 4)); // 6553 / 655.36 = 9.99

    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x40604100)), 1);
    // This connection logs the unknown code in hex, where MasterECanConn writes it in decimal.
    EXPECT_EQ(log.count(QStringLiteral("in sendMsgToPeer csIndexSubindex find no match callback 40604100")), 1);

    // The brake: one byte, released and engaged again.
    ASSERT_TRUE(onDrive(1, [&](auto &d) { return d.brakeEngaged(); }));
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x2F200300, 0, 1)), 0);
    ASSERT_TRUE(waitUntil([&] { return !onDrive(1, [&](auto &d) { return d.brakeEngaged(); }); }));
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x2F200300, 1, 1)), 0);
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.brakeEngaged(); }); }));

    // Disable takes the drive out of operation enabled.
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x2B604002, 0, 2)), 0);
    ASSERT_TRUE(waitUntil([&] { return state(1) == SimEcatDrive::ReadyToSwitchOn; }));

    // The controller's controlwords: 0x0F enables, 0x06 disables.
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x2B604000, 0x0F, 2)), 0);
    ASSERT_TRUE(waitUntil([&] { return state(1) == SimEcatDrive::OperationEnabled; }));
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x2B604000, 0x06, 2)), 0);
    // ReadyToSwitchOn is the same state that the disable request above leads to, so both ways of
    // disabling are equivalent.
    ASSERT_TRUE(waitUntil([&] { return state(1) == SimEcatDrive::ReadyToSwitchOn; }));
}

// The connection learns the offset from the reply to a read of 0x60B0 and subtracts it from the
// positions it reports afterwards. That read therefore has to come first.
TEST_F(EcmUsbConnTest, PositionReadsSubtractTheOffsetFromItsReply)
{
    Joint &a = joint(1, 1);
    ASSERT_EQ(a.conn->connectToPeer(), 0);
    waitEnabled();
    onDrive(1, [&](auto &d) { return d.setObjectValue(0x60B0, 0, 1000); });
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x4060B000)), 0);
    ASSERT_TRUE(waitUntil([&] { return !received()[1].empty(); }));
    // The value bytes e8 03 00 00 are 1000 with the low byte first.
    EXPECT_EQ(received()[1][0], QByteArray::fromHex("43b06000e8030000"));
    EXPECT_EQ(a.conn->posOffset(1), 1000);

    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x23607A00, 5000)), 0);
    // The target is not shifted by the offset: the drive goes to 5000, and the read below reports
    // 5000 - 1000 = 4000.
    ASSERT_TRUE(waitUntil([&] { return onDrive(1, [&](auto &d) { return d.position(); }) == 5000; }, 3000));
    EcatLog log;
    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x40606400)), 0);
    EXPECT_EQ(log.count(QStringLiteral("no match RSP")), 0);
    ASSERT_TRUE(waitUntil([&] { return received()[1].size() == 2; }));
    EXPECT_EQ(received()[1][1], MasterECanConn::replyFrame(0x43606400, 4000, 4));

    EXPECT_EQ(a.conn->sendMsgToPeer(request(0x40607700)), 0);
    ASSERT_TRUE(waitUntil([&] { return received()[1].size() == 3; }));
    // Four header bytes and a 16-bit value, matching the 0x4B reply code checked next.
    EXPECT_EQ(received()[1][2].size(), 6);
    EXPECT_EQ(MasterECanConn::requestCode(received()[1][2]), 0x4B607700u);
}

// Feeds results straight into onRcvSDOData(), which delivers on the calling thread, so the replies
// can be checked without waiting.
TEST_F(EcmUsbConnTest, SdoRepliesAreConvertedByObject)
{
    Joint &a = joint(1, 1);
    ASSERT_EQ(a.conn->connectToPeer(), 0);
    a.conn->onRcvSDOData(1, 0x606C, 0, 65536);
    a.conn->onRcvSDOData(1, 0x6041, 0, 7); // no reply code: dropped
    a.conn->onRcvSDOData(1, 0x603F, 0, 0x2310);
    ASSERT_EQ(received()[1].size(), 2u);
    // 65536 / 655.36 = 100, which is 64 in hex. The value of 0x603F below is passed on unscaled.
    EXPECT_EQ(received()[1][0], QByteArray::fromHex("436c600064000000"));
    EXPECT_EQ(MasterECanConn::requestCode(received()[1][1]), 0x4B603F00u);
    EXPECT_EQ(valueOf(received()[1][1]), 0x2310);
}

TEST_F(EcmUsbConnTest, TablesHoldEveryRequest)
{
    // The 66 requests of the box, the controller's controlword write, which the box serves as
    // enable, disable or fault reset, the brake, and the maximum current's read and write.
    EXPECT_EQ(MasterECMUSBConn::msgHandlerMap().size(), 70);
    EXPECT_TRUE(MasterECMUSBConn::msgHandlerMap().contains(0x2B604000));
    EXPECT_TRUE(MasterECMUSBConn::msgHandlerMap().contains(0x40607300));
    EXPECT_TRUE(MasterECMUSBConn::msgHandlerMap().contains(0x2B607300));
    EXPECT_EQ(MasterECMUSBConn::reqRspCodeMap().size(), 35);
    int sdo = 0;
    // The map is nested by index and then subindex, so the entries have to be summed up; size()
    // would count indexes alone.
    for (const auto &[index, subs] : MasterECMUSBConn::sdoRspCodeMap())
        sdo += int(subs.size());
    EXPECT_EQ(sdo, 35);
    for (auto it = MasterECMUSBConn::reqRspCodeMap().begin(); it != MasterECMUSBConn::reqRspCodeMap().end(); ++it) {
        EXPECT_TRUE(MasterECMUSBConn::msgHandlerMap().contains(it.key())) << std::hex << it.key();
        // Request and reply differ in the top byte at most. The mask leaves index and subindex,
        // which must agree for a reply to be matched with its object.
        EXPECT_EQ(it.key() & 0x00FFFFFF, it.value() & 0x00FFFFFF);
    }
}

} // namespace

namespace {

// The live link's answers, heard on whichever thread hands them over.
struct HeardReplies {
    // Guards replies, which the answering thread fills while the test thread searches it.
    std::mutex mutex;
    std::vector<QByteArray> replies;
    // The returned function keeps a pointer to this object, so the object must outlive the link
    // that holds the function.
    LiveLink::Answer answer()
    {
        return [this](const QByteArray &reply) {
            std::lock_guard lock(mutex);
            replies.push_back(reply);
        };
    }
    // Waits without running the owner's thread's events.
    bool waitFor(const QByteArray &reply, int ms)
    {
        for (int waited = 0; waited < ms; waited += 5) {
            {
                // Held for the search alone and released before the sleep, so that the answering
                // thread can add replies in between.
                std::lock_guard lock(mutex);
                if (std::find(replies.begin(), replies.end(), reply) != replies.end())
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

} // namespace

// A live link is answered on the box's exchange thread while the owner's thread runs nothing: the
// position from the process values, the speed by SDO. Once the connection lets its slave go, the
// link is refused, also after the slave is connected again, where a new link is answered.
TEST_F(EcmUsbConnTest, ALiveLinkIsAnsweredOffTheOwnersThreadAndEndsWithItsSlave)
{
    Joint &a = joint(1, 1);
    ASSERT_EQ(a.conn->connectToPeer(), 0);
    waitEnabled();
    // Waits until the drive itself reports the position, so a live reading taken afterwards has
    // one definite value to match.
    const auto moveTo = [&](int32_t position) {
        EXPECT_EQ(a.conn->sendMsgToPeer(request(0x23607A00, position)), 0);
        EXPECT_TRUE(waitUntil([&] { return onDrive(1, [](auto &d) { return d.position(); }) == position; }, 3000));
    };
    moveTo(4321);
    const QList<QByteArray> query{request(0x40606400), request(0x40606C00)};
    // One write in the query is enough for openLiveLink() to return no link at all.
    EXPECT_FALSE(a.conn->openLiveLink({request(0x23607A00, 5)}, [](const QByteArray &) {})) << "a write is no read";
    HeardReplies heard;
    std::unique_ptr<LiveLink> link = a.conn->openLiveLink(query, heard.answer());
    ASSERT_TRUE(link);
    ASSERT_TRUE(link->ask());
    // No offset has been read on this connection, so the position arrives as the drive holds it.
    EXPECT_TRUE(heard.waitFor(MasterECanConn::replyFrame(0x43606400, 4321, 4), 3000));
    // The drive has come to rest after the move, so the speed read by SDO is 0.
    EXPECT_TRUE(heard.waitFor(MasterECanConn::replyFrame(0x43606C00, 0, 4), 3000));

    a.conn->disconnectFromPeer();
    // The link object outlives its slave's registration, so asking it must fail cleanly and not
    // reach the device.
    EXPECT_FALSE(link->ask());
    ASSERT_EQ(a.conn->connectToPeer(), 0);
    EXPECT_FALSE(link->ask()) << "its tap went with the slave";
    // A separate collector, so that answers to the first link cannot satisfy the check on the new
    // one.
    HeardReplies again;
    std::unique_ptr<LiveLink> fresh = a.conn->openLiveLink(query, again.answer());
    ASSERT_TRUE(fresh);
    // Dropping the dead link must not take the new link on the same slave with it, which the next
    // question proves.
    link.reset();
    // A position different from 4321, so that an old reading cannot pass for the new answer.
    moveTo(777);
    ASSERT_TRUE(fresh->ask());
    EXPECT_TRUE(again.waitFor(MasterECanConn::replyFrame(0x43606400, 777, 4), 3000));
}
