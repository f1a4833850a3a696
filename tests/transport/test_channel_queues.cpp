/*
 * Checks how queued tasks are kept, dropped and ordered, and how channels get workers that run
 * them. The queue tests push numbered tasks, drain the queue on the test thread and compare the
 * recorded numbers, which shows both survivors and order. The pool tests claim a worker index
 * first, then use it to push tasks, install a loop and stop the thread. There tasks run on the
 * worker while the test polls, so the shared record is locked and the pass counter is atomic.
 */
#include "ChannelThreadPool.h"
#include "CircularQueueAdapter.h"
#include "SingleSlotQueueAdapter.h"
#include "UnionQueue.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

// Tasks that record their number when run.
struct Recorder {
    std::mutex mutex;
    std::vector<int> ran;
    TaskPtr task(int n)
    {
        auto t = std::make_shared<Task>();
        // The closure keeps a raw pointer to the recorder, so no task may run after its recorder
        // is gone.
        t->run = [this, n] {
            std::lock_guard lock(mutex);
            ran.push_back(n);
        };
        return t;
    }
    std::vector<int> snapshot()
    {
        std::lock_guard lock(mutex);
        return ran;
    }
};

} // namespace

TEST(CircularQueue, FullRingDropsOldestAndRunsOldestFirst)
{
    Recorder rec;
    CircularQueueAdapter ring(4096);
    for (int i = 0; i < 4096; ++i)
        ring.push(rec.task(i));
    // The ring holds one task less than its size: the push of 4095 displaces task 0 and leaves 1
    // to 4095.
    EXPECT_EQ(ring.size(), 4095u);
    while (ring.executeOne()) {
    }
    const auto ran = rec.snapshot();
    ASSERT_EQ(ran.size(), 4095u);
    EXPECT_EQ(ran.front(), 1) << "the first task pushed is dropped";
    for (size_t i = 1; i < ran.size(); ++i)
        ASSERT_EQ(ran[i], ran[i - 1] + 1) << "order kept at " << i;
    EXPECT_FALSE(ring.executeOne());
}

TEST(CircularQueue, NewestFirstModeAndPeek)
{
    Recorder rec;
    // Size 4 holds three tasks, so pushing 0 to 4 leaves 2, 3 and 4, which this mode runs as 4, 3,
    // 2.
    CircularQueueAdapter ring(4, CircularQueueAdapter::NewestFirst);
    for (int i = 0; i < 5; ++i)
        ring.push(rec.task(i));
    EXPECT_EQ(ring.size(), 3u);
    TaskPtr peeked;
    ASSERT_TRUE(ring.peek(peeked));
    EXPECT_EQ(ring.size(), 3u);
    while (ring.executeOne()) {
    }
    EXPECT_EQ(rec.snapshot(), (std::vector<int>{4, 3, 2}));
    ring.push(rec.task(9));
    ring.clear();
    EXPECT_TRUE(ring.isEmpty());
    EXPECT_FALSE(ring.executeOne());
}

TEST(SingleSlotQueue, LatestWins)
{
    Recorder rec;
    SingleSlotQueueAdapter slot;
    slot.push(rec.task(1));
    slot.push(rec.task(2));
    EXPECT_EQ(slot.size(), 1u);
    EXPECT_TRUE(slot.executeOne());
    EXPECT_FALSE(slot.executeOne());
    EXPECT_EQ(rec.snapshot(), std::vector<int>{2});
}

TEST(UnionQueue, RoutesAndFrequentQueues)
{
    Recorder rec;
    UnionQueue q;
    EXPECT_FALSE(q.push(3, rec.task(0))) << "frequent routes are not rings";
    EXPECT_FALSE(q.pushFrequentQuery(5, 4, rec.task(0))) << "no queue for it yet";
    // The two ids share the low byte 0x25, so a key cut to eight bits would merge their queues.
    ASSERT_TRUE(q.addFrequentQueue(0x025, 3, QueueKindSingleSlot, 1));
    ASSERT_TRUE(q.addFrequentQueue(0x125, 3, QueueKindSingleSlot, 1));
    EXPECT_FALSE(q.addFrequentQueue(0x025, 3, QueueKindCircular, 8)) << "existing queue is kept";
    EXPECT_FALSE(q.addFrequentQueue(7, 3, 9, 1)) << "unknown kind";

    EXPECT_TRUE(q.pushFrequentQuery(0x025, 3, rec.task(10)));
    EXPECT_TRUE(q.pushFrequentQuery(0x025, 3, rec.task(11)));
    EXPECT_TRUE(q.pushFrequentQuery(0x125, 3, rec.task(20)));
    EXPECT_TRUE(q.push(0, rec.task(1)));
    EXPECT_TRUE(q.push(1, rec.task(2)));
    EXPECT_TRUE(q.push(2, rec.task(3)));
    EXPECT_TRUE(q.push(0, rec.task(4)));

    // Task 11 has replaced 10 in its slot, so the pass runs 11 and 20, then 1, 2 and 3 from the
    // rings. Task 4 waits behind 1 in ring 0 for the second pass.
    EXPECT_EQ(q.runPass(), 5);
    EXPECT_EQ(rec.snapshot(), (std::vector<int>{11, 20, 1, 2, 3}))
        << "the latest query of each id, then one per ring";
    EXPECT_EQ(q.runPass(), 1);
    EXPECT_EQ(q.runPass(), 0);
}

