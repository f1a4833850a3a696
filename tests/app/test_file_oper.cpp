/*
 * Checks FileOper on real files: reading parameter tables from CSV, saving and loading text,
 * exporting response-time rows, converting between paths and file URLs, and picking folders and
 * names for file dialogs. The tests write into temporary folders, and the CSV tests also read
 * fixtures from the test data directory. A parsed table comes back as a QVariantMap, which is
 * compared by its keys and, through a helper, as plain rows of strings. Response-time rows stay in
 * the FileOper object between calls, so the order of adding, exporting and clearing matters there.
 */
#include "AppTestSupport.h"
#include "FileOper.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using zem::test::ScopedWorkingDir;
using zem::test::WarningCollector;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

// A missing "rows" entry reads as an empty list, so a refused file and a table without rows look
// alike here; the success entry tells them apart.
QList<QStringList> rowsOf(const QVariantMap &result)
{
    QList<QStringList> rows;
    for (const QVariant &row : result.value("rows").toList())
        rows.append(row.toStringList());
    return rows;
}

// Returns the raw bytes, so encoding and line ends are compared exactly. A file that cannot be
// opened gives the same empty array as an empty file, which is why callers assert the export
// first.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(FileOperCsv, ParameterFixtures)
{
    struct Case {
        const char *file;
        QStringList headers;
        QList<QStringList> rows;
    };
    // Each expected row has as many entries as there are headers, with an empty string where there
    // is no value, so a header's index also fits every row.
    const Case cases[] = {
        {"csv_gbk.csv",
         {"关节名", "CANID", "位置环比例", "最大速度"},
         {{"肩关节", "1", "10", "300"}, {"肘关节", "2", "12", "250"}}},
        // With a byte-order mark the file is UTF-8 even though its header holds "?" and CANID.
        {"csv_utf8_bom.csv", {"CANID", "最大速度"}, {{"3", "90"}}},
        // CR LF, CR and LF line ends; a blank-only line is skipped, a comma-only line kept.
        {"csv_mixed_line_ends.csv",
         {"关节名", "CANID", "最大电流"},
         {{"肩", "1", "5"}, {"肘", "2", "6"}, {"", "", ""}}},
        {"csv_missing_columns.csv", {"关节名", "CANID", "最大速度"}, {{"腕", "7", ""}}},
    };
    FileOper oper;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QVariantMap result = oper.parseCSVFile(fixture(c.file));
        EXPECT_TRUE(result.value("success").toBool());
        // On success the key is absent, not merely empty.
        EXPECT_FALSE(result.contains("error"));
        EXPECT_EQ(result.value("headers").toStringList(), c.headers);
        EXPECT_EQ(rowsOf(result), c.rows);
        EXPECT_EQ(result.value("rowCount").toInt(), c.rows.size());
        EXPECT_EQ(result.value("columnCount").toInt(), c.headers.size());
    }
}

TEST(FileOperCsv, LineEndStylesGiveTheSameResult)
{
    const QByteArray lines[] = {"关节名,CANID", "肩,1", "肘,2"};
    QVariantMap first;
    for (const char *end : {"\n", "\r\n", "\r"}) {
        QByteArray bytes;
        for (const QByteArray &l : lines)
            bytes += l + end;
        const QVariantMap result = FileOper::parseCSVData(bytes);
        // The LF result becomes the reference for the other two styles.
        if (first.isEmpty())
            first = result;
        EXPECT_EQ(result, first);
    }
    // Without this check three equally empty results would pass. One title line and two data lines
    // must leave 2 rows.
    EXPECT_EQ(rowsOf(first).size(), 2);
}

