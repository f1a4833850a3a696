/*
 * Runs the whole quality test against a simulated joint module, without its window. The XML
 * helpers build a standard, writeStandard puts it in the temporary folder, and runWindowSequence
 * loads it for a joint that connectJoint has already connected. Progress comes back through
 * signals: prompts go to answerPrompts, the end of the test to a spy, and the logs are read from
 * the records with logOf. A test that wants other times calls useTiming first, then answerPrompts,
 * then runWindowSequence, because the prompts are connected to the test object of that moment.
 */
#pragma once

// A simulated joint module on the real CAN stack, its joint manager with a fast live poll, and a
// quality test object with shortened times and a temporary program directory.
#include "../controllers/JointBusFixture.h"
#include "MotorAutoTest.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"
#include "QualityTestTiming.h"
#include "CtrlIdOperMap.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace autotestfixture {

// Every item, with limits that fit the simulated module and times a test can wait for.
inline QByteArray shortStandard(const QString &items)
{
    // The items replace %1, the only placeholder in the template. The text is encoded as UTF-8 to
    // agree with the XML declaration, which matters for the Chinese item names.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<TestConfiguration>
    <Protocol><Type>CAN</Type><Name>CAN_Motor_Test</Name></Protocol>
    <GlobalParameters>
        <Parameter name="ratedSpeed">3000</Parameter>
        <Parameter name="positionZeroTimeoutMs">5000</Parameter>
        <Parameter name="positionTargetTimeoutMs">5000</Parameter>
        <Parameter name="startCurrentPositionThreshold">1000</Parameter>
        <Parameter name="temperatureTestTimeoutMs">1000</Parameter>
        <Parameter name="positionTestFirstTarget">200000</Parameter>
        <Parameter name="positionTestSecondTarget">400000</Parameter>
        <Parameter name="batteryTestStableThreshold">3</Parameter>
        <Parameter name="batteryTestTimeoutMs">3000</Parameter>
    </GlobalParameters>
    <TestItems>%1
    </TestItems>
</TestConfiguration>
)")
        .arg(items)
        .toUtf8();
}

// The subId starts again at 1 in each item, so only the pair names a sub-test: 9 and 2 is the
// temperature check in position running. Some sub-tests, such as 6/2 and 10/1, carry no standard.
inline const char kAllItems[] = R"(
        <TestItem><id>4</id><item>版本检查</item>
            <SubTest><subId>1</subId><description>硬件版本检查</description><standard>01020003</standard></SubTest>
            <SubTest><subId>2</subId><description>软件版本检查</description><standard>00020108</standard></SubTest>
        </TestItem>
        <TestItem><id>5</id><item>硬件配置检查</item>
            <SubTest><subId>1</subId><description>极对数、减速比、采样电阻检查</description></SubTest>
        </TestItem>
        <TestItem><id>6</id><item>电流环检测</item>
            <SubTest><subId>1</subId><description>启动电流检测</description><standard>0-300</standard></SubTest>
            <SubTest><subId>2</subId><description>运行电流检测</description></SubTest>
        </TestItem>
        <TestItem><id>7</id><item>速度环检测</item>
            <SubTest><subId>1</subId><description>速度控制精度检测</description><standard>10</standard></SubTest>
        </TestItem>
        <TestItem><id>8</id><item>位置环检测</item>
            <SubTest><subId>1</subId><description>位置控制精度检测</description><standard>100</standard></SubTest>
        </TestItem>
        <TestItem><id>9</id><item>温度检测</item>
            <SubTest><subId>1</subId><description>高速运行温度检测</description><standard>10-50</standard></SubTest>
            <SubTest><subId>2</subId><description>位置运行温度检测</description><standard>10-50</standard></SubTest>
        </TestItem>
        <TestItem><id>10</id><item>电池电压检测</item>
            <SubTest><subId>1</subId><description>断电位置保持检测</description></SubTest>
        </TestItem>
        <TestItem><id>11</id><item>参数保存检测</item>
            <SubTest><subId>1</subId><description>参数保存功能检测</description></SubTest>
        </TestItem>)";

} // namespace autotestfixture

class AutoTestBusTest : public JointBusTest
{
protected:
    void SetUp() override
    {
        JointBusTest::SetUp();
        MotorOperMng::Timing timing;
        // In milliseconds; set before the manager is made, which takes the timing in its
        // constructor.
        timing.pollMs = 50;
        mng = std::make_unique<MotorOperMng>(timing, nullptr);
        mng->setDataRoot(dir.path());
        test = std::make_unique<MotorAutoTest>(autotestfixture::shortTiming(), dir.path());
        // A module whose encoder was calibrated.
        module->withState([](SimJointState &s) {
            s.writeParam(107, 0, 1234);
            // Saved as well as written, since answerPrompts may power-cycle the module in the
            // middle of a test.
            s.save();
        });
    }
    void TearDown() override
    {
        // The reverse of the order in SetUp: the test object and the manager go before the base
        // class takes down what they run on.
        test.reset();
        mng.reset();
        JointBusTest::TearDown();
    }

