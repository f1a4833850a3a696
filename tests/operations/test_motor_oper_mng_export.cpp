// Export of a joint's collected samples: finished only when the file was written.
#include "ControllerTable.h"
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