TEST(FileOperCsv, ColumnOrderOfTheFileDoesNotMatter)
{
    // The result follows a fixed column order, not the file's: 腕 comes from the fourth column, 9
    // from the third and -5 from the first. The unknown title x is dropped with its value q, and
    // so is the 10 under the second CANID.
    const QVariantMap result = FileOper::parseCSVData("最小电流,x,CANID,关节名,CANID\n-5,q,9,腕,10\n");
    EXPECT_EQ(result.value("headers").toStringList(), (QStringList{"关节名", "CANID", "最小电流"}));
    // The first column titled CANID wins; extra values beyond the titles are dropped.
    EXPECT_EQ(rowsOf(result), (QList<QStringList>{{"腕", "9", "-5"}}));
    const QVariantMap longLine = FileOper::parseCSVData("CANID\n1,2,3\n");
    EXPECT_EQ(rowsOf(longLine), (QList<QStringList>{{"1"}}));
}

TEST(FileOperCsv, UnreadableEmptyAndForeignFilesAreRefusedWithTheirReason)
{
    ScopedWorkingDir dir;
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, which leaves zero bytes.
    QFile(dir.filePath("empty.csv")).open(QIODevice::WriteOnly);
    QFile random(dir.filePath("random.bin"));
    ASSERT_TRUE(random.open(QIODevice::WriteOnly));
    // A fixed seed gives the same bytes on every run, so a known title cannot turn up by chance in
    // one of them.
    QRandomGenerator generator(65);
    for (int i = 0; i < 64 * 1024; ++i)
        random.putChar(char(generator.bounded(256)));
    random.close();
    const QString kNotAParameterFile = QStringLiteral("不是参数文件：第一行没有已知的列名（如 关节名、CANID）");
    FileOper oper;
    // A directory is reported like an absent file, since neither can be opened for reading. A file
    // holding just a byte-order mark is not empty on disk, so it gets the reason about missing
    // titles.
    const QPair<QString, QString> cases[] = {
        {dir.filePath("absent.csv"), "无法打开文件"},
        {dir.path(), "无法打开文件"},
        {dir.filePath("empty.csv"), "文件为空"},
        // Without one known title in the first line the file is no parameter table.
        {fixture("csv_no_expected_titles.csv"), kNotAParameterFile},
        {fixture("csv_bom_only.csv"), kNotAParameterFile},
        {dir.filePath("random.bin"), kNotAParameterFile},
    };
    for (const auto &[file, error] : cases) {
        const QVariantMap result = oper.parseCSVFile(file);
        EXPECT_FALSE(result.value("success").toBool());
        EXPECT_EQ(result.value("error").toString(), error);
        EXPECT_TRUE(result.value("headers").toStringList().isEmpty());
        EXPECT_TRUE(result.value("rows").toList().isEmpty());
        // headers and rows may be absent or empty after a refusal, as both read as empty lists,
        // but rowCount must not be there at all.
        EXPECT_FALSE(result.contains("rowCount"));
    }
}

TEST(FileOper, SaveAndLoadText)
{
    ScopedWorkingDir dir;
    FileOper oper;
    const QString text = QStringLiteral("{\"name\": \"机械臂\"}\n");
    EXPECT_TRUE(oper.saveToFile(dir.filePath("m.json"), text));
    EXPECT_EQ(oper.loadFromFile(dir.filePath("m.json")), text);
    // The second text is shorter than the first, so bytes left over from the old content would
    // show in the next load.
    EXPECT_TRUE(oper.saveToFile(dir.filePath("m.json"), "short"));
    EXPECT_EQ(oper.loadFromFile(dir.filePath("m.json")), "short");

    // The byte-order mark in front is what lets the loader tell this encoding from UTF-8.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QFile f(dir.filePath("u16.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // "不" is 0D 4E in UTF-16LE: its 0D byte must not be taken for a line end.
    f.write(utf16.encode(QStringLiteral("手势不\r\n停")));
    f.close();
    EXPECT_EQ(oper.loadFromFile(dir.filePath("u16.txt")), QStringLiteral("手势不\n停"));
    // Loading turns CR LF into LF, so a loaded text can differ from the saved one: "a\r\nb\n"
    // comes back as "a\nb\n".
    EXPECT_TRUE(oper.saveToFile(dir.filePath("crlf.txt"), "a\r\nb\n"));
    EXPECT_EQ(oper.loadFromFile(dir.filePath("crlf.txt")), "a\nb\n");

    // An absent file reads like an empty one; the comparison does not tell a null string from an
    // empty string.
    EXPECT_EQ(oper.loadFromFile(dir.filePath("absent.json")), QString());
}

