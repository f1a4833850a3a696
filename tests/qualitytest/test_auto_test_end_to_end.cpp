// The quality test run headless as the window drives it, against a simulated joint module on the
// real CAN stack, with a shortened standard and shortened engine times.
#include "../controllers/JointBusFixture.h"
#include "MotorAutoTest.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "MotorTypeHelper.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using P = MotorTypeHelper;

namespace {

MotorAutoTest::Timing shortTiming()
{
    MotorAutoTest::Timing t;
    t.stepGapMs = 20;
    t.stopSettleMs = 20;
    t.rampIntervalMs = 30;
    t.batteryDelayMs = 20;
    t.factorySaveDelayMs = 20;
    t.shortSleepMs = 10;
    t.settleMs = 20;
    t.longSettleMs = 40;
    t.pollFastMs = 50;
    t.pollLimitMs = 60;
    t.pollTemperatureMs = 100;
    t.longWaitMs = 5000;
    t.sampleWindowMs = 600;
    t.holdCheckMs = 1500;
    t.readTimeoutMs = 800;
    return t;
}

// Every item, with limits that fit the simulated module and times a test can wait for.
QByteArray shortStandard(const QString &items)
{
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

const char kAllItems[] = R"(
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

} // namespace

class AutoTestEndToEnd : public JointBusTest
{
protected:
    void SetUp() override
    {
        JointBusTest::SetUp();
        MotorOperMng::Timing timing;
        timing.pollMs = 50;
        mng = std::make_unique<MotorOperMng>(timing, nullptr);
        mng->setDataRoot(dir.path());
        test = std::make_unique<MotorAutoTest>(shortTiming(), dir.path());
        // A module whose encoder was calibrated.
        module->withState([](SimJointState &s) {
            s.writeParam(107, 0, 1234);
            s.save();
        });
    }
    void TearDown() override
    {
        test.reset();
        mng.reset();
        JointBusTest::TearDown();
    }

    int connectJoint()
    {
        const int id = mng->createMotor();
        EXPECT_EQ(mng->connectMotor(id, -1, 5, 0, 1000, 5), 0);
        EXPECT_TRUE(zem::test::waitUntil([&] { return mng->isConnected(id); }, 3000));
        MotorOper *op = mng->oper(id);
        for (uint16_t type : {P::GET_MOTOR_MODEL, P::GET_REDUC_RATIO, P::GET_HARDWARE_VERSION, P::GET_SOFTWARE_VERSION})
            op->getParameter(type, 50, 5);
        EXPECT_TRUE(zem::test::waitUntil(
            [&] {
                return op->hasLocalPara(P::GET_MOTOR_MODEL) && op->hasLocalPara(P::GET_REDUC_RATIO)
                       && op->hasLocalPara(P::GET_HARDWARE_VERSION) && op->hasLocalPara(P::GET_SOFTWARE_VERSION);
            },
            3000));
        return id;
    }

    QString writeStandard(const QByteArray &bytes)
    {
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
            if (msg.contains(QStringLiteral("下电")))
                simBus().powerCycle(module.get());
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
        completed = std::make_unique<QSignalSpy>(test.get(), &MotorAutoTest::testCompleted);
        test->startTest();
        return zem::test::waitUntil([&] { return completed->count() == 1; }, timeoutMs);
    }

    QString logOf(int id, int subId) const
    {
        for (const SubTest &r : test->records())
            if (r.id == id && r.subId == subId)
                return r.log;
        return "(none)";
    }

    QTemporaryDir dir;
    std::unique_ptr<MotorOperMng> mng;
    std::unique_ptr<MotorAutoTest> test;
    std::unique_ptr<QSignalSpy> completed;
    QStringList prompts;
};

TEST_F(AutoTestEndToEnd, HealthyModulePassesEveryItemAndTheReportsSayQualified)
{
    const int id = connectJoint();
    answerPrompts();
    ASSERT_TRUE(runWindowSequence(id, writeStandard(shortStandard(kAllItems)), 90000));
    EXPECT_EQ(test->acuType(), "KPL-WJ80-110-PRO-101-B");
    for (const SubTest &r : test->records())
        EXPECT_EQ(r.result, "OK") << r.id << "." << r.subId << " " << r.log.toStdString();
    EXPECT_TRUE(completed->first().at(0).toBool());
    EXPECT_EQ(prompts.count(QStringLiteral("请下电10秒后上电，并点击确认继续测试")), 2);
    EXPECT_TRUE(logOf(10, 1).contains(QStringLiteral("第二次下电后位置")));
    EXPECT_TRUE(logOf(11, 1).startsWith(QStringLiteral("设置成功")));

    // What the test changed is back: the speed and current limits in use and in the stored copy.
    int32_t maxSpeed = 0, maxCurr = 0, savedMaxCurr = 0;
    module->withState([&](SimJointState &s) {
        maxSpeed = s.readParam(103, 2);
        maxCurr = s.readParam(102, 0);
        s.powerCycle();
        savedMaxCurr = s.readParam(102, 0);
    });
    EXPECT_EQ(maxSpeed, 5000);
    EXPECT_EQ(maxCurr, 10000);
    EXPECT_EQ(savedMaxCurr, 10000);

    const QString csv = dir.filePath("SN-0001.csv");
    const QString pdf = dir.filePath("SN-0001.pdf");
    QSignalSpy errors(test.get(), &MotorAutoTest::testError);
    test->exportReportCSV("FILE://" + csv);
    test->exportReportPDF(pdf);
    EXPECT_EQ(errors.count(), 0);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.endsWith(QStringLiteral("判定,合格")));
    EXPECT_TRUE(text.contains(QStringLiteral("规格型号,KPL-WJ80-110-PRO-101-B,,系列号,SN-0001")));
    // The temperature log has a comma: quoted, it stays one field.
    EXPECT_TRUE(text.contains(QStringLiteral(",\"电机温度: ")));
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);
    if (qEnvironmentVariableIsSet("ZEM_KEEP_REPORT"))
        QFile::copy(pdf, qEnvironmentVariable("ZEM_KEEP_REPORT"));
}

TEST_F(AutoTestEndToEnd, UncalibratedEncoderFailsTheHardwareItemAndTheReportSaysNotQualified)
{
    module->withState([](SimJointState &s) {
        s.writeParam(107, 0, 0);
        s.save();
    });
    const int id = connectJoint();
    answerPrompts();
    const QString items = QString::fromUtf8(kAllItems).section("<TestItem><id>6", 0, 0);
    ASSERT_TRUE(runWindowSequence(id, writeStandard(shortStandard(items)), 30000));
    EXPECT_FALSE(completed->first().at(0).toBool());
    EXPECT_EQ(logOf(5, 1), QStringLiteral("极对数 %1  采样电阻 %2mΩ  电机型号 80-110  减速比 101  编码器偏移 0  不匹配项: 编码器偏移 ")
                               .arg(logOf(5, 1).section(' ', 1, 1))
                               .arg(logOf(5, 1).section(' ', 4, 4).remove("mΩ")));
    QString error;
    const QString csv = dir.filePath("fault.csv");
    ASSERT_TRUE(MotorAutoTest::writeReportCSV(csv, test->acuType(), "SN", test->records(), error));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).endsWith(QStringLiteral("判定,不合格")));
}
