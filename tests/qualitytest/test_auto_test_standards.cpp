// Test standard files: the default files, loading, and refusing broken or out-of-range files.
#include "MotorAutoTest.h"
#include "TestStandardFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so a comparison with a known text fails the check
// instead of ending the test.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failed open leaves this helper, not the calling
// test. The QFile destructor closes the file, so the bytes are written out before the caller reads
// them back.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(AutoTestStandards, DefaultFilesMatchTheGoldenTextAndAreNeverRewritten)
{
    QTemporaryDir dir;
    MotorAutoTest test(MotorAutoTest::Timing{}, dir.path());
    // The file name is put together from the protocol, the two sizes and the separately set ratio;
    // the "-B" of the model text plays no part in it.
    test.setAcuType("KPL-WJ60-70-PRO-101-B");
    test.setReduceRatio(101);
    // Asking for the path also creates the "config" folder and its default files, so this call has
    // to come before the files are counted and read.
    const QString path = test.getConfigPath();
    EXPECT_EQ(QFileInfo(path).fileName(), "CAN_60_70_101.xml");
    EXPECT_EQ(QDir(dir.filePath("config")).entryList(QDir::Files).size(), 50);
    EXPECT_EQ(readFile(path), readFile(TEST_DATA_DIR "/CAN_60_70_101.xml"));

    // Type 2 selects the EC files. Asking for one adds 50 files beside the 50 CAN ones, which
    // makes the 100 checked below.
    test.setProtocolType(2);
    test.setAcuType("KPL-WJ80-110-PRO-51");
    test.setReduceRatio(51);
    EXPECT_EQ(readFile(test.getConfigPath()), readFile(TEST_DATA_DIR "/EC_80_110_51.xml"));
    EXPECT_EQ(QDir(dir.filePath("config")).entryList(QDir::Files).size(), 100);

    // An edited (even broken) file stays as the operator left it.
    writeFile(path, "<TestConfiguration><TestItem>");
    // Returns to the first file by way of the model text without "-B", which must lead to the same
    // path. The broken content must survive this second request.
    test.setProtocolType(0);
    test.setAcuType("KPL-WJ60-70-PRO-101");
    test.setReduceRatio(101);
    EXPECT_EQ(test.getConfigPath(), path);
    EXPECT_EQ(readFile(path), QByteArray("<TestConfiguration><TestItem>"));
    // Without two sizes no file name can be formed, so the path is empty.
    test.setAcuType("no size");
    EXPECT_TRUE(test.getConfigPath().isEmpty());

    // A program directory where "config" cannot be made is reported, not passed over in silence.
    const QString blocked = dir.filePath("blocked");
    // A plain file stands where the program directory should be. No folder can be created under
    // it, whatever rights the user running the test has.
    writeFile(blocked, "a file, not a folder");
    MotorAutoTest elsewhere(MotorAutoTest::Timing{}, blocked);
    elsewhere.setAcuType("KPL-WJ60-70-PRO-101");
    elsewhere.setReduceRatio(101);
    QSignalSpy errors(&elsewhere, &MotorAutoTest::testError);
    EXPECT_TRUE(elsewhere.getConfigPath().isEmpty());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.first().at(0).toString().contains(QStringLiteral("不可写")));
}

