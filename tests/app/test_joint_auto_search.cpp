// The one-click search's worker: branch order and parameters, results delivered on the owner's
// thread, a cancelled run's results dropped, one run at a time.
#include "CanDataStruct.h"
#include "JointAutoSearch.h"
#include "TestWait.h"

#include <QSignalSpy>
#include <QThread>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

// A backend that records its calls and can hold the ControlCAN listing until released.
struct ScriptedBackend {
    // Guards the records and flags below, which the worker writes while the test thread polls
    // them. The tests read calls and threads without it, but only once the run has ended and
    // nothing writes to them.
    std::mutex mutex;
    std::condition_variable wake;
    bool holdControlCan = false;
    bool released = false;
    bool controlCanEntered = false;
    std::vector<std::vector<int>> calls; // {channels, maxId, kbps, timeout, type}
    std::vector<Qt::HANDLE> threads;

    // The callbacks capture this, so the script must outlive the search that holds them. Each test
    // therefore declares the script first.
    JointAutoSearch::Backend backend()
    {
        JointAutoSearch::Backend b;
        // The three counts differ (2, 1, 0), so a swapped pair would show in the ecatCounted
        // arguments.
        b.usbSlaves = [this] { note(); return 2; };
        b.pcieSlaves = [] { return 1; };
        b.xfuUsbSlaves = [] { return 0; };
        b.canNodes = [this](int channels, int maxId, int kbps, int timeout, int type) {
            std::unique_lock lock(mutex);
            // Recorded before any hold, so a listing that is still blocked already counts as one
            // call.
            calls.push_back({channels, maxId, kbps, timeout, type});
            threads.push_back(QThread::currentThreadId());
            if (type == 4 && holdControlCan) {
                controlCanEntered = true;
                wake.notify_all();
                // Waiting gives up the mutex, which lets entered() and release() in from the test
                // thread. The predicate also covers a release() that comes before the wait.
                wake.wait(lock, [this] { return released; });
            }
            CanNodeInfo node{};
            // Each branch returns its own id, 3 for type 4 and 6 for type 5, so a result can be
            // traced to the listing that produced it.
            node.canId = type == 4 ? 3 : 6;
            node.channel = 1;
            node.motorId = 7;
            node.deviceIdx = type == 4 ? 0 : -1;
            return QList<CanNodeInfo>{node};
        };
        return b;
    }
    void note()
    {
        std::lock_guard lock(mutex);
        threads.push_back(QThread::currentThreadId());
    }
    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        wake.notify_all();
    }
    bool entered()
    {
        std::lock_guard lock(mutex);
        return controlCanEntered;
    }
};

TEST(JointAutoSearch, RunsTheBranchesInOrderOffTheCallersThread)
{
    ScriptedBackend script;
    JointAutoSearch search(nullptr, script.backend());
    QSignalSpy ecat(&search, &JointAutoSearch::ecatCounted);
    QSignalSpy lists(&search, &JointAutoSearch::canListed);
    QSignalSpy done(&search, &JointAutoSearch::finished);
    QSignalSpy busy(&search, &JointAutoSearch::busyChanged);

    ASSERT_TRUE(search.start(5));
    EXPECT_TRUE(search.isBusy());
    EXPECT_FALSE(search.start(5)) << "one run at a time";
    ASSERT_TRUE(zem::test::waitUntil([&] { return done.count() == 1; }, 5000));

    EXPECT_EQ(ecat.count(), 1);
    EXPECT_EQ(ecat.at(0), (QVariantList{2, 1, 0}));
    ASSERT_EQ(lists.count(), 2);
    // The first argument is the adapter type, so 4 before 5 shows the ControlCAN list arriving
    // ahead of the PCAN one.
    EXPECT_EQ(lists.at(0).at(0).toInt(), 4);
    EXPECT_EQ(lists.at(1).at(0).toInt(), 5);
    const QVariantMap pcan = lists.at(1).at(1).toList().value(0).toMap();
    // The node's motorId 7 comes out under the key modelId, and the deviceIdx of -1 passes through
    // unchanged.
    EXPECT_EQ(pcan, (QVariantMap{{"canId", 6}, {"channel", 1}, {"modelId", 7}, {"deviceIdx", -1}}));
    EXPECT_FALSE(done.at(0).at(0).toBool());
    EXPECT_FALSE(search.isBusy());
    // One change when the run starts and one when it ends; the refused second start adds none.
    EXPECT_EQ(busy.count(), 2);

    // 2 ControlCAN channels, 12 PCAN channels, 1000 kbit/s, 20 units of reply time.
    EXPECT_EQ(script.calls, (std::vector<std::vector<int>>{{2, 5, 1000, 20, 4}, {12, 5, 1000, 20, 5}}));
    for (Qt::HANDLE t : script.threads)
        EXPECT_NE(t, QThread::currentThreadId());

    // The next run starts once the last one is over.
    EXPECT_TRUE(search.start(5));
    ASSERT_TRUE(zem::test::waitUntil([&] { return done.count() == 2; }, 5000));
}

