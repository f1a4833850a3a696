/*
 * Checks how SeqTaskList works through queued tasks, one call of processFront at a time. A task
 * has a step that acts and a check that says whether it is finished; while the check fails, the
 * task stays at the head and holds back those behind it. Time comes from a fake clock that the
 * tests move by hand, so time-outs need no real waiting. One test uses a second thread to push
 * onto the list while the head is running.
 */
#include "EcatTestSupport.h"
#include "SeqTaskList.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The time in nanoseconds, shared by all tests in this file. A test that depends on it sets it
// first, since an earlier test may have moved it.
int64_t fakeNow = 0;
int64_t fakeClock()
{
    return fakeNow;
}

// An empty step or check is not set at all, so the task truly has none. That differs from a step
// that does nothing, as the time-out tests show.
SeqTaskPtr makeTask(std::function<void()> step, std::function<bool()> check = {}, int timeoutMs = 1000)
{
    auto t = std::make_shared<SeqTask>();
    t->clock = &fakeClock;
    if (step)
        t->setStep(std::move(step));
    if (check)
        t->setCheck(std::move(check));
    t->timeoutMs = timeoutMs;
    return t;
}

constexpr int64_t kMs = 1000000;

} // namespace

TEST(EcatSeqTasks, EmptyListAndStepOnlyTasksRunInOrderOnePerPass)
{
    SeqTaskList list;
    EXPECT_FALSE(list.processFront());
    std::vector<int> order;
    list.push(makeTask([&] { order.push_back(1); }));
    list.push(makeTask([&] { order.push_back(2); }));
    // The result says whether there was a task to handle, not whether it finished. A task without
    // a check is done after its step, so each pass removes one.
    EXPECT_TRUE(list.processFront());
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.processFront());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(list.processFront());
}

TEST(EcatSeqTasks, WaitingHeadBlocksTheListUntilItsTimeoutThenRunsTheCallbackOnce)
{
    fakeNow = 5 * kMs;
    SeqTaskList list;
    int steps = 0, callbacks = 0, behind = 0;
    auto head = makeTask([&] { ++steps; }, [] { return false; }, 1000);
    head->setCallback([&] { ++callbacks; });
    list.push(head);
    list.push(makeTask([&] { ++behind; }));

    EXPECT_TRUE(list.processFront());
    // The waiting time is counted from the pass that ran the step, not from the push.
    EXPECT_EQ(head->startTime, 5 * kMs);
    fakeNow += 1000 * kMs; // exactly the time-out: still waiting
    EXPECT_TRUE(list.processFront());
    EXPECT_EQ(steps, 1) << "the step runs once";
    EXPECT_EQ(behind, 0) << "the task behind is held back";
    EXPECT_EQ(callbacks, 0);

    // The limit must be exceeded: 1000 ms exactly still waits, and one nanosecond more expires the
    // task.
    fakeNow += 1;
    EcatLog log;
    EXPECT_TRUE(list.processFront());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(log.count("Task timeout after 1000 ms"), 1);
    EXPECT_TRUE(list.processFront());
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(callbacks, 1);
}

TEST(EcatSeqTasks, CheckPassingFinishesWithoutCallbackAndKeepStepRunsEveryPass)
{
    fakeNow = 0;
    SeqTaskList list;
    int steps = 0, callbacks = 0;
    bool ready = false;
    auto t = makeTask([&] { ++steps; }, [&] { return ready; });
    t->keepStep = true;
    t->setCallback([&] { ++callbacks; });
    list.push(t);
    list.processFront();
    list.processFront();
    // With keepStep the step runs again on each waiting pass. Without it, the second pass would
    // only have run the check.
    EXPECT_EQ(steps, 2);
    ready = true;
    list.processFront();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(callbacks, 0);
}

TEST(EcatSeqTasks, NoTimeoutWaitsForEverAndAnEmptyStepTimesOutOnItsFirstFailedCheck)
{
    fakeNow = 100000 * kMs;
    SeqTaskList blocked;
    // A timeoutMs of 0 means no limit, so the 50 s that pass below do not remove the task.
    blocked.push(makeTask([] {}, [] { return false; }, 0));
    for (int i = 0; i < 5; ++i) {
        fakeNow += 10000 * kMs;
        blocked.processFront();
    }
    EXPECT_EQ(blocked.size(), 1u);

    // The clock never started, so the task is far past its time-out at once.
    SeqTaskList list;
    int callbacks = 0;
    auto t = makeTask({}, [] { return false; }, 1000);
    t->setCallback([&] { ++callbacks; });
    list.push(t);
    list.processFront();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(callbacks, 1);
}

TEST(EcatSeqTasks, ClearCheckFromTheStepCancelsTheTask)
{
    SeqTaskList list;
    auto t = makeTask({}, [] { return false; });
    // A raw pointer is captured because a shared one held in the task's own step would keep the
    // task alive for ever.
    SeqTask *raw = t.get();
    t->setStep([raw] { raw->clearCheck(); });
    list.push(t);
    // The step removes the check before it is looked at, so the task ends in this same pass
    // although the check would have returned false.
    list.processFront();
    EXPECT_EQ(list.size(), 0u);
}

TEST(EcatSeqTasks, TaskPushedToTheFrontWhileTheHeadRunsEndsSecond)
{
    SeqTaskList list;
    std::atomic<bool> inStep{false}, release{false};
    bool done = false;
    std::vector<int> order;
    auto head = makeTask(
        [&] {
            inStep = true;
            while (!release)
                std::this_thread::yield();
        },
        [&] { return done; }, 0);
    list.push(head);
    // The two flags force the overlap: the push waits until the head is inside its step, and the
    // step does not return until the push is done.
    std::thread other([&] {
        while (!inStep)
            std::this_thread::yield();
        list.pushFront(makeTask([&] { order.push_back(2); }));
        release = true;
    });
    list.processFront();
    other.join();
    // Set after the join, so only this thread uses it. The first pass had to find the check false,
    // so that the head goes back into the list.
    done = true;
    head->setStep([&] { order.push_back(1); }); // marks the head's next run
    list.processFront();
    list.processFront();
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "the returning head keeps its place";
}

TEST(EcatSeqTasks, StepMayPushOntoItsOwnListWithoutDeadlock)
{
    SeqTaskList list;
    int followUp = 0;
    // The inner push happens while processFront is running this step, so the step must run without
    // the list's lock being held.
    list.push(makeTask([&] { list.push(makeTask([&] { ++followUp; })); }));
    list.processFront();
    list.processFront();
    EXPECT_EQ(followUp, 1);
}