TEST(AutoTestStandards, BrokenOrOutOfRangeFilesAreRefusedAndTheLoadedStandardStays)
{
    QTemporaryDir dir;
    MotorAutoTest test(MotorAutoTest::Timing{}, dir.path());
    // Loads a good standard first; the refused files below are measured against these values.
    test.importConfig(TEST_DATA_DIR "/CAN_60_70_101.xml");
    ASSERT_EQ(test.records().size(), 11);
    EXPECT_EQ(test.minCurrStandard(), 300);
    EXPECT_EQ(test.maxCurrStandard(), 700);
    EXPECT_EQ(test.ratedSpeed(), 5000);
    EXPECT_EQ(test.hardwareVersion(), "01010C01");
    EXPECT_EQ(test.temperatureStandardSpeed(), "10-50");

    const QByteArray good = readFile(TEST_DATA_DIR "/CAN_60_70_101.xml");
    struct Case { const char *name; QByteArray bytes; const char *message; };
    // Each case spoils one thing in a copy of the good file, as replace changes the array it is
    // called on. The message is a fragment that must appear in the error, so a file refused for a
    // different reason fails the check.
    const Case cases[] = {
        {"truncated", good.left(good.size() / 2), "格式错误"},
        {"malformed", QByteArray(good).replace("</TestItem>", "</TestIte>"), "格式错误"},
        {"speed", QByteArray(good).replace(">5000<", ">900000<"), "ratedSpeed"},
        {"target", QByteArray(good).replace(">800000<", ">2000000000<"), "positionTestSecondTarget"},
        {"current", QByteArray(good).replace(">300-700<", ">300-70000<"), "启动电流"},
        // 4 MB nested 600,000 deep: the stream reader took 18 s over it; refused at once.
        {"deep", QByteArray(good).replace("<TestConfiguration>", "<TestConfiguration>" + QByteArray("<a>").repeated(600000)
                                                                    + QByteArray("</a>").repeated(600000)),
         "嵌套超过64层"},
    };
    // The same test object takes the files in turn, so a value leaking from one refused file would
    // also show in the cases after it.
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name) + ".xml");
        writeFile(path, c.bytes);
        QSignalSpy errors(&test, &MotorAutoTest::testError);
        QSignalSpy items(&test, &MotorAutoTest::testItemsChanged);
        QElapsedTimer clock;
        clock.start();
        test.importConfig(path);
        EXPECT_LT(clock.elapsed(), 1000) << c.name;
        ASSERT_EQ(errors.count(), 1) << c.name;
        EXPECT_TRUE(errors.first().at(0).toString().contains(QString::fromUtf8(c.message))) << c.name;
        // No signal at all means the file was checked before the records were replaced, not
        // swapped in and rolled back.
        EXPECT_EQ(items.count(), 0) << c.name;
        EXPECT_EQ(test.records().size(), 11) << c.name;
        EXPECT_EQ(test.ratedSpeed(), 5000) << c.name;
    }

    // An unknown protocol is refused; "ec" switches to EtherCAT and drops items 5 and 10.
    QSignalSpy errors(&test, &MotorAutoTest::testError);
    // The RS485 file is otherwise valid, so the refusal comes from the protocol alone and the type
    // stays 0.
    const QString bad = dir.filePath("proto.xml");
    writeFile(bad, QByteArray(good).replace("<Type>CAN</Type>", "<Type>RS485</Type>"));
    test.loadConfigAndSetProtocol(bad);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(test.protocolType(), 0);
    const QString ec = dir.filePath("ec.xml");
    writeFile(ec, QByteArray(good).replace("<Type>CAN</Type>", "<Type>ec</Type>"));
    test.loadConfigAndSetProtocol(ec);
    EXPECT_EQ(test.protocolType(), 2);
    // The 11 records lose one each for items 5 and 10, which leaves 9.
    EXPECT_EQ(test.records().size(), 9);
    test.loadConfigAndSetProtocol(" ");
    test.loadConfigAndSetProtocol(dir.filePath("missing.xml"));
    // The count runs on from the refused RS485 file: 1 for that, none for the EtherCAT file, 1 for
    // the blank path and 1 for the missing file.
    ASSERT_EQ(errors.count(), 3);
    EXPECT_TRUE(errors.last().at(0).toString().contains("missing.xml"));
}

TEST(AutoTestStandards, ReportsQuoteFieldsGuardFormulasAndReportWriteErrors)
{
    QTemporaryDir dir;
    SubTestList records;
    // The status is left at its default. The report row therefore shows 未检测 beside the result OK,
    // and the verdict is still 合格 because it follows the result.
    SubTest r;
    r.id = 9;
    r.item = "温度检测";
    r.subId = 1;
    r.description = "=SUM(A1)";
    r.result = "OK";
    r.log = "a, \"b\"";
    records << r;
    QString error;
    const QString path = dir.filePath("r.csv");
    // The old content consists of a letter the new report does not contain, so any remainder of it
    // is found by the search for x below.
    writeFile(path, QByteArray(5000, 'x'));
    ASSERT_TRUE(MotorAutoTest::writeReportCSV(path, "KPL,1", "SN", records, error));
    const QByteArray bytes = readFile(path);
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding of the Chinese text.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xEF\xBB\xBF") + QStringLiteral("出货检验报告\n").toUtf8()))
        << "old content gone, BOM first";
    const QString text = QString::fromUtf8(bytes);
    EXPECT_FALSE(text.contains('x'));
    EXPECT_TRUE(text.contains(QStringLiteral("规格型号,\"KPL,1\",,系列号,SN")));
    // The apostrophe makes a spreadsheet show =SUM(A1) as text instead of calculating it. The log
    // a, "b" is wrapped in quotes for its comma and has its inner quotes doubled.
    EXPECT_TRUE(text.contains(QStringLiteral("9,温度检测,1,'=SUM(A1),OK,未检测,,,\"a, \"\"b\"\"\",\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("判定,合格")));
    EXPECT_EQ(MotorAutoTest::verdictText({}), QStringLiteral("不合格")) << "nothing tested is not qualified";

    // On Linux this device opens normally but refuses written data as if the disk were full. That
    // reaches the write error, which a path that cannot be opened would not; other systems skip
    // the check.
    if (QFileInfo::exists("/dev/full")) {
        EXPECT_FALSE(MotorAutoTest::writeReportCSV("/dev/full", "M", "S", records, error));
        EXPECT_FALSE(error.isEmpty());
    }
    MotorAutoTest test(MotorAutoTest::Timing{}, dir.path());
    QSignalSpy errors(&test, &MotorAutoTest::testError);
    // The member functions return nothing and report through testError, one signal per export, so
    // index 0 belongs to the PDF and index 1 to the CSV.
    test.exportReportPDF(dir.filePath("no/such/dir/r.pdf"));
    test.exportReportCSV(dir.filePath("no/such/dir/r.csv"));
    ASSERT_EQ(errors.count(), 2);
    EXPECT_TRUE(errors.at(0).at(0).toString().contains("PDF"));
    EXPECT_EQ(errors.at(1).at(0).toString(), QStringLiteral("无法打开文件"));
}
