// Chart files read back: one far beyond any export is refused at once with the reason; a file
// of a million points reads a block at a time, in memory about the size of the points kept.
#include "ChartDataHelper.h"
#include "PeakMemory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// "X,Y" and `points` rows as the export writes them; more rows beyond `points` up to `bytes`.
QString writeChartFile(const QTemporaryDir &dir, const char *name, int points, qint64 bytes = 0)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("X,Y\n");
    QByteArray block;
    for (int i = 0; i < points; ++i) {
        block += QByteArray::number(i) + ',' + QByteArray::number(i * 0.001, 'g', 6) + '\n';
        if (block.size() > 1 << 20) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    // The bulk of a large file: one block of rows over and over.
    QByteArray rows;
    for (int i = 0; i < 60000; ++i)
        rows += QByteArray::number(i) + ',' + QByteArray::number(i * 0.001, 'g', 6) + '\n';
    while (file.size() < bytes)
        file.write(rows);
    return path;
}

TEST(ChartLargeImport, AFileFarBeyondAnyExportIsRefusedAtOnceWithItsReason)
{
    QTemporaryDir dir;
    const QString path = writeChartFile(dir, "huge.csv", 0, 100 << 20);
    ChartDataHelper helper;
    helper.storeSeriesData({QPointF(1, 2)});
    const qint64 peak = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(helper.importFromCSV(path));
    const qint64 ms = clock.elapsed();
    std::printf("100 MB chart file: refused in %lld ms, peak memory grew %lld KB\n", ms,
                (peakResidentBytes() - peak) / 1024);
    EXPECT_TRUE(helper.importError().startsWith("文件过大")) << helper.importError().toStdString();
    EXPECT_LT(ms, 1000);
    EXPECT_LT(peakResidentBytes() - peak, 16 << 20);
    EXPECT_EQ(helper.getLine()->count(), 1) << "the stored points stay";
}

TEST(ChartLargeImport, AMillionPointsReadInBoundedMemory)
{
    QTemporaryDir dir;
    const QString path = writeChartFile(dir, "million.csv", 1000000);
    ChartDataHelper helper;
    const qint64 peak = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(helper.importFromCSV(path)) << helper.importError().toStdString();
    const qint64 ms = clock.elapsed();
    const qint64 grew = peakResidentBytes() - peak;
    std::printf("%.1f MB chart file, 1000000 points: read in %lld ms, peak memory grew %lld KB\n",
                double(QFileInfo(path).size()) / (1 << 20), ms, grew / 1024);
    EXPECT_TRUE(helper.importError().isEmpty());
    ASSERT_EQ(helper.getLine()->count(), 1000000);
    EXPECT_EQ(helper.getLine()->at(999999), QPointF(999999, 999.999));
    // The points are 16 MB, held once while read and once in the store; the text whole would be
    // twice the file and its split rows some 150 bytes a point.
    EXPECT_LT(grew, 80 << 20);
}

TEST(ChartLargeImport, ALineOfMillionsOfColumnsIsRefusedAtOnce)
{
    // Within the size bound, each field a text of its own: 60 million in one line.
    QTemporaryDir dir;
    const QList<QPair<const char *, QByteArray>> cases = {
        {"header", "X,Y"},
        {"row", "X,Y\n1,2\n3,4"},
    };
    ChartDataHelper helper;
    helper.storeSeriesData({QPointF(1, 2)});
    for (const auto &[where, head] : cases) {
        QFile file(dir.filePath("wide.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head);
        file.write(QByteArray(60 << 20, ','));
        file.write("\n5,6\n");
        file.close();
        const qint64 peak = peakResidentBytes();
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(helper.importFromCSV(file.fileName())) << where;
        EXPECT_LT(clock.elapsed(), 1000) << where;
        EXPECT_LT(peakResidentBytes() - peak, 16 << 20) << where;
        EXPECT_EQ(helper.importError(), QStringLiteral("一行超过 1024 列")) << where;
        EXPECT_EQ(helper.getLine()->count(), 1) << "the stored points stay";
    }
}

TEST(ChartLargeImport, ShapesNoExportWritesAreRefusedWithTheirReason)
{
    QTemporaryDir dir;
    ChartDataHelper helper;
    helper.setMaxPoints(1000);
    EXPECT_FALSE(helper.importFromCSV(writeChartFile(dir, "many.csv", 2001)));
    EXPECT_EQ(helper.importError(), QStringLiteral("点数超过 2000"));
    EXPECT_TRUE(helper.importFromCSV(writeChartFile(dir, "twice.csv", 2000)));

    // A quote never closed: one field that grows with the file.
    QFile open(dir.filePath("quote.csv"));
    ASSERT_TRUE(open.open(QIODevice::WriteOnly));
    open.write("X,Y\n1,2\n\"");
    open.write(QByteArray(3 << 20, 'q'));
    open.close();
    EXPECT_FALSE(helper.importFromCSV(open.fileName()));
    EXPECT_TRUE(helper.importError().startsWith("字段超过")) << helper.importError().toStdString();
    EXPECT_EQ(helper.getLine()->count(), 2000) << "a refused file leaves the store";
}

} // namespace