TEST(JointAutoSearch, ACancelledRunDeliversNothingMoreAndHoldsTheNextStartUntilItEnds)
{
    ScriptedBackend script;
    // Set before start(), because the worker reads it as soon as it reaches the listing.
    script.holdControlCan = true;
    JointAutoSearch search(nullptr, script.backend());
    QSignalSpy ecat(&search, &JointAutoSearch::ecatCounted);
    QSignalSpy lists(&search, &JointAutoSearch::canListed);
    QSignalSpy done(&search, &JointAutoSearch::finished);

    ASSERT_TRUE(search.start(32));
    // Cancelling before the worker is inside the listing could end the run with no call recorded,
    // and the count of one below would fail.
    ASSERT_TRUE(zem::test::waitUntil([&] { return script.entered(); }, 5000));
    search.cancel();
    EXPECT_FALSE(search.start(32)) << "the adapters are still in use";
    script.release();
    ASSERT_TRUE(zem::test::waitUntil([&] { return done.count() == 1; }, 5000));
    EXPECT_TRUE(done.at(0).at(0).toBool()) << "reported as cancelled";
    EXPECT_EQ(lists.count(), 0) << "the listing that was running is dropped";
    // The slave counts come before the held listing, so they may or may not have been delivered by
    // the time of the cancel: 0 and 1 are both right.
    EXPECT_LE(ecat.count(), 1);
    EXPECT_EQ(script.calls.size(), 1u) << "the PCAN branch never ran";
    EXPECT_FALSE(search.isBusy());
}

TEST(JointAutoSearch, GoingAwayWaitsForTheRun)
{
    ScriptedBackend script;
    script.holdControlCan = true;
    auto search = std::make_unique<JointAutoSearch>(nullptr, script.backend());
    ASSERT_TRUE(search->start(32));
    ASSERT_TRUE(zem::test::waitUntil([&] { return script.entered(); }, 5000));
    // reset() blocks this thread until the worker leaves the backend, so the release has to come
    // from another thread. The 50 ms delay gives the destructor time to start waiting first.
    std::thread releaser([&] {
        QThread::msleep(50);
        script.release();
    });
    search.reset(); // returns once the worker is out of the backend
    // Joined before the script goes out of scope, as the thread uses it by reference; destroying a
    // joinable std::thread would also terminate the process.
    releaser.join();
    // Destruction also stops the run after the held branch, otherwise the PCAN listing would make
    // it two calls.
    EXPECT_EQ(script.calls.size(), 1u);
}

} // namespace

#include "CompositeSys.h"

namespace {

TEST(JointAutoSearch, TheFacadeRelaysARun)
{
    // No adapter and no master in this process: a run ends at once with empty results.
    CompositeSys sys;
    QSignalSpy ecat(&sys, &CompositeSys::sigAutoSearchEcat);
    QSignalSpy lists(&sys, &CompositeSys::sigAutoSearchList);
    QSignalSpy done(&sys, &CompositeSys::sigAutoSearchFinished);
    QSignalSpy busy(&sys, &CompositeSys::sigAutoSearchBusyChanged);
    ASSERT_TRUE(sys.startAutoSearch(2));
    EXPECT_TRUE(sys.property("autoSearchBusy").toBool());
    ASSERT_TRUE(zem::test::waitUntil([&] { return done.count() == 1; }, 20000));
    EXPECT_EQ(ecat.count(), 1);
    // Both branches report even when they find nothing, so a receiver gets a list for each adapter
    // type.
    EXPECT_EQ(lists.count(), 2);
    EXPECT_EQ(busy.count(), 2);
    EXPECT_FALSE(sys.property("autoSearchBusy").toBool());
}

} // namespace
