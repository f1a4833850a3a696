// The engine's run control over a joint without a module behind it: records, progress, verdicts,
// pause and stop, protocol selection and the standards from the cache.
#include "ControllerTable.h"
#include "MotorAutoTest.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"
#include "TestWait.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shortens the waits that run control passes through; the fields not set here keep the defaults of
// Timing.
MotorAutoTest::Timing fast()
{
    MotorAutoTest::Timing t;
    t.stepGapMs = 5;
    t.stopSettleMs = 1;
    t.batteryDelayMs = 5;
    t.factorySaveDelayMs = 5;
    t.settleMs = 1;
    return t;
}

// Exercises run control without bus traffic: the joint is registered, so a run can start, and the
// loaded records fail at once, so no test here depends on a module's answers.
class AutoTestEngine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mng = std::make_unique<MotorOperMng>();
        id = mng->createMotor(); // registered, never connected
        ASSERT_GE(id, 0);
        test = std::make_unique<MotorAutoTest>(fast(), dir.path());
        test->setMotorId(id);
    }
    void TearDown() override
    {
        // The test object goes before the manager that owns its joint. The controller table is
        // shared by the whole process, so it is cleared last; values left in it would reach the
        // next test, and the cache test below needs an empty one.
        test.reset();
        mng.reset();
        controllertable::clear();
    }

    // Records with ids no item takes: each is recorded "NG" at once.
    void loadRecords(int count, int firstId = 40)
    {
        QString items;
        // The single arg call fills both %1 places, so the first record gets id 40 and item name
        // x40, the next 41 and x41.
        for (int i = 0; i < count; ++i)
            items += QStringLiteral("<TestItem><id>%1</id><item>x%1</item><SubTest><subId>1</subId></SubTest></TestItem>")
                         .arg(firstId + i);
        const QString path = dir.filePath("s.xml");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("<TestConfiguration><TestItems>%1</TestItems></TestConfiguration>").arg(items).toUtf8());
        // Closing flushes the buffered text; importConfig opens the file by its path and must find
        // it complete.
        f.close();
        test->importConfig(path);
        ASSERT_EQ(test->records().size(), count);
    }

    // Declared first and so destroyed last, which keeps the folder in place while the test object
    // exists.
    QTemporaryDir dir;
    std::unique_ptr<MotorOperMng> mng;
    std::unique_ptr<MotorAutoTest> test;
    int id = -1;
};

TEST_F(AutoTestEngine, ElevenRecordsReportProgressInStepsAndFailTheUnknownItems)
{
    // Eleven does not divide 100, which shows the rounding: progress is done * 100 / 11 cut to a
    // whole number, so 1 gives 9, 7 gives 63 and 11 gives exactly 100.
    loadRecords(11);
    QSignalSpy progress(test.get(), &MotorAutoTest::progressChanged);
    QSignalSpy completed(test.get(), &MotorAutoTest::testCompleted);
    QSignalSpy prompts(test.get(), &MotorAutoTest::needUserAction);
    test->startTest();
    EXPECT_TRUE(test->running());
    EXPECT_TRUE(test->paused()) << "the run begins paused for the operator";
    ASSERT_EQ(prompts.count(), 1);
    test->resumeTest();
    ASSERT_TRUE(zem::test::waitUntil([&] { return completed.count() == 1; }, 3000));
    QList<int> steps;
    for (const auto &args : progress)
        steps << args.at(0).toInt();
    EXPECT_EQ(steps, (QList<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 100}));
    EXPECT_FALSE(completed.first().at(0).toBool());
    for (const SubTest &r : test->records()) {
        EXPECT_EQ(r.result, "NG");
        EXPECT_EQ(r.status, SubTest::FAILED);
        EXPECT_TRUE(r.log.isEmpty());
    }
    EXPECT_FALSE(test->running());
}

