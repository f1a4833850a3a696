// The workspace's costs. Loading a workspace file into the page: chains of a joint, a link and a
// hand (as users build them) and joints alone, at 10, 40 and 200 objects. Each load prints its
// time, the first frame after it, the time and the heap (malloc and the QML engine's own) per
// object; the cost should grow in step with the object count. Read against the goals (40 joints
// under 150 ms, 200 objects under 600 ms, under 100 KB an object) and, in the same run, against
// the same files loaded into the 3D scene alone (the scene and the file loader without the
// control view's labels, menus and command panel), and the same files with the same model files
// made straight into a bare Quick 3D scene (the BareScene rows), the floor under both. Each load
// also counts the objects it added per placed object; ZEM_BENCH_CENSUS=1 prints them by class.
// Then the hold-drag in assembly mode over 50 objects: the time one mouse move takes (a scene
// pick and the highlight), read against 16.7 ms, one 60 Hz frame. Run it under Xvfb (Mesa
// renders in software).
#include "AgentServerOper.h"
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
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>
#include <QSet>
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// What the workspace page reaches in the main window, and the window: `%1` is the imports of
// the content, `%2` its own ids and `%3` the content.
const char *kWindow = R"(
import QtQuick
import QtQuick.Window
import QtQuick3D
import "qrc:/qml/components"
%1
Window {
    id: mainWindow
    width: 1280; height: 800; visible: true
    %2
    GlobalConfig { id: gConfig }
    Item {
        id: view3dImageQuality
        property int gridVisibleNum: 0
        function getAntialiasingQuality() { return SceneEnvironment.Medium }
        function getAntialiasingMode() { return SceneEnvironment.NoAA }
    }
    ListModel { id: globalRemoteParamsListModel }
    %3
}
)";

QByteArray pageHost()
{
    return QString::fromLatin1(kWindow)
        .arg(QStringLiteral(R"(import "qrc:/qml/contents")"), QString(),
             QStringLiteral(R"(UserDefinedPage { id: userDefinedPage; objectName: "page"; anchors.fill: parent })"))
        .toUtf8();
}

// The reference: the same scene and file loader with what they reach of the page, and no control
// view (the loader then keeps the shared remote list itself).
QByteArray sceneHost()
{
    return QString::fromLatin1(kWindow)
        .arg(QStringLiteral(R"(import "qrc:/qml/UserDef")"),
             QStringLiteral(R"(property alias originPoint: view3d.originPoint
    property alias listModel_3dmodel: view3d.listModel_3dmodel)"),
             QStringLiteral(R"(Item {
        id: userDefinedPage
        objectName: "page"
        anchors.fill: parent
        readonly property int pageMargin: 12
        ModelView { id: view3d; objectName: "modelView3D"; anchors.fill: parent }
        SaveLoad { id: item_SaveLoad; objectName: "item_SaveLoad" }
        ListModel {
            id: remoteTargetListModel
            function clearRemoteTargets() { while (count > 1) remove(count - 1) }
            Component.onCompleted: append({ key: "", value: "", ip: "", localip: "", targetPort: 0, localPort: 0 })
        }
        QtObject {
            id: dialog_warning
            function popUp(text, isWarn, time) { console.warn(text) }
        }
    })"))
        .toUtf8();
}

// The floor under both: the same file read by the same C++ reader and the same model files made
// straight into a bare scene with the page's lights and camera, each model hung on the one its
// record names, without the scene's list, loaders and the workspace loader around them.
const char *kBareScene = R"(
import QtQuick
import QtQuick.Window
import QtQuick3D
Window {
    width: 1280; height: 800; visible: true
    Item {
        objectName: "page"
        anchors.fill: parent
        View3D {
            id: view3d
            objectName: "modelView3D"
            anchors.fill: parent
            property bool linkenable: false
            property QtObject listModel_3dmodel: QtObject { property int count: 0 }
            environment: SceneEnvironment { clearColor: "#242424"; backgroundMode: SceneEnvironment.Color }
            DirectionalLight { brightness: 0.7; eulerRotation.x: -90 }
            DirectionalLight { brightness: 0.7; eulerRotation.x: 10; eulerRotation.y: 45 }
            DirectionalLight { brightness: 0.7; eulerRotation.x: 10; eulerRotation.y: 135 }
            DirectionalLight { brightness: 0.7; eulerRotation.x: 10; eulerRotation.y: 225 }
            DirectionalLight { brightness: 0.7; eulerRotation.x: 10; eulerRotation.y: 315 }
            PerspectiveCamera { position: Qt.vector3d(10, 1200, -2000); eulerRotation: Qt.vector3d(-15, 180, 0) }
            Node { id: originPoint }
        }
        QtObject {
            objectName: "item_SaveLoad"
            property var objects: []
            property var components: ({})
            readonly property var sources: ({ "KPL-WJ50-60": "Motor5060.qml", "LinkModel": "LinkModel.qml",
                                              "HandRight": "HandRight.qml" })
            function itemLoad(path) {
                objects.forEach(function (o) { o.destroy() })
                var read = FileOper.readWorkspaceFile(path)
                if (!read.ok)
                    return -1
                var made = [], byName = {}
                read.records.forEach(function (d) {
                    var url = "qrc:/qml/UserDef/model3D/" + sources[d.subtype]
                    var component = components[url] || (components[url] = Qt.createComponent(url))
                    var owner = byName[d.parentName]
                    var obj = component.createObject(owner ? owner.interFace : originPoint, {
                        position: Qt.vector3d(d.x, d.y, d.z), eulerRotation: Qt.vector3d(d.rx, d.ry, d.rz) })
                    byName[d.name] = obj
                    made.push(obj)
                })
                objects = made
                view3d.listModel_3dmodel.count = made.length
                return 0
            }
        }
    }
}
)";

