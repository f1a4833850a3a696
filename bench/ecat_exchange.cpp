// EtherCAT card master against the simulated card (1 ms bus cycle, two drives): exchange passes per
// second and process CPU in PRE_OP and OP, and the time from a command to the drive for a new
// velocity target and for a stop, for FIFO depths and top-up pauses: 8 frames with a 1 ms pause
// (ours), 252 frames with a 10 ms pause (the card library's depth less 3), and 8 frames with a
// 10 ms pause. Read the latencies against the bus cycle: a frame queued behind n others reaches
// the drive after about n ms; new frames per second below 1000 are bus cycles that repeated the
// last frame because the FIFO ran dry.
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

    Rig(int fifoDepth, int fifoWaitMs)
    {
        card.addSlave(drive);
        card.addSlave(std::make_shared<SimEcatDrive>());
        setEcmCardBackend(&card);
        ECMPCIEDevice::Timing t;
        t.fifoDepth = fifoDepth;
        t.fifoWaitMs = fifoWaitMs;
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

    // Passes per second, CPU share and frames the card took from its FIFO per second over a window.
    struct Load {
        double passes, cpu, frames;
    };
    Load load(int ms)
    {
        const uint64_t p0 = device->passCount();
        const int f0 = card.framesApplied();
        const double c0 = processCpuSeconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        const double seconds = ms / 1000.0;
        return {double(device->passCount() - p0) / seconds, (processCpuSeconds() - c0) / seconds * 100.0,
                (card.framesApplied() - f0) / seconds};
    }
};

void BM_EcatCardExchange(benchmark::State &state)
{
    for (auto _ : state) {
        Rig rig(int(state.range(0)), int(state.range(1)));
        const auto pre = rig.load(300);
        rig.device->addCtrlModeSetTask(0, 9);
        rig.device->addTarSpdSetTask(0, 1000);
        rig.device->addCtrlWordSetTask(0, 0x0F);
        rig.waitMs([&] { return rig.drive->velocity() == 1000; });
        const auto op = rig.load(1000);

        double target = 0, stop = 0;
        const int rounds = 5;
        for (int i = 1; i <= rounds; ++i) {
            rig.device->addTarSpdSetTask(0, 1000 + i);
            target += rig.waitMs([&] { return rig.drive->lastTargetVelocity() == 1000 + i; });
        }
        rig.device->addCtrlModeSetTask(0, 0);
        stop = rig.waitMs([&] { return rig.drive->lastTargetVelocity() == 0; });

        state.counters["preop_passes_per_s"] = pre.passes;
        state.counters["preop_cpu_pct"] = pre.cpu;
        state.counters["op_passes_per_s"] = op.passes;
        state.counters["op_cpu_pct"] = op.cpu;
        state.counters["op_new_frames_per_s"] = op.frames;
        state.counters["target_latency_ms"] = target / rounds;
        state.counters["stop_latency_ms"] = stop;
        state.counters["bus_cycle_ms"] = 1.0;
    }
}
BENCHMARK(BM_EcatCardExchange)
    ->ArgNames({"depth", "wait_ms"})
    ->Args({8, 1})
    ->Args({252, 10})
    ->Args({8, 10})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
