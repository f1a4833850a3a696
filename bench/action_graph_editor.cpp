// Frame time of the action graph editor with 100 nodes and 150 connections, while one node is
// dragged (its connections repaint at every step) and while the canvas pans; read against
// 16.7 ms, one 60 Hz frame, and the process's CPU per frame against the wall time (the rest is
// waiting for a loaded X server). Run it under Xvfb.
#include "AppStartup.h"
#include "BenchSupport.h"
#include "FrameSupport.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const char *kScene = R"(
import QtQuick
import QtQuick.Window
import "qrc:/qml/components"
import "qrc:/qml/UserDef/Dialog/actionEditor"
Window {
    id: mainWindow
    width: 1280; height: 800; visible: true
    GlobalConfig { id: gConfig }
    ActionNodeEditor { id: editor; objectName: "editor"; anchors.fill: parent }
    // 100 nodes of four kinds in a 10 x 10 grid; 150 connections, as a loaded graph may hold.
    function populate() {
        var kinds = ["CommandNode", "WaitNode", "RandNode", "ConditionNode"]
        for (var i = 0; i < 100; ++i)
            editor.addNode({ nodeType: kinds[i % 4], id: "n" + i, x: (i % 10) * 170, y: Math.floor(i / 10) * 120 })
        var made = 0
        for (var k = 0; made < 150; ++k) {
            var from = editor.getNode("n" + (k % 100))
            var to = editor.getNode("n" + ((k * 7 + 1) % 100))
            var out = from.getPorts(1)[Math.floor(k / 100) % from.getPorts(1).length]
            editor.connectionModel.append({ from: out, to: to.getPort("in0") })
            ++made
        }
    }
    function dragStep(n) { var node = editor.getNode("n44"); node.x = 4 * 170 + 40 * Math.sin(n / 10); node.y = 4 * 120 + 40 * Math.cos(n / 10) }
    function panStep(n) { editor.panBy(n % 40 < 20 ? 3 : -3, n % 40 < 20 ? 2 : -2) }
    function redrawStep(n) {}
}
)";

void BM_GraphEditorFrame(benchmark::State &state)
{
    AppStartup::registerQmlTypes();
    QQmlEngine engine;
    QObject facade; // the editor only listens to it here
    engine.rootContext()->setContextProperty(QStringLiteral("CompositeSys"), &facade);
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/GraphScene.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    QMetaObject::invokeMethod(root.get(), "populate");
    for (int i = 0; i < 10; ++i)
        frame(window);
    static const char *const steps[] = {"dragStep", "panStep", "redrawStep"};
    const char *step = steps[state.range(0)];
    int n = 0;
    const double cpu0 = processCpuSeconds();
    for (auto _ : state) {
        ++n;
        QMetaObject::invokeMethod(root.get(), step, Q_ARG(QVariant, n));
        if (!frame(window)) {
            state.SkipWithError("no frame within 5 s");
            break;
        }
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The process's own work per frame (GUI thread and the software renderer's threads).
    state.counters["cpu_ms_per_frame"] = 1000.0 * (processCpuSeconds() - cpu0) / double(std::max<int64_t>(1, n));
}
// 0: drag one node with its connections; 1: pan the canvas; 2: redraw the unchanged graph (what
// the renderer alone costs per frame).
BENCHMARK(BM_GraphEditorFrame)->ArgNames({"step"})->Arg(0)->Arg(1)->Arg(2)
    ->Unit(benchmark::kMillisecond)->Iterations(120)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // One thread and no vertical sync: the time a frame costs, not how long the (loaded) X
    // server takes to show it; with the threaded loop most of a frame was spent in the swap.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    std::printf("Frame time with 100 nodes and 150 connections; one 60 Hz frame is 16.7 ms.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
