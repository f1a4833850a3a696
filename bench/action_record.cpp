// What one press of "录制" costs against the size of the action file: writeAction of a pose of
// six joints and one hand into a file already holding 10, 100 or 1000 such actions (the whole file
// is read, extended and replaced), and the record window's refresh of its action list from that
// file (read, names listed, list model refilled). Read against 100 ms, where a click starts to
// feel slow.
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

void BM_WriteAction(benchmark::State &state)
{
    Store store;
    CompositeSys facade;
    const QString name = QStringLiteral("bench.xml");
    const QByteArray original = makeFile(facade, name, int(state.range(0)));
    const QString path = XmlHelper::instance()->folderPath() + QLatin1Char('/') + name;
    for (auto _ : state) {
        if (!facade.writeAction(QStringLiteral("New"), pose(0), kHand, name)) {
            state.SkipWithError("writeAction refused");
            break;
        }
        state.PauseTiming();
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(original);
        file.close();
        state.ResumeTiming();
    }
    state.counters["file_kB"] = double(original.size()) / 1024.0;
}
BENCHMARK(BM_WriteAction)->ArgNames({"actions"})->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ListRefresh(benchmark::State &state)
{
    Store store;
    AppStartup::registerQmlTypes();
    QQmlEngine engine;
    auto *facade = new CompositeSys(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("CompositeSys"), facade);
    const QByteArray original = makeFile(*facade, QStringLiteral("bench.xml"), int(state.range(0)));
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/RecordScene.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    QMetaObject::invokeMethod(root.get(), "selectFiles");
    for (auto _ : state) {
        QVariant rows;
        QMetaObject::invokeMethod(root.get(), "refresh", Q_RETURN_ARG(QVariant, rows));
        if (rows.toInt() != state.range(0)) {
            state.SkipWithError("the list does not show the file's actions");
            break;
        }
    }
    state.counters["file_kB"] = double(original.size()) / 1024.0;
}
BENCHMARK(BM_ListRefresh)->ArgNames({"actions"})->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("One recording and one list refresh against the file size; a click feels slow above 100 ms.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
