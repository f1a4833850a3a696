// Frames a joint loses before its bus: the joint counts them, the user is told, and the log
// gives the true number.
#include "../controllers/JointBusFixture.h"
#include "../transport/EcatTestSupport.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "transport/CanDeviceMng.h"
#include "transport/CanDeviceQueued.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

class JointLostFrames : public JointBusTest
{
protected:
    void SetUp() override
    {
        JointBusTest::SetUp();
        MotorOperMng::Timing timing;
        timing.pollMs = 200;
        mng = std::make_unique<MotorOperMng>(timing, nullptr);
    }
    void TearDown() override
    {
        mng.reset();
        JointBusTest::TearDown();
    }

    // The drops of every "send queue of channel N full: K oldest frames dropped" line.
    static quint64 loggedDrops(const QStringList &lines, int &lineCount)
    {
        static const QRegularExpression re(QStringLiteral("send queue of channel 0 full: (\\d+) oldest frames dropped"));
        quint64 sum = 0;
        lineCount = 0;
        for (const QString &l : lines) {
            const QRegularExpressionMatch m = re.match(l);
            if (m.hasMatch()) {
                sum += m.captured(1).toULongLong();
                ++lineCount;
            }
        }
        return sum;
    }

    std::unique_ptr<MotorOperMng> mng;
};

// A producer far faster than the bus: the send ring keeps the newest frames and drops the rest.
// Every dropped frame of the joint reaches the joint's count, the manager's signal and the log.
TEST_F(JointLostFrames, ABurstOfTenThousandFramesIsCountedForTheJointAndLoggedWithItsTrueCount)
{
    const int id = mng->createMotor();
    ASSERT_GE(id, 0);
    ASSERT_EQ(mng->connectMotor(id, -1, 5, 0, 1000, 5), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(id); }, 3000));
    auto *device = qobject_cast<CanDeviceQueued *>(CanDeviceMng::instance().findCanDevice(uint32_t(-1)).get());
    ASSERT_NE(device, nullptr);
    const quint64 droppedBefore = device->droppedFrames(0);
    QSignalSpy notices(mng.get(), &MotorOperMng::sigLostFramesChg);

    EcatLog log;
    constexpr int kBurst = 10000;
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < kBurst; ++i) {
        const uint8_t frame[3] = {0x30, uint8_t(i), uint8_t(i >> 8)};
        ASSERT_EQ(Motor_Raw_CanWrite(id, 0, frame, 3, 0), 0);
    }
    const qint64 burstMs = burst.elapsed();
    const quint64 dropped = device->droppedFrames(0) - droppedBefore;
    EXPECT_GT(dropped, quint64(kBurst / 2)) << "a burst in a few milliseconds outruns a 1 Mbit/s bus";
    EXPECT_EQ(mng->oper(id)->lostFrames(), dropped);

    // The user hears of it once the notice interval has passed, with the whole count.
    ASSERT_TRUE(zem::test::waitUntil([&] { return !notices.isEmpty(); }, 2000));
    EXPECT_EQ(notices.last().at(0).toInt(), id);
    EXPECT_GE(notices.last().at(1).toLongLong(), qint64(dropped));
    EXPECT_LE(notices.size(), 3) << "notices are throttled, not one per frame";

    // The log's line comes when its second is over and carries every dropped frame, those of the
    // joint's own queries that queued behind the burst too.
    int lines = 0;
    ASSERT_TRUE(zem::test::waitUntil([&] { return loggedDrops(log.all(), lines) >= dropped; }, 3000))
        << log.all().join(QLatin1Char('\n')).toStdString();
    zem::test::waitUntil([] { return false; }, 1200); // any later second's line
    const quint64 allDropped = device->droppedFrames(0) - droppedBefore;
    EXPECT_EQ(loggedDrops(log.all(), lines), allDropped);
    EXPECT_EQ(mng->oper(id)->lostFrames(), allDropped);
    EXPECT_EQ(notices.last().at(1).toLongLong(), qint64(allDropped)) << "the user sees the final count";
    EXPECT_LE(lines, burstMs / 1000 + 2) << "one line a second: " << log.all().join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

class JointConnectBurst : public SimBusTest
{
protected:
    void TearDown() override
    {
        mng.reset();
        controllertable::clear();
        SimBusTest::TearDown();
    }
    std::unique_ptr<MotorOperMng> mng;
};

