// Export of a joint's collected samples: finished only when the file was written.
#include "ControllerTable.h"
#include "MotorFile.h"
#include "MotorOperMng.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

TEST(MotorOperMngExport, FinishedOnlyWhenTheFileIsWritten)
{
    QTemporaryDir dir;
    {
        MotorOperMng mng;
        const int id = mng.createMotor();
        ASSERT_GE(id, 0);
        QSignalSpy finished(&mng, &MotorOperMng::sigExportFinished);

        EXPECT_EQ(mng.exportFile(id, dir.filePath("no/such/folder/run.csv"), "J1"), -2);
        EXPECT_EQ(finished.count(), 0) << "a failed write is not reported as done";

        const QString url = QUrl::fromLocalFile(dir.filePath("run.csv")).toString();
        EXPECT_EQ(mng.exportFile(id, url, "J1"), 1);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_TRUE(QFile::exists(dir.filePath("run.csv"))) << "a file URL is written as its local path";

        EXPECT_EQ(mng.exportFile(id + 1, dir.filePath("other.csv"), "J2"), -1);
    }
    controllertable::clear();
}

// Beyond 500000 rows the export goes on in "<base>_<n>.csv"; a file of that name already in the
// folder is never overwritten: the next free number is taken.
TEST(MotorFileExport, FurtherPartsTakeTheNextFreeName)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath("run_1.csv"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me\n");
    existing.close();
    const QList<MotorData> samples(MotorFile::kRowsPerFile + 1);
    ASSERT_TRUE(MotorFile::exportSamples(dir.filePath("run.csv"), "J1", samples));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me\n"));
    QFile second(dir.filePath("run_2.csv"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = second.readAll().split('\n');
    EXPECT_EQ(lines.size(), 2 + 1 + 1) << "title, header, the one remaining row, and the final line end";
}
