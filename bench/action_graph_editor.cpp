// The action graph editor at 10, 100, 500 and 1,000 nodes (1.5 connections a node, as a loaded
// graph may hold): the time to build the graph node by node in the shown editor, to load it
// from an action file,
// and the frame time while one node is dragged (its connections follow), while the canvas pans
// and while the unchanged graph is redrawn; with the process's peak resident memory. A frame is
// read against 33 ms (30 Hz, the bar for dragging) and 16.7 ms (60 Hz); building and loading
// against 300 ms. The peak is the process's: run one size per process for its own
// (--benchmark_filter=nodes:500/). Run it under Xvfb.
#include "AppStartup.h"
#include "BenchSupport.h"
#include "FrameSupport.h"
#include "XmlHelper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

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
    // n nodes of four kinds in a grid 10 wide; 1.5 n connections.
    function populate(n) {
        var kinds = ["CommandNode", "WaitNode", "RandNode", "ConditionNode"]
        for (var i = 0; i < n; ++i)
            editor.addNode({ nodeType: kinds[i % 4], id: "n" + i, x: (i % 10) * 170, y: Math.floor(i / 10) * 120 })
        var wanted = Math.floor(n * 3 / 2)
        for (var k = 0; k < wanted; ++k) {
            var from = editor.getNode("n" + (k % n))
            var to = editor.getNode("n" + ((k * 7 + 1) % n))
            var outs = from.getPorts(1)
            editor.connectionModel.append({ from: outs[Math.floor(k / n) % outs.length], to: to.getPort("in0") })
        }
        return editor.connSerialize().length
    }
    function save() { return editor.saveActionTo("G", "g.xml") }
    function load() { editor.loadAction("G", "g.xml"); return editor.connSerialize().length }
    function dragStep(n) { var node = editor.getNode("n4"); node.x = 4 * 170 + 40 * Math.sin(n / 10); node.y = 40 * Math.cos(n / 10) }
    function panStep(n) { editor.panBy(n % 40 < 20 ? 3 : -3, n % 40 < 20 ? 2 : -2) }
    function redrawStep(n) {}
}
)";

// The store calls the editor makes, on a store in a temporary folder.
class StoreFacade : public QObject
{
    Q_OBJECT
public:
    explicit StoreFacade(const QString &dir) : m_store(dir) { m_store.createFile(QStringLiteral("g.xml")); }
    Q_INVOKABLE bool updateActionNodes(QString name, QJsonArray conns, QJsonArray nodes, QString file)
    {
        return m_store.updateActionNodes(name, conns, nodes, file);
    }
    Q_INVOKABLE QJsonArray readActionNodes(QString name, QString file) { return m_store.readActionNodes(name, file); }
    Q_INVOKABLE QJsonArray readActionConns(QString name, QString file) { return m_store.readActionConns(name, file); }

private:
    XmlHelper m_store;
};

double peakRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// The wall time of `work` in ms, and the process's CPU time in it in `cpuMs`: on a loaded machine
// the wall time also holds the waits for a core.
double msOf(const std::function<void()> &work, double &cpuMs)
{
    QElapsedTimer clock;
    const double cpu0 = processCpuSeconds();
    clock.start();
    work();
    cpuMs = 1000.0 * (processCpuSeconds() - cpu0);
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_GraphEditor(benchmark::State &state)
{
    const int nodes = int(state.range(0));
    AppStartup::registerQmlTypes();
    QTemporaryDir dir;
    QQmlEngine engine;
    StoreFacade facade(dir.path());
    engine.rootContext()->setContextProperty(QStringLiteral("CompositeSys"), &facade);
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/GraphScene.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    // The window is shown and drawn once before the graph is built, as the application's editor
    // window is before an action opens in it: its first frame sets up the window (the GL context,
    // the shaders, the glyph caches) and is read on its own.
    double firstFrameCpuMs = 0;
    const double firstFrameMs = msOf([&] { frame(window); }, firstFrameCpuMs);
    QVariant connections;
    double buildCpuMs = 0;
    const double buildMs = msOf([&] {
        QMetaObject::invokeMethod(root.get(), "populate", Q_RETURN_ARG(QVariant, connections), Q_ARG(QVariant, nodes));
        frame(window);
    }, buildCpuMs);
    QVariant saved;
    QMetaObject::invokeMethod(root.get(), "save", Q_RETURN_ARG(QVariant, saved));
    QVariant loadedConnections;
    double loadCpuMs = 0;
    const double loadMs = msOf([&] {
        QMetaObject::invokeMethod(root.get(), "load", Q_RETURN_ARG(QVariant, loadedConnections));
        frame(window);
    }, loadCpuMs);
    if (!saved.toBool() || loadedConnections.toInt() != connections.toInt()) {
        state.SkipWithError("the graph did not save and load back");
        return;
    }
    for (int i = 0; i < 10; ++i)
        frame(window);
    static const char *const steps[] = {"dragStep", "panStep", "redrawStep"};
    const char *step = steps[state.range(1)];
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
    state.counters["connections"] = connections.toDouble();
    state.counters["window_first_frame_ms"] = firstFrameMs;
    state.counters["build_ms"] = buildMs;
    state.counters["load_ms"] = loadMs;
    state.counters["build_cpu_ms"] = buildCpuMs;
    state.counters["load_cpu_ms"] = loadCpuMs;
    state.counters["peak_rss_mb"] = peakRssMb();
    // The process's own work per frame (GUI thread and the software renderer's threads).
    state.counters["cpu_ms_per_frame"] = 1000.0 * (processCpuSeconds() - cpu0) / double(std::max<int64_t>(1, n));
}
// step 0: drag one node with its connections; 1: pan the canvas; 2: redraw the unchanged graph
// (what the renderer alone costs per frame).
BENCHMARK(BM_GraphEditor)->ArgNames({"nodes", "step"})
    ->ArgsProduct({{10, 100, 500, 1000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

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
    std::printf("Graph editor: building and loading against 300 ms; a frame against 33 ms (30 Hz) and 16.7 ms "
                "(60 Hz); peak RSS against 400 MB at 500 nodes.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "action_graph_editor.moc"
