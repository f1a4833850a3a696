// What the quality test must never do to a module on the bench: run it after a stop or pause,
// drive more current than the standard allows, store limits derived from unread values, or leave
// behind the limits it changed.
#include "AutoTestBusFixture.h"

#include <algorithm>

using namespace autotestfixture;
using Mode = SimJointState::Mode;

namespace {

const char kSpeedItem[] = R"(
        <TestItem><id>7</id><item>速度环检测</item>
            <SubTest><subId>1</subId><description>速度控制精度检测</description><standard>10</standard></SubTest>
        </TestItem>)";

const char kHoldItem[] = R"(
        <TestItem><id>10</id><item>电池电压检测</item>
            <SubTest><subId>1</subId><description>断电位置保持检测</description></SubTest>
        </TestItem>)";

} // namespace

class AutoTestSafety : public AutoTestBusTest
{
protected:
    // Loads the standard and starts; the start prompt is confirmed once.
    void startWith(int id, const QByteArray &standard)
    {
        test->setMotorId(id);
        test->getInfo(id);
        test->loadConfigAndSetProtocol(writeStandard(standard));
        ASSERT_FALSE(test->records().isEmpty());
        test->startTest();
        ASSERT_TRUE(test->paused());
        // Confirmed from the event loop, as the window does: the items then wait in loops nested
        // in the test's own waits, and timers are what can act during them.
        QTimer::singleShot(0, test.get(), [this] { test->resumeTest(); });
    }

    // The module stays stopped for a while: nothing set it moving again.
    void expectStaysStopped(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QTest::qWait(20);
            ASSERT_EQ(moduleMode(), Mode::Stop) << "after " << clock.elapsed() << " ms";
        }
    }
};

TEST_F(AutoTestSafety, StopOrPauseDuringARampSendsNoFurtherRunCommand)
{
    MotorAutoTest::Timing timing = shortTiming();
    timing.rampIntervalMs = 150; // a ramp of several steps is under way when the operator acts
    const auto isStop = [](const SimJointModule::RunCommand &c) { return c.msg == JointMsg::ModeSwitch && c.value == 5; };
    // Whether the stop has reached the module since the operator acted: frames arrive in the
    // order sent, so what the module got before it was under way already.
    const auto stopArrived = [&] {
        const auto got = module->runCommands();
        return std::any_of(got.begin(), got.end(), isStop);
    };
    enum Act { Stop, Pause, PauseThenStop };
    for (const Act act : {Stop, Pause, PauseThenStop}) {
        SCOPED_TRACE(act);
        const bool pause = act == Pause;
        useTiming(timing);
        const int id = connectJoint();
        bool acted = false;
        int movingAfter = 0;
        QElapsedTimer since;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (!acted) {
                if (moduleMode() == Mode::Stop)
                    return;
                acted = true;
                module->clearRunCommands();
                since.start();
                if (act != Stop)
                    test->pauseTest();
                if (act != Pause)
                    test->stopTest(); // a second end for the same ramp, before it is deleted
            } else if (stopArrived() && moduleMode() != Mode::Stop) {
                ++movingAfter; // after the stop, something set it moving again
            }
        });
        watcher.start(10);
        startWith(id, shortStandard(kSpeedItem));
        ASSERT_TRUE(zem::test::waitUntil([&] { return acted && stopArrived() && since.elapsed() > 1500; }, 15000));
        watcher.stop();
        EXPECT_EQ(movingAfter, 0);
        // Nothing but stops reached the module after the first stop.
        const auto got = module->runCommands();
        for (auto c = std::find_if(got.begin(), got.end(), isStop); c != got.end(); ++c)
            EXPECT_TRUE(isStop(*c)) << "run command " << int(c->msg) << " with " << c->value << " after the stop";
        EXPECT_EQ(moduleMode(), Mode::Stop);
        EXPECT_EQ(test->running(), pause);
        EXPECT_EQ(test->records().first().result, "NG");
        // The speed limits the item had set are back.
        int32_t maxSpeed = 0;
        module->withState([&](SimJointState &s) { maxSpeed = s.readParam(103, 2); });
        EXPECT_EQ(maxSpeed, 5000);
        test->stopTimmer();
        mng->rmvMotor(id);
    }
}

