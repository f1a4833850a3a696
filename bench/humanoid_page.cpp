// The humanoid page's costs, against simulated robots on loopback addresses (the page's local
// address is the injected 127.0.0.1, so every probe stays on 127.0.0.0/8):
// - time to find a robot against its host number, with the peak of probe sockets and of open file
//   descriptors during the scan; read against the scan's own pace, 5 hosts per 50 ms tick plus
//   the handshake;
// - joint reports at 10, 50, 100 and 200 Hz: report-to-model latency (the robot's send to the 3D
//   view's angle) and the process's CPU share (GUI thread and simulated robot, against one core);
// - "/cmd_vel" texts per second reaching the robot while the pointer drags the left joystick at
//   60 to 240 moves a second (one text per move: read against the move rate);
// - frame time of the humanoid view with its 16 labels while the robot moves, without
//   anti-aliasing, with supersampling and with multisampling; read against 16.7 ms.
// Run it under Xvfb (Mesa's llvmpipe renders in software).
#include "AppStartup.h"
#include "BenchSupport.h"
#include "FrameSupport.h"
#include "GamepadListener.h"
#include "HumanHelp.h"
#include "SimHumanoid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const char *kScene = R"(
import QtQuick
import QtQuick.Window
import QtQuick3D
import "qrc:/qml/components"
import "qrc:/qml/contents"
Window {
    id: mainWindow
    width: 1280; height: 800; visible: true
    property int aaMode: SceneEnvironment.NoAA
    GlobalConfig { id: gConfig }
    Item {
        id: view3dImageQuality
        property int gridVisibleNum: 0
        function getAntialiasingQuality() { return SceneEnvironment.High }
        function getAntialiasingMode() { return mainWindow.aaMode }
    }
    RobotControlPage { id: page_robot_host; objectName: "page_robot"; anchors.fill: parent }
}
)";

struct Fixture {
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    GamepadListener *listener = nullptr;
    Fixture()
    {
        AppStartup::registerQmlTypes();
        listener = new GamepadListener(&engine, 1000, [] { return QStringList{QStringLiteral("127.0.0.1")}; });
        engine.rootContext()->setContextProperty(QStringLiteral("HumanHelp"), new HumanHelp(&engine));
        engine.rootContext()->setContextProperty(QStringLiteral("GamepadListener"), listener);
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/HumanoidScene.qml")));
        root.reset(component.create());
        if (!root)
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    }
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(root.get()); }
    QObject *page() const { return root->findChild<QObject *>(QStringLiteral("page_robot")); }
    QObject *child(const char *name) const { return root->findChild<QObject *>(QLatin1String(name)); }
};

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

int openFds()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}

quint16 freePort()
{
    SimHumanoid probe(SimHumanoid::Config{QHostAddress(QStringLiteral("127.0.0.1")), 0});
    return probe.listen() ? probe.port() : 0;
}

// Links the page to a robot on 127.0.0.<host> by a search; false when it is not found in time.
bool linkBySearch(Fixture &f, SimHumanoid &robot)
{
    QObject *page = f.page();
    page->setProperty("port", robot.port());
    QMetaObject::invokeMethod(page, "tryConnectWebSockets");
    if (!waitFor([&] { return robot.state().subscribed; }, 10000))
        return false;
    // A found robot opens the address dialog with the list, as for a user; it is modal, so the
    // joysticks take no pointer until it is closed.
    QObject *dialog = f.child("dia_url");
    if (!dialog)
        return false;
    dialog->setProperty("visible", false);
    return waitFor([&] { return !dialog->property("opened").toBool(); }, 2000);
}

