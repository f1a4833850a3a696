// The quality test run headless as the window drives it, against a simulated joint module on the
// real CAN stack, with a shortened standard and shortened engine times.
#include "AutoTestBusFixture.h"

#include <QFileInfo>

using namespace autotestfixture;

class AutoTestEndToEnd : public AutoTestBusTest
{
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
    // The last save may still be on its way over the bus when the run reports its end.
    EXPECT_TRUE(zem::test::waitUntil([&] {
        int32_t stored = 0;
        module->withState([&](SimJointState &s) {
            SimJointState copy = s; // a power cycle of a copy shows the saved value
            copy.powerCycle();
            stored = copy.readParam(102, 0);
        });
        return stored == 10000;
    }, 5000));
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

TEST_F(AutoTestEndToEnd, VersionCheckComparesWithTheStandardOnEveryProtocol)
{
    const int id = connectJoint();
    answerPrompts();
    struct Case { const char *type; const char *hardware; bool ok; };
    const Case cases[] = {
        {"CAN", "01020003", true},
        {"EC", "01020003", true},
        {"EC", "FFFFFFFF", false}, // any text used to pass on EtherCAT
        {"CAN", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.hardware);
        QByteArray standard = shortStandard(QStringLiteral(R"(
        <TestItem><id>4</id><item>版本检查</item>
            <SubTest><subId>1</subId><description>硬件版本检查</description><standard>%1</standard></SubTest>
        </TestItem>)").arg(QString::fromUtf8(c.hardware)));
        standard.replace("<Type>CAN</Type>", QByteArray("<Type>") + c.type + "</Type>");
        ASSERT_TRUE(runWindowSequence(id, writeStandard(standard), 10000));
        EXPECT_EQ(completed->first().at(0).toBool(), c.ok);
        EXPECT_EQ(logOf(4, 1), QStringLiteral("硬件版本号: 01020003"));
    }
}
