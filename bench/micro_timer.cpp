// Jitter of MicroTimer: how late each emission comes after its ideal time (the previous
// expiry plus the interval), and the CPU the timer thread costs. Read the lateness against the
// interval, and the CPU figure against one core (100 % is what a timer that spins costs).
#include "connections/MicroTimer.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <mutex>
#include <vector>

using namespace std::chrono;

namespace {

double cpuSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void BM_MicroTimerJitter(benchmark::State &state)
{
    const microseconds interval(state.range(0));
    const size_t emissions = size_t(state.range(1));
    std::vector<double> lateUs;
    double cpuShare = 0;
    for (auto _ : state) {
        std::vector<steady_clock::time_point> seen;
        seen.reserve(emissions + 1);
        std::mutex mutex;
        MicroTimer timer(interval);
        QObject::connect(&timer, &MicroTimer::timeout, &timer, [&](microseconds) {
            std::lock_guard lock(mutex);
            seen.push_back(steady_clock::now());
        }, Qt::DirectConnection);
        const auto wall0 = steady_clock::now();
        const double cpu0 = cpuSeconds();
        seen.push_back(wall0);
        timer.start();
        // The benchmark thread only sleeps, so the process CPU time is the timer thread's.
        for (;;) {
            std::this_thread::sleep_for(milliseconds(5));
            std::lock_guard lock(mutex);
            if (seen.size() > emissions)
                break;
        }
        timer.stop();
        const double cpu = cpuSeconds() - cpu0;
        const double wall = duration<double>(steady_clock::now() - wall0).count();
        cpuShare = cpu / wall;
        lateUs.clear();
        for (size_t i = 1; i < seen.size(); ++i)
            lateUs.push_back(duration<double, std::micro>(seen[i] - seen[i - 1] - interval).count());
    }
    std::sort(lateUs.begin(), lateUs.end());
    double sum = 0;
    for (double v : lateUs)
        sum += v;
    state.counters["interval_us"] = double(interval.count());
    state.counters["late_mean_us"] = sum / double(lateUs.size());
    state.counters["late_p50_us"] = lateUs[lateUs.size() / 2];
    state.counters["late_p99_us"] = lateUs[lateUs.size() * 99 / 100];
    state.counters["late_max_us"] = lateUs.back();
    state.counters["cpu_share_of_core_pct"] = cpuShare * 100.0;
}

// interval in microseconds, emissions per run (about half a second or more of running)
BENCHMARK(BM_MicroTimerJitter)->Args({100, 5000})->Args({1000, 500})->Args({10000, 100})
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
