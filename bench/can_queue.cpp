// Queued CAN device on the simulated bus: frames per second per channel and with 12 channels,
// push-to-adapter and adapter-to-route latency, and the CPU an idle channel worker costs.
// Figures are printed with their reference: a 1 Mbit/s channel carries about 8,000 standard
// 8-byte frames per second.
#include "BenchSupport.h"
#include "CanDeviceQueued.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimCanNode.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <pthread.h>
#include <thread>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Kind = SimCanBus::Kind;
// Divides the measured rates to give the share counters: 16,000 frames/s on one channel would read
// as 2.0, twice what the wire could carry.
constexpr double kBusFramesPerSecond = 8000.0; // 1 Mbit/s, 8-byte standard frames
constexpr int kAdapters = 6;                    // 6 ControlCAN adapters x 2 channels = 12

// Notes when each host frame reaches the bus (the adapter took it).
class ArrivalNode : public SimCanNode
{
public:
    // A node exists per ControlCAN channel and lives as long as the shared `Bench`, so its list
    // runs on from one benchmark to the next.
    ArrivalNode() : SimCanNode(1000) {}
    void onFrame(const simcan::Frame &) override
    {
        // `BM_PushToAdapterLatency` reads the list under this same mutex while frames may still be
        // coming in, so the append has to hold it too.
        std::lock_guard lock(mutex);
        arrivals.push_back(Clock::now());
    }
    std::mutex mutex;
    // Grows for the whole run and is not cleared. A reader notes the size before it pushes and
    // then uses that number as the index of its own frame.
    std::vector<Clock::time_point> arrivals;
};

struct Bench {
    SimCanBus bus;
    // Built on `bus` and declared after it, so it is also destroyed before it. Keep that order.
    SimCanBusServer server{bus};
    // Filled adapter by adapter, so the index is adapter * 2 + channel: adapter 2, channel 1 is
    // `nodes[5]`.
    std::vector<std::shared_ptr<ArrivalNode>> nodes;

    Bench()
    {
        for (int a = 0; a < kAdapters; ++a) {
            bus.addAdapter(Kind::ControlCan, uint32_t(a), 2);
            for (uint32_t c = 0; c < 2; ++c) {
                nodes.push_back(std::make_shared<ArrivalNode>());
                bus.attachNode(Kind::ControlCan, uint32_t(a), c, nodes.back());
            }
        }
        // No node is attached here. The PCAN benchmark measures delivery by the bus's own frame
        // count, not by arrival times.
        bus.addAdapter(Kind::Pcan, 0, 1);
        // The process id keeps two benches running at once from using the same path.
        const std::string endpoint = "/tmp/zem-can-bench-" + std::to_string(::getpid());
        if (!server.start(endpoint))
            std::abort();
        // Set only once the server has started. A device must not be opened before this has run,
        // which is why the benchmarks call `bench()` ahead of `openCan`.
        SimCanLink::setEndpoint(endpoint);
    }
};

Bench &bench()
{
    // Built on the first call and shared by the benchmarks after that. Frame counts and arrival
    // lists therefore carry over, and each measurement has to take its own baseline.
    static Bench b;
    return b;
}

