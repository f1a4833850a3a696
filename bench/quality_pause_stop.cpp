// How long the GUI stands still when an operator pauses, stops or closes a running quality test:
// the quality test window on the real engine and CAN stack against a simulated joint, a speed
// item under way each time. A 1 ms probe timer stamps every pass of the event loop; the figure
// for an action is the longest gap between two passes from the action to 1.5 s after it (the
// engine's waits unwind and the window's handlers run in that time). The engine's own times are
// its defaults but for the blocking wait after the stop command, which is the argument (1000 ms
// is the default): read the figures against it. Run it under Xvfb or with QT_QPA_PLATFORM=offscreen.
#include "AppHostSupport.h"
#include "BenchSupport.h"
#include "ServedCanBus.h"
#include "MotorAutoTest.h"
#include "SimJointModule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char *kHost = R"(
import QtQuick
import "qrc:/qml/components"
import "qrc:/qml/UserDef/Dialog"
Item {
    id: mainWindow
    width: 1280; height: 720
    GlobalConfig { id: gConfig }
    property var win: null
    Component {
        id: winComponent
        WinAutoQualityTest { onSigDelete: destroy() }
    }
    function open(ctrlId, name) {
        win = winComponent.createObject(mainWindow, { dialogCtrlId: ctrlId, dialogCtrlName: name })
        if (!win)
            return false
        win.visible = true
        win.opened()
        return true
    }
    function closeImport() { win.importDialog.close() }
    // The start/pause button as the operator presses it.
    function clickStart() { win.clickStart() }
    // The title bar's close once its question about the running test is answered.
    function closeWindow() { win.finishClose() }
    function label() { return win ? win.startLabel : "" }
}
)";

// One speed item: its sampling runs for seconds, so every action below meets it under way.
const char *kStandard = R"(<?xml version="1.0" encoding="UTF-8"?>
<TestConfiguration>
    <Protocol><Type>CAN</Type><Name>CAN_Motor_Test</Name></Protocol>
    <GlobalParameters><Parameter name="ratedSpeed">3000</Parameter></GlobalParameters>
    <TestItems>
        <TestItem><id>7</id><item>速度环检测</item>
            <SubTest><subId>1</subId><description>速度控制精度检测</description><standard>10</standard></SubTest>
        </TestItem>
    </TestItems>
</TestConfiguration>
)";

// Stamps every pass of the event loop, nested loops included.
class LoopProbe
{
public:
    LoopProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_passes.push_back(m_clock.nsecsElapsed()); });
        m_clock.start();
        m_timer.start(1);
    }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    // The longest gap between passes that overlaps [from, from + spanMs], in ms.
    double longestGapMs(qint64 from, int spanMs) const
    {
        const qint64 to = from + qint64(spanMs) * 1000000;
        qint64 longest = 0;
        for (size_t i = 1; i < m_passes.size(); ++i)
            if (m_passes[i] > from && m_passes[i - 1] < to)
                longest = std::max(longest, m_passes[i] - std::max(m_passes[i - 1], from));
        return double(longest) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::vector<qint64> m_passes;
};

struct Bench {
    ServedCanBus can{"quality"};
    std::shared_ptr<SimJointModule> joint;
    QTemporaryDir folder;
    std::unique_ptr<QQmlEngine> engine;
    CompositeSys *facade = nullptr;
    MotorAutoTest *test = nullptr;
    std::unique_ptr<QObject> host;
    int ctrlId = -1;
    QString error;

    explicit Bench(int stopSettleMs)
    {
        SimJointModule::Config c;
        c.moduleId = 5;
        c.identity.modelNumber = 19;
        joint = std::make_shared<SimJointModule>(c);
        can.attach(joint);

        // The engine has to be published before the window is made: its start-up calls it.
        MotorAutoTest::Timing timing;
        timing.stopSettleMs = stopSettleMs;
        host = createAppHost(engine, facade, folder.path(), "import QtQuick\nItem {}",
                             QUrl(QStringLiteral("qrc:/bench/Empty.qml")), error);
        if (!host)
            return;
        test = new MotorAutoTest(timing, folder.path(), engine.get());
        engine->rootContext()->setContextProperty(QStringLiteral("TestController"), test);
        QQmlComponent component(engine.get());
        component.setData(kHost, QUrl(QStringLiteral("qrc:/bench/QualityPauseStop.qml")));
        host.reset(component.create());
        if (!host) {
            error = component.errorString();
            return;
        }
        ctrlId = facade->createMotor();
        facade->setName(ctrlId, QStringLiteral("QJ5"));
        facade->appendCtrlId(ctrlId);
        if (facade->connectMotor(ctrlId, 0, 0, 0, 1000, 5) != 0) {
            error = QStringLiteral("the joint did not connect");
            return;
        }
        if (!spinUntil([&] { return facade->getLocalPara(ctrlId, 63) > 0; }, 10000)) {
            error = QStringLiteral("the joint's parameters did not arrive");
            return;
        }
        QVariant opened;
        QMetaObject::invokeMethod(host.get(), "open", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, ctrlId),
                                  Q_ARG(QVariant, QStringLiteral("QJ5")));
        if (!opened.toBool()) {
            error = QStringLiteral("the window was not made");
            return;
        }
        spin(300);
        QMetaObject::invokeMethod(host.get(), "closeImport");
        const QString path = folder.filePath(QStringLiteral("speed.xml"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(kStandard) < 0) {
            error = QStringLiteral("the standard was not written");
            return;
        }
        f.close();
        test->loadConfigAndSetProtocol(path);
        if (test->testItems().size() != 1)
            error = QStringLiteral("the standard was not taken");
    }
    void call(const char *method) { QMetaObject::invokeMethod(host.get(), method); }
    ~Bench()
    {
        host.reset();
        engine.reset();
    }
};

