// Parameter CSVs far larger than the export writes: refused at once with the reason; the
// largest accepted ones read a block at a time in memory about the size of what is kept.
#include "FileOper.h"
#include "PeakMemory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextCodec>
#include <ctime>
#include <gtest/gtest.h>

namespace {

const QByteArray kHeader = "关节名,CANID,位置环比例,位置环微分,速度环比例,速度环积分,电流环比例,电流环积分,"
                           "最大速度,最小速度,最大位置,最小位置,最大电流,最小电流,电机型号,软件版本号,备注\n";

// About 430 bytes, most in a column that is not kept: 4 MB is under 10000 rows.
QByteArray row(int i)
{
    return "关节" + QByteArray::number(i) + "," + QByteArray::number(i % 127 + 1)
           + ",12,3,5,6,7,8,3000,-3000,262144,-262144,2000,-2000,KPL-WJ70-90,1.2.3," + QByteArray(380, 'x') + "\n";
}

// A parameter file of about `bytes` bytes (header and rows), written a block at a time.
QString writeParameterFile(const QTemporaryDir &dir, const char *name, qint64 bytes, int *rows = nullptr)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHeader);
    int n = 0;
    QByteArray block;
    while (file.size() + block.size() < bytes) {
        block += row(n++);
        if (block.size() > 1 << 20) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    if (rows)
        *rows = n;
    return path;
}

TEST(LargeParameterCsv, AFileFarBeyondAnyExportIsRefusedAtOnceWithItsReason)
{
    QTemporaryDir dir;
    const QString path = writeParameterFile(dir, "huge.csv", 100 << 20);
    const qint64 peak = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    const QVariantMap result = FileOper().parseCSVFile(path);
    const qint64 ms = clock.elapsed();
    std::printf("100 MB parameter CSV: refused in %lld ms, peak memory grew %lld KB\n", ms,
                (peakResidentBytes() - peak) / 1024);
    EXPECT_FALSE(result.value("success").toBool());
    EXPECT_TRUE(result.value("error").toString().startsWith("文件过大")) << result.value("error").toString().toStdString();
    EXPECT_TRUE(result.value("error").toString().contains("4 MB"));
    EXPECT_LT(ms, 1000);
    EXPECT_LT(peakResidentBytes() - peak, 16 << 20);
}

TEST(LargeParameterCsv, MoreRowsThanAnyRobotHasAreRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("关节名,CANID\n");
    for (int i = 0; i <= FileOper::kMaxParameterCsvRows; ++i)
        file.write("j,1\n");
    file.close();
    const QVariantMap result = FileOper().parseCSVFile(path);
    EXPECT_FALSE(result.value("success").toBool());
    EXPECT_EQ(result.value("error").toString(), QStringLiteral("参数表超过 10000 行"));
}

// A line of commas within the size bound: each field is a text of its own, two million of them
// in a header or a row.
TEST(LargeParameterCsv, ALineOfMillionsOfColumnsIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QByteArray commas(FileOper::kMaxParameterCsvBytes - 1024, ','); // room for the header and a row
    const QList<QPair<const char *, QByteArray>> cases = {
        {"header", "关节名" + commas + "\n关节1,1\n"},
        {"row", kHeader + row(0) + "关节2,2" + commas + "\n"},
    };
    for (const auto &[where, bytes] : cases) {
        QFile file(dir.filePath("wide.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const qint64 peak = peakResidentBytes();
        // Processor time: the first line is read whole, and on a loaded machine the wall clock
        // measures the other processes too.
        const std::clock_t start = std::clock();
        const QVariantMap result = FileOper().parseCSVFile(file.fileName());
        EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 1.0) << where;
        // The first line is read whole (4 MB at most) and decoded (8 MB); its fields as texts of
        // their own would be some 100 MB.
        EXPECT_LT(peakResidentBytes() - peak, 32 << 20) << where;
        EXPECT_FALSE(result.value("success").toBool()) << where;
        EXPECT_EQ(result.value("error").toString().toStdString(), "参数表一行超过 1024 列") << where;
    }
}

TEST(LargeParameterCsv, TheLargestAcceptedFileReadsInBoundedMemory)
{
    QTemporaryDir dir;
    int rows = 0;
    const QString path = writeParameterFile(dir, "big.csv", FileOper::kMaxParameterCsvBytes - 1024, &rows);
    ASSERT_LE(rows, FileOper::kMaxParameterCsvRows);
    const qint64 peak = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    const QVariantMap result = FileOper().parseCSVFile(path);
    const qint64 ms = clock.elapsed();
    const qint64 grew = peakResidentBytes() - peak;
    std::printf("%.1f MB parameter CSV, %d rows: read in %lld ms, peak memory grew %lld KB\n",
                double(QFileInfo(path).size()) / (1 << 20), rows, ms, grew / 1024);
    ASSERT_TRUE(result.value("success").toBool()) << result.value("error").toString().toStdString();
    ASSERT_EQ(result.value("rowCount").toInt(), rows);
    const QStringList last = result.value("rows").toList().constLast().toStringList();
    EXPECT_EQ(last.first(), QStringLiteral("关节%1").arg(rows - 1));
    EXPECT_EQ(result.value("columnCount").toInt(), 14);
    // The kept cells are some 14 short texts a row; the file and its text whole are 4 MB and 8 MB.
    EXPECT_LT(grew, 40 << 20);
}

TEST(LargeParameterCsv, GbkTextIsDecodedAcrossBlockEnds)
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    if (!gbk)
        GTEST_SKIP() << "no GBK codec in this Qt";
    // Rows of odd length, so that two-byte characters straddle every block end sooner or later.
    QString text = QString::fromUtf8(kHeader);
    for (int i = 0; i < 6000; ++i)
        text += QStringLiteral("腕关节%1%2,%3\n").arg(i).arg(QString(i % 3, QChar(0x4E2D))).arg(i % 127);
    QTemporaryDir dir;
    QFile file(dir.filePath("gbk.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gbk->fromUnicode(text));
    file.close();
    const QVariantMap result = FileOper().parseCSVFile(file.fileName());
    ASSERT_TRUE(result.value("success").toBool());
    const QVariantList rows = result.value("rows").toList();
    ASSERT_EQ(rows.size(), 6000);
    for (int i = 0; i < 6000; ++i)
        ASSERT_EQ(rows[i].toStringList().first(), QStringLiteral("腕关节%1%2").arg(i).arg(QString(i % 3, QChar(0x4E2D))))
            << "row " << i;
}

} // namespace
