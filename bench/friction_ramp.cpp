// The friction ramp on 8 CANopen joints of one 1 Mbit/s CAN channel, as the friction test window
// runs it: one friction page per joint, all started together, each raising its torque step by
// step every 50 ms (the drives do not move under it here, so every direction ramps to its
// limit). A listening node stamps every frame the host puts on the bus. The figures: per joint
// the interval between its command ticks (mean, spread, worst against the 50 ms period), the
// host's frames per tick and joint, and the channel load of the host's frames and their replies
// (nominal bits and worst-case bit stuffing). Run it under Xvfb or with QT_QPA_PLATFORM=offscreen.
#include "AppHostSupport.h"
#include "BenchSupport.h"
#include "CanTapSupport.h"
#include "CanDeviceMng.h"
#include "CompositeSys.h"
#include "ControllerTable.h"
#include "SimCanBus.h"
#include "SimCanBusServer.h"
#include "SimCanLink.h"
#include "SimCanOpenDrive.h"

#include <QApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kJoints = 8;
constexpr int kTickMs = 50;

const char *kHost = R"(
import QtQuick
import "qrc:/qml/components"
import "qrc:/qml/UserDef/Dialog"
Item {
    id: mainWindow
    width: 1280; height: 720
    GlobalConfig { id: gConfig }
    property var pages: []
    Component { id: pageComponent; PageFrictionTest { } }
    function add(ctrlId, name) {
        var p = pageComponent.createObject(mainWindow, { dialogCtrlId: ctrlId, dialogCtrlName: name })
        if (p)
            pages.push(p)
        return p !== null
    }
    function startAll() {
        var n = 0
        for (var i = 0; i < pages.length; ++i)
            n += pages[i].startFrictionTest() ? 1 : 0
        return n
    }
    function stopAll() {
        for (var i = 0; i < pages.length; ++i)
            pages[i].stopFrictionTest()
    }
    function ramping() {
        var n = 0
        for (var i = 0; i < pages.length; ++i)
            n += pages[i].isTesting ? 1 : 0
        return n
    }
}
)";

struct Ramp {
    SimCanBus bus;
    std::unique_ptr<SimCanBusServer> server;
    std::shared_ptr<BusTap> tap = std::make_shared<BusTap>();
    std::vector<std::shared_ptr<SimCanNode>> nodes;
    QTemporaryDir folder;
    std::unique_ptr<QQmlEngine> engine;
    CompositeSys *facade = nullptr;
    std::unique_ptr<QObject> host;
    std::vector<int> ctrlIds;
    QString error;

    Ramp()
    {
        const std::string endpoint = "/tmp/zem-bench-friction-" + std::to_string(::getpid());
        bus.addAdapter(SimCanBus::Kind::ControlCan, 0, 2);
        server = std::make_unique<SimCanBusServer>(bus);
        server->start(endpoint);
        SimCanLink::setEndpoint(endpoint);
        for (uint32_t i = 1; i <= kJoints; ++i) {
            SimCanOpenDrive::Config c;
            c.nodeId = i;
            c.identity.modelNumber = 9;
            nodes.push_back(std::make_shared<SimCanOpenDrive>(c));
            bus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, nodes.back());
        }
        bus.attachNode(SimCanBus::Kind::ControlCan, 0, 0, tap);

        host = createAppHost(engine, facade, folder.path(), kHost,
                             QUrl(QStringLiteral("qrc:/bench/FrictionRamp.qml")), error);
        if (!host)
            return;
        for (int i = 1; i <= kJoints; ++i) {
            const int id = facade->createMotor();
            facade->setName(id, QStringLiteral("J%1").arg(i));
            facade->appendCtrlId(id);
            if (facade->connectMotor(id, 0, 2, 0, 1000, i) != 0) {
                error = QStringLiteral("joint %1 did not connect").arg(i);
                return;
            }
            ctrlIds.push_back(id);
        }
        if (!spinUntil([&] { return std::all_of(ctrlIds.begin(), ctrlIds.end(), [&](int id) {
                                return facade->getLocalPara(id, 63) > 0; }); }, 10000)) {
            error = QStringLiteral("the joints' parameters did not arrive");
            return;
        }
        for (int i = 0; i < kJoints; ++i) {
            QVariant added;
            QMetaObject::invokeMethod(host.get(), "add", Q_RETURN_ARG(QVariant, added), Q_ARG(QVariant, ctrlIds[i]),
                                      Q_ARG(QVariant, QStringLiteral("J%1").arg(i + 1)));
            if (!added.toBool()) {
                error = QStringLiteral("page %1 was not made").arg(i + 1);
                return;
            }
        }
        spin(500); // the pages' parameter reads behind us
        tap->take();
    }
    int call(const char *method)
    {
        QVariant result;
        QMetaObject::invokeMethod(host.get(), method, Q_RETURN_ARG(QVariant, result));
        return result.toInt();
    }
    ~Ramp()
    {
        if (host)
            QMetaObject::invokeMethod(host.get(), "stopAll");
        host.reset();
        engine.reset();
        CanDeviceMng::instance().releaseAllCanDevices();
        server.reset();
        controllertable::clear();
    }
};