TEST_F(AutoTestEngine, EmptyListCompletesNotPassedAndStopNeverCompletes)
{
    QSignalSpy completed(test.get(), &MotorAutoTest::testCompleted);
    QSignalSpy running(test.get(), &MotorAutoTest::runningChanged);
    test->startTest();
    test->resumeTest();
    // No event loop runs between resumeTest and this check, so an empty list has to complete
    // inside the call.
    ASSERT_EQ(completed.count(), 1);
    EXPECT_FALSE(completed.first().at(0).toBool()) << "nothing tested is no pass";

    loadRecords(3);
    // Drops the signals of the empty run, so that the 2 counted below are one for the start and
    // one for the stop.
    running.clear();
    test->startTest();
    test->stopTest();
    // Ten step gaps of 5 ms: a step still scheduled after the stop would have fired and completed
    // the run by now.
    QTest::qWait(50);
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(running.count(), 2);
    test->stopTimmer(); // idle: still reports not running
    EXPECT_EQ(running.count(), 3);

    // No joint under the id: start does nothing at all.
    test->setMotorId(12345);
    // Starting would touch the records, so a count of 0 shows that the refusal comes before any
    // change to them.
    QSignalSpy any(test.get(), &MotorAutoTest::testItemsChanged);
    test->startTest();
    EXPECT_FALSE(test->running());
    EXPECT_EQ(any.count(), 0);
}

TEST_F(AutoTestEngine, PauseInTheGapAfterTheLastSubTestLeadsStraightToCompletion)
{
    MotorAutoTest::Timing t = fast();
    // Long enough for the pause to fall inside the gap. The replaced test object has no motor yet,
    // so the id is set again.
    t.stepGapMs = 300;
    test = std::make_unique<MotorAutoTest>(t, dir.path());
    test->setMotorId(id);
    loadRecords(1);
    QSignalSpy completed(test.get(), &MotorAutoTest::testCompleted);
    test->startTest();
    test->resumeTest(); // the record runs at once; completion would follow 300 ms later
    ASSERT_EQ(test->records().first().result, "NG");
    test->pauseTest();
    // Waits past the 300 ms gap, so a completion the pause had not held back would show.
    QTest::qWait(400);
    EXPECT_EQ(completed.count(), 0);
    test->resumeTest();
    // Checked without waiting: resuming finds no record left and completes in the same call,
    // without starting a new gap.
    EXPECT_EQ(completed.count(), 1);
}

TEST_F(AutoTestEngine, ProtocolSelectionAndStandardsFromTheCache)
{
    QSignalSpy protocol(test.get(), &MotorAutoTest::protocolTypeChanged);
    // The first argument is not the protocol type: (2, 0) stays with CAN, whereas (0, 1) selects
    // type 2, EtherCAT. Selecting the current protocol again emits nothing, so the count stays at
    // 1 below.
    test->setProtocolFromQML(2, 0);
    EXPECT_EQ(protocol.count(), 0) << "CAN already";
    test->setAcuType("KPL-WJ60-70-PRO-101");
    test->setProtocolFromQML(0, 1);
    EXPECT_EQ(test->protocolType(), 2);
    EXPECT_EQ(test->getCurrentProtocolName(), "EtherCAT");
    EXPECT_EQ(test->acuType(), "KPL-WJ60-70-PRO-101") << "re-reading the identity keeps the model";
    test->setProtocolFromQML(0, 1);
    EXPECT_EQ(protocol.count(), 1);
    // Type 1 is what the text "CANopen" parses to, but it has no display name here.
    test->setProtocolType(1);
    EXPECT_EQ(test->getCurrentProtocolName(), "Unknown");

    // Nothing cached: type -1, the fallback row, and the brake flag of the all-ones word.
    test->setReduceRatio(101);
    test->updateMotorInfo();
    EXPECT_EQ(test->acuType(), "Unknown-B");
    EXPECT_EQ(test->ratedSpeed(), 5000);

    // Clearing the preview sets the rated speed to 0 but keeps the ratio and the model text, which
    // describe the joint and not the standard.
    test->clearPreviewStandards();
    EXPECT_EQ(test->reduceRatio(), 101);
    EXPECT_EQ(test->acuType(), "Unknown-B");
    EXPECT_EQ(test->ratedSpeed(), 0);
}

} // namespace
