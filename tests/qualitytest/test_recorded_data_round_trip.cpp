// Files written by the joint's data collection, read back by the recorded-data import.
#include "ImportDataHelper.h"
#include "MotorFile.h"
#include "TestWait.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QList<MotorData> samples(int count)
{
    const QDateTime t0 = QDateTime::fromString("2024.05.17 09:30:12:045", "yyyy.MM.dd hh:mm:ss:zzz");
    QList<MotorData> out;
    // Advanced after use, so the samples sit at 0, 43, 83, 123 and 166 ms. The uneven steps would
    // show up an import that counted rows at a fixed period.
    qint64 ms = 0;
    for (int i = 0; i < count; ++i) {
        MotorData s;
        s.time = t0.addMSecs(ms);
        ms += 40 + (i % 3 == 0 ? 3 : 0); // the collection timer is not exact
        s.current = 1234.5678 * std::sin(i / 10.0);
        s.currentKalman = s.current * 0.9;
        s.speed = 300 + i;
        s.position = 100000.0 + 7 * i;
        s.positionOut = s.position / 101.0;
        s.torque = 0.001 * i;
        s.busVoltage = 48.25;
        s.driveTemp = 35 + i * 0.01;
        s.motorTemp = 40 + i * 0.02;
        s.runModePara = {2, 300, 0};
        s.targetSpeed = 300;
        out.append(s);
    }
    return out;
}

Points importSeries(ImportDataHelper &helper, const QString &path, const QString &name)
{
    int finished = 0;
    // Declared after `finished`, so it is destroyed first and drops the connection before the
    // captured counter goes away. As receiver it also makes the queued lambda run in this thread's
    // event loop.
    QObject context;
    QObject::connect(&helper, &ImportDataHelper::importFinished, &context, [&] { ++finished; },
                     Qt::QueuedConnection);
    // EXPECT rather than ASSERT, since gtest's fatal macros need a function that returns void.
    EXPECT_TRUE(helper.importFromCSV(path));
    EXPECT_TRUE(zem::test::waitUntil([&] { return finished == 1 && !helper.isBusy(); }, 5000));
    return helper.getSeriesData(name);
}

} // namespace

TEST(RecordedDataRoundTrip, RecordingAndExportImportAsWritten)
{
    QTemporaryDir dir;
    const QList<MotorData> data = samples(300);
    const QString recording = dir.filePath("2024.05.17_09_30_12_045.csv");
    ASSERT_TRUE(MotorFile::createRecording(recording, "KPL-WJ60-70-PRO-101", data.first().time));
    ASSERT_TRUE(MotorFile::appendRows(recording, data, 0));
    const QString exported = dir.filePath("export.csv");
    ASSERT_TRUE(MotorFile::exportSamples(exported, "KPL-WJ60-70-PRO-101", data));

    for (const QString &path : {recording, exported}) {
        SCOPED_TRACE(path.toStdString());
        // A fresh helper per file, so series left from the recording cannot stand in for those of
        // the export.
        ImportDataHelper helper;
        const Points current = importSeries(helper, path, "电流");
        EXPECT_EQ(helper.availableSeriesNames().size(), 12);
        // The name export.csv holds no time, so for that file the base time cannot come from its
        // name.
        EXPECT_EQ(helper.getBaseTime(), "2024.05.17 09:30:12:045");
        // Fatal, because the loop below indexes `current` by the sample count.
        ASSERT_EQ(current.y.size(), data.size());
        for (qsizetype i = 0; i < data.size(); ++i) {
            // x is the sample's own time; values carry the file's 6 significant digits.
            EXPECT_NEAR(current.x[i], double(data.first().time.msecsTo(data[i].time)) / 1000.0, 1e-9) << i;
            // Six digits round by at most 5e-6 of the value, within the 1e-5 allowed. The 1e-9
            // covers sample 0, whose current is 0.
            EXPECT_NEAR(current.y[i], data[i].current, std::abs(data[i].current) * 1e-5 + 1e-9) << i;
        }
        EXPECT_EQ(helper.getSeriesData("目标速度").y.first(), 300.0);
        // Speed is 300 + i, so the 300 samples end at 599.
        EXPECT_EQ(helper.getAttributeRange("速度"),
                  (QVariantMap{{"min", 300.0}, {"max", 599.0}}));
    }
}
