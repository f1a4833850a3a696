/*
 * Takes a TimerThread from start() to stop() with a task that ends in time, one that has to be
 * told to end and one that overruns, and also destroys a holder while its task runs. Each test
 * sets the callbacks before start(), because the thread can reach them at once. Flags that a
 * thread may use after its holder is gone are shared pointers copied into the task.
 */
#include "TimerThread.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

TEST(TimerThread, RunsTheTaskAndStopsWithinTheTimeout)
{
    TimerThread holder(200);
    EXPECT_EQ(holder.threadId(), -1);
    std::atomic<bool> ran{false};
    std::atomic<bool> timedOut{false};
    holder.task = [&] { ran = true; };
    holder.timeoutHandler = [&] { timedOut = true; };
    ASSERT_TRUE(holder.start());
    EXPECT_NE(holder.threadId(), -1);
    EXPECT_FALSE(holder.start()) << "a second start while running";
    EXPECT_TRUE(holder.stop());
    EXPECT_TRUE(ran);
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(holder.isStarted());
    EXPECT_TRUE(holder.stop()) << "stopping twice is harmless";
}

TEST(TimerThread, PreWaitHookEndsTheLoopAndRaisesTheTimeout)
{
    TimerThread holder(10);
    auto running = std::make_shared<std::atomic<bool>>(true);
    // Spins until the flag falls, so stop() can return true only if the hook ran before the wait
    // ended.
    holder.task = [running] {
        while (*running)
            std::this_thread::sleep_for(1ms);
    };
    holder.preWaitHook = [running] { *running = false; };
    ASSERT_TRUE(holder.start());
    EXPECT_TRUE(holder.stop());
    // The holder was made with 10 ms; with a hook set it allows at least 1000.
    EXPECT_GE(holder.timeoutMs(), 1000u);
}

TEST(TimerThread, OverrunIsReportedAndTheThreadOutlivesItsHolderSafely)
{
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::atomic<int> timeouts{0};
    {
        // No hook is set here, so the wait stays near 30 ms and ends well inside the one second
        // checked below.
        TimerThread holder(30);
        holder.task = [release, finished] {
            while (!*release)
                std::this_thread::sleep_for(1ms);
            *finished = true;
        };
        holder.timeoutHandler = [&] { ++timeouts; };
        ASSERT_TRUE(holder.start());
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_FALSE(holder.stop());
        EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s) << "the wait is bounded";
        EXPECT_EQ(timeouts, 1);
        EXPECT_FALSE(holder.finished());
    } // holder gone while its thread still runs
    *release = true;
    for (int i = 0; i < 1000 && !*finished; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(*finished);
}

TEST(TimerThread, DestructorWaitsForARunningThread)
{
    auto finished = std::make_shared<std::atomic<bool>>(false);
    {
        TimerThread holder(1000);
        holder.task = [finished] {
            std::this_thread::sleep_for(20ms);
            *finished = true;
        };
        ASSERT_TRUE(holder.start());
    }
    EXPECT_TRUE(*finished);
}
