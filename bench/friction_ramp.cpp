// The friction ramp on up to 8 CANopen joints of one 1 Mbit/s CAN channel, as the friction test window
// runs it: one friction page per joint, all started together, each raising its torque step by
// step every 50 ms (the drives' breakaway lies above the torque limit, so every direction ramps
// to its limit). Each page's own tick is stamped where it raises its torque, before it sends; a
// listening node stamps every frame the host puts on the bus and decodes the torque of each PT
// frame, which names the tick it came from. The figures: the interval between a page's ticks
// (mean, spread, worst against the 50 ms period), the share of ticks whose command reached the
// bus (a later tick's command overtakes one still queued) and the delay from a tick to its
// command on the bus, the host's frames per command, and the channel load of the host's frames
// and their replies (nominal bits and worst-case bit stuffing). Run it under Xvfb or with
// QT_QPA_PLATFORM=offscreen.
#include "AppHostSupport.h"
#include "BenchSupport.h"
#include "CanTapSupport.h"
#include "ServedCanBus.h"
#include "CompositeSys.h"
#include "PtFrameCodec.h"
#include "SimCanOpenDrive.h"

#include <QApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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
        return p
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

// A page's ticks as the page itself takes them: its tick raises `currentTorque` by one step
// before anything is sent; any other change (a direction's or a group's reset) ends a run of
// ticks, so the waits between directions are never read as a tick interval.
class TickMarker : public QObject
{
    Q_OBJECT
public:
    struct Event {
        Clock::time_point at;
        bool tick;     // false: a break in the ticks
        double torque; // the step the tick commands (forward here)
    };
    explicit TickMarker(QObject *page) : m_page(page), m_last(page->property("currentTorque").toDouble())
    {
        const QMetaObject *mo = page->metaObject();
        const QMetaMethod notify = mo->property(mo->indexOfProperty("currentTorque")).notifySignal();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onTorque()"));
        m_connected = notify.isValid() && bool(QObject::connect(page, notify, this, slot));
    }
    bool connected() const { return m_connected; }
    // The events so far; the next interval starts at the next tick.
    std::vector<Event> take()
    {
        m_events.push_back({Clock::now(), false, m_last});
        return std::exchange(m_events, {});
    }

public slots:
    void onTorque()
    {
        const auto now = Clock::now();
        const double value = m_page->property("currentTorque").toDouble();
        m_events.push_back({now, value > m_last, value});
        m_last = value;
    }

private:
    QObject *m_page;
    double m_last;
    bool m_connected = false;
    std::vector<Event> m_events;
};

struct Ramp {
    ServedCanBus can{"friction"};
    std::shared_ptr<BusTap> tap = std::make_shared<BusTap>();
    std::vector<std::shared_ptr<SimCanOpenDrive>> drives;
    QTemporaryDir folder;
    std::unique_ptr<QQmlEngine> engine;
    CompositeSys *facade = nullptr;
    std::unique_ptr<QObject> host;
    std::vector<int> ctrlIds;
    std::vector<std::unique_ptr<TickMarker>> markers;
    QString error;

    const int jointCount;

