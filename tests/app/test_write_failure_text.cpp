/*
 * Checks the text given for a failed export against file-system states set up for real: a missing
 * folder, a folder in the file's place, a folder without write permission and a full disk.
 * writeFailureText gets only the path, so each state has to exist before the call.
 */
#include "CompositeSys.h"
#include "SmallFilesystem.h"
#include "WriteFailureText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

// The cause a failed export names, from what the file system shows after the failure.

TEST(WriteFailureText, NamesTheCauseTheFileSystemShows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("in_the_way.csv"));
    const struct {
        QString path;
        QString expected;
    } cases[] = {
        {dir.path() + "/no/such/folder/a.csv", "文件夹不存在：" + dir.path() + "/no/such/folder"},
        {dir.path() + "/in_the_way.csv", "同名文件夹已存在：" + dir.path() + "/in_the_way.csv"},
        {dir.path() + "/fine.csv", "文件无法写入：" + dir.path() + "/fine.csv"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(writeFailureText(c.path), c.expected) << c.path.toStdString();

    if (::geteuid() != 0) { // root writes anywhere
        ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
        QFile::setPermissions(dir.path() + "/locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(writeFailureText(dir.path() + "/locked/a.csv"), "没有写入权限：" + dir.path() + "/locked/a.csv");
        // Gives the owner write access again before the destructor of dir removes the tree.
        QFile::setPermissions(dir.path() + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    CompositeSys sys;
    EXPECT_EQ(sys.exportFileFailure(-1, dir.path() + "/a.csv"), "该关节已不存在，没有可导出的数据");
    EXPECT_EQ(sys.exportFileFailure(-2, "file://" + dir.path() + "/no/a.csv"), "文件夹不存在：" + dir.path() + "/no");
}

TEST(WriteFailureText, AFullDiskIsCalledFull)
{
    SmallFilesystem fs(256);
    if (!fs.isMounted())
        GTEST_SKIP() << fs.skipReason().toStdString();
    ASSERT_TRUE(fs.fill(8192));
    const QString text = writeFailureText(fs.filePath("wave.csv"));
    // The free amount is not fixed here, so only the words before it and the path at the end are
    // compared.
    EXPECT_TRUE(text.startsWith("磁盘空间不足（剩余 ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(fs.filePath("wave.csv"))) << text.toStdString();
}
