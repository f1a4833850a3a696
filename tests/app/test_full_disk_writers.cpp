// Every writer of a whole file, onto a filesystem that really fills: the old file stays byte for
// byte, no temporary file is left, and the writer reports the failure the way its callers tell
// the user (false, an error text, an error code, no "written" signal).
#include "ChartDataHelper.h"
#include "CompositeSys.h"
#include "FileOper.h"
#include "JointFileDownload.h"
#include "MotorAutoTest.h"
#include "MotorFile.h"
#include "MotorOper.h"
#include "MotorOperMng.h"
#include "SmallFilesystem.h"
#include "TestWait.h"

#include <QDateTime>
#include <QJsonObject>
#include <QPointF>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Serves both as the content of the file to be replaced and as the reference for the byte
// comparison after a failed write.
const QByteArray kOld = "old,bytes\r\nthat,the user keeps\r\n";

// Builds n rows with one fixed time stamp; current and speed grow with the index, so the rows
// differ from each other.
QList<MotorData> samples(int n)
{
    QList<MotorData> list;
    for (int i = 0; i < n; ++i) {
        MotorData s;
        s.time = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        s.current = i;
        s.speed = i * 2.5;
        list.append(s);
    }
    return list;
}

// One row of the table of writers. The different ways of reporting success are brought down to a
// single bool, so one test body can drive them all.
struct Writer {
    const char *name;
    // Relative to the root of the small filesystem, and may include a folder, as in
    // frictionTest/J1.csv.
    QString file; // the old file the writer replaces, in the small filesystem
    // Writes onto `path`; gives whether the writer reported success.
    std::function<bool(const QString &path)> write;
};

