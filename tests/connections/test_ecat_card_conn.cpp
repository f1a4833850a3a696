/*
 * Tests MasterECanConn against a simulated EtherCAT card, from its request tables up to whole
 * exchanges with a drive. A request goes out through sendMsgToPeer(), and the reply comes back to
 * collect(), which files it under the joint's tag in received(). Tests compare those replies with
 * expected frames and look into the simulated drive to see what really reached it. Connections on
 * the card share one device, so they must be destroyed before the device map is released.
 */
#include "../transport/EcatTestSupport.h"
#include "EcatCardHandlers.h"
#include "MasterECanConn.h"
#include "TestWait.h"
#include "coders/EcatObjectTable.h"
#include "transport/ECMPCIEDevice.h"
#include "transport/EcatDeviceMap.h"

#include <QByteArray>
#include <QThread>
#include <cstring>
#include <map>
#include <vector>

using zem::test::waitUntil;

namespace {

// Replies each connection's controller received, keyed by the controller tag.
std::map<int, std::vector<QByteArray>> &received()
{
    // Lives as long as the process, so SetUp() has to empty it or replies of an earlier test would
    // be counted.
    static std::map<int, std::vector<QByteArray>> r;
    return r;
}

// The controller pointer is really the address of a joint's tag, which works because the
// connection merely hands it back. It must never be used as a MasterController here.
ErrCode collect(MasterController *controller, const ConnRcvMsg *msg)
{
    received()[*reinterpret_cast<int *>(controller)].push_back(msg->data);
    return SUCCESS;
}

// Four header bytes come first: the top byte of the code, the index with its low byte first, and
// the subindex. The value follows, low byte first, in width bytes. Code 0x4B603F00 with 0x7531 and
// width 2 becomes 4b 3f 60 00 31 75.
QByteArray frame(uint32_t code, int32_t value = 0, int width = 4)
{
    QByteArray f = MasterECanConn::replyFrame(code, value, width);
    return f;
}

// Needs a reply with at least the four header bytes. A six-byte reply carries 16 bits, which have
// to be sign-extended: ff ff is first read as 65535 and then becomes -1.
int32_t valueOf(const QByteArray &reply)
{
    int32_t v = 0;
    std::memcpy(&v, reply.constData() + 4, size_t(std::min<qsizetype>(4, reply.size() - 4)));
    if (reply.size() == 6)
        v = int16_t(v);
    return v;
}

uint32_t codeOf(const QByteArray &reply)
{
    return MasterECanConn::requestCode(reply);
}

class EcatCardConn : public EcatCardTest
{
protected:
    // The connection gets pointers to tag and para, so a joint must not move. Each one is
    // allocated on its own, which keeps the addresses valid while the vector grows.
    struct Joint {
        int tag;
        EcatConnPara para{};
        MasterECanConn conn;
    };

    void SetUp() override
    {
        EcatCardTest::SetUp();
        received().clear();
    }
    void releaseDevices() override
    {
        // The connections go first, since they still refer to devices that the next line releases.
        joints.clear();
        EcatDeviceMap::instance().releaseAll();
    }

    // All joints use device index 0 and differ in their slave id, so they meet on the same card.
    // The joint is set up but not connected; the reference is valid until joints is cleared.
    MasterECanConn &joint(int tag, int slvId)
    {
        auto j = std::make_unique<Joint>();
        j->tag = tag;
        j->para.devType = 1;
        j->para.devIndex = 0;
        j->para.cycTime = 1000000;
        j->para.slvID = slvId;
        j->conn.init(&j->para, reinterpret_cast<MasterController *>(&j->tag), &collect);
        joints.push_back(std::move(j));
        return joints.back()->conn;
    }

    // Sends a request and waits for the n-th reply of that joint.
    QByteArray ask(MasterECanConn &conn, int tag, const QByteArray &request, size_t n = 1)
    {
        // Remembers where the new replies will start, so the result is the first reply to this
        // request even when the wait is for n of them.
        const size_t before = received()[tag].size();
        EXPECT_EQ(conn.sendMsgToPeer(request), SUCCESS);
        // A timeout gives an empty array, which no comparison with an expected frame can match.
        if (!waitUntil([&] { return received()[tag].size() >= before + n; }, 3000))
            return {};
        return received()[tag][before];
    }

    static QByteArray request(uint32_t code, int32_t value = 0, int width = 4)
    {
        // Reads, with 0x40 in the top byte, carry no value and consist of the header alone.
        return frame(code, value, code >> 24 == 0x40 ? 0 : width);
    }

