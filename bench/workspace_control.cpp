// The control mode's costs. A report storm: 8, 32 and 64 joints each reporting its angle and
// motion values five times a second, as the core's poll of a connected joint does; every report
// is turned into the joint's model turn and label by the control view, whose controller-to-object
// lookup walks the object list once per report. Read: the GUI thread's lateness (a 5 ms probe
// timer), against 16.7 ms, one 60 Hz frame. Then the frame time while the orbit camera turns with
// 64 labelled joints in view, against the same 16.7 ms. Run it under Xvfb (Mesa renders in
// software).
#include "AppStartup.h"
#include "CompositeSys.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "FileOper.h"
#include "FrameSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector3D>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// The page looks up these ids and objects in its surroundings, so they stand in the window around
// it. Fixture finds the page by its objectName.
const char *kHost = R"(
import QtQuick
import QtQuick.Window
import QtQuick3D
import "qrc:/qml/components"
import "qrc:/qml/contents"
Window {
    id: mainWindow
    width: 1280; height: 800; visible: true
    GlobalConfig { id: gConfig }
    Item {
        id: view3dImageQuality
        property int antiQualityNum: 0
        property int antiModeNum: 0
        property int gridVisibleNum: 0
        function getAntialiasingQuality() { return SceneEnvironment.Medium }
        function getAntialiasingMode() { return SceneEnvironment.NoAA }
    }
    ListModel {
        id: globalRemoteParamsListModel
        Component.onCompleted: append({ key: "", value: "", ip: "", localip: "", targetPort: 0, localPort: 0 })
    }
    UserDefinedPage { id: userDefinedPage; objectName: "page"; anchors.fill: parent }
}
)";

// `n` joints on a grid in front of the free camera.
QString workspaceText(int n)
{
    QStringList records;
    // Eight joints to a row, centred on x = 0: x runs from -560 to 560 and each further row is 140
    // higher in y. Joint 9 gets x = 1 * 160 - 560 = -400, y = 140 and appId 10, as the ids start
    // at 1.
    for (int i = 0; i < n; ++i)
        records << QStringLiteral(R"({"type":"Joint","subtype":"KPL-WJ50-60","name":"Joint%1","parentName":"originnode","x":%2,"y":%3,"z":0,"rx":0,"ry":0,"rz":0,"appId":%4})")
                       .arg(i).arg((i % 8) * 160 - 560).arg((i / 8) * 140).arg(i + 1);
    return QLatin1Char('[') + records.join(QStringLiteral(",\n")) + QLatin1Char(']');
}

// Nearest-rank percentile, 0 for no samples. Five values at p = 0.5 give 0.5 * 4 + 0.5 = 2.5, cut
// to index 2, the middle one. The vector is taken by value, so sorting leaves the caller's order
// alone.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// One loaded workspace with a controller for each joint. Construction can stop early and reports
// this only through its members: window() is null or ctrlIds is empty, so a benchmark must check
// both before using it.
struct Fixture {
    QTemporaryDir folder;
    QQmlEngine engine;
    // Owned by the engine, like the other objects created with it as parent.
    CompositeSys *facade = nullptr;
    std::unique_ptr<QObject> root;
    QObject *page = nullptr;
    std::vector<int> ctrlIds;

