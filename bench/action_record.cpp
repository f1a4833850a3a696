// What one press of "录制" costs against the size of the action file: writeAction of a pose of
// six joints and one hand into a file already holding 10, 100 or 1000 such actions, the record
// window's refresh of its action list from that file, and the two together as one click does
// them. "first" is a recording into a file the store has not written in this run (after start or
// an outside edit), "next" the recordings after it. The window lists a file when it shows it, and
// the store then checks the file's layout off the GUI thread; the first click comes after the
// pause a user takes to name the pose (first:1, the check done), or at once (first:2, the click
// waits for the check; wall time counts it, the GUI thread's processor time does not). Read
// against 50 ms, the goal for a click at 1,000 actions, and 100 ms, where a click starts to feel
// slow.
#include "AppStartup.h"
#include "CompositeSys.h"
#include "XmlHelper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

const char *kScene = R"(
import QtQuick
import "qrc:/qml/components"
import "qrc:/qml/UserDef/Dialog"
Item {
    GlobalConfig { id: gConfig }
    DialogActionRecord { id: recordWindow; objectName: "recordWindow" }
    function refresh() { recordWindow.updateActionListModel(); return recordWindow.actionModel.count }
    // As the control menu does on "录制" into the current file.
    function recordAndRefresh(name, joints, hands) {
        if (!CompositeSys.writeAction(name, joints, hands, recordWindow.fileBox.getText()))
            return -1
        return refresh()
    }
    function selectFiles() { recordWindow.updateFileNamesListModel() }
}
)";

QJsonObject pose(int n)
{
    QJsonObject joints;
    for (int j = 1; j <= 6; ++j)
        joints.insert(QStringLiteral("Joint%1").arg(j), 10.0 * j + n * 0.001);
    return joints;
}

const QJsonObject kHand{{QStringLiteral("Hand1"), QStringLiteral("10,20,30,40,50,60")}};

// A file of `count` recorded poses in a fresh store folder; its bytes, for restoring.
QByteArray makeFile(CompositeSys &facade, const QString &name, int count)
{
    QFile::remove(XmlHelper::instance()->folderPath() + QLatin1Char('/') + name);
    facade.createActionFile(name);
    for (int i = 0; i < count; ++i)
        facade.writeAction(QStringLiteral("Pose%1").arg(i), pose(i), kHand, name);
    QFile file(XmlHelper::instance()->folderPath() + QLatin1Char('/') + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

struct Store {
    QTemporaryDir dir;
    Store()
    {
        XmlHelper::instance()->setBaseDir(dir.path());
        QDir().mkpath(XmlHelper::instance()->folderPath());
    }
};

const QString kFile = QStringLiteral("bench.xml");

QString filePath()
{
    return XmlHelper::instance()->folderPath() + QLatin1Char('/') + kFile;
}

// The file put back as it was, behind the store's back (as an outside edit would).
void restore(const QByteArray &bytes)
{
    QFile file(filePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// range(1) 1: every recording into a file the store did not write ("first"); 0: recordings one
// after another, the file growing by one action each ("next", a fixed count of them).
void BM_WriteAction(benchmark::State &state)
{
    Store store;
    CompositeSys facade;
    const QByteArray original = makeFile(facade, kFile, int(state.range(0)));
    const bool first = state.range(1) != 0;
    int n = 0;
    for (auto _ : state) {
        ++n;
        if (!facade.writeAction(QStringLiteral("New%1").arg(n), pose(n), kHand, kFile)) {
            state.SkipWithError("writeAction refused");
            break;
        }
        if (first) {
            state.PauseTiming();
            restore(original);
            state.ResumeTiming();
        }
    }
    state.counters["file_kB"] = double(original.size()) / 1024.0;
}
BENCHMARK(BM_WriteAction)
    ->ArgNames({"actions", "first"})
    ->ArgsProduct({{10, 100, 1000}, {1, 0}})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

// The record window over a file of `count` actions, with the file selected.
struct RecordScene {
    Store store;
    QQmlEngine engine;
    CompositeSys *facade = new CompositeSys(&engine);
    QByteArray original;
    std::unique_ptr<QObject> root;

    bool open(benchmark::State &state, int count)
    {
        AppStartup::registerQmlTypes();
        engine.rootContext()->setContextProperty(QStringLiteral("CompositeSys"), facade);
        original = makeFile(*facade, kFile, count);
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/RecordScene.qml")));
        root.reset(component.create());
        if (!root) {
            state.SkipWithError(qPrintable(component.errorString()));
            return false;
        }
        QMetaObject::invokeMethod(root.get(), "selectFiles");
        return true;
    }
};

void BM_ListRefresh(benchmark::State &state)
{
    RecordScene scene;
    if (!scene.open(state, int(state.range(0))))
        return;
    for (auto _ : state) {
        QVariant rows;
        QMetaObject::invokeMethod(scene.root.get(), "refresh", Q_RETURN_ARG(QVariant, rows));
        if (rows.toInt() != state.range(0)) {
            state.SkipWithError("the list does not show the file's actions");
            break;
        }
    }
    state.counters["file_kB"] = double(scene.original.size()) / 1024.0;
}
BENCHMARK(BM_ListRefresh)->ArgNames({"actions"})->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// One click: the recording and the list refresh after it, as the window and its host do them;
// range(1): 0 the next clicks, 1 the first after the window listed the file and the user's pause,
// 2 the first at once after the listing.
void BM_RecordClick(benchmark::State &state)
{
    RecordScene scene;
    const int count = int(state.range(0));
    const bool first = state.range(1) != 0;
    const bool pause = state.range(1) == 1;
    if (!scene.open(state, count))
        return;
    int n = 0;
    for (auto _ : state) {
        QVariant rows;
        ++n;
        QMetaObject::invokeMethod(scene.root.get(), "recordAndRefresh", Q_RETURN_ARG(QVariant, rows),
                                  Q_ARG(QVariant, QStringLiteral("Click%1").arg(n)), Q_ARG(QVariant, pose(n)),
                                  Q_ARG(QVariant, kHand));
        if (rows.toInt() != count + (first ? 1 : n)) {
            state.SkipWithError("the list does not show the recorded action");
            break;
        }
        if (first) {
            state.PauseTiming();
            restore(scene.original);
            QMetaObject::invokeMethod(scene.root.get(), "refresh");
            if (pause)
                XmlHelper::instance()->settle();
            state.ResumeTiming();
        }
    }
    state.counters["file_kB"] = double(scene.original.size()) / 1024.0;
}
BENCHMARK(BM_RecordClick)
    ->ArgNames({"actions", "first"})
    ->ArgsProduct({{10, 100, 1000}, {1, 2, 0}})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("One recording and one list refresh against the file size; goal at 1,000 actions: a click "
                "(BM_RecordClick) under 50 ms; a click feels slow above 100 ms.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