TEST_F(AutoTestSafety, PauseBeforeTheDelayedHoldCheckCancelsIt)
{
    MotorAutoTest::Timing timing = shortTiming();
    timing.batteryDelayMs = 400;
    useTiming(timing);
    const int id = connectJoint();
    int prompts = 0;
    QObject::connect(test.get(), &MotorAutoTest::needUserAction, test.get(), [&](const QString &msg) {
        if (msg.contains(QStringLiteral("下电")))
            ++prompts;
    });
    startWith(id, shortStandard(kHoldItem));
    ASSERT_TRUE(zem::test::waitUntil([&] { return prompts == 1; }, 15000));
    EXPECT_EQ(test->batteryPhase(), 2);
    test->resumeTest(); // the check starts 400 ms later ...
    test->pauseTest();  // ... unless the operator pauses first
    expectStaysStopped(800);
    EXPECT_EQ(test->batteryPhase(), 2) << "the check never ran";
    test->stopTest();
}

TEST_F(AutoTestSafety, StartCurrentSearchStopsAtTheStandardsCeiling)
{
    const int id = connectJoint();
    // A threshold the free-running simulated motor cannot pass within 30 mA steps of 50 ms.
    QByteArray standard = shortStandard(R"(
        <TestItem><id>6</id><item>电流环检测</item>
            <SubTest><subId>1</subId><description>启动电流检测</description><standard>0-30</standard></SubTest>
        </TestItem>)");
    standard.replace(R"("startCurrentPositionThreshold">1000<)", R"("startCurrentPositionThreshold">1000000<)");
    double peak = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        module->withState([&](SimJointState &s) {
            if (s.mode() == Mode::Current) // stopping brakes with current of its own
                peak = std::max(peak, std::abs(s.current()));
        });
    });
    sampler.start(5);
    QSignalSpy completed(test.get(), &MotorAutoTest::testCompleted);
    startWith(id, standard);
    ASSERT_TRUE(zem::test::waitUntil([&] { return completed.count() == 1; }, 10000));
    EXPECT_EQ(test->records().first().log, QStringLiteral("电流升至上限30mA仍未测得启动电流"));
    EXPECT_LE(peak, 31.0);
    // The stop is on its way to the module when the test reports its end.
    EXPECT_TRUE(zem::test::waitUntil([&] { return moduleMode() == Mode::Stop; }, 1000)) << "the joint is stopped";
}

// The start position is read from the module, not taken from the cache: a module that stops
// answering must not get a current ramp measured against a stale position.
TEST_F(AutoTestSafety, StartCurrentSearchCommandsNothingWhenThePositionCannotBeRead)
{
    const int id = connectJoint();
    bool currentSeen = false;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        module->withState([&](SimJointState &s) { currentSeen = currentSeen || s.mode() == Mode::Current; });
    });
    sampler.start(5);
    QSignalSpy completed(test.get(), &MotorAutoTest::testCompleted);
    startWith(id, shortStandard(R"(
        <TestItem><id>6</id><item>电流环检测</item>
            <SubTest><subId>1</subId><description>启动电流检测</description><standard>0-300</standard></SubTest>
        </TestItem>)"));
    module->setAnswering(false); // it still hears every command
    ASSERT_TRUE(zem::test::waitUntil([&] { return completed.count() == 1; }, 10000));
    EXPECT_FALSE(completed.first().at(0).toBool());
    EXPECT_EQ(test->records().first().log, QStringLiteral("位置读取失败"));
    EXPECT_FALSE(currentSeen);
    module->setAnswering(true);
}