    explicit Fixture(int joints)
    {
        AppStartup::registerQmlTypes();
        auto *config = new ConfigFile(folder.filePath(QStringLiteral("config.ini")), &engine);
        // The label shows name, communication and angle, as a user watching the joints has it.
        config->updateSettingDisplayCommu(true);
        auto *files = new FileOper(&engine);
        files->setModelDir(folder.filePath(QStringLiteral("model")));
        facade = new CompositeSys(&engine);
        QQmlContext *context = engine.rootContext();
        // The context properties are set before the component is created, because its bindings
        // look these names up while they are first evaluated.
        context->setContextProperty(QStringLiteral("appDir"), folder.path());
        context->setContextProperty(QStringLiteral("ConfigFile"), config);
        context->setContextProperty(QStringLiteral("FileOper"), files);
        context->setContextProperty(QStringLiteral("CompositeSys"), facade);
        QQmlComponent component(&engine);
        component.setData(kHost, QUrl(QStringLiteral("qrc:/bench/WorkspaceControlHost.qml")));
        root.reset(component.create());
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        page = root->findChild<QObject *>(QStringLiteral("page"));
        QObject *saveLoad = page ? page->findChild<QObject *>(QStringLiteral("item_SaveLoad")) : nullptr;
        if (!saveLoad)
            return;
        const QString path = folder.filePath(QStringLiteral("control.json"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(workspaceText(joints).toUtf8());
        // Closing flushes the text to disk before itemLoad reads the same path.
        file.close();
        QVariant result;
        QMetaObject::invokeMethod(saveLoad, "itemLoad", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, path));
        // Each joint's menu names a controller after its object; where the menus do not, the
        // bench does, so every report finds its object.
        for (int i = 0; i < joints; ++i) {
            // Must give the same names as workspaceText(), so that ctrlIds[i] belongs to the
            // object JointN with N = i.
            const QString name = QStringLiteral("Joint%1").arg(i);
            int id = facade->getCtrlId(name);
            if (id < 0) {
                id = facade->createMotor();
                facade->setName(id, name);
            }
            ctrlIds.push_back(id);
        }
    }
    ~Fixture()
    {
        // The QML objects go before the controllers, and before the engine, which is destroyed as
        // a member after this body.
        root.reset();
        controllertable::clear();
    }
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(root.get()); }
};