void BM_QualityPauseStop(benchmark::State &state)
{
    const int settleMs = int(state.range(0));
    Bench b(settleMs);
    if (!b.error.isEmpty()) {
        state.SkipWithError(qPrintable(b.error));
        return;
    }
    // The operator's actions in order, each with the wait before the next. The steps run from
    // timers, inside whatever nested loop the running item is in, as a click would.
    struct Step {
        const char *name;
        std::function<void()> action;
        int thenMs;
        bool measured;
        double gapMs = 0;
        double callMs = 0;
    };
    // A measured step's window, and the blocking it may hold, before the next action comes.
    const int quiet = 1600 + 2 * settleMs;
    std::vector<Step> steps = {
        {"start", [&] { b.call("clickStart"); }, quiet, true}, // the engine pauses for the first prompt
        {"confirm", [&] { b.test->resumeTest(); }, 2500, false},
        {"pause", [&] { b.call("clickStart"); }, quiet, true},
        {"resume", [&] { b.call("clickStart"); }, 2500, false},
        {"stop", [&] { b.test->stopTest(); }, quiet, true}, // as the prompt's cancel and the retest stop
        {"restart", [&] { b.call("clickStart"); }, quiet, false},
        {"confirm_again", [&] { b.test->resumeTest(); }, 2500, false},
        {"close", [&] { b.call("closeWindow"); }, quiet, true},
    };
    int runningAtPause = 0, runningAtStop = 0, runningAtClose = 0;
    bool done = false;
    bool stillRunning = true;
    for (auto _ : state) {
        LoopProbe probe;
        std::vector<qint64> at(steps.size());
        std::function<void(size_t)> run = [&](size_t i) {
            if (i == steps.size()) {
                stillRunning = b.test->running();
                done = true;
                return;
            }
            // The next step is armed first: a resume returns only when its item has ended.
            QTimer::singleShot(steps[i].thenMs, [&, i] { run(i + 1); });
            const std::string name(steps[i].name);
            const int underWay = b.test->running() && !b.test->paused() ? 1 : 0;
            if (name == "pause")
                runningAtPause = underWay;
            else if (name == "stop")
                runningAtStop = underWay;
            else if (name == "close")
                runningAtClose = underWay;
            QElapsedTimer call;
            call.start();
            at[i] = probe.now();
            steps[i].action();
            steps[i].callMs = double(call.nsecsElapsed()) / 1e6;
        };
        QTimer::singleShot(500, [&] { run(0); });
        QDeadlineTimer deadline(60000);
        while (!done && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (size_t i = 0; i < steps.size(); ++i)
            steps[i].gapMs = probe.longestGapMs(at[i], 1500);
    }
    if (!done) {
        state.SkipWithError("the actions did not all run");
        return;
    }
    if (stillRunning) {
        state.SkipWithError("the test still ran after its window was closed");
        return;
    }
    if (!runningAtPause || !runningAtStop || !runningAtClose) {
        state.SkipWithError("the item was not under way at every action");
        return;
    }
    for (const Step &s : steps) {
        if (!s.measured)
            continue;
        const std::string key(s.name);
        state.counters[key + "_stall_ms"] = s.gapMs;
        state.counters[key + "_call_ms"] = s.callMs;
    }
    state.counters["settle_ms"] = settleMs;
}
// The blocking wait after the stop command: the engine's default, and none, to show the rest.
BENCHMARK(BM_QualityPauseStop)->ArgNames({"settle"})->Arg(1000)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