double cpuSeconds()
{
    // The clock adds up user and system time of all threads in the process. Only differences
    // between two readings are of use.
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// CPU seconds of this process's threads whose name starts with `prefix`.
double threadCpuSeconds(const std::string &prefix)
{
    // The kernel gives the times in `stat` in clock ticks. At 100 ticks a second, 250 ticks are
    // 2.5 s.
    const double tick = double(sysconf(_SC_CLK_TCK));
    double total = 0;
    DIR *dir = opendir("/proc/self/task");
    if (!dir)
        return 0;
    while (dirent *e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        const std::string base = std::string("/proc/self/task/") + e->d_name;
        std::ifstream comm(base + "/comm");
        std::string name;
        std::getline(comm, name);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "zem-can-w" accepts "zem-can-wref" and rejects "zem-can-bus".
        if (name.rfind(prefix, 0) != 0)
            continue;
        std::ifstream statFile(base + "/stat");
        std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
        // The thread name stands in parentheses and may itself hold spaces or a ")", so splitting
        // starts after the last one. The 2 steps over ") " and lands on field 3.
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string f;
        double utime = 0, stime = 0;
        // Counting starts at 3 because the id and the name were cut off above. With that numbering
        // user time is field 14 and system time field 15.
        for (int i = 3; i <= 15 && fields >> f; ++i) {
            if (i == 14)
                utime = std::stod(f);
            if (i == 15)
                stime = std::stod(f);
        }
        total += (utime + stime) / tick;
    }
    closedir(dir);
    return total;
}

// Pushes `perRing` frames onto each of `rings` rings of every channel and times their delivery.
void runThroughput(benchmark::State &state, int channels, int rings, int perRing)
{
    Bench &b = bench();
    std::vector<std::unique_ptr<CanDeviceQueued>> devices;
    // Two channels share a device, rounded up: 1 channel needs one device, 12 channels need six.
    for (int a = 0; a < (channels + 1) / 2; ++a) {
        devices.push_back(std::make_unique<CanDeviceQueued>());
        // The second condition ends an odd count early: with `channels` = 1, channel 0 is opened
        // and c = 1 fails 1 < 1.
        for (uint32_t c = 0; c < 2 && int(a * 2 + c) < channels; ++c)
            if (devices.back()->openCan(4, uint32_t(a), c, 1000) != 0)
                state.SkipWithError("open failed");
    }
    // Indexed by ring below, so `rings` must not exceed 3.
    const uint8_t firstBytes[3] = {0x02, 0x0B, 0x03}; // motion, setting, general
    double seconds = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        // The bus counts frames from its creation, so each iteration subtracts what earlier
        // iterations and benchmarks delivered.
        uint64_t before = 0;
        for (int ch = 0; ch < channels; ++ch)
            before += b.bus.hostFrameCount(Kind::ControlCan, uint32_t(ch / 2), uint32_t(ch % 2));
        const auto start = Clock::now();
        // The ring loop is innermost and the frame loop outermost, so every ring of every channel
        // gets frame i before any gets frame i + 1. The time spent pushing is part of the measured
        // time.
        for (int i = 0; i < perRing; ++i)
            for (int ch = 0; ch < channels; ++ch)
                for (int r = 0; r < rings; ++r) {
                    // The frame number is split low byte first: i = 999 gives 0xE7, 0x03. The id
                    // below differs for each channel and ring: channel 1, ring 2 sends to 0x10 + 6
                    // = 0x16.
                    const uint8_t data[3] = {firstBytes[r], uint8_t(i), uint8_t(i >> 8)};
                    // One module per ring: frames to one module keep their order and share a ring.
                    devices[size_t(ch / 2)]->sendMsg(uint32_t(ch % 2), 0x10 + uint32_t(ch * 4 + r), data, 3);
                }
        // For 12 channels, 3 rings and 1000 frames per ring this is 36,000 above the baseline.
        const uint64_t expected = before + uint64_t(channels) * uint64_t(rings) * uint64_t(perRing);
        auto delivered = [&] {
            uint64_t n = 0;
            for (int ch = 0; ch < channels; ++ch)
                n += b.bus.hostFrameCount(Kind::ControlCan, uint32_t(ch / 2), uint32_t(ch % 2));
            return n;
        };
        waitFor([&] { return delivered() >= expected; }, 60000);
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        // These benchmarks are registered with `UseManualTime`, so the library reports this value
        // instead of its own clock.
        state.SetIterationTime(s);
        seconds += s;
        // Adds what arrived, not what was pushed, so a wait that ends short shows up as a lower
        // rate.
        frames += delivered() - before;
    }
    // Total frames over total time, not the mean of the iterations' rates: 3000 frames in 0.3 s
    // and 3000 in 0.5 s give 7500, where the mean of the rates would be 8000.
    const double fps = double(frames) / seconds;
    state.counters["frames_per_s"] = fps;
    state.counters["per_channel_fps"] = fps / channels;
    // With 12 channels at 48,000 frames/s together, each has 4,000 and the share is 0.5.
    state.counters["share_of_1Mbit_channel"] = fps / channels / kBusFramesPerSecond;
}

void BM_QueuedOneChannelOneRing(benchmark::State &state) { runThroughput(state, 1, 1, 1000); }
void BM_QueuedOneChannelThreeRings(benchmark::State &state) { runThroughput(state, 1, 3, 1000); }
void BM_Queued12ChannelsThreeRings(benchmark::State &state) { runThroughput(state, 12, 3, 1000); }

