/*
 * Checks JointTestTask, which turns a JointTestPara into a series of set-points, and
 * JointTestTimer, which calls out joint ids at their periods. The task tests mostly pass ticks in
 * by hand through onTestTimerTimeout, so their values depend on the number of ticks and not on the
 * clock; the timer tests run in real time and wait with waitUntil. A RecordingSink connected
 * before start collects what a task emits: values through sigValueUpdated and the natural end
 * through sigTaskFinished. The joint id ties the parts together, since a task answers only ticks
 * that carry the ctrlId it was started with. Each timer is declared ahead of the tasks that point
 * to it and so is destroyed after them, except where a test wants the reverse.
 */
#include "JointTestTask.h"
#include "JointTestTimer.h"
#include "TestWait.h"

#include <QElapsedTimer>
#include <mutex>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <thread>

namespace {

struct Sample {
    int mode;
    int value;
    int value1;
};

// Records what a task hands to its joint, as the operation object would receive it.
struct RecordingSink {
    // Grows in step with arrivalNs, so equal indexes belong to one signal until a test clears just
    // one of the lists.
    QList<Sample> samples;
    QList<qint64> arrivalNs;
    int finished = 0;
    QElapsedTimer clock;

    // The lambdas capture this, so a sink must stay where it was built while its task can still
    // emit. They are connected without a context object and therefore run directly in the emitting
    // thread.
    explicit RecordingSink(JointTestTask &task)
    {
        clock.start();
        QObject::connect(&task, qOverload<int, int, int>(&JointTestTask::sigValueUpdated),
                         [this](int mode, int value, int value1) {
                             samples.append({mode, value, value1});
                             arrivalNs.append(clock.nsecsElapsed());
                         });
        QObject::connect(&task, &JointTestTask::sigTaskFinished, [this] { ++finished; });
    }
    QList<int> values() const
    {
        QList<int> v;
        for (const Sample &s : samples)
            v.append(s.value);
        return v;
    }
};

JointTestPara para(int mode, int start, int end, int step, int interval, int stay,
                   double period = 10.0, bool random = false, int ctrlId = 7)
{
    JointTestPara p;
    p.mode = mode;
    p.startVal = start;
    p.endVal = end;
    p.step = step;
    p.interval = interval;
    p.stayTime = stay;
    p.ctrlId = ctrlId;
    p.period = period;
    p.random = random;
    return p;
}

// Delivers ticks by hand until the task ends (the shared timer's queued ticks never run here,
// because the event loop is not spun).
void tickUntilFinished(JointTestTask &task, int ctrlId, int maxTicks = 10000)
{
    // The cap turns a task that never ends into a failed isRunning check instead of a hanging
    // test.
    for (int i = 0; i < maxTicks && task.isRunning(); ++i)
        task.onTestTimerTimeout(ctrlId);
}

constexpr int kModeSpeed = 1501;

} // namespace

TEST(JointTestTaskTest, RampAndEndConditions)
{
    struct Case {
        const char *name;
        JointTestPara para;
        QList<int> values;
    };
    // The first row sends 900 and then ends, because 1200 would pass 1000; the falling row ends
    // after 20, because -20 would pass 0. With a stay of 1000 ms and ticks of 100 ms, 1000 / 100 =
    // 10 values are sent. In the last row 2147483400 + 400 does not fit an int, so the end has to
    // be found without computing the sum in int.
    const QList<Case> cases = {
        {"ramp stops before the value reaching the end", para(kModeSpeed, 0, 1000, 300, 100, 10000),
         {0, 300, 600, 900}},
        {"falling ramp", para(kModeSpeed, 100, 0, -40, 100, 10000), {100, 60, 20}},
        {"step 0 ends at the first tick", para(kModeSpeed, 0, 1000, 0, 100, 10000), {}},
        {"step pointing away ends at once", para(kModeSpeed, 0, 1000, -10, 100, 10000), {}},
        {"stay time bounds the count", para(kModeSpeed, 0, 1000000, 1, 100, 1000),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"ramp near the int limit ends instead of wrapping",
         para(kModeSpeed, 2147483000, 2147483647, 400, 10, 100000), {2147483000, 2147483400}},
    };
    JointTestTimer timer;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        JointTestTask task(&timer);
        RecordingSink sink(task);
        task.start(c.para);
        tickUntilFinished(task, c.para.ctrlId);
        EXPECT_EQ(sink.values(), c.values);
        // Exactly one finish signal is due, even for the two rows that send no value.
        EXPECT_EQ(sink.finished, 1);
        EXPECT_FALSE(task.isRunning());
        for (const Sample &s : sink.samples) {
            EXPECT_EQ(s.mode, kModeSpeed);
            EXPECT_EQ(s.value1, 0);
        }
    }
}

