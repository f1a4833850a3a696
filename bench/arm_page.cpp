// The arm page's costs. Frame time of the 3D arm view with its six joint labels while the arm
// turns under the labels (orbit) and while the camera flies (every label re-projects), without
// anti-aliasing, with supersampling and with multisampling; read against 16.7 ms, one 60 Hz
// frame. Then the arm's reports: a simulated arm on 127.0.0.5:9999 pushes a pose and a joint
// report 50 or 100 times a second to the application's RobotArm, with the arm page connected
// and refreshing; the figures are the reports decoded per second (against the two per period
// sent) and the process's CPU share (GUI thread and simulated arm together, against one core).
// Run it under Xvfb (Mesa's llvmpipe renders in software).
#include "AppStartup.h"
#include "BenchSupport.h"
#include "FrameSupport.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "RobotArmOper.h"
#include "SimArm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <QVector3D>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The ids the arm page and its view reach in the main window, around the view or the page.
const char *kScene = R"(
import QtQuick
import QtQuick.Window
import QtQuick3D
import "qrc:/qml/components"
import "qrc:/qml/armNode"
import "qrc:/qml/contents"
import "qrc:/qml/dialogs/arm"
Window {
    id: mainWindow
    width: 1280; height: 720; visible: true
    property int aaMode: SceneEnvironment.NoAA
    property bool withPage: false
    GlobalConfig { id: gConfig }
    Item {
        id: view3dImageQuality
        function getAntialiasingQuality() { return SceneEnvironment.High }
        function getAntialiasingMode() { return mainWindow.aaMode }
    }
    PageNode { id: node; objectName: "node"; visible: !mainWindow.withPage; anchors.fill: parent; a22: 20; a33: 30; a55: -40 }
    Loader {
        anchors.fill: parent
        active: mainWindow.withPage
        sourceComponent: ArmControlPage { id: pagearm }
    }
    DialogWifi { id: wifi_page; visible: false }
    DialogDemo { id: queue_page; visible: false }
}
)";

struct Fixture {
    QTemporaryDir folder;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    RobotArmOper *arm = nullptr;
    Fixture()
    {
        AppStartup::registerQmlTypes();
        auto *config = new ConfigFile(folder.filePath(QStringLiteral("config.ini")), &engine);
        arm = new RobotArmOper(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("ConfigFile"), config);
        engine.rootContext()->setContextProperty(QStringLiteral("RobotArm"), arm);
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/ArmScene.qml")));
        root.reset(component.create());
        if (!root)
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    }
    ~Fixture()
    {
        root.reset();
        controllertable::clear();
    }
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(root.get()); }
};

void BM_ArmViewFrame(benchmark::State &state)
{
    Fixture f;
    if (!f.window()) {
        state.SkipWithError("scene did not load");
        return;
    }
    f.root->setProperty("aaMode", int(state.range(0)));
    const bool fly = state.range(1) != 0;
    for (int i = 0; i < 10; ++i) // meshes loaded, pipelines built
        frame(f.window());
    QObject *node = f.root->findChild<QObject *>(QStringLiteral("node"));
    QObject *arm = node ? node->findChild<QObject *>(QStringLiteral("robotArm")) : nullptr;
    QObject *camera = node ? node->findChild<QObject *>(QStringLiteral("camera")) : nullptr;
    if (!arm || !camera) {
        state.SkipWithError("no arm or camera in the view");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        // One step of motion per frame: the arm turns under its labels, or the camera flies round.
        ++n;
        if (fly)
            camera->setProperty("position", QVector3D(1134 + 200 * std::sin(n / 20.0), 505,
                                                      -170 + 200 * std::cos(n / 20.0)));
        else
            arm->setProperty("arm_rotation", 3.0 * n);
        if (!frame(f.window())) {
            state.SkipWithError("no frame within 5 s");
            break;
        }
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Anti-aliasing: 0 none, 1 supersampling, 2 multisampling; motion: 0 orbit, 1 fly.
BENCHMARK(BM_ArmViewFrame)
    ->ArgNames({"aa", "fly"})
    ->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Args({2, 0})->Args({2, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime();

void BM_ArmReports(benchmark::State &state)
{
    const int rateHz = int(state.range(0));
    SimArm::Config config;
    config.address = QHostAddress(QStringLiteral("127.0.0.5"));
    config.reportPeriodMs = 1000 / rateHz;
    SimArm sim(config);
    if (!sim.listen()) {
        state.SkipWithError("127.0.0.5:9999 cannot be bound");
        return;
    }
    Fixture f;
    f.root->setProperty("withPage", true);
    QSignalSpy up(f.arm, &RobotArmOper::sigTcpState);
    f.arm->connectArm(QStringLiteral("127.0.0.5"));
    QElapsedTimer wait;
    wait.start();
    while (sim.clientCount() == 0 && wait.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QSignalSpy decoded(f.arm, &RobotArmOper::sigArmChanged);
    double reports = 0, seconds = 0, cpu = 0;
    for (auto _ : state) {
        decoded.clear();
        const double cpu0 = processCpuSeconds();
        QElapsedTimer t;
        t.start();
        QEventLoop loop; // idle between events, as the application's loop is
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        seconds += t.elapsed() / 1000.0;
        cpu += processCpuSeconds() - cpu0;
        reports += decoded.count();
    }
    state.counters["reports_per_s"] = reports / seconds;
    state.counters["sent_per_s"] = 2.0 * rateHz;
    state.counters["cpu_share"] = cpu / seconds;
}
BENCHMARK(BM_ArmReports)->ArgName("hz")->Arg(50)->Arg(100)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0); // no vertical sync: the time a frame takes, not the screen's rate
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    std::printf("Reference: 16.7 ms is one 60 Hz frame; reports_per_s should equal sent_per_s; "
                "cpu_share is of one core.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
