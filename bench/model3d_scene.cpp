// Frame time of a workspace-sized 3D scene (seven joint models with meshes of about their
// original vertex counts, six links between them and a hand at the end), without anti-aliasing,
// with supersampling and with multisampling, while N of the joints turn; and the time of one
// pick among 50 joint models. Run it under Xvfb (Mesa's llvmpipe renders in software), and read
// the figures against 16.7 ms, one 60 Hz frame.
#include "FrameSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// The chain the workspace builds: each model hangs on the interface node of the one before.
const char *kChainScene = R"(
import QtQuick
import QtQuick.Window
import QtQuick3D
Window {
    id: win
    width: 1280; height: 800; visible: true
    property int aaMode: SceneEnvironment.NoAA
    Node { id: view3d; property bool linkenable: false }
    View3D {
        id: view
        anchors.fill: parent
        environment: SceneEnvironment {
            clearColor: "#242424"; backgroundMode: SceneEnvironment.Color
            antialiasingMode: win.aaMode; antialiasingQuality: SceneEnvironment.High
        }
        PerspectiveCamera { position: Qt.vector3d(350, 450, 900); eulerRotation: Qt.vector3d(-20, 20, 0) }
        DirectionalLight { eulerRotation: Qt.vector3d(-40, 30, 0) }
        DirectionalLight { eulerRotation: Qt.vector3d(-20, -150, 0); brightness: 0.5 }
        Node { id: originPoint }
    }
    property var joints: []
    function build() {
        var names = ["Motor100120", "Motor7090", "Motor7080", "Motor6070", "Motor5060", "Motor4052", "Motor3040"]
        var parentNode = originPoint
        for (var i = 0; i < names.length; ++i) {
            var joint = Qt.createComponent(names[i] + ".qml").createObject(parentNode)
            joints.push(joint)
            var link = Qt.createComponent(i % 2 ? "LinkLModel.qml" : "LinkModel.qml").createObject(joint.interFace)
            parentNode = i + 1 < names.length ? link.interFace : joint.interFace
            if (i + 1 === names.length)
                link.destroy()
        }
        Qt.createComponent("HandRight.qml").createObject(parentNode)
    }
    // n joints turn on, for longer than any run.
    function animate(n) {
        for (var i = 0; i < joints.length; ++i) {
            joints[i].animationDuration = 3600000
            joints[i].motorAngle = i < n ? 360000 : 0
        }
    }
}
)";

// build() lays the models out in ten columns and five rows, 130 apart and centred on the origin:
// model 0 lands at x -585, z -260 and model 49 at x 585, z 260. pickOnce() spreads its points over
// the view by stepping 37 and 53 pixels with wrap-around, so pick 100 in a 1280 x 800 view is at
// (1140, 500). A hit counts only if the object found has a root property.
const char *kPickScene = R"(
import QtQuick
import QtQuick.Window
import QtQuick3D
Window {
    width: 1280; height: 800; visible: true
    View3D {
        id: view
        anchors.fill: parent
        PerspectiveCamera { position: Qt.vector3d(0, 600, 900); eulerRotation: Qt.vector3d(-35, 0, 0) }
        DirectionalLight {}
        Node { id: originPoint }
    }
    function build() {
        var names = ["Motor3040", "Motor4052", "Motor5060", "Motor6070", "Motor7080", "Motor7090", "Motor100120"]
        for (var i = 0; i < 50; ++i)
            Qt.createComponent(names[i % names.length] + ".qml").createObject(originPoint,
                { x: (i % 10 - 4.5) * 130, z: (Math.floor(i / 10) - 2) * 130 })
    }
    property int hits: 0
    function pickOnce(i) {
        var r = view.pick((i * 37) % width, (i * 53) % height)
        if (r.objectHit !== null && r.objectHit.root !== undefined)
            ++hits
    }
}
)";

// Creates a scene from QML text and hands its ownership to the caller, who must destroy it before
// the engine. On failure it prints the component's errors and returns null, which the callers turn
// into a skipped benchmark.
std::unique_ptr<QObject> load(QQmlEngine &engine, const char *qml)
{
    QQmlComponent component(&engine);
    // Qt.createComponent() in the scenes resolves names such as Motor3040.qml against this URL, so
    // its folder must be the one with the models. BenchScene.qml itself is never read, since the
    // text is passed in.
    component.setData(qml, QUrl::fromLocalFile(QDir(QStringLiteral(ZEM_BENCH_MODEL_DIR)).filePath(
                               QStringLiteral("BenchScene.qml"))));
    std::unique_ptr<QObject> root(component.create());
    if (!root)
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return root;
}

// Builds the chain once per argument pair, warms it up and then times single frames. The first
// argument is the anti-aliasing mode, the second the number of joints that turn, counted from the
// base of the chain.
void BM_WorkspaceScene(benchmark::State &state)
{
    QQmlEngine engine;
    auto root = load(engine, kChainScene);
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        state.SkipWithError("scene did not load");
        return;
    }
    // Set before the warm-up frames, so that they already render in the mode that is measured.
    root->setProperty("aaMode", int(state.range(0)));
    QMetaObject::invokeMethod(root.get(), "build");
    // animate() walks the joints array that build() fills, so calling it first would turn nothing.
    // Untyped QML parameters are passed as QVariant.
    QMetaObject::invokeMethod(root.get(), "animate", Q_ARG(QVariant, int(state.range(1))));
    for (int i = 0; i < 10; ++i) // meshes loaded, pipelines built
        frame(window);
    for (auto _ : state) {
        if (!frame(window)) {
            state.SkipWithError("no frame within 5 s");
            break;
        }
    }
    // UseRealTime makes this a rate per wall-clock second, so time spent waiting for a frame
    // counts too: 60 frames in 1.2 s give 50.
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Anti-aliasing: 0 none, 1 supersampling, 2 multisampling (SceneEnvironment's values).
BENCHMARK(BM_WorkspaceScene)
    ->ArgNames({"aa", "turning"})
    ->Args({0, 0})->Args({0, 1})->Args({0, 3})->Args({0, 7})
    ->Args({1, 0})->Args({1, 7})
    ->Args({2, 0})->Args({2, 7})
    ->Unit(benchmark::kMillisecond)->Iterations(60)->UseRealTime();

// Times the whole QML call around each pick, with no frame drawn between picks.
void BM_PickAmongFiftyModels(benchmark::State &state)
{
    QQmlEngine engine;
    auto root = load(engine, kPickScene);
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        state.SkipWithError("scene did not load");
        return;
    }
    QMetaObject::invokeMethod(root.get(), "build");
    // These frames let the renderer take in the 50 new models before the first pick is timed.
    for (int i = 0; i < 5; ++i)
        frame(window);
    int i = 0;
    for (auto _ : state)
        QMetaObject::invokeMethod(root.get(), "pickOnce", Q_ARG(QVariant, i++));
    // 500 hits in 2000 picks give 0.25. A share near 0 would mean that the time is mostly that of
    // picks into empty space.
    state.counters["hit_share"] = double(root->property("hits").toInt()) / double(state.iterations());
}
// The fixed count makes each run pick the same sequence of points, i from 0 to 1999, which keeps
// hit shares comparable between runs.
BENCHMARK(BM_PickAmongFiftyModels)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

int main(int argc, char **argv)
{
    // The basic loop renders on the GUI thread. The variable has to be set before the first window
    // exists.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0); // no vertical sync: the time a frame takes, not the screen's rate
    // A window takes the default format when it is created, so this has to come before any scene
    // is loaded.
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    std::printf("Reference: 16.7 ms is one 60 Hz frame; a pick within it keeps dragging smooth.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