// The QML engine's own managed heap (the JavaScript objects).
double scriptHeapBytes(QQmlEngine &engine)
{
    QV4::ExecutionEngine *v4 = engine.handle();
    return double(v4 ? v4->memoryManager->getUsedMem() : 0);
}

// What the process holds: the malloc heap and the QML engine's own managed heap.
double heapBytes(QQmlEngine &engine)
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) + scriptHeapBytes(engine);
}

// The objects under the window by class, reached through object and visual children (the
// repeaters' delegates have only a visual parent).
using Census = std::map<QString, int>;
Census census(QObject *root)
{
    Census counts;
    QSet<QObject *> seen;
    QList<QObject *> todo{root};
    if (auto *w = qobject_cast<QQuickWindow *>(root))
        todo << w->contentItem();
    while (!todo.isEmpty()) {
        QObject *o = todo.takeLast();
        if (!o || seen.contains(o))
            continue;
        seen.insert(o);
        ++counts[QString::fromLatin1(o->metaObject()->className()).section(QLatin1Char('_'), 0, 0)];
        todo << o->children();
        if (auto *item = qobject_cast<QQuickItem *>(o))
            for (QQuickItem *c : item->childItems())
                todo << c;
    }
    return counts;
}

// What a load added per placed object, in all and (with `print`) by class, most first.
double objectsAdded(const Census &before, const Census &after, int n, bool print)
{
    std::vector<std::pair<int, QString>> rows;
    int total = 0;
    for (const auto &[name, count] : after) {
        const auto was = before.find(name);
        const int added = count - (was == before.end() ? 0 : was->second);
        total += added;
        if (added)
            rows.push_back({added, name});
    }
    if (print) {
        std::sort(rows.rbegin(), rows.rend());
        std::fprintf(stderr, "objects added per placed object (%d placed): %.2f\n", n, double(total) / n);
        for (const auto &[added, name] : rows)
            std::fprintf(stderr, "  %8.2f %s\n", double(added) / n, qPrintable(name));
    }
    return double(total) / n;
}