void BM_FrictionRamp(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    Ramp r;
    if (!r.error.isEmpty()) {
        state.SkipWithError(qPrintable(r.error));
        return;
    }
    std::vector<BusTap::Heard> heard;
    double cpu = 0;
    int started = 0, rampingAtEnd = 0;
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        started = r.call("startAll");
        // The first second waits for the start position; the ramp's ticks come after it.
        spin(1000);
        r.tap->take();
        spin(seconds * 1000);
        rampingAtEnd = r.call("ramping");
        heard = r.tap->take();
        cpu = processCpuSeconds() - cpu0;
        QMetaObject::invokeMethod(r.host.get(), "stopAll");
        spin(100);
    }
    if (started != kJoints || rampingAtEnd != kJoints) {
        state.SkipWithError("not every page ramped through the measurement");
        return;
    }
    // A joint's ramp: the frames addressed to it (PT frames 0x500 + id, SDO writes 0x600 + id);
    // a tick starts where they are more than 10 ms apart.
    std::map<int, std::vector<Clock::time_point>> ticks;
    std::map<int, int> frames;
    double bits = 0, stuffedBits = 0;
    for (const BusTap::Heard &h : heard) {
        bits += 2 * frameBits(h.len, false); // every frame here gets one reply
        stuffedBits += 2 * frameBits(h.len, true);
        int joint = 0;
        if (h.id > 0x500 && h.id <= 0x500 + kJoints)
            joint = int(h.id) - 0x500;
        else if (h.id > 0x600 && h.id <= 0x600 + kJoints && (h.first & 0xE0) == 0x20)
            joint = int(h.id) - 0x600;
        else
            continue;
        ++frames[joint];
        auto &t = ticks[joint];
        if (t.empty() || h.at - t.back() > std::chrono::milliseconds(10))
            t.push_back(h.at);
    }
    std::vector<double> all;
    double worst = 0;
    int tickCount = 0, pauses = 0;
    for (auto &[joint, t] : ticks) {
        std::vector<double> ms;
        for (size_t i = 1; i < t.size(); ++i) {
            const double gap = std::chrono::duration<double, std::milli>(t[i] - t[i - 1]).count();
            // The 1 s waits between directions and groups are no ticks of the ramp.
            if (gap > 4 * kTickMs)
                ++pauses;
            else
                ms.push_back(gap);
        }
        worst = std::max(worst, intervalStats(ms).max);
        all.insert(all.end(), ms.begin(), ms.end());
        tickCount += int(t.size());
    }
    const Stats st = intervalStats(all);
    int frameCount = 0;
    for (auto &[joint, n] : frames)
        frameCount += n;
    state.counters["joints_heard"] = double(ticks.size());
    state.counters["direction_pauses"] = pauses;
    state.counters["tick_mean_ms"] = st.mean;
    state.counters["tick_sd_ms"] = st.sd;
    state.counters["tick_min_ms"] = st.min;
    state.counters["tick_max_ms"] = worst;
    state.counters["tick_p99_ms"] = percentile(all, 0.99);
    state.counters["ticks_per_joint_s"] = double(tickCount) / kJoints / seconds;
    state.counters["frames_per_tick"] = tickCount ? double(frameCount) / tickCount : 0;
    state.counters["host_frames_per_s"] = double(heard.size()) / seconds;
    state.counters["bus_load_pct"] = 100.0 * bits / seconds / 1e6;
    state.counters["bus_load_stuffed_pct"] = 100.0 * stuffedBits / seconds / 1e6;
    state.counters["cpu_pct_of_core"] = 100.0 * cpu / (seconds + 1);
}
// Seconds of ramp measured (the ramp to the 10 Nm limit takes 5 s per direction).
BENCHMARK(BM_FrictionRamp)->ArgNames({"s"})->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
