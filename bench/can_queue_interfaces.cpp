// The queued CAN device on a CAN interface (Qt Serial Bus, "virtualcan" plugin on 127.0.0.1)
// against the same run on the bench's socket: frames per second, push-to-wire and
// wire-to-callback latency, and the ratio of the two roads, all in one run. The reference: a
// 1 Mbit/s channel carries about 8,000 standard 8-byte frames per second.
#include "BenchSupport.h"
#include "CanDeviceQueued.h"
#include "QtCanLink.h"
#include "SimCanBus.h"
#include "SimCanBusBridge.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimCanNode.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Kind = SimCanBus::Kind;
constexpr double kBusFramesPerSecond = 8000.0;
// Shared by the frame the node emits and the route that waits for it. The two have to agree, or
// the callback does not fire.
constexpr uint32_t kReplyId = 0x40;

// Notes when each host frame reaches the node, and sends frames of its own on request.
class WireNode : public SimCanNode
{
public:
    WireNode() : SimCanNode(1000) {}
    void onFrame(const simcan::Frame &) override
    {
        std::lock_guard lock(mutex);
        arrivals.push_back(Clock::now());
    }
    void emitFrame(const simcan::Frame &f) { send(f); }
    // Takes the mutex itself, so it must not be called while holding it: `std::mutex` is not
    // recursive. Code that already has the lock reads `arrivals` directly.
    size_t count()
    {
        std::lock_guard lock(mutex);
        return arrivals.size();
    }
    std::mutex mutex;
    std::vector<Clock::time_point> arrivals;
};

// One road: a simulated bus with a node on its segment, reached over the bench socket or over a
// virtual CAN interface.
struct Road {
    // Declared first so that it outlives the server or bridge built on it.
    SimCanBus bus;
    std::shared_ptr<WireNode> node = std::make_shared<WireNode>();
    // Only one of `server` and `bridge` is set, according to `interfaces`. The other stays null.
    std::unique_ptr<SimCanBusServer> server;
    std::unique_ptr<SimCanBusBridge> bridge;
    std::string endpoint;
    bool interfaces = false;

    explicit Road(bool overInterfaces) : interfaces(overInterfaces)
    {
        bus.addAdapter(Kind::ControlCan, 0, 2);
        // The process id separates benches running at once, the suffix the two roads within one
        // process.
        endpoint = "/tmp/zem-can-bench-road-" + std::to_string(::getpid()) + (interfaces ? "-if" : "-bench");
        bus.attachNode(Kind::ControlCan, 0, 0, node);
        if (interfaces) {
            bridge = std::make_unique<SimCanBusBridge>(bus);
            // The order matters: `attach` is tried only after the virtual server has started, and
            // failure of either ends the run.
            if (!SimCanBusBridge::startVirtualServer()
                || !bridge->attach(Kind::ControlCan, 0, 0, QStringLiteral("virtualcan"),
                                   SimCanBusBridge::virtualInterface(0)))
                std::abort();
        } else {
            server = std::make_unique<SimCanBusServer>(bus);
            if (!server->start(endpoint))
                std::abort();
        }
    }

    // The stand-ins take this road from now on.
    void select()
    {
        SimCanLink::setEndpoint(endpoint); // nobody serves the interface road's path
        // Both settings are static and outlast a benchmark, so each selection writes both. The
        // empty list on the bench road takes back what the interface road set before.
        QtCanLink::setInterfaces(QStringLiteral("virtualcan"),
                                 interfaces ? QStringList{SimCanBusBridge::virtualInterface(0)} : QStringList{});
    }
};

Road *g_roads[2] = {}; // made and deleted by main, inside the application object's life

Road &road(bool interfaces)
{
    // Valid only between the creation and deletion of the roads in `main`; outside that the
    // pointers are null.
    Road &r = *g_roads[interfaces ? 1 : 0];
    r.select();
    return r;
}

std::map<std::string, double> &figures()
{
    // Carries results from the benchmarks to the ratios `main` prints at the end. Keys are a
    // figure plus a road name, such as "fps_bench".
    static std::map<std::string, double> f;
    return f;
}

const char *roadName(bool interfaces)
{
    // These words are also the key endings that `ratio` in `main` appends, so a change here has to
    // be made there too.
    return interfaces ? "virtualcan" : "bench";
}

// The road of the benchmark's argument, with ControlCAN adapter 0 channel 0 open on it.
Road *openRoad(benchmark::State &state, CanDeviceQueued &device)
{
    // `road` selects the road as it returns it, and this has to come before `openCan` so that the
    // device opens on the right one.
    Road &r = road(state.range(0) != 0);
    if (device.openCan(4, 0, 0, 1000) != 0) {
        state.SkipWithError("open failed");
        // `SkipWithError` only marks the benchmark and does not leave the function, so callers
        // have to return on null.
        return nullptr;
    }
    return &r;
}