    explicit Ramp(int joints) : jointCount(joints)
    {
        for (uint32_t i = 1; i <= uint32_t(jointCount); ++i) {
            SimCanOpenDrive::Config c;
            c.nodeId = i;
            c.identity.modelNumber = 9;
            auto drive = std::make_shared<SimCanOpenDrive>(c);
            // Breakaway above the 10 Nm limit: the output holds, every direction ramps in full.
            drive->withState([](SimJointState &s) { s.setStaticFriction(50, 50); });
            drives.push_back(drive);
            can.attach(drive);
        }
        can.attach(tap);

        host = createAppHost(engine, facade, folder.path(), kHost,
                             QUrl(QStringLiteral("qrc:/bench/FrictionRamp.qml")), error);
        if (!host)
            return;
        for (int i = 1; i <= jointCount; ++i) {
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
        for (int i = 0; i < jointCount; ++i) {
            QVariant added;
            QMetaObject::invokeMethod(host.get(), "add", Q_RETURN_ARG(QVariant, added), Q_ARG(QVariant, ctrlIds[i]),
                                      Q_ARG(QVariant, QStringLiteral("J%1").arg(i + 1)));
            auto *page = added.value<QObject *>();
            if (!page) {
                error = QStringLiteral("page %1 was not made").arg(i + 1);
                return;
            }
            markers.push_back(std::make_unique<TickMarker>(page));
            if (!markers.back()->connected()) {
                error = QStringLiteral("page %1 has no torque to follow").arg(i + 1);
                return;
            }
        }
        spin(500); // the pages' parameter reads behind us
        tap->take();
    }
    std::vector<std::vector<TickMarker::Event>> takeTicks()
    {
        std::vector<std::vector<TickMarker::Event>> all;
        for (auto &m : markers)
            all.push_back(m->take());
        return all;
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
    }
};

void BM_FrictionRamp(benchmark::State &state)
{
    const int jointCount = int(state.range(0));
    const int seconds = int(state.range(1));
    Ramp r(jointCount);
    if (!r.error.isEmpty()) {
        state.SkipWithError(qPrintable(r.error));
        return;
    }
    std::vector<BusTap::Heard> heard;
    std::vector<std::vector<TickMarker::Event>> events;
    double cpu = 0;
    int started = 0, rampingAtEnd = 0;
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        started = r.call("startAll");
        // The first second waits for the start position; the ramp's ticks come after it.
        spin(1000);
        r.tap->take();
        r.takeTicks();
        spin(seconds * 1000);
        rampingAtEnd = r.call("ramping");
        events = r.takeTicks();
        heard = r.tap->take();
        cpu = processCpuSeconds() - cpu0;
        QMetaObject::invokeMethod(r.host.get(), "stopAll");
        spin(100);
    }
    if (started != jointCount || rampingAtEnd != jointCount) {
        state.SkipWithError("not every page ramped through the measurement");
        return;
    }
    // A joint's frames: PT frames 0x500 + id (the command's torque), SDO writes 0x600 + id.
    std::vector<std::vector<std::pair<Clock::time_point, double>>> ptFrames(jointCount);
    std::vector<int> frames(jointCount);
    std::vector<PtScaling> scaling(jointCount);
    for (int j = 0; j < jointCount; ++j)
        r.drives[size_t(j)]->withState([&](SimJointState &s) { scaling[size_t(j)] = s.ptScaling(); });
    double bits = 0, stuffedBits = 0;
    for (const BusTap::Heard &h : heard) {
        bits += 2 * frameBits(h.len, false); // every frame here gets one reply
        stuffedBits += 2 * frameBits(h.len, true);
        if (h.id > 0x500 && h.id <= 0x500 + jointCount) {
            const int j = int(h.id) - 0x501;
            ++frames[size_t(j)];
            PtControl c;
            if (ptframe::unpackControl(QByteArray(reinterpret_cast<const char *>(h.data.data()), h.len), scaling[size_t(j)], c))
                ptFrames[size_t(j)].push_back({h.at, double(c.torque)});
        } else if (h.id > 0x600 && h.id <= 0x600 + jointCount && (h.first & 0xE0) == 0x20) {
            ++frames[size_t(h.id) - 0x601];
        }
    }
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // The page's tick intervals; and for every command on the bus, the tick whose torque it
    // carries (the latest tick of that torque before it) and how long after that tick it came.
    std::vector<double> intervals, toBus;
    double worst = 0;
    int ticks = 0, breaks = 0, delivered = 0, unmatched = 0, frameCount = 0;
    for (int j = 0; j < jointCount; ++j) {
        const auto &ev = events[size_t(j)];
        std::vector<double> own;
        std::vector<bool> reached(ev.size(), false);
        for (size_t i = 0; i + 1 < ev.size(); ++i) {
            if (!ev[i].tick) {
                ++breaks;
                continue;
            }
            ++ticks;
            if (ev[i + 1].tick)
                own.push_back(ms(ev[i + 1].at - ev[i].at));
        }
        for (const auto &[at, torque] : ptFrames[size_t(j)]) {
            size_t found = ev.size();
            for (size_t i = 0; i + 1 < ev.size() && ev[i].at <= at; ++i)
                if (ev[i].tick && std::abs(ev[i].torque - torque) < 0.03)
                    found = i;
            if (found == ev.size()) {
                ++unmatched; // a tick from before the measurement, or a reset's zero
                continue;
            }
            toBus.push_back(ms(at - ev[found].at));
            if (!reached[found])
                ++delivered;
            reached[found] = true;
        }
        worst = std::max(worst, intervalStats(own).max);
        intervals.insert(intervals.end(), own.begin(), own.end());
        frameCount += frames[size_t(j)];
    }
    const Stats st = intervalStats(intervals);
    const Stats bus = intervalStats(toBus);
    state.counters["ticks"] = ticks;
    state.counters["tick_breaks"] = breaks;
    state.counters["tick_mean_ms"] = st.mean;
    state.counters["tick_sd_ms"] = st.sd;
    state.counters["tick_min_ms"] = st.min;
    state.counters["tick_max_ms"] = worst;
    state.counters["tick_p99_ms"] = percentile(intervals, 0.99);
    state.counters["ticks_per_joint_s"] = double(ticks) / jointCount / seconds;
    // Ticks whose command reached the bus; the others were overtaken by a later tick's.
    state.counters["ticks_on_bus_pct"] = ticks ? 100.0 * delivered / ticks : 0;
    state.counters["commands_unmatched"] = unmatched;
    state.counters["tick_to_bus_mean_ms"] = bus.mean;
    state.counters["tick_to_bus_p99_ms"] = percentile(toBus, 0.99);
    state.counters["tick_to_bus_max_ms"] = bus.max;
    state.counters["frames_per_command"] = toBus.empty() ? 0 : double(frameCount) / double(toBus.size() + unmatched);
    state.counters["host_frames_per_s"] = double(heard.size()) / seconds;
    state.counters["bus_load_pct"] = 100.0 * bits / seconds / 1e6;
    state.counters["bus_load_stuffed_pct"] = 100.0 * stuffedBits / seconds / 1e6;
    state.counters["cpu_pct_of_core"] = 100.0 * cpu / (seconds + 1);
}
// Joints on the channel, and seconds of ramp measured (the ramp to the 10 Nm limit takes 5 s per
// direction). Eight is the case in question; one and two show where the channel keeps up.
BENCHMARK(BM_FrictionRamp)
    ->ArgNames({"joints", "s"})
    ->Args({1, 4})
    ->Args({2, 4})
    ->Args({3, 4})
    ->Args({8, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "friction_ramp.moc"
