// The PT test windows streaming to 8 joints on one 1 Mbit/s CAN channel, as a user runs them: 8
// windows open (own-protocol joints, or CANopen drives in the CANopen window), continuous sending
// switched on in each, 50 ms ticks, for a few seconds. A listening node on the channel stamps
// every frame the host puts on the bus. The figures: per joint the interval between its command
// frames (mean, spread, worst against the 50 ms tick), the host's frames per tick and joint (PT
// frames, and the SDO writes among them on CANopen), and the channel load of the host's frames
// and their replies (nominal bits and worst-case bit stuffing). Run it under Xvfb.
#include "AppHostSupport.h"
#include "BenchSupport.h"
#include "CanTapSupport.h"
#include "ServedCanBus.h"
#include "CompositeSys.h"
#include "MotorTypeHelper.h"
#include "SimCanOpenDrive.h"
#include "SimJointModule.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kJoints = 8;
constexpr int kTickMs = 50;

const char *kHost = R"(
import QtQuick
import "qrc:/qml/components"
import "qrc:/qml/js/PromptDialog.js" as PromptDialog
Item {
    id: mainWindow
    width: 1280; height: 720
    GlobalConfig { id: gConfig }
    property var windows: []
    function open(ctrlId, canType, name) {
        var w = PromptDialog.openPtTestMode(mainWindow, ctrlId, canType, name)
        if (w)
            windows.push(w)
        return w !== null
    }
    function ready() {
        for (var i = 0; i < windows.length; ++i)
            if (windows[i].kt.text === "" || windows[i].turmax.text === "")
                return false
        return true
    }
    function setSending(on) {
        for (var i = 0; i < windows.length; ++i) {
            var w = windows[i]
            w.kp.text = "20"
            w.kd.text = "1"
            w.targettorque_NM.text = "1"
            if (w.sendKP !== on)
                w.toggleSending()
        }
    }
}
)";

struct Stream {
    ServedCanBus can{"pt"};
    std::shared_ptr<BusTap> tap = std::make_shared<BusTap>();
    std::vector<std::shared_ptr<SimCanNode>> nodes;
    QTemporaryDir folder;
    std::unique_ptr<QQmlEngine> engine;
    CompositeSys *facade = nullptr;
    std::unique_ptr<QObject> host;
    std::vector<int> ctrlIds;
    QString error;

    explicit Stream(bool canOpen)
    {
        for (uint32_t i = 1; i <= kJoints; ++i) {
            if (canOpen) {
                SimCanOpenDrive::Config c;
                c.nodeId = i;
                c.identity.modelNumber = 9;
                nodes.push_back(std::make_shared<SimCanOpenDrive>(c));
            } else {
                SimJointModule::Config c;
                c.moduleId = i;
                nodes.push_back(std::make_shared<SimJointModule>(c));
            }
            can.attach(nodes.back());
        }
        can.attach(tap);

        host = createAppHost(engine, facade, folder.path(), kHost,
                             QUrl(QStringLiteral("qrc:/bench/PtStream.qml")), error);
        if (!host)
            return;
        const int canType = canOpen ? 2 : 0;
        for (int i = 1; i <= kJoints; ++i) {
            const int id = facade->createMotor();
            facade->setName(id, QStringLiteral("J%1").arg(i));
            facade->appendCtrlId(id);
            if (facade->connectMotor(id, 0, canType, 0, 1000, i) != 0) {
                error = QStringLiteral("joint %1 did not connect").arg(i);
                return;
            }
            ctrlIds.push_back(id);
        }
        // Each window reads the joint's PT set when it opens.
        if (!spinUntil([&] { return std::all_of(ctrlIds.begin(), ctrlIds.end(), [&](int id) {
                                return facade->getLocalPara(id, 63) > 0; }); }, 10000)) {
            error = QStringLiteral("the joints' parameters did not arrive");
            return;
        }
        for (int i = 0; i < kJoints; ++i) {
            if (!facade->activatePTMode(ctrlIds[i])) {
                error = QStringLiteral("joint %1 refused PT mode").arg(i + 1);
                return;
            }
            QVariant opened;
            QMetaObject::invokeMethod(host.get(), "open", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, ctrlIds[i]),
                                      Q_ARG(QVariant, canType), Q_ARG(QVariant, QStringLiteral("J%1").arg(i + 1)));
            if (!opened.toBool()) {
                error = QStringLiteral("window %1 did not open").arg(i + 1);
                return;
            }
        }
        if (!spinUntil([&] {
                QVariant ready;
                QMetaObject::invokeMethod(host.get(), "ready", Q_RETURN_ARG(QVariant, ready));
                return ready.toBool();
            }, 10000))
            error = QStringLiteral("the windows did not show their PT sets");
        if (canOpen)
            for (int id : ctrlIds)
                facade->sendControlCommand(id, MotorTypeHelper::SERVO_POSER_ON);
        spin(500); // the mode switches and power-on sequences behind us
        tap->take();
    }
    ~Stream()
    {
        if (host)
            QMetaObject::invokeMethod(host.get(), "setSending", Q_ARG(QVariant, false));
        host.reset();
        engine.reset();
    }
};