void BM_QueuedPcanOneChannelThreeRings(benchmark::State &state)
{
    Bench &b = bench();
    CanDeviceQueued device;
    // Device type 5 goes with the bus's `Pcan` kind, as type 4 goes with `ControlCan` in the other
    // benchmarks.
    if (device.openCan(5, 0, 0, 1000) != 0)
        state.SkipWithError("open failed");
    double seconds = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = b.bus.hostFrameCount(Kind::Pcan, 0, 0);
        const auto start = Clock::now();
        for (int i = 0; i < 300; ++i)
            for (uint8_t first : {0x02, 0x0B, 0x03}) {
                // The counter byte wraps at 256 (i = 299 is sent as 43). Delivery is judged by
                // count alone, so repeated payloads do no harm.
                const uint8_t data[2] = {first, uint8_t(i)};
                // The id follows from the first byte, giving 0x23, 0x2C and 0x24, so each kind of
                // message keeps an id of its own.
                device.sendMsg(0, 0x21 + first, data, 2);
            }
        // 300 rounds of three frames make the 900.
        waitFor([&] { return b.bus.hostFrameCount(Kind::Pcan, 0, 0) >= before + 900; }, 60000);
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(s);
        seconds += s;
        frames += b.bus.hostFrameCount(Kind::Pcan, 0, 0) - before;
    }
    const double fps = double(frames) / seconds;
    state.counters["frames_per_s"] = fps;
    state.counters["share_of_1Mbit_channel"] = fps / kBusFramesPerSecond;
}

void BM_PushToAdapterLatency(benchmark::State &state)
{
    Bench &b = bench();
    CanDeviceQueued device;
    if (device.openCan(4, 0, 0, 1000) != 0)
        state.SkipWithError("open failed");
    // Index 0 is adapter 0, channel 0, the channel opened just above.
    ArrivalNode &node = *b.nodes[0];
    std::vector<double> us;
    for (auto _ : state) {
        size_t seen;
        {
            std::lock_guard lock(node.mutex);
            // The size before the push is the index at which the pushed frame will land.
            seen = node.arrivals.size();
        }
        const uint8_t data[2] = {0x02, 0x01};
        // Stamped before `sendMsg`, so the cost of the call itself counts as latency.
        const auto pushed = Clock::now();
        device.sendMsg(0, 0x30, data, 2);
        Clock::time_point arrived{};
        waitFor([&] {
            std::lock_guard lock(node.mutex);
            if (node.arrivals.size() <= seen)
                return false;
            arrived = node.arrivals[seen];
            return true;
        }, 1000);
        us.push_back(std::chrono::duration<double, std::micro>(arrived - pushed).count());
        // Land the next push at a random point of the worker's 1 ms pass cycle.
        QThread::usleep(unsigned(137 * (us.size() % 7)));
    }
    state.counters["p50_us"] = percentile(us, 0.50);
    state.counters["p99_us"] = percentile(us, 0.99);
}

