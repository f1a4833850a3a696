// The hand page's finger chart: six curves, each capped at 2000 points. A sample at the cap (the
// oldest point dropped) against a sample just below it (1700 to 1950 points), both past the first
// screen, so that both scroll at the same rate and draw nearly as many points: per sample with
// its frame, as drawing runs (one point every 100 ms), and addValue alone. Read against 100 ms,
// the drawing period, and 16.7 ms (60 Hz); CPU time is the figure on a shared machine. Run under
// Xvfb: the window is drawn by OpenGL (llvmpipe without a GPU).
#include "AppStartup.h"
#include "ConfigFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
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
    HandChartView { id: chart; objectName: "chart"; anchors.fill: parent; axisMin: -10; axisMax: 120 }
    property int n: 0
    function feed() {
        var v = n++ % 90
        chart.addValue(v, 90 - v, v / 2, v, 45, 10)
    }
    function laidOut() { return chart.plotArea.width > 0 }
    function axisMax() { return chart.horizontalAxis.max }
    function fill(count) { for (var i = 0; i < count; ++i) feed() }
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
            // The chart's plot area comes with its layout, a posted event: a chart filled before
            // it has one cannot scroll, and the runs would begin with its late scrolls.
            window->grabWindow();
            QCoreApplication::processEvents();
            QVariant laidOut;
            QMetaObject::invokeMethod(root.get(), "laidOut", Q_RETURN_ARG(QVariant, laidOut));
            if (!laidOut.toBool()) {
                qWarning() << "the chart has no plot area";
                window = nullptr;
                return;
            }
            QMetaObject::invokeMethod(root.get(), "fill", Q_ARG(QVariant, points));
            QCoreApplication::processEvents();
            window->grabWindow();
        } else {
            qWarning() << component.errorString();
        }
    }
};

// Each run is 250 samples, with the scroll that comes every ~250 samples in each (1700 to 1950
// points below the cap, 2100 to 2350 calls at it).
constexpr int kSamples = 250;

// A scroll waits for the frame that hands the points over (a second at most).
void awaitScroll(const Host &host)
{
    QObject *chart = host.root->findChild<QObject *>(QStringLiteral("chart"));
    QElapsedTimer waited;
    waited.start();
    while (chart->property("pendingScroll").toDouble() > 0 && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::unique_ptr<Host> hostFor(benchmark::State &state)
{
    const bool atCap = state.range(0) != 0;
    auto host = std::make_unique<Host>(atCap ? 2100 : 1700);
    if (!host->window) {
        state.SkipWithError("no window");
        return nullptr;
    }
    awaitScroll(*host);
    host->engine.collectGarbage(); // the fills' script garbage, in both
    return host;
}

int pointCount(const Host &host)
{
    return host.root->findChild<QObject *>(QStringLiteral("chart"))->property("pointCount").toInt();
}

double axisMax(const Host &host)
{
    QVariant max;
    QMetaObject::invokeMethod(host.root.get(), "axisMax", Q_RETURN_ARG(QVariant, max));
    return max.toDouble();
}

// Names the points the run drew; a run without its scroll, or meant to stay below the cap that
// reached it, is refused.
void finish(benchmark::State &state, const Host &host, int firstCount, double firstMax)
{
    const int last = pointCount(host);
    awaitScroll(host);
    if (axisMax(host) == firstMax) {
        state.SkipWithError("the run did not scroll");
    } else if (state.range(0) != 0) {
        state.SetLabel("at the cap: 2000 points, the oldest dropped");
    } else if (last > 2000) {
        state.SkipWithError("the run below the cap reached it");
    } else {
        state.SetLabel(QStringLiteral("below the cap: %1 to %2 points").arg(firstCount).arg(last).toStdString());
    }
}

// One sample and the frame that shows it.
void BM_HandChartSample(benchmark::State &state)
{
    const auto host = hostFor(state);
    if (!host)
        return;
    const int first = pointCount(*host);
    const double firstMax = axisMax(*host);
    for (auto _ : state) {
        QMetaObject::invokeMethod(host->root.get(), "feed");
        QCoreApplication::processEvents();
        const QImage frame = host->window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
    }
    finish(state, *host, first, firstMax);
}
BENCHMARK(BM_HandChartSample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(kSamples);

// addValue alone, samples coming faster than frames.
void BM_HandChartAddValue(benchmark::State &state)
{
    const auto host = hostFor(state);
    if (!host)
        return;
    const int first = pointCount(*host);
    const double firstMax = axisMax(*host);
    for (auto _ : state)
        QMetaObject::invokeMethod(host->root.get(), "feed");
    finish(state, *host, first, firstMax);
}
BENCHMARK(BM_HandChartAddValue)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(kSamples);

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
