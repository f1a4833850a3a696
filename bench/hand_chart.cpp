// The hand page's finger chart: six curves of 2000 points. Frame time when every frame adds one
// point to each curve (dropping the oldest, as drawing does once 200 s are on the chart), and the
// cost of addValue alone below and at the cap, over runs that scroll and between scrolls.
// Read against 100 ms, the drawing period, and 16.7 ms (60 Hz). Run under Xvfb: the window is
// drawn by OpenGL (llvmpipe without a GPU).
#include "AppStartup.h"
#include "ConfigFile.h"

#include <QApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const char *kHost = R"(
import QtQuick
import QtQuick.Window
import "components"
import "components/basic/hand"
Window {
    width: 900; height: 300; visible: true
    GlobalConfig { id: gConfig }
    HandChartView { id: chart; anchors.fill: parent; axisMin: -10; axisMax: 120 }
    property int n: 0
    function feed() {
        var v = n++ % 90
        chart.addValue(v, 90 - v, v / 2, v, 45, 10)
    }
    function fill(count) { for (var i = 0; i < count; ++i) feed() }
    // Feeds until the chart has just scrolled: the next 200 calls scroll no more.
    function feedPastScroll() {
        var max = chart.horizontalAxis.max
        while (chart.horizontalAxis.max === max)
            feed()
    }
}
)";

struct Host {
    QTemporaryDir dir;
    QQmlEngine engine;
    std::unique_ptr<ConfigFile> config;
    std::unique_ptr<QObject> root;
    QQuickWindow *window = nullptr;

    explicit Host(int points)
    {
        AppStartup::registerQmlTypes();
        config = std::make_unique<ConfigFile>(dir.filePath(QStringLiteral("config.ini")));
        engine.rootContext()->setContextProperty(QStringLiteral("ConfigFile"), config.get());
        const QString qmlDir = QDir(QStringLiteral(ZEM_BENCH_SOURCE_DIR)).filePath(QStringLiteral("../qml"));
        QQmlComponent component(&engine);
        component.setData(kHost, QUrl::fromLocalFile(QDir(qmlDir).filePath(QStringLiteral("BenchHost.qml"))));
        root.reset(component.create());
        window = qobject_cast<QQuickWindow *>(root.get());
        if (window) {
            window->grabWindow(); // lays the chart out before the points arrive
            QMetaObject::invokeMethod(root.get(), "fill", Q_ARG(QVariant, points));
            QCoreApplication::processEvents();
            window->grabWindow();
        } else {
            qWarning() << component.errorString();
        }
    }
};

void BM_HandChartFrameAtTheCap(benchmark::State &state)
{
    Host host(2100);
    if (!host.window) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        QMetaObject::invokeMethod(host.root.get(), "feed");
        QCoreApplication::processEvents();
        const QImage frame = host.window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_HandChartFrameAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(200);

// addValue alone: below the cap it only appends; at the cap each call also removes index 0.
void BM_HandChartAddValue(benchmark::State &state)
{
    const bool atCap = state.range(0) != 0;
    Host host(atCap ? 2100 : 0);
    if (!host.window) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        QMetaObject::invokeMethod(host.root.get(), "feed");
    }
    state.SetLabel(atCap ? "at 2000 points: append and remove the oldest" : "below 2000 points: append only");
}
BENCHMARK(BM_HandChartAddValue)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(1500); // stays below 2000 from an empty chart

// The same without the scroll of 200 pixels that comes every ~230 calls: a scroll recomputes every
// curve's drawing over the points it shows, 2000 each at the cap and none in the run above from an
// empty chart, so it is what tells the two above apart. Here both run 200 calls between scrolls.
void BM_HandChartAddValueBetweenScrolls(benchmark::State &state)
{
    const bool atCap = state.range(0) != 0;
    Host host(atCap ? 2100 : 0);
    if (!host.window) {
        state.SkipWithError("no window");
        return;
    }
    if (atCap) {
        QMetaObject::invokeMethod(host.root.get(), "feedPastScroll");
        QCoreApplication::processEvents();
        host.window->grabWindow();
    }
    // The script garbage of the fill is collected before the short run, in both.
    host.engine.collectGarbage();
    for (auto _ : state) {
        QMetaObject::invokeMethod(host.root.get(), "feed");
    }
    state.SetLabel(atCap ? "at 2000 points, no scroll" : "below 2000 points, no scroll");
}
BENCHMARK(BM_HandChartAddValueBetweenScrolls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("Reference: drawing adds a point every 100 ms; 16.7 ms is one 60 Hz frame.\n");
    if (QOpenGLContext context; context.create())
        std::printf("Renderer: OpenGL (%s)\n", qPrintable(QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL
                                                            ? QStringLiteral("Qt Quick on OpenGL")
                                                            : QStringLiteral("other")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