void BM_AdapterToRouteCallbackLatency(benchmark::State &state)
{
    Bench &b = bench();
    CanDeviceQueued device;
    // The route's lambda captures nothing, so what it writes must be static. Both are plain
    // variables, which requires the callback to run on this thread, inside the `processEvents`
    // calls below.
    static Clock::time_point received;
    static bool got = false;
    CanRecvRoute route{0x40, 0, 0, &device, [](void *, uint32_t, const QByteArray &) {
                           received = Clock::now();
                           got = true;
                           return 0;
                       }};
    // Registered before the channel opens, so the route is in place before a frame can come in.
    device.registerRoute(route);
    if (device.openCan(4, 0, 1, 1000) != 0)
        state.SkipWithError("open failed");
    std::vector<double> us;
    for (auto _ : state) {
        // Cleared before the frame is injected. Left set from the last round, it would end the
        // wait at once.
        got = false;
        simcan::Frame f;
        f.id = 0x40;
        f.len = 2;
        const auto sent = Clock::now();
        b.bus.injectToHost(Kind::ControlCan, 0, 1, f);
        const auto end = sent + std::chrono::seconds(1);
        // Events are pumped instead of sleeping, because a sleeping thread could not run callbacks
        // that arrive through its event loop. The deadline keeps a lost frame from hanging the
        // run.
        while (!got && Clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        us.push_back(std::chrono::duration<double, std::micro>(received - sent).count());
        // Sizes 1 to 7 give pauses of 137, 274, 411, 548, 685, 822 and 0 µs, after which the cycle
        // repeats.
        QThread::usleep(unsigned(137 * (us.size() % 7)));
    }
    state.counters["p50_us"] = percentile(us, 0.50);
    state.counters["p99_us"] = percentile(us, 0.99);
}

// CPU of the whole process (worker plus the in-process bus serving its polls) while channels
// sit idle, as a share of one core.
void runIdleCpu(benchmark::State &state, int channels)
{
    // Called for its side effect: with 0 channels no device is opened, yet the bus and its server
    // must exist so that the baseline includes them.
    bench();
    std::vector<std::unique_ptr<CanDeviceQueued>> devices;
    for (int a = 0; a < (channels + 1) / 2; ++a) {
        devices.push_back(std::make_unique<CanDeviceQueued>());
        for (uint32_t c = 0; c < 2 && int(a * 2 + c) < channels; ++c)
            devices.back()->openCan(4, uint32_t(a), c, 1000);
    }
    // Keeps the work of opening the channels out of the measured stretch.
    QThread::msleep(100);
    double share = 0, workers = 0, busServer = 0;
    for (auto _ : state) {
        const double cpu0 = cpuSeconds();
        const double w0 = threadCpuSeconds("zem-can-w");
        const double b0 = threadCpuSeconds("zem-can-bus");
        const auto t0 = Clock::now();
        // The per-thread times advance in whole ticks, so the stretch has to be long: at 100 ticks
        // a second, one tick over 4 s is 0.0025 of a core.
        QThread::msleep(4000);
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        share = (cpuSeconds() - cpu0) / wall;
        workers = (threadCpuSeconds("zem-can-w") - w0) / wall;
        busServer = (threadCpuSeconds("zem-can-bus") - b0) / wall;
        state.SetIterationTime(wall);
    }
    state.counters["process_cpu_share"] = share;
    state.counters["workers_cpu_share"] = workers;
    state.counters["bus_server_cpu_share"] = busServer;
    // `BM_IdleNoChannel` passes 0, which must not become a divisor.
    state.counters["worker_cpu_per_channel"] = channels ? workers / channels : 0;
}

// Reference for the idle figures: a thread that does nothing but sleep 1 ms per pass, as a
// channel worker's pacing does.
void BM_BareOneMsSleepLoop(benchmark::State &state)
{
    double share = 0;
    for (auto _ : state) {
        std::atomic<bool> run{true};
        double cpu = 0;
        std::thread t([&] {
            // The name also matches the "zem-can-w" prefix the idle benchmarks add up, so this
            // thread must have ended before they run. The join below sees to that.
            pthread_setname_np(pthread_self(), "zem-can-wref");
            timespec a{}, b{};
            // This clock belongs to the calling thread, so both readings have to be taken in here.
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
            while (run.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
            // The nanosecond part may be negative and the sum still holds: from 1.9 s to 3.1 s is
            // 2 - 0.8 = 1.2 s.
            cpu = double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) * 1e-9;
        });
        const auto t0 = Clock::now();
        QThread::msleep(4000);
        run.store(false);
        // `cpu` is a plain variable written as the thread ends. Only after the join may it be
        // read.
        t.join();
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        share = cpu / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_share_of_core"] = share;
}

void BM_IdleNoChannel(benchmark::State &state) { runIdleCpu(state, 0); }
void BM_IdleOneChannel(benchmark::State &state) { runIdleCpu(state, 1); }
void BM_Idle12Channels(benchmark::State &state) { runIdleCpu(state, 12); }

} // namespace

BENCHMARK(BM_QueuedOneChannelOneRing)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueuedOneChannelThreeRings)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Queued12ChannelsThreeRings)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueuedPcanOneChannelThreeRings)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
// No manual time here: the library's own figure includes the pauses between pushes, so the latency
// is to be read from `p50_us` and `p99_us`.
BENCHMARK(BM_PushToAdapterLatency)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdapterToRouteCallbackLatency)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareOneMsSleepLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleNoChannel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleOneChannel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Idle12Channels)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must exist before the benchmarks run, since one of them pumps its events.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Reference: a 1 Mbit/s CAN channel carries about %.0f standard 8-byte frames/s.\n",
                kBusFramesPerSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