TEST_F(AutoTestSafety, ParameterSaveWritesNothingWhenTheAbsoluteLimitReadsZero)
{
    module->withState([](SimJointState &s) { s.writeParam(102, 4, 0); });
    const int id = connectJoint();
    QSignalSpy completed(test.get(), &MotorAutoTest::testCompleted);
    startWith(id, shortStandard(R"(
        <TestItem><id>11</id><item>参数保存检测</item>
            <SubTest><subId>1</subId><description>参数保存功能检测</description></SubTest>
        </TestItem>)"));
    ASSERT_TRUE(zem::test::waitUntil([&] { return completed.count() == 1; }, 10000));
    EXPECT_FALSE(completed.first().at(0).toBool());
    EXPECT_EQ(test->records().first().log, QStringLiteral("最大电流绝对值读取失败，未写入参数"));
    int32_t maxCurr = 0, minCurr = 0, maxSpeed = 0;
    module->withState([&](SimJointState &s) {
        maxCurr = s.readParam(102, 0);
        minCurr = s.readParam(102, 1);
        maxSpeed = s.readParam(103, 2);
    });
    EXPECT_EQ(maxCurr, 10000);
    EXPECT_EQ(minCurr, -10000);
    EXPECT_EQ(maxSpeed, 5000);
}

TEST_F(AutoTestSafety, FactoryResetAndStandardChangesAreRefusedWhileATestRuns)
{
    const int id = connectJoint();
    module->withState([](SimJointState &s) { s.writeParam(103, 2, 4321); });
    test->setMotorId(id);
    test->loadConfigAndSetProtocol(writeStandard(shortStandard(kSpeedItem)));
    test->startTest(); // running, paused at the start prompt
    ASSERT_TRUE(test->running());
    QSignalSpy errors(test.get(), &MotorAutoTest::testError);
    // Every call that would swap the records, the standard or the protocol strategy under the
    // running item, or reset the module it measures, is refused with an error of its own.
    test->factoryReset(id);
    test->importConfig(TEST_DATA_DIR "/CAN_60_70_101.xml");
    test->setProtocolType(2);
    test->loadConfigAndSetProtocol(TEST_DATA_DIR "/CAN_60_70_101.xml");
    test->clearTestItems();
    test->resetAllResults();
    test->clearPreviewStandards();
    test->setProtocolFromQML(0, 1);
    test->applyMotorModelPairAndRatio(QStringLiteral("70"), QStringLiteral("90"), 51);
    EXPECT_EQ(errors.count(), 9);
    EXPECT_EQ(test->records().size(), 1);
    EXPECT_EQ(test->protocolType(), 0);
    QTest::qWait(200);
    int32_t maxSpeed = 0;
    module->withState([&](SimJointState &s) { maxSpeed = s.readParam(103, 2); });
    EXPECT_EQ(maxSpeed, 4321) << "no factory reset reached the module";
    test->stopTest();

    // Idle, the reset goes through and is saved after the delay.
    test->factoryReset(id);
    ASSERT_TRUE(zem::test::waitUntil(
        [&] {
            module->withState([&](SimJointState &s) { maxSpeed = s.readParam(103, 2); });
            return maxSpeed == 5000;
        },
        3000));

    // An id whose operation object is not a joint's finds no motor.
    QObject other;
    ctrlIdOperMap().insert(9999, &other);
    test->factoryReset(9999);
    ctrlIdOperMap().remove(9999);
    EXPECT_EQ(errors.last().at(0).toString(), QStringLiteral("没有发现电机"));
}

TEST_F(AutoTestSafety, RemovingTheJointDuringAnItemEndsTheRun)
{
    const int id = connectJoint();
    QSignalSpy errors(test.get(), &MotorAutoTest::testError);
    QSignalSpy running(test.get(), &MotorAutoTest::runningChanged);
    QTimer remover;
    remover.setSingleShot(true);
    QObject::connect(&remover, &QTimer::timeout, [&] { mng->rmvMotor(id); });
    startWith(id, shortStandard(kSpeedItem));
    QObject::connect(test.get(), &MotorAutoTest::testResumed, [&] { remover.start(400); });
    ASSERT_TRUE(zem::test::waitUntil([&] { return !test->running(); }, 10000));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().at(0).toString(), QStringLiteral("电机已移除，测试已停止"));
    EXPECT_EQ(test->records().first().result, "NG");
}