TEST(FileOper, FailedWritesAreReportedAndKeepTheOldFile)
{
    ScopedWorkingDir dir;
    FileOper oper;
    WarningCollector warnings;
    EXPECT_FALSE(oper.saveToFile(dir.filePath("no/such/dir/m.json"), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    // A folder already has this name, so the write must fail and the folder must survive it.
    EXPECT_FALSE(oper.saveToFile(dir.filePath("taken"), "x"));
    EXPECT_TRUE(QFileInfo(dir.filePath("taken")).isDir());
    // The table needs a row here. Without one the export would fail for that reason, and the
    // missing folder would not be tested.
    oper.addDataToCSV(1, 2, 3, 4);
    EXPECT_FALSE(oper.exportCSV(dir.filePath("no/such/dir/r.csv")));
    // One warning for each failed call: two saves and one export.
    EXPECT_EQ(warnings.warnings().size(), 3);
}

TEST(FileOper, ResponseTimeCsv)
{
    ScopedWorkingDir dir;
    FileOper oper;
    // With no rows the export is refused before a file is created, so a table with titles alone is
    // not left behind.
    EXPECT_FALSE(oper.exportCSV(dir.filePath("r.csv")));
    EXPECT_FALSE(QFile::exists(dir.filePath("r.csv")));

    oper.addDataToCSV(0, 1000, 998, 35);
    oper.addDataToCSV(-1000, 0, -3, 41);
    ASSERT_TRUE(oper.exportCSV(dir.filePath("r.csv")));
    // The whole file is compared, so the export has no byte-order mark before the titles and ends
    // each line with a bare LF.
    const QByteArray expected = QStringLiteral("起始值,目标值,实际值,响应时间\n0,1000,998,35\n-1000,0,-3,41\n").toUtf8();
    EXPECT_EQ(readFile(dir.filePath("r.csv")), expected);

    // The rows stay after an export until they are cleared.
    ASSERT_TRUE(oper.exportCSV(dir.filePath("again.csv")));
    EXPECT_EQ(readFile(dir.filePath("again.csv")), expected);
    oper.clearCSVData();
    EXPECT_FALSE(oper.exportCSV(dir.filePath("cleared.csv")));
    EXPECT_FALSE(QFile::exists(dir.filePath("cleared.csv")));
}

// Two windows measuring at once: each export holds only its own rows, and one window's clear
// leaves the other's.
TEST(FileOper, ResponseTimeTablesStayApart)
{
    ScopedWorkingDir dir;
    FileOper oper;
    // The last argument names the table. Rows for a and b are added in turn, so a shared list
    // would mix them in the exports.
    oper.addDataToCSV(0, 100, 99, 20, "a");
    oper.addDataToCSV(5, 6, 7, 8, "b");
    oper.addDataToCSV(0, 100, 100, 40, "a");
    ASSERT_TRUE(oper.exportCSV(dir.filePath("a.csv"), "a"));
    EXPECT_EQ(readFile(dir.filePath("a.csv")),
              QStringLiteral("起始值,目标值,实际值,响应时间\n0,100,99,20\n0,100,100,40\n").toUtf8());
    oper.clearCSVData("a");
    EXPECT_EQ(oper.csvRowCount("a"), 0);
    EXPECT_FALSE(oper.exportCSV(dir.filePath("a2.csv"), "a"));
    ASSERT_TRUE(oper.exportCSV(dir.filePath("b.csv"), "b"));
    EXPECT_EQ(readFile(dir.filePath("b.csv")), QStringLiteral("起始值,目标值,实际值,响应时间\n5,6,7,8\n").toUtf8());
    // Calls without a name use a table of their own, which is still empty here although b has a
    // row.
    EXPECT_FALSE(oper.exportCSV(dir.filePath("common.csv")));
}

TEST(FileOper, FileUrlsBecomeLocalPaths)
{
    FileOper oper;
    // The scheme is matched in upper, lower or mixed case, and percent escapes are decoded:
    // %E4%B8%AD becomes 中. Text without the file scheme passes unchanged, including a drive
    // letter, whose colon could be taken for the end of a scheme.
    const QPair<QString, QString> cases[] = {
        {"", ""},
        {"file:///home/user/a b.json", "/home/user/a b.json"},
        {"FILE:///tmp/x.csv", "/tmp/x.csv"},
        {"File:///tmp/%E4%B8%AD.csv", "/tmp/中.csv"},
        {"C:/Users/x/model.json", "C:/Users/x/model.json"},
        {"/plain/path.json", "/plain/path.json"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(oper.toLocalFilePath(in), out) << in.toStdString();

    // Cutting the prefix must keep the path's leading "/".
    EXPECT_EQ(QStringLiteral("file:///tmp/x.csv").mid(oper.getPrefixLen()), "/tmp/x.csv");
}

// What a file dialog is given for a folder or file: a URL that leads back to the same path, a
// drive letter included (the ST-LINK tool runs under Windows).
TEST(FileOper, LocalPathsBecomeFileUrls)
{
    FileOper oper;
    // The "#" has to become %23, since a bare one would start the URL's fragment and cut the path
    // short. Text that already is a file URL must not be converted twice.
    const QPair<QString, QString> cases[] = {
        {"", ""},
        {"/opt/app/frictionTest", "file:///opt/app/frictionTest"},
        {"/tmp/a b#1.csv", "file:///tmp/a%20b%231.csv"},
        {"C:/Users/x/tool.exe", "file:///C:/Users/x/tool.exe"},
        {"file:///already/url.csv", "file:///already/url.csv"},
    };
    for (const auto &[in, out] : cases) {
        const QUrl url = oper.toLocalFileUrl(in);
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), out) << in.toStdString();
        // Back to the same path (a drive letter comes back as a path only under Windows).
        if (in.startsWith('/') || in.startsWith("file:")) {
            // Plain toString leaves the space decoded, so the way back is tested on another
            // spelling than the fully encoded one above.
            EXPECT_EQ(oper.toLocalFilePath(url.toString()), oper.toLocalFilePath(in)) << in.toStdString();
        }
    }
}

TEST(FileOper, OnlyExistingPlainFilesAreRegular)
{
    QTemporaryDir dir;
    FileOper oper;
    QFile file(dir.filePath(QStringLiteral("image.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(oper.isRegularFile(file.fileName()));
    EXPECT_TRUE(oper.isRegularFile(QUrl::fromLocalFile(file.fileName()).toString()));
    EXPECT_FALSE(oper.isRegularFile(dir.path()));
    EXPECT_FALSE(oper.isRegularFile(dir.filePath(QStringLiteral("missing.bin"))));
    // The device exists and can be opened, but it is no plain file, so a test for existence would
    // not be enough.
    EXPECT_FALSE(oper.isRegularFile(QStringLiteral("/dev/null")));
    EXPECT_FALSE(oper.isRegularFile(QString()));
}

TEST(FileOper, FilesAnEncryptionWouldReplaceAreListed)
{
    QTemporaryDir dir;
    FileOper oper;
    const QString src = dir.filePath(QStringLiteral("src"));
    const QString dest = dir.filePath(QStringLiteral("dest"));
    QDir().mkpath(src);
    EXPECT_EQ(oper.filesToReplace(src, dest), QStringList()) << "no output folder yet";
    QDir().mkpath(dest + QStringLiteral("/sub"));
    // a.bin is in both folders, while old.bin and .hidden are in the output folder alone.
    for (const QString &path : {src + "/a.bin", dest + "/a.bin", dest + "/old.bin", dest + "/.hidden"}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Files without a counterpart in the source are listed too, hidden ones included, because the
    // whole output folder counts and not just equal names. The subfolder sub is left out.
    EXPECT_EQ(oper.filesToReplace(src, dest), (QStringList{".hidden", "a.bin", "old.bin"}));
    // A source file seen through the output folder is not the service's to delete.
    ASSERT_TRUE(QFile::link(src + "/a.bin", dest + "/link.bin"));
    EXPECT_FALSE(oper.filesToReplace(src, dest).contains("link.bin"));
}

TEST(FileOper, Paths)
{
    ScopedWorkingDir dir;
    FileOper oper;
    EXPECT_EQ(oper.getAppDirPath(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(oper.getParentDir("/tmp/x/y.txt"), "/tmp/x");
    EXPECT_EQ(oper.getParentDir("/top"), "/");
    // A relative path is resolved against the current working directory, and the result is
    // absolute.
    EXPECT_EQ(oper.getParentDir("sub/f.txt"), QDir::current().absoluteFilePath("sub"));
}

TEST(FileOper, ModelFileList)
{
    ScopedWorkingDir dir;
    FileOper oper;
    // The folder does not exist yet, which must give an empty list.
    oper.setModelDir(dir.filePath("model"));
    EXPECT_TRUE(oper.getFileList().isEmpty());

    // mkpath makes the model folder as well. The inner directory has a matching suffix, so it
    // shows that the list holds files only.
    ASSERT_TRUE(QDir(dir.path()).mkpath("model/folder.json"));
    for (const char *name : {"b.JSON", "a.json", "notes.txt", "C.json"})
        QFile(dir.filePath(QStringLiteral("model/") + name)).open(QIODevice::WriteOnly);
    // The suffix is matched regardless of case and cut off. Sorting ignores case too: comparing
    // character codes would put C before a and b.
    EXPECT_EQ(oper.getFileList(), (QVariantList{"a", "b", "C"}));
}

// Export names made from joint names stay in the chosen folder and never overwrite a file.
TEST(FileOper, UniqueFilePathKeepsNamesInTheFolderAndOffExistingFiles)
{
    QTemporaryDir dir;
    FileOper oper;
    struct Case { const char *name; const char *file; };
    // Path separators of both kinds are replaced, so a name cannot lead out of the folder: "../"
    // ends up as two underscores and the slash before x as one more.
    const Case cases[] = {
        {"J1_2025", "J1_2025.csv"},
        {"../etc/x", "__etc_x.csv"},
        {"a\\b", "a_b.csv"},
        {"关节 1", "关节 1.csv"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(oper.uniqueFilePath(dir.path(), QString::fromUtf8(c.name), ".csv"),
                  dir.filePath(QString::fromUtf8(c.file))) << c.name;
    // A folder text ending in a separator gives no doubled separator.
    EXPECT_EQ(oper.uniqueFilePath(dir.path() + "/", "J", ".csv"), dir.filePath("J.csv"));

    QFile first(dir.filePath("J.csv"));
    ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    first.close();
    // Numbering starts at 2: with J.csv on disk the next name is J_2.csv, and once that exists as
    // well, J_3.csv.
    const QString second = oper.uniqueFilePath(dir.path(), "J", ".csv");
    EXPECT_EQ(second, dir.filePath("J_2.csv"));
    QFile taken(second);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    EXPECT_EQ(oper.uniqueFilePath(dir.path(), "J", ".csv"), dir.filePath("J_3.csv"));
    // Names in the last argument count as taken even without a file on disk. An export of several
    // files needs this when it picks all its names before writing.
    EXPECT_EQ(oper.uniqueFilePath(dir.path(), "J", ".csv", {dir.filePath("J_3.csv")}), dir.filePath("J_4.csv"))
        << "a name given out earlier in the same export";
}

// A file dialog opens in a folder that exists, so it never falls back to the working folder: a
// missing one is made, one that cannot be made gives the home folder.
TEST(FileOper, DialogFoldersExistOrFallBackToHome)
{
    QTemporaryDir dir;
    FileOper oper;
    const QString nested = dir.filePath("data/reports");
    EXPECT_EQ(oper.dialogFolder(nested), QUrl::fromLocalFile(nested));
    EXPECT_TRUE(QFileInfo(nested).isDir());
    // The slash at the end of the URL is dropped, so both spellings of a folder give the same
    // result.
    EXPECT_EQ(oper.dialogFolder(QUrl::fromLocalFile(nested).toString() + "/"), QUrl::fromLocalFile(nested))
        << "a folder URL, as a dialog gives it";
    // A plain file where a parent folder is needed makes creating the folder impossible, whatever
    // rights the test runs with.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(oper.dialogFolder(dir.filePath("plain/below")), QUrl::fromLocalFile(QDir::homePath()));
    EXPECT_EQ(oper.dialogFolder(""), QUrl::fromLocalFile(QDir::homePath()));
}

// The proposed name comes from what is saved, kept inside the folder, and is never empty or a
// bare suffix: with no part left it is the date and time.
TEST(FileOper, ProposedFileNamesAreNeverEmpty)
{
    QTemporaryDir dir;
    FileOper oper;
    struct Case { QStringList parts; const char *suffix; const char *file; };
    // Parts are trimmed, empty ones are left out and the rest are joined by underscores: "", " J1
    // " and "" give J1.csv. An empty suffix adds no dot.
    const Case cases[] = {
        {{"SN0042"}, "pdf", "SN0042.pdf"},
        {{"Shoulder", "2025_03_07_09_05_01"}, "csv", "Shoulder_2025_03_07_09_05_01.csv"},
        {{"", " J1 ", ""}, "csv", "J1.csv"},
        {{"../etc/x"}, "csv", "__etc_x.csv"},
        {{"关节"}, "", "关节"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(oper.proposedFile(dir.path(), c.parts, c.suffix),
                  QUrl::fromLocalFile(dir.filePath(QString::fromUtf8(c.file)))) << c.file;
    // The time of the call is not known in advance, so just the layout is matched: four digits and
    // five pairs, as in 2025_03_07_09_05_01.pdf.
    const QRegularExpression stamped("^\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.pdf$");
    // A part made of blanks counts as no part, just like an empty one or an empty list.
    for (const QStringList &empty : {QStringList(), QStringList{""}, QStringList{"  ", ""}}) {
        const QString name = QFileInfo(oper.proposedFile(dir.path(), empty, "pdf").toLocalFile()).fileName();
        EXPECT_TRUE(stamped.match(name).hasMatch()) << qPrintable(name);
    }
    // Checked before the call, so that the folder found afterwards can only come from
    // proposedFile.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("new")));
    EXPECT_EQ(oper.proposedFile(dir.filePath("new"), {"a"}, "csv"), QUrl::fromLocalFile(dir.filePath("new/a.csv")));
    EXPECT_TRUE(QFileInfo(dir.filePath("new")).isDir()) << "its folder is made";
}

// Without a desktop folder (a fresh account, a server) the desktop dialogs open in the home folder.
TEST(FileOper, DesktopFolderFallsBackToHome)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Both variables steer Qt's lookup of the desktop folder on Linux: a user-dirs file in the
    // configuration folder can name another desktop, so redirecting HOME alone would not be
    // enough.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    FileOper oper;
    EXPECT_EQ(oper.desktopFolder(), home.path());
    ASSERT_TRUE(QDir(home.path()).mkdir("Desktop"));
    // The same object now gives the new folder, so the lookup happens at each call and is not
    // remembered from the first.
    EXPECT_EQ(oper.desktopFolder(), home.filePath("Desktop"));
    qputenv("HOME", oldHome);
    // qgetenv gives a null array for a variable that was not set. Such a variable is removed
    // again, because setting it to an empty text would not restore the old state.
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
}
