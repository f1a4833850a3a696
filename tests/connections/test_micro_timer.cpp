#include "ConnTestSupport.h"
#include "TestWait.h"
#include "connections/MicroTimer.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

using namespace std::chrono;
using namespace std::chrono_literals;
using zem::test::LogCapture;
using zem::test::waitUntil;

namespace {

// Records emissions in the timer's own thread (direct connection), with the steady time seen.
struct EmissionLog {
    std::mutex mutex;
    std::vector<int64_t> wallUs;
    std::vector<steady_clock::time_point> seen;

    void attach(MicroTimer &timer)
    {
        QObject::connect(&timer, &MicroTimer::timeout, &timer,
                         [this](microseconds us) {
                             std::lock_guard lock(mutex);
                             wallUs.push_back(us.count());
                             seen.push_back(steady_clock::now());
                         },
                         Qt::DirectConnection);
    }
    size_t count()
    {
        std::lock_guard lock(mutex);
        return seen.size();
    }
};

TEST(MicroTimer, SingleShotEmitsOnceAndCanRunAgain)
{
    MicroTimer timer(500us);
    timer.setSingleShot(true);
    EmissionLog log;
    log.attach(timer);
    const auto t0 = steady_clock::now();
    timer.start();
    ASSERT_TRUE(waitUntil([&] { return !timer.isActive(); }));
    QThread::msleep(5);
    ASSERT_EQ(log.count(), 1u);
    EXPECT_GE(log.seen[0] - t0, 500us);
    timer.start();
    ASSERT_TRUE(waitUntil([&] { return log.count() == 2 && !timer.isActive(); }));
    QThread::msleep(5);
    EXPECT_EQ(log.count(), 2u);
}

TEST(MicroTimer, PeriodicRateNeverBurstsAndCarriesWallClock)
{
    MicroTimer timer(2ms);
    EmissionLog log;
    log.attach(timer);
    const auto t0 = steady_clock::now();
    timer.start();
    // Wait for a count rather than a fixed time: a loaded machine may hold the thread back.
    ASSERT_TRUE(waitUntil([&] { return log.count() >= 40; }, 10000));
    timer.stop();
    const auto span = steady_clock::now() - t0;
    const size_t n = log.count();
    // Never faster than the period over the whole run.
    EXPECT_LE(n, static_cast<size_t>(span / 2ms) + 1);
    // A late emission is not made up for: no gap shrinks towards 0. Measured on the times the
    // timer stamps its emissions with, taken where it starts the next period: a receiver held
    // back by load after one emission would show the next gap short.
    std::vector<steady_clock::duration> gaps;
    for (size_t i = 1; i < n; ++i) {
        gaps.push_back(microseconds(log.wallUs[i] - log.wallUs[i - 1]));
        EXPECT_GE(gaps.back(), 1500us) << "emission " << i;
    }
    // Most gaps keep the period: a coarse sleep (10 ms ticks) would stretch the median, a few
    // emissions held back by load do not.
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    EXPECT_LT(gaps[gaps.size() / 2], 5ms);
    // Microseconds since 1970: 16 digits for present dates, close to now.
    EXPECT_GE(log.wallUs[0], 1'000'000'000'000'000);
    EXPECT_LT(std::llabs(log.wallUs.back() - currentTimeUs()), 5'000'000);
    // Stopped means stopped.
    QThread::msleep(10);
    EXPECT_EQ(log.count(), n);
}

TEST(MicroTimer, StopDuringLongSleepReturnsAtOnce)
{
    MicroTimer timer(10s);
    timer.start();
    QThread::msleep(30);
    QElapsedTimer clock;
    clock.start();
    timer.stop();
    EXPECT_LT(clock.elapsed(), 1000); // far below the 10 s sleep, with room for a loaded machine
    EXPECT_FALSE(timer.isActive());
}

TEST(MicroTimer, ZeroIntervalDoesNotStart)
{
    LogCapture logs;
    MicroTimer timer;
    EmissionLog log;
    log.attach(timer);
    timer.start();
    QThread::msleep(10);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(log.count(), 0u);
    EXPECT_TRUE(logs.contains(QStringLiteral("MicroTimer: interval must be above 0 us")));
}

// The timer's start and interval lines are trace lines: off unless the rule turns them on.
struct TraceOn {
    TraceOn() { QLoggingCategory::setFilterRules(QStringLiteral("zem.connections.trace.debug=true")); }
    ~TraceOn() { QLoggingCategory::setFilterRules(QString()); }
};

TEST(MicroTimer, StartLinesAreTraceLinesOffByDefault)
{
    LogCapture logs;
    MicroTimer timer(200ms);
    timer.start();
    timer.setInterval(100ms);
    timer.stop();
    EXPECT_EQ(logs.count(QStringLiteral("MicroTimer 线程ID: ")), 0);
    EXPECT_EQ(logs.count(QStringLiteral("setInterval")), 0);
}

TEST(MicroTimer, StartOnRunningTimerKeepsPeriodButLogs)
{
    TraceOn trace;
    LogCapture logs;
    MicroTimer timer(600ms);
    EmissionLog log;
    log.attach(timer);
    timer.start();
    QThread::msleep(300);
    const auto again = steady_clock::now();
    timer.start();
    ASSERT_TRUE(waitUntil([&] { return log.count() >= 1; }, 5000));
    timer.stop();
    // Not restarted: due about 300 ms after the second start, where a restart gives 600 ms.
    EXPECT_LT(log.seen[0] - again, 550ms);
    EXPECT_EQ(logs.count(QStringLiteral("MicroTimer 线程ID: ")), 2);
}

TEST(MicroTimer, SetIntervalRestartsThePeriod)
{
    TraceOn trace;
    LogCapture logs;
    MicroTimer timer(200ms);
    EmissionLog log;
    log.attach(timer);
    timer.start();
    QThread::msleep(150);
    const auto changed = steady_clock::now();
    timer.setInterval(200ms);
    ASSERT_TRUE(waitUntil([&] { return log.count() >= 1; }, 1000));
    timer.stop();
    EXPECT_GE(log.seen[0] - changed, 195ms);
    EXPECT_EQ(logs.count(QStringLiteral("setInterval")), 1);
}

TEST(MicroTimer, ShorterIntervalOnRunningTimerWakesTheSleeper)
{
    MicroTimer timer(5s);
    EmissionLog log;
    log.attach(timer);
    const auto t0 = steady_clock::now();
    timer.start();
    QThread::msleep(20);
    timer.start(50ms); // measured from the current period's start
    ASSERT_TRUE(waitUntil([&] { return log.count() >= 1; }, 1000));
    timer.stop();
    EXPECT_GE(log.seen[0] - t0, 50ms);
    EXPECT_LT(log.seen[0] - t0, 150ms);
}

TEST(MicroTimer, RemainingTime)
{
    MicroTimer timer(300ms);
    EXPECT_EQ(timer.remainingTime(), 0us);
    timer.start();
    const auto left = timer.remainingTime();
    EXPECT_LE(left, 300ms);
    EXPECT_GT(left, 250ms);
    timer.stop();
    EXPECT_EQ(timer.remainingTime(), 0us);
}

TEST(MicroTimer, QueuedReceiverGetsTicksInItsOwnThread)
{
    MicroTimer timer(1ms);
    int ticks = 0;
    QObject receiver;
    QObject::connect(&timer, &MicroTimer::timeout, &receiver, [&](microseconds) {
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
        ++ticks;
    });
    timer.start();
    ASSERT_TRUE(waitUntil([&] { return ticks >= 5; }));
    timer.stop();
}

} // namespace
