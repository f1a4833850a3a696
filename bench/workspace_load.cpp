// The workspace's costs. Loading a workspace file of 10, 50, 100 and 200 objects (chains of a
// joint, a link and a hand, as users build them) into the page: the time of one load, read
// against 100 ms (a load the user does not notice waiting for), and the heap it adds. Then the
// hold-drag in assembly mode over 50 objects: the time one mouse move takes (a scene pick and
// the highlight), read against 16.7 ms, one 60 Hz frame. Run it under Xvfb (Mesa renders in
// software).
#include "AppStartup.h"
#include "CompositeSys.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "FileOper.h"
#include "FrameSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVector3D>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <cstdio>
#include <memory>

namespace {

// The ids the workspace page reaches in the main window.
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
        property int gridVisibleNum: 0
        function getAntialiasingQuality() { return SceneEnvironment.Medium }
        function getAntialiasingMode() { return SceneEnvironment.NoAA }
    }
    ListModel { id: globalRemoteParamsListModel }
    UserDefinedPage { id: userDefinedPage; objectName: "page"; anchors.fill: parent }
}
)";

double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// `n` objects: chains of a joint carrying a link carrying a hand, the chains side by side.
QString workspaceText(int n)
{
    QStringList records;
    for (int i = 0; i < n; ++i) {
        const int chain = i / 3;
        switch (i % 3) {
        case 0:
            records << QStringLiteral(R"({"type":"Joint","subtype":"KPL-WJ50-60","name":"Joint%1","parentName":"originnode","x":%2,"y":0,"z":0,"rx":0,"ry":0,"rz":0,"appId":%3})")
                           .arg(chain).arg(chain * 150 - 1500).arg(chain + 1);
            break;
        case 1:
            records << QStringLiteral(R"({"type":"Link","subtype":"LinkModel","name":"Link%1","parentName":"Joint%1","x":0,"y":0,"z":0,"rx":0,"ry":0,"rz":90})")
                           .arg(chain);
            break;
        default:
            records << QStringLiteral(R"({"type":"Hand","subtype":"HandRight","name":"Hand%1","parentName":"Link%1","x":0,"y":0,"z":0,"rx":0,"ry":0,"rz":0})")
                           .arg(chain);
        }
    }
    return QLatin1Char('[') + records.join(QStringLiteral(",\n")) + QLatin1Char(']');
}

struct Fixture {
    QTemporaryDir folder;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QObject *saveLoad = nullptr;
    QObject *page = nullptr;
    Fixture()
    {
        AppStartup::registerQmlTypes();
        auto *config = new ConfigFile(folder.filePath(QStringLiteral("config.ini")), &engine);
        auto *files = new FileOper(&engine);
        files->setModelDir(folder.filePath(QStringLiteral("model")));
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("appDir"), folder.path());
        context->setContextProperty(QStringLiteral("ConfigFile"), config);
        context->setContextProperty(QStringLiteral("FileOper"), files);
        context->setContextProperty(QStringLiteral("CompositeSys"), new CompositeSys(&engine));
        QQmlComponent component(&engine);
        component.setData(kHost, QUrl(QStringLiteral("qrc:/bench/WorkspaceHost.qml")));
        root.reset(component.create());
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        page = root->findChild<QObject *>(QStringLiteral("page"));
        saveLoad = page ? page->findChild<QObject *>(QStringLiteral("item_SaveLoad")) : nullptr;
    }
    ~Fixture()
    {
        root.reset();
        controllertable::clear();
    }
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(root.get()); }
    QString writeWorkspace(int n)
    {
        const QString path = folder.filePath(QStringLiteral("bench%1.json").arg(n));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(workspaceText(n).toUtf8());
        return path;
    }
    int load(const QString &path)
    {
        QVariant result;
        QMetaObject::invokeMethod(saveLoad, "itemLoad", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, path));
        return result.toInt();
    }
};

void BM_WorkspaceLoad(benchmark::State &state)
{
    Fixture f;
    if (!f.saveLoad || !f.window()) {
        state.SkipWithError("page did not load");
        return;
    }
    const int n = int(state.range(0));
    const QString path = f.writeWorkspace(n);
    frame(f.window());
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.load(f.writeWorkspace(0)); // an empty workspace before each measured load
        QCoreApplication::processEvents();
        const double before = heapBytes();
        state.ResumeTiming();
        if (f.load(path) != 0) {
            state.SkipWithError("the workspace did not load");
            break;
        }
        state.PauseTiming();
        added += heapBytes() - before;
        frame(f.window());
        state.ResumeTiming();
    }
    state.counters["objects"] = n;
    state.counters["heap_MiB"] = added / double(state.iterations()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WorkspaceLoad)->ArgName("objects")->Arg(10)->Arg(50)->Arg(100)->Arg(200)
    ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoldDragPick(benchmark::State &state)
{
    Fixture f;
    if (!f.saveLoad || !f.window()) {
        state.SkipWithError("page did not load");
        return;
    }
    if (f.load(f.writeWorkspace(50)) != 0) {
        state.SkipWithError("the workspace did not load");
        return;
    }
    QObject *mode = f.page->findChild<QObject *>(QStringLiteral("comboBox_Mode"));
    mode->setProperty("currentIndex", 0);
    for (int i = 0; i < 5; ++i)
        frame(f.window());
    QWindow *window = f.window();
    // Where each object's base is on screen: hold on the first, then sweep from object to object.
    QObject *view = f.page->findChild<QObject *>(QStringLiteral("modelView3D"));
    QObject *origin = view ? view->findChild<QObject *>(QStringLiteral("originPoint")) : nullptr;
    QList<QPoint> points;
    for (int i = 0; origin && i < 50; ++i) {
        QVariant item;
        QMetaObject::invokeMethod(origin, "get3dModelObj", Q_RETURN_ARG(QVariant, item), Q_ARG(QVariant, i));
        auto *obj = item.value<QObject *>();
        if (!obj)
            continue;
        QVector3D screen;
        QMetaObject::invokeMethod(view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, screen),
                                  Q_ARG(QVector3D, obj->property("scenePosition").value<QVector3D>()));
        if (screen.x() > 0 && screen.x() < 900 && screen.y() > 0 && screen.y() < 790)
            points << QPoint(int(screen.x()), int(screen.y()));
    }
    if (points.size() < 2) {
        state.SkipWithError("fewer than two objects on screen");
        return;
    }
    const QPoint start = points.first();
    QObject *mouseMain = f.page->findChild<QObject *>(QStringLiteral("mouseMain"));
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::qWait(350);
    if (!mouseMain || !mouseMain->property("holdFlag").toBool()) {
        QTest::mouseRelease(window, Qt::LeftButton, {}, start);
        state.SkipWithError("the press on the scene did not become a hold");
        return;
    }
    int step = 0, targets = 0;
    for (auto _ : state) {
        // Half-way points between objects, so moves alternate between a target and empty space.
        const QPoint a = points[step % points.size()], b = points[(step + 1) % points.size()];
        const QPoint p = (step % 2) ? a : (a + b) / 2;
        ++step;
        QTest::mouseMove(window, p);
        QCoreApplication::processEvents();
        targets += mouseMain->property("flag").toBool() ? 1 : 0;
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, start);
    state.counters["moves"] = double(step);
    state.counters["objects_on_screen"] = double(points.size());
    state.counters["over_a_target"] = double(targets); // moves that ended over another object
}
BENCHMARK(BM_HoldDragPick)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    std::printf("Reference: a load under 100 ms goes unnoticed; a hold-drag move should take well under "
                "16.7 ms, one 60 Hz frame.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