TEST(JointTestTaskTest, RandomValuesStayWithinBothBounds)
{
    JointTestTimer timer;
    JointTestTask task(&timer);
    RecordingSink sink(task);
    // 5000 ms at 10 ms gives 500 draws from the 41 integers 10 to 50. With evenly spread draws, a
    // given bound is missed only about four times in a million runs, which lets the checks below
    // demand both bounds exactly.
    task.start(para(kModeSpeed, 10, 50, 1, 10, 5000, 10.0, true));
    tickUntilFinished(task, 7);
    ASSERT_EQ(sink.samples.size(), 500);
    const QList<int> v = sink.values();
    EXPECT_EQ(*std::min_element(v.cbegin(), v.cend()), 10);
    EXPECT_EQ(*std::max_element(v.cbegin(), v.cend()), 50);

    // With step 0 a random task also ends at its first tick.
    JointTestTask idle(&timer);
    RecordingSink idleSink(idle);
    idle.start(para(kModeSpeed, 10, 50, 0, 10, 5000, 10.0, true));
    tickUntilFinished(idle, 7);
    EXPECT_TRUE(idleSink.samples.isEmpty());
    EXPECT_EQ(idleSink.finished, 1);
}

TEST(JointTestTaskTest, SineAboutOffset)
{
    JointTestTimer timer;
    JointTestTask task(&timer);
    RecordingSink sink(task);
    // Period 4 s, ticks every 0.5 s: eighth turns of the sine.
    task.start(para(JointTestTask::TaskFeedforwardPos, 5000, 0, 1000, 500, 4000, 4.0));
    tickUntilFinished(task, 7);
    // Value i is 5000 + 1000 * sin(i * 45°), rounded: i = 1 gives 5707 and i = 5 gives 4293. The
    // step parameter acts as the amplitude here, and 4000 / 500 = 8 ticks make one full turn.
    EXPECT_EQ(sink.values(), (QList<int>{5000, 5707, 6000, 5707, 5000, 4293, 4000, 4293}));
    // The mode sent to the joint is not the task's own mode: the feedforward task reports plain
    // position mode.
    for (const Sample &s : sink.samples)
        EXPECT_EQ(s.mode, JointTestTask::ModePosition);

    // Period 0 falls back to 0.1 Hz; the first value is the offset.
    JointTestTask slow(&timer);
    RecordingSink slowSink(slow);
    // At 0.1 Hz a turn takes 10 s, so the second tick, 2.5 s in, is a quarter turn: -300 + 1000 =
    // 700. The stay of 5000 ms allows two ticks.
    slow.start(para(JointTestTask::TaskFeedforwardPos, -300, 0, 1000, 2500, 5000, 0.0));
    tickUntilFinished(slow, 7);
    EXPECT_EQ(slowSink.values(), (QList<int>{-300, 700}));
}

TEST(JointTestTaskTest, FilteredSineStartsEveryRunFromRest)
{
    JointTestTimer timer;
    JointTestTask task(&timer);
    RecordingSink sink(task);
    // The position is 2000 + 1000 * sin(omega * t), so its velocity at t = 0 is 1000 * omega,
    // about 628.3. One low-pass step from a filter at zero scales that by alpha, about 0.7585,
    // which rounds to 477. The 0.005 in k is the 5 ms tick in seconds.
    const double omega = 2.0 * std::numbers::pi / 10.0;
    const double k = 2.0 * std::numbers::pi * 100.0 * 0.005;
    const double alpha = k / (k + 1.0);
    const int expectedFirst = int(std::lround(alpha * 1000.0 * omega));

    const JointTestPara p = para(JointTestTask::TaskFeedforwardPosOut, 2000, 2000, 1000, 5, 50, 10.0);
    task.start(p);
    tickUntilFinished(task, 7);
    ASSERT_EQ(sink.samples.size(), 10);
    EXPECT_EQ(sink.samples.first().mode, JointTestTask::ModePositionFeedforward);
    EXPECT_EQ(sink.samples.first().value, 2000);
    EXPECT_EQ(sink.samples.first().value1, expectedFirst);
    // Shows that the first run left something in the filter; with a zero here the second run below
    // would prove nothing.
    EXPECT_NE(task.filteredVelocity(), 0.0);

    // A second run must not inherit the filter state of the first.
    sink.samples.clear();
    task.start(p);
    task.onTestTimerTimeout(7);
    ASSERT_EQ(sink.samples.size(), 1);
    EXPECT_EQ(sink.samples.first().value1, expectedFirst);
}