TEST(UnionQueue, FrequentKeysAreBounded)
{
    UnionQueue q;
    for (uint32_t id = 0; id < UnionQueue::kMaxFrequentKeys; ++id)
        ASSERT_TRUE(q.addFrequentQueue(id, 3, QueueKindSingleSlot, 1));
    // The table is full here, yet this succeeds: the limit counts ids, not pairs of id and route.
    EXPECT_TRUE(q.addFrequentQueue(0, 4, QueueKindSingleSlot, 1)) << "another route of a known id";
    EXPECT_FALSE(q.addFrequentQueue(UnionQueue::kMaxFrequentKeys, 3, QueueKindSingleSlot, 1));
}

namespace {
class CountingLoop : public IEventLoop
{
public:
    explicit CountingLoop(std::atomic<int> &passes) : m_passes(passes) {}
    bool iterate(int, UnionQueue &queues) override
    {
        // The pass comes before the increment, so once a test sees the count, the tasks of that
        // pass have run.
        queues.runPass();
        ++m_passes;
        return true;
    }
    int intervalMs() const override { return 1; }

private:
    // A reference to the test's counter, which must outlive the worker thread.
    std::atomic<int> &m_passes;
};
} // namespace

TEST(ChannelThreadPool, SlotPerAdapterKindIndexAndChannel)
{
    ChannelThreadPool pool;
    // These results fit index * 2 + channel: 1 * 2 + 1 = 3 and 5 * 2 + 1 = 11.
    EXPECT_EQ(pool.getThreadPoolIndex(4, 1, 1), 3);
    EXPECT_EQ(pool.getThreadPoolIndex(4, 5, 1), 11);
    EXPECT_EQ(pool.getThreadPoolIndex(4, 1, 1), 3) << "a channel keeps its worker";
    EXPECT_EQ(pool.getThreadPoolIndex(0, 1, 1), 3) << "type 0 is the ControlCAN kind";
    EXPECT_EQ(pool.getThreadPoolIndex(4, 0, 0), 0);
    const int pcan0 = pool.getThreadPoolIndex(5, 0xFFFFFFFF, 0);
    EXPECT_NE(pcan0, 0) << "PCAN channel 0 must not share ControlCAN 0/0's worker";
    // 6 * 2 + 0 = 12 is one past the last worker, so a free one is used instead.
    const int beyond = pool.getThreadPoolIndex(4, 6, 0);
    EXPECT_GE(beyond, 0);
    EXPECT_NE(beyond, 0) << "an index above 11 must not take worker 0 over";
    EXPECT_EQ(pool.findThreadPoolIndex(4, 6, 0), beyond);
    // The find call claims nothing; a channel without a worker gives -1.
    EXPECT_EQ(pool.findThreadPoolIndex(4, 7, 0), -1);

    std::vector<int> held = {3, 11, 0, pcan0, beyond};
    // Five workers are held, so seven more channels, 4 to 10, fill the pool.
    for (uint32_t c = 0; held.size() < 12; ++c)
        held.push_back(pool.getThreadPoolIndex(5, 0, 4 + c));
    std::sort(held.begin(), held.end());
    EXPECT_EQ(std::unique(held.begin(), held.end()), held.end()) << "no two channels share a worker";
    EXPECT_EQ(pool.getThreadPoolIndex(4, 9, 1), -1) << "all 12 taken";

    // Worker 3 becomes the only free one, so the next new channel has to receive it.
    pool.stopChannel(3);
    EXPECT_EQ(pool.findThreadPoolIndex(4, 1, 1), -1);
    EXPECT_EQ(pool.getThreadPoolIndex(4, 9, 1), 3) << "a freed worker is handed out again";
}

TEST(ChannelThreadPool, InstallDiscardsPendingAndStopEndsThread)
{
    ChannelThreadPool pool;
    std::atomic<int> passes{0};
    Recorder rec;
    const int w = pool.getThreadPoolIndex(4, 0, 0);
    ASSERT_TRUE(pool.pushTask(w, 0, rec.task(1))) << "pushing onto a stopped worker is allowed";
    EXPECT_FALSE(pool.pushTask(w, 0, nullptr));
    EXPECT_FALSE(pool.pushTask(12, 0, rec.task(2)));
    ASSERT_TRUE(pool.installEventLoop(w, std::make_unique<CountingLoop>(passes)));
    EXPECT_TRUE(pool.isRunning(w));
    // Three finished passes give a surviving task 1 ample chance to run, so the empty record below
    // means it was discarded.
    for (int i = 0; i < 2000 && passes.load() < 3; ++i)
        QThread::msleep(1);
    EXPECT_GE(passes.load(), 3);
    EXPECT_TRUE(rec.snapshot().empty()) << "tasks queued before the install are discarded";

    ASSERT_TRUE(pool.pushTask(w, 2, rec.task(3)));
    for (int i = 0; i < 2000 && rec.snapshot().empty(); ++i)
        QThread::msleep(1);
    EXPECT_EQ(rec.snapshot(), std::vector<int>{3});

    pool.stopChannel(w);
    EXPECT_FALSE(pool.isRunning(w));
    // Read right after the stop: a thread still running at a 1 ms interval would move the count
    // during the 10 ms sleep.
    const int after = passes.load();
    QThread::msleep(10);
    EXPECT_EQ(passes.load(), after);
    EXPECT_FALSE(pool.installEventLoop(w, nullptr)) << "no loop, no start";
}