void BM_ReportStorm(benchmark::State &state)
{
    const int joints = int(state.range(0));
    Fixture f(joints);
    if (!f.window() || int(f.ctrlIds.size()) != joints) {
        state.SkipWithError("page did not load");
        return;
    }
    // Draws a few frames first, so that the work of the first ones is kept out of the storm.
    for (int i = 0; i < 5; ++i)
        frame(f.window());

    const int pollMs = 200; // 5 Hz per joint
    std::vector<double> lateness;
    std::vector<double> handling;
    long reports = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Each joint's reports come on its own phase of the poll period, as the polls are spread.
        QTimer poll;
        poll.setTimerType(Qt::PreciseTimer);
        // One timer serves all the joints in turn. Integer division gives 25 ms for 8 joints, 6 ms
        // for 32 and 3 ms for 64, so a round takes 200, 192 and 192 ms. The lower bound of 1 keeps
        // the interval above zero for more than 200 joints.
        poll.setInterval(std::max(1, pollMs / joints));
        int next = 0, tick = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const int id = f.ctrlIds[size_t(next)];
            // The angle swings within 30 degrees either way. It shifts with the joint and with the
            // round, so successive reports carry new values and the view has something to update.
            const double angle = 30.0 * std::sin((tick + next) * 0.05);
            QElapsedTimer t;
            t.start();
            // Directly connected handlers run inside the emit, so the timer around the two signals
            // takes in their work. One sample in handling therefore covers both reports of a
            // joint.
            emit f.facade->sigAngleChg(id, angle, 0);
            emit f.facade->sigMotionParaChg(id, QJsonObject{{QStringLiteral("CURRENT_ANGLE"), angle}});
            handling.push_back(t.nsecsElapsed() / 1e6);
            reports += 2;
            if (++next == joints) {
                next = 0;
                ++tick;
            }
        });
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(5);
        // The clock time in ms at which the probe should fire next. If it is due at 5 and fires at
        // 23, it is 18 ms late and is next due at 28; counting from the actual time keeps one
        // stall from being charged to the later ticks too.
        qint64 expected = 5;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            lateness.push_back(double(std::max<qint64>(0, now - expected)));
            expected = now + 5;
        });
        poll.start();
        probe.start();
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        // Frames keep coming as in the running program.
        QObject::connect(f.window(), &QQuickWindow::frameSwapped, f.window(), &QQuickWindow::update);
        // Starts the chain: each swapped frame asks for the next one, until the connection is
        // removed below.
        f.window()->update();
        loop.exec();
        QObject::disconnect(f.window(), &QQuickWindow::frameSwapped, f.window(), &QQuickWindow::update);
    }
    state.counters["joints"] = joints;
    // The 3.0 is the length in seconds of the event loop above and must change with it.
    state.counters["reports_per_s"] = double(reports) / (3.0 * double(state.iterations()));
    state.counters["report_ms_mean"] = handling.empty() ? 0 :
        std::accumulate(handling.begin(), handling.end(), 0.0) / double(handling.size());
    state.counters["report_ms_p99"] = percentile(handling, 0.99);
    state.counters["gui_late_ms_p50"] = percentile(lateness, 0.5);
    state.counters["gui_late_ms_p99"] = percentile(lateness, 0.99);
    state.counters["gui_late_ms_max"] = lateness.empty() ? 0 : *std::max_element(lateness.begin(), lateness.end());
}
// One iteration is enough, as it already runs for 3 s and gathers many samples.
BENCHMARK(BM_ReportStorm)->ArgName("joints")->Arg(8)->Arg(32)->Arg(64)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OrbitWith64Labels(benchmark::State &state)
{
    Fixture f(64);
    if (!f.window() || f.ctrlIds.size() != 64) {
        state.SkipWithError("page did not load");
        return;
    }
    QObject *cameraSetting = f.page->findChild<QObject *>(QStringLiteral("cameraSetting"));
    QObject *view = f.page->findChild<QObject *>(QStringLiteral("modelView3D"));
    QObject *orbitNode = view ? view->property("testnode").value<QObject *>() : nullptr;
    if (!cameraSetting || !orbitNode) {
        state.SkipWithError("no orbit camera");
        return;
    }
    // Switched before the warm-up frames, so the change of camera is drawn before timing starts.
    cameraSetting->setProperty("orbitCamera", true);
    for (int i = 0; i < 5; ++i)
        frame(f.window());
    QObject *labels = f.page->findChild<QObject *>(QStringLiteral("controlView"))->property("repeaterIndicator")
                          .value<QObject *>();
    std::vector<double> frames;
    int shown = 0;
    double yaw = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // 240 iterations of 1.5 degrees make 360, so the run covers one full turn and the labels
        // are seen from every side.
        yaw += 1.5;
        orbitNode->setProperty("eulerRotation", QVector3D(-5, float(yaw), 0));
        frame(f.window());
        frames.push_back(t.nsecsElapsed() / 1e6);
    }
    // Counted after the timed loop, so the lookups add nothing to the frame times. The figure
    // describes the last camera position only.
    for (int i = 0; labels && i < 64; ++i) {
        QQuickItem *label = nullptr;
        QMetaObject::invokeMethod(labels, "itemAt", Q_RETURN_ARG(QQuickItem *, label), Q_ARG(int, i));
        if (label && label->property("visible").toBool())
            ++shown;
    }
    state.counters["labels_shown_at_end"] = shown;
    state.counters["frame_ms_p50"] = percentile(frames, 0.5);
    state.counters["frame_ms_p95"] = percentile(frames, 0.95);
}
BENCHMARK(BM_OrbitWith64Labels)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The basic loop renders on the GUI thread, so the cost of drawing shows up in the probe's
    // lateness. It has to be chosen before the first window is made.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // Asks for buffer swaps that do not wait for the display's refresh, so that frame times show
    // the work done and not the wait.
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    std::printf("Reference: the GUI thread late by less than 16.7 ms (one 60 Hz frame) under the report storm; "
                "an orbit frame under 16.7 ms.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
