// Frame time of the wave chart windows: 1, 4 or 8 open windows, each with its four charts
// (current with its filtered line and target, speed and position with targets, torque) already
// holding their 2000 drawn points. One tick is what a 25 Hz sample stream does: every window gets
// one sample through the facade's signal, then every window draws. Read the tick against 40 ms,
// the sample period. Run it under Xvfb (Mesa's llvmpipe renders in software).
#include "AppStartup.h"
#include "BenchSupport.h"
#include "CompositeSys.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "FileOper.h"
#include "MotorData.h"

#include <QApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const char *kHost = R"(
import QtQuick
import QtQuick.Window
import "qrc:/qml/components"
import "qrc:/qml/UserDef/Dialog"
Item {
    id: mainWindow
    width: 1280; height: 720
    GlobalConfig { id: gConfig }
    property int count: 0
    property var windows: []
    Instantiator {
        model: mainWindow.count
        delegate: WinChartViews {
            dialogCtrlId: 100 + index
            dialogCtrlName: "J" + index
            x: 40 * index; y: 30 * index
            visible: true
        }
        onObjectAdded: function (index, object) { object.opened() }
    }
}
)";

constexpr int kFilled = 2100; // past the 2000-point cap of every series

MotorData sample(int n)
{
    MotorData d;
    const double t = n * 0.04;
    d.current = 800 * std::sin(t);
    d.currentKalman = d.current + 20;
    d.speed = 500 + 50 * std::sin(3 * t);
    d.position = n * 1000;
    d.torque = 100 * std::cos(t);
    d.runModePara = {2, 500, 0}; // speed mode: a target on current, speed and position
    return d;
}

struct Fixture {
    QTemporaryDir folder;
    QQmlEngine engine;
    CompositeSys *facade = nullptr;
    std::unique_ptr<QObject> root;
    QList<QQuickWindow *> windows;

    explicit Fixture(int count)
    {
        AppStartup::registerQmlTypes();
        auto *config = new ConfigFile(folder.filePath(QStringLiteral("config.ini")), &engine);
        facade = new CompositeSys(&engine);
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("ConfigFile"), config);
        context->setContextProperty(QStringLiteral("FileOper"), new FileOper(&engine));
        context->setContextProperty(QStringLiteral("CompositeSys"), facade);
        QQmlComponent component(&engine);
        component.setData(kHost, QUrl(QStringLiteral("qrc:/bench/ChartWindows.qml")));
        root.reset(component.createWithInitialProperties({{QStringLiteral("count"), count}}));
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        QCoreApplication::processEvents();
        // Instantiator objects are not children of the host: find them among the top-level windows.
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (auto *q = qobject_cast<QQuickWindow *>(w); q && q->isVisible())
                windows << q;
    }
    ~Fixture()
    {
        root.reset();
        controllertable::clear();
    }
    void feed(int n)
    {
        const MotorData d = sample(n);
        for (int i = 0; i < windows.size(); ++i)
            emit facade->sigMotorDataRspToDialog(100 + i, d);
    }
};

// Every window asked to draw, and each one's frame swapped.
bool drawAll(const QList<QQuickWindow *> &windows)
{
    QEventLoop loop;
    int left = int(windows.size());
    QList<QMetaObject::Connection> links;
    for (QQuickWindow *w : windows) {
        links << QObject::connect(w, &QQuickWindow::frameSwapped, &loop, [&left, &loop] {
            if (--left == 0)
                loop.quit();
        }, Qt::QueuedConnection);
        w->update();
    }
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    const bool ok = loop.exec() == 0;
    for (const auto &c : links)
        QObject::disconnect(c);
    return ok;
}

void BM_ChartWindowsTick(benchmark::State &state)
{
    const int count = int(state.range(0));
    Fixture f(count);
    if (f.windows.size() != count) {
        state.SkipWithError("the windows did not open");
        return;
    }
    int n = 0;
    for (; n < kFilled; ++n)
        f.feed(n);
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i)
        drawAll(f.windows);
    const double cpu0 = processCpuSeconds();
    for (auto _ : state) {
        f.feed(n++);
        QCoreApplication::processEvents(); // the series' posted redraw requests
        if (!drawAll(f.windows)) {
            state.SkipWithError("no frame within 10 s");
            break;
        }
    }
    const double cpu = processCpuSeconds() - cpu0;
    state.counters["cpu_ms_per_tick"] = 1000.0 * cpu / double(state.iterations());
    state.counters["ticks_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChartWindowsTick)
    ->ArgName("windows")->Arg(1)->Arg(4)->Arg(8)
    ->Unit(benchmark::kMillisecond)->Iterations(100)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
