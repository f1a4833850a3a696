// A point-queue play: 200 joint rows x count 255 (51000 commands, the largest play the 1 MiB send
// buffer takes at count 255 is 205 rows), played to a simulated arm on 127.0.0.6:9999 through
// the application's RobotArm. Figures: the click handler's time, the longest stall of the GUI
// thread's event loop (a 1 ms timer's longest gap) from the click until the arm has decoded every
// command, the time until then, and the first row count the buffer check refuses at count 255.
// Read the stall against 16.7 ms, one 60 Hz frame, and 50 ms, the most a play may hold the window.
// Run it under Xvfb.
//
// Two ways of playing the same queue, in one run: "dialog" is the point-queue dialog's play
// (checked whole, composed on a worker thread, handed to the link at once); "per_command" is a
// handler that calls RobotArm.planmoveJoint once per command in a JavaScript loop, as the dialog
// did before, for comparison.
#include "AppStartup.h"
#include "ControllerTable.h"
#include "RobotArmOper.h"
#include "SimArm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <atomic>
#include <functional>
#include <memory>

namespace {

const char *kScene = R"(
import QtQuick
import QtQuick.Window
import "qrc:/qml/components"
import "qrc:/qml/dialogs/arm"
Window {
    id: mainWindow
    width: 1280; height: 720; visible: true
    GlobalConfig { id: gConfig }
    Item { id: pagearm; signal addPointsig(string points); signal addJawsig(bool openstate) }
    DialogDemo { id: queue_page; objectName: "queue"; visible: true; width: 960; height: 512 }
    // The old play: one planmoveJoint per command, all in the click handler.
    QtObject {
        objectName: "perCommand"
        function play(view, count) {
            for (var m = 0; m < count; ++m) {
                for (var i = 0; i < view.model.rowCount; ++i) {
                    var row = view.model.getRow(i)
                    RobotArm.planmoveJoint(count, [row.j1, row.j2, row.j3, row.j4, row.j5, row.j6],
                                           row.speed, 0, row.delay)
                }
            }
        }
    }
}
)";

// The simulated arm on a thread of its own, as a real arm is another machine: its decoding of
// 51,000 commands is not the window's stall. Created, used and deleted on that thread.
class ArmOnItsThread
{
public:
    explicit ArmOnItsThread(const SimArm::Config &config)
    {
        m_thread.start();
        run([&] {
            m_sim = new SimArm(config);
            m_listening = m_sim->listen();
        });
    }
    ~ArmOnItsThread()
    {
        run([&] { delete m_sim; });
        m_thread.quit();
        m_thread.wait();
    }
    bool listening() const { return m_listening; }
    int clientCount() { int n = 0; run([&] { n = m_sim->clientCount(); }); return n; }
    int planMoveCount() { int n = 0; run([&] { n = int(m_sim->planMoves().size()); }); return n; }
    void clearPlanMoves() { run([&] { m_sim->clearPlanMoves(); }); m_seen = 0; }
    // The count as last seen, without waiting for the arm's thread; asks for a fresh one.
    int seenPlanMoves()
    {
        QMetaObject::invokeMethod(m_sim, [this] { m_seen = int(m_sim->planMoves().size()); }, Qt::QueuedConnection);
        return m_seen;
    }

private:
    void run(const std::function<void()> &f)
    {
        QObject context;
        context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&context, f, Qt::BlockingQueuedConnection);
    }
    QThread m_thread;
    SimArm *m_sim = nullptr; // lives on m_thread
    bool m_listening = false;
    std::atomic<int> m_seen{0};
};

void BM_PlayQueue(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const bool perCommand = state.range(1) == 1;
    SimArm::Config config;
    config.address = QHostAddress(QStringLiteral("127.0.0.6"));
    config.reportPeriodMs = 0;
    ArmOnItsThread sim(config);
    if (!sim.listening()) {
        state.SkipWithError("127.0.0.6:9999 cannot be bound");
        return;
    }
    QQmlEngine engine;
    AppStartup::registerQmlTypes();
    auto *arm = new RobotArmOper(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("RobotArm"), arm);
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/QueueScene.qml")));
    std::unique_ptr<QObject> root(component.create());
    QObject *queue = root ? root->findChild<QObject *>(QStringLiteral("queue")) : nullptr;
    QObject *old = root ? root->findChild<QObject *>(QStringLiteral("perCommand")) : nullptr;
    QObject *table = queue ? queue->findChild<QObject *>(QStringLiteral("tableView")) : nullptr;
    if (!queue || !old || !table) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    arm->connectArm(QStringLiteral("127.0.0.6"));
    QElapsedTimer wait;
    wait.start();
    while ((sim.clientCount() == 0 || !arm->isLinkUp()) && wait.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    queue->setProperty("looptime", 255);
    for (int i = 2; i < rows; ++i) {
        QVariant id;
        QMetaObject::invokeMethod(queue, "generateUniqueId", Q_RETURN_ARG(QVariant, id));
        QMetaObject::invokeMethod(queue, "appendCurrent", Q_ARG(QVariant, id), Q_ARG(QVariant, true));
    }
    const int commands = rows * 255;
    // The window's first frames (shaders, glyphs) are drawn before the click, not during it.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    double handlerMs = 0, stallMs = 0, arriveMs = 0;
    for (auto _ : state) {
        sim.clearPlanMoves();
        QElapsedTimer t;
        t.start();
        if (perCommand)
            QMetaObject::invokeMethod(old, "play", Q_ARG(QVariant, QVariant::fromValue(table)), Q_ARG(QVariant, 255));
        else
            QMetaObject::invokeMethod(queue, "play_j");
        handlerMs = t.nsecsElapsed() / 1e6;
        qint64 last = t.elapsed();
        qint64 longest = last;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, t.elapsed() - last);
            last = t.elapsed();
        });
        tick.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (sim.seenPlanMoves() >= commands || t.elapsed() > 60000)
                loop.quit();
        });
        poll.start(5);
        loop.exec();
        arriveMs = t.elapsed();
        stallMs = double(longest);
        if (!queue->property("refusal").toString().isEmpty() || sim.planMoveCount() != commands)
            state.SkipWithError(qPrintable(QStringLiteral("%1 of %2 arrived; %3").arg(sim.planMoveCount())
                                               .arg(commands).arg(queue->property("refusal").toString())));
    }
    state.counters["commands"] = commands;
    state.counters["handler_ms"] = handlerMs;
    state.counters["longest_stall_ms"] = stallMs;
    state.counters["all_decoded_ms"] = arriveMs;
    root.reset();
    controllertable::clear();
}
BENCHMARK(BM_PlayQueue)
    ->ArgNames({"rows", "per_command"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The first row count that the buffer check refuses at count 255.
void BM_RefusalPoint(benchmark::State &state)
{
    int first = 0;
    for (auto _ : state) {
        first = 1;
        while (RobotArmOper::planFitsSendBuffer(qint64(first) * 255))
            ++first;
    }
    state.counters["refused_rows_at_255"] = first;
    state.counters["refused_commands"] = first * 255;
}
BENCHMARK(BM_RefusalPoint)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QApplication app(argc, argv);
    std::printf("Reference: 16.7 ms is one 60 Hz frame; the send buffer holds 1 MiB of 20-byte plan moves.\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