void BM_HumanoidFind(benchmark::State &state)
{
    const int host = int(state.range(0));
    const quint16 port = freePort();
    int peakProbes = 0, peakFds = 0, baseFds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fixture f;
        if (!f.page()) {
            state.SkipWithError("page did not load");
            return;
        }
        SimHumanoid robot(SimHumanoid::Config{QHostAddress(QStringLiteral("127.0.0.%1").arg(host)), port});
        if (!robot.listen()) {
            state.SkipWithError("robot address cannot be bound");
            return;
        }
        QObject *page = f.page();
        page->setProperty("port", port);
        baseFds = openFds();
        state.ResumeTiming();
        QMetaObject::invokeMethod(page, "tryConnectWebSockets");
        const bool found = waitFor(
            [&] {
                peakProbes = std::max(peakProbes, int(page->property("probes").toList().size()));
                peakFds = std::max(peakFds, openFds() - baseFds);
                return robot.state().subscribed;
            },
            10000);
        state.PauseTiming();
        if (!found) {
            state.SkipWithError("robot not found within 10 s");
            return;
        }
        page->findChild<QObject *>(QStringLiteral("socket"))->setProperty("active", false);
        waitFor([&] { return robot.clientCount() == 0; }, 2000);
        state.ResumeTiming();
    }
    state.counters["expected_ms"] = host / 5.0 * 50 + 50;
    state.counters["peak_probes"] = peakProbes;
    state.counters["peak_extra_fds"] = peakFds;
}
BENCHMARK(BM_HumanoidFind)->ArgName("host")->Arg(2)->Arg(77)->Arg(150)->Arg(254)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_HumanoidReports(benchmark::State &state)
{
    const int rateHz = int(state.range(0));
    Fixture f;
    SimHumanoid robot(SimHumanoid::Config{QHostAddress(QStringLiteral("127.0.0.12")), freePort()});
    if (!f.page() || !robot.listen() || !linkBySearch(f, robot)) {
        state.SkipWithError("no link to the robot");
        return;
    }
    QObject *human = f.child("human");
    // Each report carries its send time (ms since start, scaled into a small angle) in joint 1.
    QElapsedTimer clock;
    clock.start();
    double latencySum = 0;
    int latencyCount = 0;
    int lastSeen = -1;
    QTimer sender;
    sender.setTimerType(Qt::PreciseTimer);
    int sent = 0;
    QObject::connect(&sender, &QTimer::timeout, [&] {
        QList<double> joints(16, 0.0);
        joints[0] = double(clock.elapsed()) / 1e6; // radians: tiny, exact enough to read back
        robot.setJoints(joints);
        robot.publishJoints();
        ++sent;
    });
    sender.start(1000 / rateHz);
    const double cpu0 = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) {
        const int seenBefore = latencyCount;
        waitFor([&] {
            const double v = human->property("llrotation1").toDouble();
            const int stamp = int(std::lround(v * 1e6));
            if (stamp != lastSeen && v > 0) {
                lastSeen = stamp;
                latencySum += double(clock.elapsed() - stamp);
                ++latencyCount;
            }
            return latencyCount > seenBefore;
        }, 2000);
    }
    const double cpu = processCpuSeconds() - cpu0;
    state.counters["reports_per_s"] = sent / (wall.elapsed() / 1000.0);
    state.counters["latency_ms"] = latencyCount ? latencySum / latencyCount : -1;
    state.counters["cpu_share"] = cpu / (wall.elapsed() / 1000.0);
}
BENCHMARK(BM_HumanoidReports)->ArgName("hz")->Arg(10)->Arg(50)->Arg(100)->Arg(200)
    ->Unit(benchmark::kMillisecond)->Iterations(100)->UseRealTime();

void BM_HumanoidCmdVel(benchmark::State &state)
{
    const int rateHz = int(state.range(0));
    Fixture f;
    SimHumanoid robot(SimHumanoid::Config{QHostAddress(QStringLiteral("127.0.0.13")), freePort()});
    if (!f.page() || !robot.listen() || !linkBySearch(f, robot)) {
        state.SkipWithError("no link to the robot");
        return;
    }
    auto *area = qobject_cast<QQuickItem *>(f.child("leftaera"));
    auto *knob = qobject_cast<QQuickItem *>(f.child("btn_center1"));
    if (!area || !knob) {
        state.SkipWithError("no left joystick");
        return;
    }
    const QPointF centre(area->width() / 2, 1.5 * knob->height());
    const auto toWindow = [&](QPointF p) { return area->mapToScene(p).toPoint(); };
    QTest::mousePress(f.window(), Qt::LeftButton, {}, toWindow(centre));
    const int before = robot.state().velocityTexts;
    int moves = 0;
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) {
        // One second of pointer moves at the rate, round a circle inside the stick.
        for (int i = 0; i < rateHz; ++i) {
            const double a = 2 * M_PI * i / rateHz;
            QTest::mouseMove(f.window(), toWindow(centre + QPointF(60 * std::cos(a), 60 * std::sin(a))));
            ++moves;
            const qint64 due = qint64(1000.0 * (moves) / rateHz);
            waitFor([&] { return wall.elapsed() >= due; }, 1000);
        }
    }
    waitFor([&] { return robot.state().velocityTexts - before >= moves; }, 2000);
    QTest::mouseRelease(f.window(), Qt::LeftButton, {}, toWindow(centre));
    state.counters["moves_per_s"] = moves / (wall.elapsed() / 1000.0);
    state.counters["texts_per_s"] = (robot.state().velocityTexts - before) / (wall.elapsed() / 1000.0);
}
BENCHMARK(BM_HumanoidCmdVel)->ArgName("hz")->Arg(60)->Arg(120)->Arg(240)
    ->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_HumanoidViewFrame(benchmark::State &state)
{
    Fixture f;
    if (!f.window()) {
        state.SkipWithError("scene did not load");
        return;
    }
    f.root->setProperty("aaMode", int(state.range(0)));
    QObject *human = f.child("human");
    for (int i = 0; i < 10; ++i)
        frame(f.window());
    int n = 0;
    for (auto _ : state) {
        ++n;
        // The robot walks under its labels: hips, knees and arms swing each frame.
        const double s = std::sin(n / 10.0);
        human->setProperty("llrotation3", -0.5 * s);
        human->setProperty("llrotation4", 0.8 * std::abs(s));
        human->setProperty("rlrotation3", 0.5 * s);
        human->setProperty("rlrotation4", 0.8 * std::abs(s));
        human->setProperty("larotation1", 0.6 * s);
        human->setProperty("rarotation1", -0.6 * s);
        if (!frame(f.window())) {
            state.SkipWithError("no frame within 5 s");
            break;
        }
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Anti-aliasing: 0 none, 1 supersampling, 2 multisampling.
BENCHMARK(BM_HumanoidViewFrame)->ArgName("aa")->Arg(0)->Arg(1)->Arg(2)
    ->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0); // no vertical sync: the time a frame takes, not the screen's rate
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    std::printf("Reference: find within expected_ms (5 hosts per 50 ms tick); 16.7 ms is one 60 Hz "
                "frame; texts_per_s should equal moves_per_s; cpu_share is of one core.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