// Each entry creates its own object and enough output to outgrow the 8192 bytes the test may leave
// free. The 60000-byte firmware, for example, pads to 60016 cipher bytes and becomes 80024 Base64
// characters.
QList<Writer> writers(const QString &srcFolder)
{
    return {
        {"workspace file (FileOper::saveToFile)", "model.json",
         [](const QString &path) {
             FileOper files;
             return files.saveToFile(path, QString(60000, QLatin1Char('w')));
         }},
        {"response-time export (FileOper::exportCSV)", "rt.csv",
         [](const QString &path) {
             FileOper files;
             for (int i = 0; i < 4000; ++i)
                 files.addDataToCSV(0, 1000, 999, i, "rt");
             return files.exportCSV(path, "rt");
         }},
        {"friction CSV (CompositeSys::saveTextToFile)", "frictionTest/J1.csv",
         [](const QString &path) {
             CompositeSys sys;
             return sys.saveTextToFile(path, QString(100000, QLatin1Char('f')));
         }},
        {"all parameters (CompositeSys::outPutAllparameter)", "motorParameters/all.csv",
         [](const QString &path) {
             // Only joints the workspace holds are exported.
             CompositeSys sys;
             for (int i = 0; i < 200; ++i) {
                 // Joints are created and named first, then given values through the slot that
                 // takes parameter replies, so the export runs without a device.
                 const int id = sys.createMotor();
                 sys.setName(id, QString("Joint%1").arg(i));
                 sys.onSigGetParameterRspToDialog(id, QJsonObject{{"GET_POSITION_KP", QString::number(id)},
                                                                  {"GET_POSITION_KI", "0.125"},
                                                                  {"GET_SPEED_KP", "1.5"},
                                                                  {"GET_MAX_APP_POSITION", "262144"},
                                                                  {"GET_MIN_APP_POSITION", "-262144"}});
             }
             return sys.outPutAllparameter(path);
         }},
        {"recorded data (MotorFile::exportSamples)", "data.csv",
         [](const QString &path) { return MotorFile::exportSamples(path, "KPL", samples(2000)); }},
        {"firmware encryption (JointFileDownload::encryptFile)", "m1_17bit_0.bin",
         [srcFolder](const QString &path) {
             // Negated because encryptFile returns a value that tests true on failure. srcFolder
             // is captured by value, since the lambda runs after writers() has returned.
             return !JointFileDownload::encryptFile(srcFolder + "/m1_17bit_0.bin", "pw", path);
         }},
        {"chart export (ChartDataHelper::exportToCSV)", "chart.csv",
         [](const QString &path) {
             ChartDataHelper helper;
             QVariantList points;
             for (int i = 0; i < 8000; ++i)
                 points.append(QPointF(i, i * 0.5));
             helper.storeSeriesData(points);
             return helper.exportToCSV(path);
         }},
        {"encoder lines (ChartDataHelper::exportLinesToCSV)", "EncoderData.csv",
         [](const QString &path) {
             ChartDataHelper helper;
             QLineSeries a;
             for (int i = 0; i < 8000; ++i)
                 a.append(i, i);
             // Success is read from the signal, so the spy has to exist before the export starts.
             QSignalSpy written(&helper, &ChartDataHelper::sigDataWritten);
             helper.exportLinesToCSV({QVariant::fromValue<QObject *>(&a)}, path);
             return written.count() == 1;
         }},
        {"inspection report (MotorAutoTest::writeReportCSV)", "report.csv",
         [](const QString &path) {
             SubTestList records;
             for (int i = 0; i < 300; ++i) {
                 SubTest r;
                 r.id = i;
                 r.item = QStringLiteral("项目 %1").arg(i);
                 // The log text alone comes to 60000 characters over 300 records, far more than
                 // the free space.
                 r.log = QString(200, QLatin1Char('l'));
                 records.append(r);
             }
             QString error;
             const bool ok = MotorAutoTest::writeReportCSV(path, "KPL", "SN1", records, error);
             // Result and text must agree both ways: a failure without a text fails here, and so
             // does a success with one.
             EXPECT_EQ(ok, error.isEmpty()) << "a failure comes with its text";
             return ok;
         }},
        {"inspection report PDF (MotorAutoTest::writeReportPDF)", "report.pdf",
         [](const QString &path) {
             SubTestList records;
             QVariantList items;
             for (int i = 0; i < 40; ++i) {
                 SubTest r;
                 r.id = i;
                 r.item = QStringLiteral("项目 %1").arg(i);
                 r.description = QStringLiteral("测试要求 %1").arg(i);
                 r.result = QStringLiteral("通过");
                 records.append(r);
                 // The items repeat the records as nested maps, with the requirement and its
                 // result under "test", since the PDF writer takes both forms.
                 items.append(QVariantMap{{"id", i},
                                          {"item", r.item},
                                          {"test", QVariantList{QVariantMap{{"description", r.description},
                                                                            {"result", r.result}}}}});
             }
             QString error;
             const bool ok = MotorAutoTest::writeReportPDF(path, "一体化关节模组", "/", "KPL", "SN1", items, records, error);
             EXPECT_EQ(ok, error.isEmpty()) << "a failure comes with its text";
             if (!ok) {
                 // The text must say either that the existing file was not changed or that the PDF
                 // could not be written.
                 EXPECT_TRUE(error.contains("原有文件未改动") || error.contains("无法写入PDF文件")) << error.toStdString();
             }
             return ok;
         }},
    };
}

class FullDiskWriters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(src.path());
        QFile f(src.filePath("m1_17bit_0.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(60000, 'a'));
    }
    // Lies outside the small filesystem, so filling that one does not disturb the reading of the
    // source.
    QTemporaryDir src;
};

TEST_F(FullDiskWriters, TheOldFileStaysAndTheWriterSaysItFailed)
{
    for (const Writer &w : writers(src.path())) {
        // Full to the last byte (the failure comes in the final flush or the first write), and
        // with a little room (it comes part way through).
        for (const qint64 leave : {qint64(0), qint64(8192)}) {
            SCOPED_TRACE(std::string(w.name) + ", free bytes " + std::to_string(leave));
            // A new filesystem for each writer and each amount of free space keeps one pass from
            // affecting the next.
            SmallFilesystem fs(256);
            // Where the small filesystem cannot be mounted the test is skipped, not failed,
            // because a full disk cannot be produced.
            if (!fs.isMounted())
                GTEST_SKIP() << fs.skipReason().toStdString();
            // The old file goes in before the space is used up; after fill(0) there would be no
            // room for it.
            ASSERT_TRUE(fs.put(w.file, kOld));
            ASSERT_TRUE(fs.fill(leave));
            EXPECT_FALSE(w.write(fs.filePath(w.file)));
            EXPECT_EQ(fs.read(w.file), kOld);
            // Hidden entries are listed as well, so a temporary file with a leading dot is found.
            // The .filler file belongs to the test setup and is taken out of the list.
            QStringList left = QDir(QFileInfo(fs.filePath(w.file)).absolutePath()).entryList(QDir::Files | QDir::Hidden);
            left.removeAll(".filler");
            EXPECT_EQ(left, QStringList{QFileInfo(w.file).fileName()}) << "no temporary or further part left behind";

            // With the room back, the same writer replaces the file.
            fs.release();
            // Shows that the earlier failure came from the missing space: the same call on the
            // same path now succeeds and changes the content.
            EXPECT_TRUE(w.write(fs.filePath(w.file)));
            EXPECT_NE(fs.read(w.file), kOld);
        }
    }
}