// Forty joints on one channel connected at once, as a workspace does: the reads that fill each
// joint's parameter cache keep within the send queue, so none is dropped and every joint ends
// with every value its pages show.
TEST_F(JointConnectBurst, FortyJointsOnOneChannelFillEveryCacheWithoutADroppedFrame)
{
    constexpr int kJoints = 40;
    for (int i = 1; i <= kJoints; ++i) {
        SimJointModule::Config c;
        c.moduleId = uint32_t(i);
        bus->attachNode(Kind::Pcan, 0, 0, std::make_shared<SimJointModule>(c));
    }
    MotorOperMng::Timing timing;
    timing.pollMs = 100000000; // no live polls: only the connect phase's traffic
    mng = std::make_unique<MotorOperMng>(timing, nullptr);
    std::vector<int> ids;
    for (int i = 1; i <= kJoints; ++i) {
        const int id = mng->createMotor();
        ASSERT_GE(id, 0);
        mng->oper(id)->setLinkSupervision(false);
        ASSERT_EQ(mng->connectMotor(id, -1, 5, 0, 1000, i), 0);
        ids.push_back(id);
    }
    auto *device = qobject_cast<CanDeviceQueued *>(CanDeviceMng::instance().findCanDevice(uint32_t(-1)).get());
    ASSERT_NE(device, nullptr);
    const QList<uint16_t> shown = MotorOperMng::cacheFillTypes(0);
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_TRUE(zem::test::waitUntil(
        [&] {
            return std::all_of(ids.begin(), ids.end(), [&](int id) { return !mng->oper(id)->isFillingCache(); });
        },
        60000));
    EXPECT_EQ(device->droppedFrames(0), 0u);
    for (int id : ids) {
        const MotorOper *oper = mng->oper(id);
        EXPECT_EQ(oper->lostFrames(), 0u) << "joint " << oper->appId();
        EXPECT_TRUE(oper->missingCacheTypes().isEmpty()) << "joint " << oper->appId();
        for (uint16_t type : shown)
            EXPECT_TRUE(oper->hasLocalPara(type)) << "joint " << oper->appId() << " type " << type;
    }
}

// A joint whose reads go unanswered reads them once more, then names them as missing and shows
// none of them; a value that did come is kept.
TEST_F(JointConnectBurst, AJointWhoseReadsGoUnansweredReadsThemAgainThenNamesThemMissing)
{
    SimJointModule::Config c;
    c.moduleId = 7;
    auto module = std::make_shared<SimJointModule>(c);
    bus->attachNode(Kind::Pcan, 0, 0, module);
    MotorOperMng::Timing timing;
    timing.pollMs = 100000000;
    mng = std::make_unique<MotorOperMng>(timing, nullptr);
    const int id = mng->createMotor();
    ASSERT_GE(id, 0);
    MotorOper *oper = mng->oper(id);
    oper->setLinkSupervision(false);
    // The module leaves after its first answers: the rest of the connect phase's reads time out.
    const uint64_t before = bus->hostFrameCount(Kind::Pcan, 0, 0);
    ASSERT_EQ(mng->connectMotor(id, -1, 5, 0, 1000, 7), 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return bus->hostFrameCount(Kind::Pcan, 0, 0) > before + 3; }, 3000));
    bus->detachNode(module.get());
    const uint64_t detachedAt = bus->hostFrameCount(Kind::Pcan, 0, 0);
    ASSERT_TRUE(zem::test::waitUntil([&] { return !oper->isFillingCache(); }, 60000));
    const QList<uint16_t> shown = MotorOperMng::cacheFillTypes(0);
    const QList<uint16_t> missing = oper->missingCacheTypes();
    EXPECT_FALSE(missing.isEmpty());
    for (uint16_t type : shown)
        EXPECT_NE(oper->hasLocalPara(type), missing.contains(type)) << "type " << type;
    // Each unanswered read went out in two rounds of sends, not one (those in flight when the
    // module left may have spent part of their first round before).
    const uint64_t sends = uint64_t(oper->queryMaxCount + 1);
    const uint64_t sentAfter = bus->hostFrameCount(Kind::Pcan, 0, 0) - detachedAt;
    EXPECT_GE(sentAfter, uint64_t(missing.size()) * 2 * sends - uint64_t(MotorOper::kCacheFillWindow) * sends);
}

} // namespace
