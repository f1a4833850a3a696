#include "MotorCmdType.h"
#include "MotorOper.h"
#include "MotorQueryObject.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Timeline {
    int maxCount;
    int sends;
};

TEST(MotorQueryObject, SendsMaxCountPlusOneTimesThenTimesOut)
{
    MotorOper owner; // no controller: the sends fail, which a query object does not notice
    for (const Timeline t : {Timeline{0, 1}, Timeline{2, 3}}) {
        QElapsedTimer clock;
        clock.start();
        auto *query = new MotorQueryObject(&owner, makeMotorQuery(104, 2), 20, t.maxCount);
        EXPECT_EQ(query->sendCount(), 1) << "the first send happens in the constructor";
        QSignalSpy timeouts(query, &MotorQueryObject::sigQueryTimeout);
        qint64 timedOutAt = -1;
        int sends = 0; // read in the slot: the wait below may already run the deferred delete
        QObject::connect(query, &MotorQueryObject::sigQueryTimeout, query, [&, query] {
            timedOutAt = clock.elapsed();
            sends = query->sendCount();
            query->deleteLater(); // the owner's way of removing it from inside the tick
        });
        ASSERT_TRUE(zem::test::waitUntil([&] { return timeouts.count() == 1; }, 2000)) << t.maxCount;
        EXPECT_EQ(sends, t.sends) << t.maxCount;
        EXPECT_GE(timedOutAt, (t.maxCount + 1) * 20 - 5) << t.maxCount;
        QTest::qWait(60);
        // deleted: no second time-out
    }
}

TEST(MotorQueryObject, DeletedByItsOwnerItStaysSilent)
{
    MotorOper owner;
    auto *query = new MotorQueryObject(&owner, makeMotorQuery(104, 2), 10, 2);
    QSignalSpy timeouts(query, &MotorQueryObject::sigQueryTimeout);
    delete query;
    QTest::qWait(60);
    EXPECT_EQ(timeouts.count(), 0);
}

TEST(MotorQueryObject, RestartDiscardsTheRunningTimer)
{
    MotorOper owner;
    MotorQueryObject query(&owner, makeMotorQuery(104, 2), 30, 1);
    ASSERT_TRUE(zem::test::waitUntil([&] { return query.sendCount() == 2; }, 1000));
    query.start();
    EXPECT_EQ(query.sendCount(), 1);
}

} // namespace