// `n` objects: chains of a joint carrying a link carrying a hand, the chains side by side; or,
// with `jointsOnly`, `n` joints side by side.
QString workspaceText(int n, bool jointsOnly)
{
    QStringList records;
    for (int i = 0; i < n; ++i) {
        if (jointsOnly) {
            records << QStringLiteral(R"({"type":"Joint","subtype":"KPL-WJ50-60","name":"Joint%1","parentName":"originnode","x":%2,"y":%3,"z":0,"rx":0,"ry":0,"rz":0,"appId":%4})")
                           .arg(i).arg((i % 20) * 150 - 1500).arg((i / 20) * 150).arg(i % 127 + 1);
            continue;
        }
        const int chain = i / 3;
        switch (i % 3) {
        case 0:
            records << QStringLiteral(R"({"type":"Joint","subtype":"KPL-WJ50-60","name":"Joint%1","parentName":"originnode","x":%2,"y":0,"z":0,"rx":0,"ry":0,"rz":0,"appId":%3})")
                           .arg(chain).arg(chain * 150 - 1500).arg(chain % 127 + 1);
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
    explicit Fixture(const QByteArray &host = pageHost())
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
        context->setContextProperty(QStringLiteral("AgentServerOper"), new AgentServerOper(&engine));
        QQmlComponent component(&engine);
        component.setData(host, QUrl(QStringLiteral("qrc:/bench/WorkspaceHost.qml")));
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
    QString writeWorkspace(int n, bool jointsOnly = false)
    {
        const QString path = folder.filePath(QStringLiteral("bench%1%2.json").arg(n).arg(jointsOnly ? "j" : ""));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(workspaceText(n, jointsOnly).toUtf8());
        return path;
    }
    int placed() const
    {
        QObject *view = page ? page->findChild<QObject *>(QStringLiteral("modelView3D")) : nullptr;
        QObject *list = view ? view->property("listModel_3dmodel").value<QObject *>() : nullptr;
        return list ? list->property("count").toInt() : -1;
    }
    int load(const QString &path)
    {
        QVariant result;
        QMetaObject::invokeMethod(saveLoad, "itemLoad", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, path));
        return result.toInt();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        engine.collectGarbage();
        QCoreApplication::processEvents();
    }
};

// One measured load after an empty workspace, repeated, after a warm-up load. The time excludes the first frame, which
// gets its own counter; the heap is what the loaded workspace holds right after the load and
// again once it has been drawn (the scene's render data is made for the first frame).
void measureLoad(benchmark::State &state, const QByteArray &host, bool jointsOnly)
{
    Fixture f(host);
    if (!f.saveLoad || !f.window()) {
        state.SkipWithError("page did not load");
        return;
    }
    const int n = int(state.range(0));
    const QString path = f.writeWorkspace(n, jointsOnly);
    const QString empty = f.writeWorkspace(0);
    frame(f.window());
    // The first object placed in a process makes what every later one shares (the CAN workers,
    // the controller table, the compiled components). A small load pays that first and prints it
    // on its own, so the figures per object are what each object adds.
    const double onceBefore = heapBytes(f.engine);
    if (f.load(f.writeWorkspace(3, jointsOnly)) != 0) {
        state.SkipWithError("the warm-up workspace did not load");
        return;
    }
    frame(f.window());
    f.load(empty);
    frame(f.window());
    f.settle();
    state.counters["first_load_once_KiB"] = (heapBytes(f.engine) - onceBefore) / 1024.0;
    double loadedHeap = 0, scriptHeap = 0, drawnHeap = 0, frameMs = 0, loadMs = 0, objectsPerObject = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.load(empty);
        frame(f.window());
        f.settle();
        const double before = heapBytes(f.engine);
        const double scriptBefore = scriptHeapBytes(f.engine);
        const auto censusBefore = census(f.root.get());
        state.ResumeTiming();
        QElapsedTimer loading;
        loading.start();
        if (f.load(path) != 0) {
            state.SkipWithError("the workspace did not load");
            break;
        }
        loadMs += double(loading.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        if (f.placed() != n) {
            state.SkipWithError("the workspace did not place every object");
            break;
        }
        f.engine.collectGarbage();
        loadedHeap += heapBytes(f.engine) - before;
        scriptHeap += scriptHeapBytes(f.engine) - scriptBefore;
        objectsPerObject += objectsAdded(censusBefore, census(f.root.get()), n,
                                         objectsPerObject == 0 && qEnvironmentVariableIsSet("ZEM_BENCH_CENSUS"));
        QElapsedTimer drawn;
        drawn.start();
        frame(f.window());
        frameMs += double(drawn.nsecsElapsed()) / 1e6;
        f.settle();
        drawnHeap += heapBytes(f.engine) - before;
        state.ResumeTiming();
    }
    const double iterations = double(state.iterations());
    state.counters["objects"] = n;
    state.counters["ms_per_object"] = loadMs / iterations / n;
    state.counters["first_frame_ms"] = frameMs / iterations;
    state.counters["heap_KiB_per_object"] = loadedHeap / iterations / 1024.0 / n;
    state.counters["script_heap_KiB_per_object"] = scriptHeap / iterations / 1024.0 / n;
    state.counters["drawn_heap_KiB_per_object"] = drawnHeap / iterations / 1024.0 / n;
    state.counters["qobjects_per_object"] = objectsPerObject / iterations;
}

void BM_WorkspaceLoad(benchmark::State &state) { measureLoad(state, pageHost(), false); }
void BM_WorkspaceLoadJoints(benchmark::State &state) { measureLoad(state, pageHost(), true); }
void BM_SceneAloneLoad(benchmark::State &state) { measureLoad(state, sceneHost(), false); }
void BM_SceneAloneLoadJoints(benchmark::State &state) { measureLoad(state, sceneHost(), true); }
void BM_BareSceneLoad(benchmark::State &state) { measureLoad(state, kBareScene, false); }
void BM_BareSceneLoadJoints(benchmark::State &state) { measureLoad(state, kBareScene, true); }
BENCHMARK(BM_WorkspaceLoad)->ArgName("objects")->Arg(10)->Arg(40)->Arg(200)
    ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SceneAloneLoad)->ArgName("objects")->Arg(10)->Arg(40)->Arg(200)
    ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSceneLoad)->ArgName("objects")->Arg(10)->Arg(40)->Arg(200)
    ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkspaceLoadJoints)->ArgName("joints")->Arg(10)->Arg(40)->Arg(200)
    ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SceneAloneLoadJoints)->ArgName("joints")->Arg(10)->Arg(40)->Arg(200)
    ->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSceneLoadJoints)->ArgName("joints")->Arg(10)->Arg(40)->Arg(200)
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
    std::printf("Goals: 40 joints load in under 150 ms, 200 objects in under 600 ms, under 100 KB an object, "
                "the cost per object the same at every size. References in this run: the SceneAlone rows, the "
                "same files in the 3D scene and file loader without the control view, and the BareScene rows, the same "
                "model files made straight into a bare Quick 3D scene. A hold-drag move should take "
                "well under 16.7 ms, one 60 Hz frame.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