    // Replaces the test object, and with it every connection made to the old one, so call it
    // before answerPrompts and runWindowSequence.
    void useTiming(const MotorAutoTest::Timing &timing)
    {
        test = std::make_unique<MotorAutoTest>(timing, dir.path());
    }

    SimJointState::Mode moduleMode()
    {
        SimJointState::Mode mode{};
        // The state is reached only inside the callback, so the mode is copied out of it.
        module->withState([&](SimJointState &s) { mode = s.mode(); });
        return mode;
    }

    // Returns the id even when a wait has failed. The checks are EXPECT ones because a fatal gtest
    // assertion cannot be used in a function that returns a value.
    int connectJoint()
    {
        const int id = mng->createMotor();
        EXPECT_EQ(mng->connectMotor(id, -1, 5, 0, 1000, 5), 0);
        EXPECT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(id); }, 3000));
        MotorOper *op = mng->oper(id);
        for (uint16_t type : {MotorTypeHelper::GET_MOTOR_MODEL, MotorTypeHelper::GET_REDUC_RATIO, MotorTypeHelper::GET_HARDWARE_VERSION, MotorTypeHelper::GET_SOFTWARE_VERSION})
            op->getParameter(type, 50, 5);
        // The answers arrive after the requests, so being connected is not enough. This waits
        // until all four values are held locally, for at most 3000 ms on top of the wait for the
        // connection.
        EXPECT_TRUE(zem::test::waitUntil(
            [&] {
                return op->hasLocalPara(MotorTypeHelper::GET_MOTOR_MODEL) && op->hasLocalPara(MotorTypeHelper::GET_REDUC_RATIO)
                       && op->hasLocalPara(MotorTypeHelper::GET_HARDWARE_VERSION) && op->hasLocalPara(MotorTypeHelper::GET_SOFTWARE_VERSION);
            },
            3000));
        return id;
    }

    QString writeStandard(const QByteArray &bytes)
    {
        // The name is fixed, so a second call overwrites the first standard. The file is closed
        // when `f` goes out of scope, before the caller can use the path.
        const QString path = dir.filePath("short.xml");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Confirms every prompt as the window does; power-cycles the module when asked to.
    void answerPrompts()
    {
        QObject::connect(test.get(), &MotorAutoTest::needUserAction, test.get(), [this](const QString &msg) {
            prompts << msg;
            // The prompt asks for the power to be cut. The cycle is done here, before the resume
            // is even scheduled, so the test never goes on ahead of it.
            if (msg.contains(QStringLiteral("下电")))
                simBus().powerCycle(module.get());
            // Resumes from the event loop 30 ms later, not from inside the signal the test is
            // still emitting. With the test object as context, a pending resume is dropped if that
            // object is destroyed.
            QTimer::singleShot(30, test.get(), [this] { test->resumeTest(); });
        });
    }

    // The window's call sequence: identity, standard, start; then wait for the verdict.
    bool runWindowSequence(int id, const QString &standard, int timeoutMs)
    {
        test->setProtocolFromQML(0, 0);
        test->setMotorId(id);
        test->getInfo(id);
        test->setSerialNumber("SN-0001");
        test->loadConfigAndSetProtocol(standard);
        // Made before the start, so that an early verdict is not missed, and new for each run, so
        // that the count begins at 0.
        completed = std::make_unique<QSignalSpy>(test.get(), &MotorAutoTest::testCompleted);
        test->startTest();
        // False when no verdict came in time. True says only that the test ended, not that it
        // passed; that is in the records.
        return zem::test::waitUntil([&] { return completed->count() == 1; }, timeoutMs);
    }

    QString logOf(int id, int subId) const
    {
        for (const SubTest &r : test->records())
            if (r.id == id && r.subId == subId)
                return r.log;
        // Tells a sub-test without a record from one whose log is empty.
        return "(none)";
    }

    // Declared first and so destroyed last: the folder outlives the objects that were given its
    // path.
    QTemporaryDir dir;
    std::unique_ptr<MotorOperMng> mng;
    std::unique_ptr<MotorAutoTest> test;
    // Null until runWindowSequence is called.
    std::unique_ptr<QSignalSpy> completed;
    // In the order they were shown. Filled only after answerPrompts, and not cleared between runs.
    QStringList prompts;
};