TEST_F(FullDiskWriters, AnEncryptionThatCannotWriteSaysSoAndKeepsTheFileItWouldReplace)
{
    SmallFilesystem fs(256);
    if (!fs.isMounted())
        GTEST_SKIP() << fs.skipReason().toStdString();
    ASSERT_TRUE(fs.put("ota/m1_17bit_0.bin", kOld));
    // Has no counterpart in the source folder, so it is due for deletion, while m1_17bit_0.bin
    // must stay until its replacement is complete.
    ASSERT_TRUE(fs.put("ota/stale.bin", "stale"));
    ASSERT_TRUE(fs.fill(0));
    JointFileDownload download;
    QSignalSpy done(&download, &JointFileDownload::sigFileEncryptEvent);
    // Deleting the stale file gives back very little room, and the encrypted firmware needs about
    // 80 KB, so the write still fails.
    EXPECT_EQ(download.encryptDirFiles(src.path(), "pw", fs.filePath("ota")),
              JointFileDownload::ENCRYPT_DIR_WRITE_FAILED);
    EXPECT_TRUE(done.isEmpty()) << "no success message";
    EXPECT_EQ(fs.read("ota/m1_17bit_0.bin"), kOld);
    EXPECT_FALSE(QFile::exists(fs.filePath("ota/stale.bin"))) << "the confirmed deletion still happens";
}

TEST_F(FullDiskWriters, AFailedRecordingAppendLeavesNoPartOfTheRows)
{
    SmallFilesystem fs(256);
    if (!fs.isMounted())
        GTEST_SKIP() << fs.skipReason().toStdString();
    const QString path = fs.filePath("rec.csv");
    ASSERT_TRUE(MotorFile::createRecording(path, "KPL", QDateTime::currentDateTime()));
    const QList<MotorData> rows = samples(2000);
    // The last argument is the index of the first row to write: from 1990 of 2000, ten rows are
    // appended.
    ASSERT_TRUE(MotorFile::appendRows(path, rows, 1990));
    const QByteArray before = fs.read("rec.csv");
    // Leaves room for some of the 2000 rows, so the append fails part way and has to take back
    // what it had written.
    ASSERT_TRUE(fs.fill(8192));
    EXPECT_FALSE(MotorFile::appendRows(path, rows, 0));
    EXPECT_EQ(fs.read("rec.csv"), before) << "the rows are all written again next time, never twice";
    fs.release();
    EXPECT_TRUE(MotorFile::appendRows(path, rows, 0));
    // Two heading lines, the ten rows of the first append and the 2000 of the last; any remains of
    // the failed append would raise the count.
    EXPECT_EQ(fs.read("rec.csv").count("\r\n"), 2 + 10 + 2000);

    // Creating a recording on a full disk must report failure as well, not leave the problem to
    // the first append.
    ASSERT_TRUE(fs.fill(0));
    EXPECT_FALSE(MotorFile::createRecording(fs.filePath("rec2.csv"), "KPL", QDateTime::currentDateTime()));
}