    // Null as long as no connection has created the device at index 0.
    ECMPCIEDevice *device() { return EcatDeviceMap::instance().find(0); }
    template <typename F> auto onCard(F &&f) { return card->withLock(std::forward<F>(f)); }
    // joint() above hides the base class function of that name, so the call has to be qualified.
    SimEcatDrive *drive(int logical) { return EcatCardTest::joint(logical); }

    std::vector<std::unique_ptr<Joint>> joints;
};

TEST(EcatCardTables, EveryRequestHasItsHandlerReplyCodeAndWidth)
{
    const auto &handlers = MasterECanConn::msgHandlerMap();
    const auto &replies = MasterECanConn::reqRspCodeMap();
    // The sizes are pinned on purpose: adding or removing a request means changing them here.
    // There are fewer reply codes than handlers because some requests are not answered.
    EXPECT_EQ(handlers.size(), 72);
    EXPECT_EQ(replies.size(), 61);
    EXPECT_EQ(MasterECanConn::runningKeySet().size(), 18);
    for (const ecatobj::Request &r : ecatobj::cardRequests()) {
        EXPECT_TRUE(handlers.contains(r.code)) << std::hex << r.code;
        EXPECT_NE(handlers.value(r.code), nullptr) << std::hex << r.code;
    }
    // A reply usually keeps index and subindex and changes just the top byte. The exception is
    // 0x2B604001, which is answered under 0x603F.
    const struct {
        uint32_t request, reply;
    } cases[] = {
        {0x40607800, 0x4B607800}, {0x40607500, 0x43607500}, {0x2B200A06, 0x4B200A06}, {0x2B607500, 0x43607500},
        {0x2B608700, 0x43608700}, {0x2360B000, 0x4360B000}, {0x23608100, 0x43608100}, {0x2B604001, 0x4B603F00},
        {0x40100800, 0x43100800}, {0x40606400, 0x43606400}, {0x40606C00, 0x43606C00},
        {0x40607300, 0x4B607300}, {0x2B607300, 0x4B607300},
    };
    for (const auto &c : cases)
        EXPECT_EQ(replies.value(c.request), c.reply) << std::hex << c.request;
    // These requests have no reply code. The check uses contains(), because value() would give 0
    // for a missing key.
    for (uint32_t none : {0x2F606000u, 0x2360FF00u, 0x23607A00u, 0x2B607100u, 0x2B604000u, 0x2B604002u, 0x2B200000u,
                          0x2B200B01u, 0x2B200B02u, 0x2B60F903u})
        EXPECT_FALSE(replies.contains(none)) << std::hex << none;
    EXPECT_EQ(MasterECanConn::requestCode(QByteArray::fromHex("40646000")), 0x40606400u);
    EXPECT_EQ(MasterECanConn::requestCode(QByteArray::fromHex("40")), 0x40000000u) << "missing bytes count as 0";
    EXPECT_EQ(frame(0x4B603F00, 0x7531, 2), QByteArray::fromHex("4b3f60003175"));
}

// One host unit is 655.36 drive units and the fraction is cut off, not rounded. So -3 gives
// -1966.08 and then -1966, and 5 gives 3276.8 and then 3276. On the way back 655 is just short of
// one unit and becomes 0.
TEST(EcatCardTables, VelocityScaleTruncatesTowardZero)
{
    using namespace ecathandlers;
    const struct {
        int64_t host, drive;
    } cases[] = {{100, 65536}, {-3, -1966}, {5, 3276}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(toDriveVelocity(c.host), c.drive) << c.host;
    EXPECT_EQ(toHostVelocity(655), 0);
    EXPECT_EQ(toHostVelocity(655360), 1000);
    EXPECT_EQ(toHostVelocity(-655360), -1000);
}

// The card is opened once and shared, while each slave belongs to one connection. The third joint
// asks for slave 0, which the first already holds, and is refused.
TEST_F(EcatCardConn, ConnectionsShareTheCardAndASlaveRegistersOnce)
{
    MasterECanConn &a = joint(1, 0);
    MasterECanConn &b = joint(2, 1);
    MasterECanConn &again = joint(3, 0);
    EXPECT_EQ(a.checkConnState(), ERR_CAN_NOT_OPEN);
    EXPECT_EQ(device(), nullptr) << "a state check creates no device";
    EXPECT_EQ(a.connectToPeer(), SUCCESS);
    EXPECT_EQ(b.checkConnState(), ERR_CAN_NOT_OPEN) << "the card runs, but b's slave is not registered yet";
    EXPECT_EQ(b.connectToPeer(), SUCCESS);
    EXPECT_EQ(b.checkConnState(), SUCCESS);
    EXPECT_EQ(again.connectToPeer(), ERR_UNSUPPORTED_CMD);
    EXPECT_EQ(card->openCount(), 1);
    EXPECT_EQ(a.checkConnState(), SUCCESS);
    again.disconnectFromPeer(); // refused one: leaves slave 0 registered
    EXPECT_EQ(device()->connectionCount(), 2);
    a.disconnectFromPeer();
    EXPECT_NE(device(), nullptr);
    b.disconnectFromPeer();
    EXPECT_EQ(device(), nullptr) << "the last one deletes the card master";
}

TEST_F(EcatCardConn, ValueRequestsAreAnsweredLikeADrive)
{
    MasterECanConn &c = joint(1, 0);
    ASSERT_EQ(c.connectToPeer(), SUCCESS);
    onCard([&] {
        // Set in drive units: 655360 / 655.36 = 1000 is what the replies must show.
        drive(0)->setObjectValue(0x6083, 0, 655360);
        drive(0)->setObjectValue(0x6081, 0, 655360);
        drive(0)->setObjectValue(0x603F, 0, 0x7531);
        drive(0)->setPosition(4321);
        return 0;
    });
    // PRE_OP: the position comes from an SDO read.
    QByteArray r = ask(c, 1, request(0x40606400));
    EXPECT_EQ(codeOf(r), 0x43606400u);
    EXPECT_EQ(valueOf(r), 4321);

    r = ask(c, 1, request(0x40608300));
    EXPECT_EQ(r, frame(0x43608300, 1000, 4));
    r = ask(c, 1, request(0x40608100));
    EXPECT_EQ(valueOf(r), 1000) << "profile velocity is read back in the units it is written in";
    r = ask(c, 1, request(0x40603F00));
    EXPECT_EQ(r, QByteArray::fromHex("4b3f60003175"));

    // Writes: scaled, widened to the object's width, read back under the read's reply code.
    r = ask(c, 1, request(0x23608300, 1000));
    EXPECT_EQ(r, frame(0x43608300, 1000, 4));
    EXPECT_EQ(onCard([&] { return drive(0)->objectValue(0x6083, 0); }), 655360);
    // The request carries two bytes but the reply four, since the width follows the reply code and
    // not the request. The write to 0x60F6 further down stays at two bytes both ways.
    r = ask(c, 1, request(0x2B607500, 4000, 2));
    EXPECT_EQ(r, frame(0x43607500, 4000, 4));
    EXPECT_EQ(onCard([&] { return drive(0)->objectValue(0x6075, 0); }), 4000);
    r = ask(c, 1, request(0x2B60F601, 321, 2));
    EXPECT_EQ(r, frame(0x4B60F601, 321, 2));
}

TEST_F(EcatCardConn, FailuresAreReportedNotInvented)
{
    MasterECanConn &c = joint(1, 0);
    ASSERT_EQ(c.connectToPeer(), SUCCESS);
    onCard([&] {
        drive(0)->failSdoRead(0x6065, 0);
        drive(0)->failSdoWrite(0x60E0, 0);
        // The value the drive keeps when the write of 99 fails, so the read-back has to report 77.
        drive(0)->setObjectValue(0x60E0, 0, 77);
        return 0;
    });
    EcatLog log;
    QByteArray r = ask(c, 1, request(0x40606500));
    EXPECT_EQ(r, frame(0x80606500, int32_t(ecatobj::kAbortGeneral), 4)) << "an abort, not -1";
    r = ask(c, 1, request(0x2B60E000, 99, 2));
    EXPECT_EQ(r, frame(0x4B60E000, 77, 2)) << "the read-back tells what the drive still holds";
    EXPECT_GE(log.count("写失败"), 1);

    EXPECT_EQ(c.sendMsgToPeer(request(0x40604100)), ERR_UNSUPPORTED_CMD);
    EXPECT_EQ(log.count("in sendMsgToPeer csIndexSubindex find no match callback the key =  1080049920"), 1);
    // Missing bytes count as 0, so three bytes still resolve to 0x2B604000 and find a handler.
    // That handler rejects the length, which is logged but not returned.
    EXPECT_EQ(c.sendMsgToPeer(QByteArray::fromHex("2b4060")), SUCCESS) << "the handler's refusal stays inside";

    // Straight to the handler: a short frame queues nothing.
    EXPECT_EQ(ecathandlers::sendUInt16PDOCtrlWord(device(), QByteArray::fromHex("2b4060"), {&c, nullptr, 0}),
              ERR_UNSUPPORTED_CMD);
    // One entry comes from the short frame sent through the connection, the other from the direct
    // call.
    EXPECT_EQ(log.count("无效的设备指针或消息长度不足"), 2);
}

// Each frame holds the header, a running number from 1 to 11 and three characters, which leaves
// room for 33 characters in all.
TEST_F(EcatCardConn, TextReadsArriveAsElevenFrames)
{
    MasterECanConn &c = joint(1, 0);
    ASSERT_EQ(c.connectToPeer(), SUCCESS);
    ask(c, 1, request(0x40100A00), 11);
    const auto &frames = received()[1];
    ASSERT_EQ(frames.size(), 11u);
    QByteArray text;
    for (int k = 0; k < 11; ++k) {
        ASSERT_EQ(frames[size_t(k)].size(), 8);
        EXPECT_EQ(codeOf(frames[size_t(k)]), 0x43100A00u);
        EXPECT_EQ(int(uint8_t(frames[size_t(k)][4])), k + 1);
        text += frames[size_t(k)].mid(5, 3);
    }
    // constData() is read up to the first zero byte, which leaves out the padding behind the text.
    EXPECT_EQ(QString::fromLatin1(text.constData()), QStringLiteral("FW 3.4.7"));
}

TEST_F(EcatCardConn, RunningDrivesTakeTargetsAndLiveReadsAndRefuseTheRest)
{
    MasterECanConn &c = joint(1, 0);
    ASSERT_EQ(c.connectToPeer(), SUCCESS);
    // Mode, target and controlword are sent in this order, after which the drive has to reach 100
    // * 655.36 = 65536.
    EXPECT_EQ(c.sendMsgToPeer(request(0x2F606000, 9, 1)), SUCCESS);
    EXPECT_EQ(c.sendMsgToPeer(request(0x2360FF00, 100)), SUCCESS);
    EXPECT_EQ(c.sendMsgToPeer(request(0x2B604000, 0x0F, 2)), SUCCESS);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return drive(0)->velocity(); }) == 65536; }));
    ASSERT_FALSE(device()->isIdle());

    // A live read answers after the next exchange; the first one may still see the ramp-in.
    QByteArray r;
    for (int i = 0; i < 3 && r != frame(0x43606C00, 100, 4); ++i)
        r = ask(c, 1, request(0x40606C00));
    EXPECT_EQ(r, frame(0x43606C00, 100, 4)) << "velocity actual in the controller's units";
    r = ask(c, 1, request(0x40607800));
    // Read from the drive right after the reply, because the expected value is whatever the
    // simulation currently produces.
    const int16_t current = onCard([&] { return int16_t(drive(0)->objectValue(0x6078, 0)); });
    EXPECT_EQ(codeOf(r), 0x4B607800u);
    EXPECT_EQ(valueOf(r), current) << "the current actual value, not the torque";
    r = ask(c, 1, request(0x40606400));
    EXPECT_EQ(codeOf(r), 0x43606400u);

    EcatLog log;
    // The connection reports the refusal to the caller at once, so nobody waits for a reply that
    // will not come.
    EXPECT_EQ(c.sendMsgToPeer(request(0x40100800)), ERR_UNSUPPORTED_CMD) << "refused while running, not lost";
    EXPECT_EQ(log.count("request refused"), 1);

    EXPECT_EQ(c.sendMsgToPeer(request(0x2360FF00, -3)), SUCCESS);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return drive(0)->velocity(); }) == -1966; }));

    // Profile speed 5: ramp limit 32760, the drive gets 3276.
    EXPECT_EQ(c.sendMsgToPeer(request(0x23608100, 5)), SUCCESS);
    ASSERT_TRUE(waitUntil([&] { return onCard([&] { return drive(0)->objectValue(0x6081, 0); }) == 3276; }));
    EXPECT_EQ(device()->ramp().maxStep(0), 32760);
}

TEST_F(EcatCardConn, RepliesToADeletedConnectionAreDropped)
{
    {
        MasterECanConn &c = joint(1, 0);
        ASSERT_EQ(c.connectToPeer(), SUCCESS);
        EXPECT_EQ(c.sendMsgToPeer(request(0x40608300)), SUCCESS);
        c.disconnectFromPeer();
        joints.clear(); // the connection is gone before its reply is delivered
    }
    // Sleeping lets the card produce the reply while this thread runs no events. processEvents()
    // then gives a pending delivery its chance, and it must not reach the deleted connection or
    // its tag.
    QThread::msleep(30);
    QCoreApplication::processEvents();
    EXPECT_TRUE(received()[1].empty());
}

} // namespace
