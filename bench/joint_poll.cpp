// The 200 ms live-data poll with 40 joints on one CAN channel: GUI-thread time per poll cycle
// and the frames per second the poll offers to the bus. Read against about 8,000 8-byte frames
// per second that a 1 Mbit/s channel carries.
#include "BenchSupport.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimJointModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kJoints = 40;
constexpr double kBusFramesPerSecond = 8000.0;

struct PollBench {
    SimCanBus bus;
    std::unique_ptr<SimCanBusServer> server;
    std::vector<std::shared_ptr<SimJointModule>> modules;
    std::unique_ptr<MotorOperMng> mng;
    std::vector<int> ids;

    PollBench()
    {
        const std::string endpoint = "/tmp/zem-bench-poll-" + std::to_string(::getpid());
        bus.addAdapter(SimCanBus::Kind::Pcan, 0, 2);
        server = std::make_unique<SimCanBusServer>(bus);
        server->start(endpoint);
        SimCanLink::setEndpoint(endpoint);
        for (int i = 1; i <= kJoints; ++i) {
            SimJointModule::Config c;
            c.moduleId = static_cast<uint32_t>(i);
            modules.push_back(std::make_shared<SimJointModule>(c));
            bus.attachNode(SimCanBus::Kind::Pcan, 0, 0, modules.back());
        }
        MotorOperMng::Timing timing;
        timing.pollMs = 1000000; // the benchmark drives the poll cycles itself
        mng = std::make_unique<MotorOperMng>(timing, nullptr);
        for (int i = 1; i <= kJoints; ++i) {
            const int id = mng->createMotor();
            mng->oper(id)->setLinkSupervision(false);
            mng->connectMotor(id, -1, 5, 0, 1000, i);
            mng->setRunMode(id, MotorTypeHelper::MODE_SPEED, 100 * i);
            ids.push_back(id);
        }
        spin(3000); // the cache fill after connecting settles
    }
};

PollBench &fixture()
{
    static PollBench b;
    return b;
}

void BM_PollCycleGuiTime(benchmark::State &state)
{
    PollBench &b = fixture();
    for (auto _ : state) {
        for (int id : b.ids)
            b.mng->oper(id)->pollLiveData();
        state.PauseTiming();
        spin(5); // let the replies come in between cycles
        state.ResumeTiming();
    }
    const double framesPerSecond = kJoints * (1000.0 / 200.0); // one live query per joint and cycle
    state.counters["joints"] = kJoints;
    state.counters["offered_fps"] = framesPerSecond;
    state.counters["share_of_1Mbit"] = framesPerSecond / kBusFramesPerSecond;
}
BENCHMARK(BM_PollCycleGuiTime)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Replies per second that actually come back while polling every 200 ms for two seconds.
void BM_PollRepliesAtTheRealPace(benchmark::State &state)
{
    PollBench &b = fixture();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        int updates = 0;
        QMetaObject::Connection c = QObject::connect(b.mng.get(), &MotorOperMng::sigMotionParaChg,
                                                     [&](int, QJsonObject) { ++updates; });
        while (clock.elapsed() < 2000) {
            for (int id : b.ids)
                b.mng->oper(id)->pollLiveData();
            spin(200);
        }
        QObject::disconnect(c);
        state.counters["position_updates_per_s"] = updates / 2.0;
        state.counters["expected_per_s"] = kJoints * 5.0;
    }
}
BENCHMARK(BM_PollRepliesAtTheRealPace)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("Reference: a 1 Mbit/s CAN channel carries about %.0f 8-byte frames per second; the poll offers "
                "%d joints x 5 cycles/s = %d frames per second.\n",
                kBusFramesPerSecond, kJoints, kJoints * 5);
    benchmark::Shutdown();
    return 0;
}