// The recording of a collection onto a disk that is full when it starts, or fills while it runs:
// the manager says so at once (startCollectData does not give success, sigRecordingError comes
// while the run goes on), retries the rows, and after the stop says what could not be written;
// the rows stay for the export. A joint that was never connected still gets its rows (unanswered).
TEST_F(FullDiskWriters, ARecordingThatCannotBeWrittenSaysSoAndLosesNoRow)
{
    struct Case {
        const char *name;
        bool fullAtStart;    // else the disk fills after the first rows reached the file
        bool roomBeforeStop; // the room comes back while the run goes on
    };
    const Case cases[] = {
        {"full when the run starts", true, false},
        {"fills during the run, room again before the stop", false, true},
        {"fills during the run, still full at the stop", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmallFilesystem fs(256);
        if (!fs.isMounted())
            GTEST_SKIP() << fs.skipReason().toStdString();
        MotorOperMng mng;
        // Puts the recordings on the small filesystem, so filling it affects the files of this
        // run.
        mng.setDataRoot(fs.path());
        const int id = mng.createMotor();
        mng.setMotorName(id, "J1");
        // Attached before the start because, on a full disk, the error is emitted inside
        // startCollectData.
        QSignalSpy errors(&mng, &MotorOperMng::sigRecordingError);
        if (c.fullAtStart) {
            ASSERT_TRUE(fs.fill(0));
            // The collection runs on although the file could not be created: -2 reports the
            // recording, and the rows checked after the stop come from this run.
            EXPECT_EQ(mng.startCollectData(id), -2);
            ASSERT_EQ(errors.count(), 1) << "said before startCollectData returns";
            EXPECT_TRUE(errors.last().at(1).toString().contains("无法创建记录文件"));
            // The condition is never true, so this is a plain 600 ms wait in which rows collect.
            zem::test::waitUntil([] { return false; }, 600);
        } else {
            ASSERT_EQ(mng.startCollectData(id), 1);
            const QString path = mng.oper(id)->collectFilePath();
            // Waits until the file has grown past 300 bytes, so that rows have reached it before
            // the disk is filled.
            ASSERT_TRUE(zem::test::waitUntil([&] { return QFileInfo(path).size() > 300; }, 2000))
                << path.toStdString() << " " << QFileInfo(path).size() << " errors " << errors.count();
            ASSERT_TRUE(fs.fill(0));
            // The file's last page still takes a few seconds of rows.
            const qint64 roomLeft = 4096 - QFileInfo(path).size() % 4096;
            // The time limit grows with that room at 0.8 ms a byte: 3596 bytes allow 1500 + 2876 =
            // 4376 ms, and a whole page allows 4776 ms.
            ASSERT_TRUE(zem::test::waitUntil([&] { return errors.count() == 1; }, 1500 + int(roomLeft) * 40 / 50))
                << "said within a second of the first rows that could not be written";
            EXPECT_TRUE(errors.last().at(1).toString().contains("无法写入"));
            zem::test::waitUntil([] { return false; }, 600);
            EXPECT_EQ(errors.count(), 1) << "said once, not at every retry";
            if (c.roomBeforeStop) {
                fs.release();
                // Gives the retry time to write the waiting rows while the collection is still
                // running.
                zem::test::waitUntil([] { return false; }, 800);
            }
        }
        // Taken just before the stop, so an error emitted by the stop itself can be told from
        // those of the run.
        const int before = errors.count();
        ASSERT_EQ(mng.stopCollectData(id), 1);
        const int count = mng.getCollectDataCount(id);
        EXPECT_GT(count, 10);
        const QString path = mng.oper(id)->collectFilePath();
        const QByteArray bytes = fs.read(QDir(fs.path()).relativeFilePath(path));
        // Two line ends belong to the heading. Where no file could be created the count is 0, and
        // the lower bound keeps the result from becoming -2.
        const qsizetype rowsInFile = std::max<qsizetype>(0, bytes.count("\r\n") - 2);
        if (c.roomBeforeStop) {
            EXPECT_EQ(errors.count(), before) << "nothing was left unwritten";
            EXPECT_EQ(rowsInFile, count) << "every row once, the retried ones too";
        } else if (!c.fullAtStart) {
            ASSERT_EQ(errors.count(), before + 1) << "the stop says what could not be written";
            // The message has to name the number of missing rows: with 60 collected and 45 in the
            // file it must contain 15.
            EXPECT_TRUE(errors.last().at(1).toString().contains(QString::number(count - rowsInFile)))
                << errors.last().at(1).toString().toStdString();
            EXPECT_LT(rowsInFile, count);
        }
        // The export goes to an ordinary temporary folder, so it does not depend on room in the
        // small filesystem.
        QTemporaryDir elsewhere;
        const QString exported = elsewhere.filePath("run.csv");
        EXPECT_EQ(mng.exportFile(id, exported, "J1"), 1);
        QFile out(exported);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        // Two heading lines plus every collected row, whatever reached the recording, so the
        // export cannot be a copy of an incomplete file.
        EXPECT_EQ(out.readAll().count('\n'), 2 + count) << "the export holds every row";
    }
}

} // namespace
