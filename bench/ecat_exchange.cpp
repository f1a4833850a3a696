// EtherCAT card master against the simulated card (1 ms bus cycle, two drives): exchange passes per
// second and process CPU in PRE_OP and OP, and the time from a command to the drive for a new
// velocity target and for a stop, with the FIFO kept 8 frames deep (ours) and 252 frames deep.
// Read the latencies against the bus cycle: a frame queued behind n others reaches the drive
// after about n ms.
#include "BenchSupport.h"
#include "SimEcatCard.h"
#include "SimEcatDrive.h"
#include "platform/EcmXfuLib.h"
#include "transport/ECMPCIEDevice.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Rig {
    SimEcatCard card;
    std::shared_ptr<SimEcatDrive> drive = std::make_shared<SimEcatDrive>();
    ECMPCIEDevice::Handle device;

    explicit Rig(int fifoDepth)
    {
        card.addSlave(drive);
        card.addSlave(std::make_shared<SimEcatDrive>());
        setEcmCardBackend(&card);
        ECMPCIEDevice::Timing t;
        t.fifoDepth = fifoDepth;
        device = ECMPCIEDevice::create(t);
        device->connectEcatSlave(1, 0, 0, 1000000);
    }
    ~Rig()
    {
        device.reset();
        setEcmCardBackend(nullptr);
    }

    template <typename F> double waitMs(F &&done)
    {
        const auto start = Clock::now();
        while (!card.withLock(done) && Clock::now() - start < std::chrono::seconds(3))
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    // Passes per second and CPU share over a window.
    std::pair<double, double> load(int ms)
    {
        const uint64_t p0 = device->passCount();
        const double c0 = processCpuSeconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        const double seconds = ms / 1000.0;
        return {double(device->passCount() - p0) / seconds, (processCpuSeconds() - c0) / seconds * 100.0};
    }
};

void BM_EcatCardExchange(benchmark::State &state)
{
    const int depth = int(state.range(0));
    for (auto _ : state) {
        Rig rig(depth);
        const auto [prePasses, preCpu] = rig.load(300);
        rig.device->addCtrlModeSetTask(0, 9);
        rig.device->addTarSpdSetTask(0, 1000);
        rig.device->addCtrlWordSetTask(0, 0x0F);
        rig.waitMs([&] { return rig.drive->velocity() == 1000; });
        const auto [opPasses, opCpu] = rig.load(300);

        double target = 0, stop = 0;
        const int rounds = 5;
        for (int i = 1; i <= rounds; ++i) {
            rig.device->addTarSpdSetTask(0, 1000 + i);
            target += rig.waitMs([&] { return rig.drive->lastTargetVelocity() == 1000 + i; });
        }
        rig.device->addCtrlModeSetTask(0, 0);
        stop = rig.waitMs([&] { return rig.drive->lastTargetVelocity() == 0; });

        state.counters["preop_passes_per_s"] = prePasses;
        state.counters["preop_cpu_pct"] = preCpu;
        state.counters["op_passes_per_s"] = opPasses;
        state.counters["op_cpu_pct"] = opCpu;
        state.counters["target_latency_ms"] = target / rounds;
        state.counters["stop_latency_ms"] = stop;
        state.counters["bus_cycle_ms"] = 1.0;
    }
}
BENCHMARK(BM_EcatCardExchange)->Arg(8)->Arg(252)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
