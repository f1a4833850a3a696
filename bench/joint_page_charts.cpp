// Frame time of the joint page's four live charts: each frame appends one sample to every
// chart (each already holding its 2000 drawn points, as in a run longer than 80 s) and renders
// the window. Read against 40 ms, the period of the 25 Hz samples, and 16.7 ms (60 Hz).
#include "AppStartup.h"
#include "ConfigFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Loads the chart view into a small QML window and times adding a sample and drawing the result.
// Samples enter only through the scene's feed(), which C++ invokes by name: 2100 times untimed to
// fill the charts, then once per iteration. Each call moves t on by 0.04 s, so the fill stands for
// 84 s of data. Events are processed between feeding and grabbing, so that posted redraw requests
// reach the series first.
const char *kHost = R"(
import QtQuick
import QtQuick.Window
import "components"
import "components/udf"
Window {
    width: 1280; height: 1000; visible: true
    GlobalConfig { id: gConfig }
    Item { id: check_axis; property bool checked: false }
    Item { id: check_i_kalman; property bool checked: true }
    UdfWaveChartView { id: wChart; anchors.fill: parent; chartViewHeight: 240 }
    property int n: 0
    function feed() {
        var t = n++ * 0.04
        wChart.chartView_current.addValue1(800 * Math.sin(t) + 20)
        wChart.chartView_current.addValue(800 * Math.sin(t))
        wChart.chartView_speed.addValue(500 + 50 * Math.sin(3 * t))
        wChart.chartView_position.addValue(n * 1000)
        wChart.chartView_torque.addValue(100 * Math.cos(t))
        wChart.chartView_current.addValueTar(800)
        wChart.chartView_speed.addValueTar(500)
        wChart.chartView_position.addValueTar(n * 1000)
    }
}
)";

void BM_FourLiveCharts(benchmark::State &state)
{
    QTemporaryDir dir;
    QQmlEngine engine;
    AppStartup::registerQmlTypes();
    // The context property holds a plain pointer. Locals are destroyed in reverse order, so root
    // goes before config, and config before the engine.
    ConfigFile config(dir.filePath(QStringLiteral("config.ini")));
    engine.rootContext()->setContextProperty(QStringLiteral("ConfigFile"), &config);
    const QString qmlDir = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../qml"));
    QQmlComponent component(&engine);
    // The URL only gives the relative imports a base folder; the text itself comes from kHost.
    component.setData(kHost, QUrl::fromLocalFile(QDir(qmlDir).filePath(QStringLiteral("BenchHost.qml"))));
    std::unique_ptr<QObject> root(component.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    for (int i = 0; i < 2100; ++i) // past the 2000-point cap
        QMetaObject::invokeMethod(root.get(), "feed");
    // Clears the events queued by the fill, and the untimed grab takes the first-frame costs out
    // of the loop.
    QCoreApplication::processEvents();
    window->grabWindow();
    for (auto _ : state) {
        QMetaObject::invokeMethod(root.get(), "feed");
        QCoreApplication::processEvents(); // the posted one-redraw notifications of the series
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
    }
    // kIsRate divides by the measured time, which is CPU time here: 250 iterations in 5 s give 50.
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourLiveCharts)->Unit(benchmark::kMillisecond)->Iterations(250);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the first window is created, because the scene graph picks its backend
    // then.
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    std::printf("Reference: a sample arrives every 40 ms (25 Hz); 16.7 ms is one 60 Hz frame.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
