// Round trip of one parameter read through the agent link on loopback: client controller ->
// agent server -> simulated joint module on the simulated CAN bus -> server -> client callback.
// Read the figures against the same read made directly over the CAN connection (the "direct"
// run): the difference is what the agent link adds.
#include "AgentController.h"
#include "ControllerTable.h"
#include "LocalAgentApi.h"
#include "MotorApi.h"
#include "MotorCmdType.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimJointModule.h"
#include "coders/JointParamTable.h"
#include "connections/UdpServerAgent.h"
#include "transport/CanDeviceMng.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUdpSocket>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Kind = SimCanBus::Kind;

// Grows over the whole run and is not reset; measure() compares it with a snapshot, so only a
// change counts. It is atomic so that the callback may run on a different thread from the one
// waiting.
std::atomic<int> g_replies{0};

// Counts a reply without looking at its content, so measure() can match replies to reads only by
// keeping one read outstanding at a time.
int onResult(MotorQueryResult *)
{
    g_replies.fetch_add(1);
    return 0;
}

struct Bench {
    SimCanBus bus;
    // Built on the bus, so it is declared after it: members are destroyed in reverse order and the
    // server goes first.
    SimCanBusServer server{bus};

    Bench()
    {
        bus.addAdapter(Kind::Pcan, 0, 1);
        SimJointModule::Config mc;
        mc.moduleId = 5;
        bus.attachNode(Kind::Pcan, 0, 0, std::make_shared<SimJointModule>(mc));
        // The process id keeps two runs at the same time from using one endpoint.
        const std::string endpoint = "/tmp/zem-can-bench-agent-" + std::to_string(::getpid());
        if (!server.start(endpoint))
            std::abort();
        SimCanLink::setEndpoint(endpoint);
    }
};

// Built on the first call and then shared by both benchmarks. Each must call it before
// Motor_Connect, so that the simulated bus is serving and the link knows its endpoint.
Bench &bench()
{
    static Bench b;
    return b;
}

MasterConnPara canRecord()
{
    MasterConnPara p;
    std::memset(&p, 0, sizeof p);
    p.connType = 1;
    p.para.can.deviceType = 5;
    p.para.can.deviceIndex = -1;
    p.para.can.baudRate = 1000;
    // Matches the moduleId given to the simulated joint in Bench.
    p.para.can.appId = 5;
    return p;
}

uint16_t freePort()
{
    // Binding to port 0 makes the system pick an unused port. The probe socket closes on return,
    // which leaves the number for the agent connection to bind.
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Sends reads one at a time and times each until its reply reaches the callback.
void measure(benchmark::State &state, int ctrlId)
{
    const MotorCtrlCmd read = makeMotorQuery(jointparam::kGroupRatio, jointparam::idx::Ratio);
    std::vector<double> us;
    for (auto _ : state) {
        // Taken before the command is sent, so a reply that arrives before the wait loop starts is
        // still noticed.
        const int before = g_replies.load();
        const auto start = Clock::now();
        if (Motor_ExecuteCmd(ctrlId, &read) != 0) {
            state.SkipWithError("command refused");
            break;
        }
        QElapsedTimer guard;
        guard.start();
        // Runs the event loop by hand, since Qt delivers socket data and queued calls through it.
        // The call does not sleep when nothing is pending, so the wait adds little to the measured
        // time.
        while (g_replies.load() == before && guard.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (g_replies.load() == before) {
            state.SkipWithError("no reply within 1 s");
            break;
        }
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    if (us.empty())
        return;
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    // With 2000 samples this is index 1980 and the median is index 1000; with a single sample both
    // are index 0.
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["max_us"] = us.back();
}

void BM_JointReadDirect(benchmark::State &state)
{
    bench();
    const int id = Motor_Create();
    Motor_SetQueryCallback(id, &onResult);
    const MasterConnPara p = canRecord();
    if (Motor_Connect(id, &p) != 0) {
        state.SkipWithError("CAN connect failed");
        return;
    }
    measure(state, id);
    controllertable::clear();
    CanDeviceMng::instance().releaseAllCanDevices();
}

void BM_JointReadThroughAgent(benchmark::State &state)
{
    bench();
    LocalAgentServerAddr addr{};
    std::strcpy(addr.ip, "127.0.0.1");
    if (!LocalAgent_OpenServer(&addr)) {
        state.SkipWithError("agent server did not start");
        return;
    }
    LocalAgent_Server()->setAllowedClients({QHostAddress(QHostAddress::LocalHost)});
    MasterConnPara p;
    std::memset(&p, 0, sizeof p);
    p.connType = 6;
    p.isAgent = 1;
    std::strcpy(p.agent.targetIp, "127.0.0.1");
    std::strcpy(p.agent.localIp, "127.0.0.1");
    // Read back from the running server, so the server must be opened before this record is filled
    // in.
    p.agent.tarPort = LocalAgent_Server()->boundPort();
    p.agent.localPort = freePort();
    p.agent.targetConnType = 1;
    const MasterConnPara can = canRecord();
    std::memcpy(&p.agent.targetPara, &can.para, sizeof can.para);
    const int id = Motor_Create();
    Motor_SetQueryCallback(id, &onResult);
    if (Motor_Connect(id, &p) != 0) {
        state.SkipWithError("agent connect failed");
        return;
    }
    QElapsedTimer t;
    t.start();
    // Waits up to 2 s for the link to report state 0, so that setting it up is not timed as part
    // of the first read.
    while (findController(id)->conn()->checkConnState() != 0 && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    measure(state, id);
    Motor_Destroy(id);
    LocalAgent_Close();
    LocalAgent_ServerDis();
    t.restart();
    // The server goes away through the event loop, so events are run until its pointer is null or
    // 1 s has passed.
    while (LocalAgent_Server() && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    controllertable::clear();
    CanDeviceMng::instance().releaseAllCanDevices();
}

} // namespace

// Real time is used because a read is mostly spent waiting on work outside this thread's own CPU
// time.
BENCHMARK(BM_JointReadDirect)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_JointReadThroughAgent)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