void BM_PtStream(benchmark::State &state)
{
    const bool canOpen = state.range(0) != 0;
    const int seconds = int(state.range(1));
    Stream s(canOpen);
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    std::vector<BusTap::Heard> heard;
    double cpu = 0;
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        QMetaObject::invokeMethod(s.host.get(), "setSending", Q_ARG(QVariant, true));
        spin(seconds * 1000);
        QMetaObject::invokeMethod(s.host.get(), "setSending", Q_ARG(QVariant, false));
        cpu = processCpuSeconds() - cpu0;
        spin(100);
        heard = s.tap->take();
    }
    // A joint's command stream: its PT frames, and on CANopen the SDO writes to it (the poll's
    // reads are not part of it); a tick starts where the frames are more than 10 ms apart.
    std::map<int, std::vector<Clock::time_point>> ticks;
    std::map<int, int> frames;
    int sdoWrites = 0;
    double bits = 0, stuffedBits = 0;
    for (const BusTap::Heard &h : heard) {
        bits += 2 * frameBits(h.len, false); // every frame here gets one reply
        stuffedBits += 2 * frameBits(h.len, true);
        int joint = 0;
        if (h.id > 0x500 && h.id <= 0x500 + kJoints) {
            joint = int(h.id) - 0x500;
        } else if (canOpen && h.id > 0x600 && h.id <= 0x600 + kJoints && (h.first & 0xE0) == 0x20) {
            joint = int(h.id) - 0x600;
            ++sdoWrites;
        } else {
            continue;
        }
        ++frames[joint];
        auto &t = ticks[joint];
        if (t.empty() || h.at - t.back() > std::chrono::milliseconds(10))
            t.push_back(h.at);
    }
    std::vector<double> all;
    double worstSd = 0, worst = 0;
    int tickCount = 0;
    for (auto &[joint, t] : ticks) {
        std::vector<double> ms;
        for (size_t i = 1; i < t.size(); ++i)
            ms.push_back(std::chrono::duration<double, std::milli>(t[i] - t[i - 1]).count());
        const Stats js = intervalStats(ms);
        worstSd = std::max(worstSd, js.sd);
        worst = std::max(worst, js.max);
        all.insert(all.end(), ms.begin(), ms.end());
        tickCount += int(t.size());
    }
    const Stats st = intervalStats(all);
    int frameCount = 0;
    for (auto &[joint, n] : frames)
        frameCount += n;
    state.counters["joints_heard"] = double(ticks.size());
    state.counters["tick_mean_ms"] = st.mean;
    state.counters["tick_sd_ms"] = st.sd;
    state.counters["tick_min_ms"] = st.min;
    state.counters["tick_max_ms"] = worst;
    state.counters["ticks_per_joint_s"] = double(tickCount) / kJoints / seconds;
    state.counters["frames_per_tick"] = tickCount ? double(frameCount) / tickCount : 0;
    state.counters["sdo_writes_per_tick"] = tickCount ? double(sdoWrites) / tickCount : 0;
    state.counters["host_frames_per_s"] = double(heard.size()) / seconds;
    state.counters["bus_load_pct"] = 100.0 * bits / seconds / 1e6;
    state.counters["bus_load_stuffed_pct"] = 100.0 * stuffedBits / seconds / 1e6;
    state.counters["cpu_pct_of_core"] = 100.0 * cpu / seconds;
}
// protocol: 0 own protocol (PT frames), 1 CANopen (SDO writes); seconds of streaming.
BENCHMARK(BM_PtStream)
    ->ArgNames({"canopen", "s"})
    ->Args({0, 5})->Args({1, 5})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