TEST(JointTestTaskTest, IgnoresTicksForOtherJointsAndAfterStop)
{
    JointTestTimer timer;
    JointTestTask task(&timer);
    RecordingSink sink(task);
    task.start(para(kModeSpeed, 0, 100, 1, 100, 10000));
    // The task was started with the default ctrlId 7, so a tick for joint 8 must neither send a
    // value nor use up a step.
    task.onTestTimerTimeout(8);
    EXPECT_TRUE(sink.samples.isEmpty());
    task.onTestTimerTimeout(7);
    EXPECT_EQ(sink.samples.size(), 1);
    task.stop();
    task.onTestTimerTimeout(7);
    EXPECT_EQ(sink.samples.size(), 1);
    EXPECT_EQ(sink.finished, 0); // stop sends no signal
}

TEST(JointTestTimerTest, BaseIntervalIsGreatestCommonDivisor)
{
    // No periods give 0, and the sign is ignored: -20 and 50 give 10. Periods without a common
    // divisor, such as 7 and 13, fall back to 1 ms.
    const QList<QPair<QList<int>, int>> cases = {
        {{}, 0}, {{20}, 20}, {{20, 50}, 10}, {{-20, 50}, 10}, {{7, 13}, 1}, {{30, 45, 60}, 15},
    };
    for (const auto &[periods, base] : cases)
        EXPECT_EQ(JointTestTimer::baseInterval(periods), base) << periods.size();
}

TEST(JointTestTimerTest, EachJointTicksAtItsOwnPeriodInIdOrder)
{
    JointTestTimer timer;
    std::mutex lock;
    QList<int> fired;
    // The direct connection runs the lambda in the thread that emits the tick, so the list is
    // shared between threads and needs the lock on both sides.
    QObject::connect(&timer, &JointTestTimer::sigTestTimerTimeout, &timer,
                     [&](int id) { const std::lock_guard l(lock); fired.append(id); },
                     Qt::DirectConnection);
    timer.addTimer(1, 20);
    timer.addTimer(2, 50);
    ASSERT_TRUE(zem::test::waitUntil([&] { const std::lock_guard l(lock); return fired.size() >= 21; }));
    timer.removeTimer(1);
    timer.removeTimer(2);
    // The lambda uses lock and fired, which are destroyed before timer, so ticking must have ended
    // before the scope does.
    ASSERT_TRUE(zem::test::waitUntil([&] { return !timer.isTicking(); }));
    const std::lock_guard l(lock);
    // Base tick 10 ms: id 1 on every second tick, id 2 on every fifth, lower id first.
    const QList<int> cycle = {1, 1, 2, 1, 1, 1, 2};
    // In 100 ms id 1 is due at 20, 40, 60, 80 and 100 and id 2 at 50 and 100, which makes the
    // seven entries of the cycle; 21 entries are three rounds.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(fired.at(i), cycle.at(i % cycle.size())) << "at " << i;
}

TEST(JointTestTimerTest, ReplacingAndRemovingPeriods)
{
    JointTestTimer timer;
    timer.addTimer(5, 20);
    timer.addTimer(5, 30);
    timer.addTimer(6, 45);
    ASSERT_TRUE(zem::test::waitUntil([&] { return timer.periods().size() == 2; }));
    // 15 is the common divisor of 30 and 45. Had the first period of id 5 survived, 20 and 45
    // would give 5. The waits are there because changes need not have taken effect when addTimer
    // returns.
    ASSERT_TRUE(zem::test::waitUntil([&] { return timer.tickInterval() == 15; }));
    EXPECT_EQ(timer.periods().value(5), 30);
    timer.removeTimer(6);
    ASSERT_TRUE(zem::test::waitUntil([&] { return timer.tickInterval() == 30; }));
    EXPECT_TRUE(timer.isTicking());
    timer.removeTimer(5);
    ASSERT_TRUE(zem::test::waitUntil([&] { return !timer.isTicking(); }));
    EXPECT_TRUE(timer.periods().isEmpty());
    timer.addTimer(9, 0); // a period that can never divide the base time is refused
    // A refusal gives nothing to wait for, so the pause leaves time for a wrongly accepted period
    // to show up.
    QThread::msleep(20);
    EXPECT_TRUE(timer.periods().isEmpty());
}

TEST(JointTestTimerTest, ProcessWideInstanceLivesInItsOwnThread)
{
    JointTestTimer *timer = JointTestTimer::instance();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(JointTestTimer::instance(), timer);
    EXPECT_NE(timer->thread(), QThread::currentThread());
    EXPECT_TRUE(timer->thread()->isRunning());
}

