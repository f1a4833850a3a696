/*
 * Holds the documentation page csv-exports.md to what the program writes. Each test makes or loads
 * a real export, takes its header or other fixed text and looks for that text in the page, so
 * changing a writer without the page, or the page without the writer, fails here.
 */
#include "DocPage.h"
#include "ChartDataHelper.h"
#include "CompositeSys.h"
#include "MotorAutoTest.h"
#include "MotorFile.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QRegularExpression>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString csvPage()
{
    return zem::test::docPage(QStringLiteral("csv-exports.md"));
}

// An unreadable file gives empty bytes, which then fail the startsWith checks.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page shows a header as an indented code line of its own.
bool pageShowsHeader(const QString &page, const QString &header)
{
    // The match includes the line break on both sides and the four spaces, so a header quoted
    // inside a sentence or followed by further columns does not count.
    return page.contains(QStringLiteral("\n    ") + header + u'\n');
}

} // namespace

TEST(CsvExportsDoc, TheCollectedDataHeaderIsTheWritersAndTheGoldenRecordingsSecondLine)
{
    const QString page = csvPage();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(pageShowsHeader(page, MotorFile::headerLine()));
    const QByteArray golden = bytesOf(QStringLiteral(TEST_DATA_DIR "/../../qualitytest/data/recorded_sample.csv"));
    ASSERT_TRUE(golden.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(golden).section(QRegularExpression("\r?\n"), 1, 1), MotorFile::headerLine());
    EXPECT_TRUE(page.contains(QStringLiteral("at most %1 rows a file").arg(MotorFile::kRowsPerFile)));
}

TEST(CsvExportsDoc, TheParameterChartAndReportHeadersAreWhatTheWritersWrite)
{
    const QString page = csvPage();
    QTemporaryDir dir;

    CompositeSys sys;
    const int joint = sys.createMotor();
    sys.setName(joint, "J1");
    // Calls the slot directly, as if the joint had answered, so that the export has parameter
    // values to write without a device.
    sys.onSigGetParameterRspToDialog(joint, QJsonObject{{"GET_POSITION_KP", "12"}, {"MOTOR_ACTUATOR_TYPE", "11"}});
    const QString parameters = dir.filePath("parameters.csv");
    ASSERT_TRUE(sys.outPutAllparameter(parameters));
    const QByteArray exported = bytesOf(parameters);
    ASSERT_TRUE(exported.startsWith("\xEF\xBB\xBF"));
    // mid(3) drops the three bytes of the byte order mark, which would otherwise be part of the
    // first column's name.
    EXPECT_TRUE(pageShowsHeader(page, QString::fromUtf8(exported.mid(3)).section('\n', 0, 0)));

    ChartDataHelper chart;
    chart.setSeriesName("Speed");
    chart.storeSeriesData(QVariantList{QPointF(1, 2)});
    const QString series = dir.filePath("series.csv");
    QFile(series).open(QIODevice::WriteOnly); // an existing file is written in place
    ASSERT_TRUE(chart.exportToCSV(series));
    // This export has no byte order mark, unlike the parameter file: the header is at byte 0.
    EXPECT_TRUE(bytesOf(series).startsWith("X,Y\n"));
    EXPECT_TRUE(page.contains("the header `X,Y`"));

    QString error;
    const QString report = dir.filePath("report.csv");
    SubTest passed;
    passed.id = 4;
    passed.result = "OK";
    ASSERT_TRUE(MotorAutoTest::writeReportCSV(report, "KPL", "SN", {passed}, error)) << error.toStdString();
    const QStringList lines = QString::fromUtf8(bytesOf(report).mid(3)).split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(page.contains(QStringLiteral("the title `%1`").arg(lines.at(0))));
    EXPECT_TRUE(pageShowsHeader(page, lines.at(5)));
    EXPECT_TRUE(page.contains(QStringLiteral("`%1`").arg(lines.last()))) << lines.last().toStdString();
}
