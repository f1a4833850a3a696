// A CAN adapter that goes away under connected joints and comes back: every user of the shared
// device hears of the loss, and a search or a connect after its return works again.
#include "../transport/EcatTestSupport.h"
#include "SearchBusTest.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorSearch.h"
#include "SimJointModule.h"
#include "TestWait.h"

#include <QSignalSpy>

using zem::test::waitUntil;

namespace {

class CanAdapterLoss : public SearchBusTest<MotorSearch>
{
protected:
    void SetUp() override
    {
        SearchBusTest<MotorSearch>::SetUp();
        for (uint32_t id : {3u, 4u}) {
            SimJointModule::Config c;
            c.moduleId = id;
            bus->attachNode(Kind::ControlCan, 0, 0, std::make_shared<SimJointModule>(c));
        }
        MotorOperMng::Timing timing;
        timing.pollMs = 200;
        mng = std::make_unique<MotorOperMng>(timing, nullptr);
    }
    void TearDown() override
    {
        mng.reset();
        SearchBusTest<MotorSearch>::TearDown();
    }
    int connectJoint(int appId)
    {
        const int id = mng->createMotor();
        EXPECT_GE(id, 0);
        EXPECT_EQ(mng->connectMotor(id, 0, 4, 0, 1000, appId), 0);
        EXPECT_TRUE(waitUntil([&] { return mng->isConnected(id); }, 3000));
        return id;
    }
    QList<int> searchIds()
    {
        QSignalSpy found(search.get(), &ControllerSearch::sigAddDevice);
        QSignalSpy finished(search.get(), &ControllerSearch::sigSearchFinished);
        if (search->startSearch(0, 0, 0, 1000, 100, 1, 5) != 1)
            return {}; // refused: the adapter did not open
        EXPECT_TRUE(waitUntil([&] { return finished.count() == 1; }, 5000));
        QList<int> got = ids(found);
        std::sort(got.begin(), got.end());
        return got;
    }

    std::unique_ptr<MotorOperMng> mng;
};

TEST_F(CanAdapterLoss, EveryJointHearsOfTheLossAndSearchAndConnectWorkOnceTheAdapterIsBack)
{
    const int a = connectJoint(3);
    const int b = connectJoint(4);
    ASSERT_TRUE(mng->startCollectData(a) == 1);
    QSignalSpy lost(mng.get(), &MotorOperMng::sigConnLost);
    QSignalSpy linkState(mng.get(), &MotorOperMng::sigConnectStateChg);

    EcatLog log;
    bus->setAdapterPresent(Kind::ControlCan, 0, false);
    ASSERT_TRUE(waitUntil([&] { return lost.count() == 2; }, 3000)) << "both joints of the adapter";
    QSet<int> told;
    for (const auto &args : lost) {
        told.insert(args.at(0).toInt());
        EXPECT_TRUE(args.at(1).toString().contains(QStringLiteral("无应答"))) << args.at(1).toString().toStdString();
    }
    EXPECT_EQ(told, (QSet<int>{a, b}));
    // Shown at once, not after the keep-alive's misses; the recording of the lost joint ends.
    EXPECT_FALSE(mng->isConnected(a));
    EXPECT_FALSE(mng->isConnected(b));
    EXPECT_GE(linkState.count(), 2);
    EXPECT_FALSE(mng->oper(a)->isCollecting());

    // While it is away nothing connects, and nothing says it did.
    EXPECT_NE(mng->connectMotor(a, 0, 4, 0, 1000, 3), 0);
    EXPECT_EQ(searchIds(), QList<int>{});
    EXPECT_EQ(log.count(QStringLiteral("connectState is OK")), 0) << log.all().join(u'\n').toStdString();

    // Back: a search finds the modules, which reopens the shared channel for the joints too.
    bus->setAdapterPresent(Kind::ControlCan, 0, true);
    EXPECT_EQ(searchIds(), (QList<int>{3, 4}));
    EXPECT_TRUE(waitUntil([&] { return mng->isConnected(b); }, 5000)) << "the other joint answers again";
    // And the user's connect works and is answered.
    EXPECT_EQ(mng->connectMotor(a, 0, 4, 0, 1000, 3), 0);
    EXPECT_TRUE(waitUntil([&] { return mng->isConnected(a); }, 3000));
}

} // namespace