void BM_Throughput(benchmark::State &state)
{
    const bool interfaces = state.range(0) != 0;
    CanDeviceQueued device;
    Road *chosen = openRoad(state, device);
    if (!chosen)
        return;
    Road &r = *chosen;
    const uint8_t firstBytes[3] = {0x02, 0x0B, 0x03}; // motion, setting, general
    double seconds = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        // The node counts over the road's whole life, so each iteration works from its own
        // baseline.
        const size_t before = r.node->count();
        const auto start = Clock::now();
        constexpr int kPerRing = 1000;
        for (int i = 0; i < kPerRing; ++i)
            for (int ring = 0; ring < 3; ++ring) {
                // Padded to 8 data bytes, the frame size the reference rate is given for.
                const uint8_t data[8] = {firstBytes[ring], uint8_t(i), uint8_t(i >> 8), 0, 0, 0, 0, 0};
                device.sendMsg(0, 0x10 + uint32_t(ring), data, 8);
            }
        // Three rings of 1000 frames: the iteration is over when 3000 more have reached the node.
        waitFor([&] { return r.node->count() >= before + 3 * kPerRing; }, 60000);
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(s);
        seconds += s;
        frames += r.node->count() - before;
    }
    const double fps = double(frames) / seconds;
    state.counters["frames_per_s"] = fps;
    state.counters["share_of_1Mbit_channel"] = fps / kBusFramesPerSecond;
    figures()[std::string("fps_") + roadName(interfaces)] = fps;
    device.closeCan();
}

void BM_PushToWireLatency(benchmark::State &state)
{
    const bool interfaces = state.range(0) != 0;
    CanDeviceQueued device;
    Road *chosen = openRoad(state, device);
    if (!chosen)
        return;
    Road &r = *chosen;
    std::vector<double> us;
    for (auto _ : state) {
        // Doubles as the index of the frame about to be pushed.
        const size_t seen = r.node->count();
        const uint8_t data[2] = {0x02, 0x01};
        const auto pushed = Clock::now();
        device.sendMsg(0, 0x30, data, 2);
        waitFor([&] { return r.node->count() > seen; }, 1000);
        Clock::time_point arrived;
        {
            std::lock_guard lock(r.node->mutex);
            // If the wait ran out, the current time stands in, so a lost frame enters the figures
            // as roughly the whole wait instead of an invalid index.
            arrived = r.node->arrivals.size() > seen ? r.node->arrivals[seen] : Clock::now();
        }
        us.push_back(std::chrono::duration<double, std::micro>(arrived - pushed).count());
        QThread::usleep(unsigned(137 * (us.size() % 7))); // land at random points of the worker pass
    }
    state.counters["p50_us"] = percentile(us, 0.50);
    state.counters["p99_us"] = percentile(us, 0.99);
    // Only the median is kept for the comparison of the roads; the p99 appears in the counters
    // alone.
    figures()[std::string("push_p50_") + roadName(interfaces)] = percentile(us, 0.50);
    device.closeCan();
}

void BM_WireToCallbackLatency(benchmark::State &state)
{
    const bool interfaces = state.range(0) != 0;
    CanDeviceQueued device;
    // Static because the lambda has no captures, and not atomic, so the callback must run on this
    // thread while the loop below pumps events.
    static Clock::time_point received;
    static bool got = false;
    CanRecvRoute route{kReplyId, 0, 0, &device, [](void *, uint32_t, const QByteArray &) {
                           received = Clock::now();
                           got = true;
                           return 0;
                       }};
    // Done before the road is opened, so no frame can come in ahead of its route.
    device.registerRoute(route);
    Road *chosen = openRoad(state, device);
    if (!chosen)
        return;
    Road &r = *chosen;
    QThread::msleep(100); // the virtual server takes the new client on
    std::vector<double> us;
    for (auto _ : state) {
        got = false;
        simcan::Frame f;
        f.id = kReplyId;
        f.len = 2;
        const auto sent = Clock::now();
        // The frame starts at the node on the simulated segment, so it crosses the whole road to
        // reach the callback.
        r.node->emitFrame(f);
        const auto end = sent + std::chrono::seconds(1);
        while (!got && Clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // A round without a callback counts as the full second, 1,000,000 µs. `received` would
        // still hold the time of an earlier round.
        us.push_back(std::chrono::duration<double, std::micro>((got ? received : end) - sent).count());
        QThread::usleep(unsigned(137 * (us.size() % 7)));
    }
    state.counters["p50_us"] = percentile(us, 0.50);
    state.counters["p99_us"] = percentile(us, 0.99);
    figures()[std::string("wire_p50_") + roadName(interfaces)] = percentile(us, 0.50);
    // The route holds the address of the local `device`, so it is taken off before the device
    // goes.
    device.unregisterRoute(route);
    device.closeCan();
}

} // namespace

// Argument 0 runs before 1, so both roads are measured in the same process and the ratios compare
// like with like.
BENCHMARK(BM_Throughput)->Arg(0)->Arg(1)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PushToWireLatency)->Arg(0)->Arg(1)->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WireToCallbackLatency)->Arg(0)->Arg(1)->Iterations(500)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("Arg 0: bench socket, Arg 1: virtual CAN interface (127.0.0.1). Reference: a 1 Mbit/s "
                "CAN channel carries about %.0f standard 8-byte frames/s.\n",
                kBusFramesPerSecond);
    // Created after `app` and deleted before it goes out of scope. The benchmarks reach the roads
    // only through these two pointers.
    g_roads[0] = new Road(false);
    g_roads[1] = new Road(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_roads[1];
    delete g_roads[0];
    // The figures live apart from the roads, so they can still be read after both are deleted.
    auto &f = figures();
    auto ratio = [&](const std::string &key) {
        // `operator[]` adds a missing key with 0, so a benchmark that was filtered out gives a
        // ratio of 0.00. With both present, 6000 against 8000 frames/s prints 0.75. For the two
        // latencies a value above 1 means the interface is slower.
        const double b = f[key + "_bench"], v = f[key + "_virtualcan"];
        return b > 0 ? v / b : 0.0;
    };
    std::printf("virtualcan / bench: frames/s %.2f, push-to-wire p50 %.2f, wire-to-callback p50 %.2f\n",
                ratio("fps"), ratio("push_p50"), ratio("wire_p50"));
    return 0;
}