TEST(JointTestTimerTest, TasksComeAndGoWhileTicking)
{
    JointTestTimer timer;
    // A list builds each task in place and never moves it, which a QObject needs, as it can be
    // neither copied nor moved.
    std::list<JointTestTask> tasks;
    std::atomic<int> values{0};
    for (int id = 0; id < 8; ++id) {
        tasks.emplace_back(&timer);
        QObject::connect(&tasks.back(), qOverload<int, int, int>(&JointTestTask::sigValueUpdated), [&] { ++values; });
    }
    // Another thread adds and removes periods of its own at the same time.
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        int n = 0;
        while (!stop.load()) {
            // Ids 100 to 103 stay clear of the tasks' 0 to 7. The removal runs two ids away from
            // the add: n = 5 adds 101 with 3 ms and removes 103.
            timer.addTimer(100 + (n % 4), 1 + n % 3);
            timer.removeTimer(100 + ((n + 2) % 4));
            ++n;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Whatever the loop left behind must go, or the final wait for a timer that no longer
        // ticks would fail.
        for (int id = 100; id < 104; ++id)
            timer.removeTimer(id);
    });
    QElapsedTimer clock;
    clock.start();
    int round = 0;
    while (clock.elapsed() < 400) {
        int id = 0;
        for (JointTestTask &t : tasks) {
            // A third of the ids is stopped in turn: round 1 stops 2 and 5. The others are started
            // again, often while still running, so restarting without a stop is covered too.
            if ((round + id) % 3 == 0)
                t.stop();
            else
                t.start(para(kModeSpeed, 0, 1000000, 1, 1 + (id % 4), 100000, 10.0, false, id));
            ++id;
        }
        ++round;
        // Ticks are queued to the tasks in this thread, so they are handled only while its event
        // loop is given time.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    stop = true;
    churn.join();
    // Every change restarts the base tick, so values flow once the churn settles.
    // Generous limits: under ThreadSanitizer the worker runs many times slower.
    EXPECT_TRUE(zem::test::waitUntil([&] { return values.load() > 0; }, 20000));
    for (JointTestTask &t : tasks)
        t.stop();
    ASSERT_TRUE(zem::test::waitUntil([&] { return !timer.isTicking(); }, 20000));
    EXPECT_TRUE(timer.periods().isEmpty());
}

TEST(JointTestTimerTest, ValuesArriveAtTheRequestedInterval)
{
    JointTestTimer timer;
    JointTestTask task(&timer);
    RecordingSink sink(task);
    constexpr int intervalMs = 10;
    task.start(para(kModeSpeed, 0, 1000000, 1, intervalMs, 1000));
    ASSERT_TRUE(zem::test::waitUntil([&] { return sink.finished == 1; }, 5000));
    ASSERT_EQ(sink.samples.size(), 100);
    QList<double> gapsMs;
    for (qsizetype i = 1; i < sink.arrivalNs.size(); ++i)
        gapsMs.append(double(sink.arrivalNs[i] - sink.arrivalNs[i - 1]) / 1e6);
    // 100 values have 99 gaps between them, so the span is divided by the number of gaps and not
    // of values.
    const double meanMs = double(sink.arrivalNs.last() - sink.arrivalNs.first()) / 1e6
                          / double(gapsMs.size());
    QList<double> dev;
    for (double g : gapsMs)
        dev.append(std::abs(g - intervalMs));
    std::sort(dev.begin(), dev.end());
    std::printf("joint test values every %d ms: mean %.3f ms, jitter p50 %.3f ms, p95 %.3f ms, "
                "max %.3f ms\n",
                intervalMs, meanMs, dev[dev.size() / 2], dev[dev.size() * 95 / 100], dev.last());
    // Judged by the median gap: on a loaded machine the tick thread can miss ticks, and a missed
    // tick is not made up (the signal time counts handled ticks), which stretches the mean.
    QList<double> sorted = gapsMs;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NEAR(sorted[sorted.size() / 2], intervalMs, 2.0);
}

TEST(JointTestTaskTest, OutlivingItsTimerIsSafe)
{
    // Held by pointer so that the timer can be destroyed first, while the task is still running
    // and refers to it.
    auto timer = std::make_unique<JointTestTimer>();
    JointTestTask task(timer.get());
    task.start(para(kModeSpeed, 0, 100, 1, 10, 10000));
    timer.reset(); // as at exit, when the application object takes the shared timer with it
    task.stop();
    EXPECT_FALSE(task.isRunning());
}
