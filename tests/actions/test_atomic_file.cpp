// Whole-file writes onto a filesystem that really fills: the old file stays byte for byte and
// the writer says it failed.
#include "AtomicFile.h"
#include "SmallFilesystem.h"
#include "XmlHelper.h"

#include <QJsonObject>
#include <QTextStream>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace {

const QByteArray kOld = "the user's old file\n";

// It has to be a macro, because GTEST_SKIP returns from the function it stands in; inside a helper
// it would leave only the helper and the test would go on without a filesystem. Used in a loop, it
// ends the whole test, not just that round.
#define REQUIRE_SMALL_FILESYSTEM(fs)                                                                       \
    if (!(fs).isMounted())                                                                                 \
    GTEST_SKIP() << (fs).skipReason().toStdString()

// The free room left and the size written: a write the buffer takes whole and that fails only
// in the last flush, one that fails part way, and the same through text mode.
struct FullCase {
    const char *name;
    // Bytes left free once the filler is in place; 0 means not even a small write finds room.
    qint64 leave;
    qsizetype size;
    // An empty value adds no flag, so the bytes go out unchanged.
    QIODevice::OpenMode mode;
};
const FullCase kFullCases[] = {
    {"full, small file (fails in the last flush)", 0, 3000, {}},
    {"full, large file", 0, 100000, {}},
    {"8 KB left, large file (short write)", 8192, 100000, {}},
    {"8 KB left, text mode", 8192, 100000, QIODevice::Text},
};

TEST(AtomicFile, AFullDiskKeepsTheOldFileAndSaysSo)
{
    for (const FullCase &c : kFullCases) {
        SCOPED_TRACE(c.name);
        // Each case mounts its own filesystem, so the filler of one row cannot reach the next.
        SmallFilesystem fs(256);
        REQUIRE_SMALL_FILESYSTEM(fs);
        ASSERT_TRUE(fs.put("model.json", kOld));
        // Filling comes after the old file is put there, since that file needs room itself.
        ASSERT_TRUE(fs.fill(c.leave));
        QString error;
        EXPECT_FALSE(writeFileAtomically(fs.filePath("model.json"), QByteArray(c.size, 'n'), &error, c.mode));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(fs.read("model.json"), kOld);
        // The exact list also catches a leftover temporary file, which would hold on to scarce
        // room.
        EXPECT_EQ(fs.entries(), QStringList{"model.json"}) << "no temporary file left behind";
    }
}

TEST(AtomicFile, AStreamedWriteOntoAFullDiskFailsInCommit)
{
    SmallFilesystem fs(256);
    REQUIRE_SMALL_FILESYSTEM(fs);
    ASSERT_TRUE(fs.put("report.csv", kOld));
    ASSERT_TRUE(fs.fill(4096));
    AtomicFile file(fs.filePath("report.csv"));
    ASSERT_TRUE(file.open(QIODevice::Text));
    {
        // The inner scope destroys the stream before commit(), and its destructor flushes what it
        // still buffers. The rows come to 188890 bytes (88890 digits and 20000 times the five
        // characters of ",row\n") against 4096 free.
        QTextStream out(file.device());
        for (int i = 0; i < 20000; ++i)
            out << i << ",row\n";
    }
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_EQ(fs.read("report.csv"), kOld);
    EXPECT_EQ(fs.entries(), QStringList{"report.csv"});
}

TEST(AtomicFile, WithRoomTheFileIsReplacedWhole)
{
    SmallFilesystem fs(256);
    REQUIRE_SMALL_FILESYSTEM(fs);
    ASSERT_TRUE(fs.put("model.json", kOld));
    const QByteArray next(100000, 'n');
    QString error;
    EXPECT_TRUE(writeFileAtomically(fs.filePath("model.json"), next, &error)) << error.toStdString();
    EXPECT_EQ(fs.read("model.json"), next);
    EXPECT_EQ(fs.entries(), QStringList{"model.json"});

    // Freed room afterwards: the same writer goes on working.
    ASSERT_TRUE(fs.fill(0));
    // Even these 20 bytes fail on a full disk: the new content needs room of its own while the old
    // file still exists.
    EXPECT_FALSE(writeFileAtomically(fs.filePath("model.json"), kOld));
    fs.release();
    EXPECT_TRUE(writeFileAtomically(fs.filePath("model.json"), kOld));
    EXPECT_EQ(fs.read("model.json"), kOld);
}

TEST(AtomicFile, AnUncommittedFileLeavesTheOldOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(writeFileAtomically(path, kOld));
    {
        // The scope ends without commit(), so the destructor has to drop the half-written content.
        AtomicFile file(path);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("half"));
    } // given up, say by an error on the way
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kOld);
    // Hidden files are listed too, so a temporary file with a leading dot would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

TEST(AtomicFile, APipeIsWrittenAsItIsAndStaysAPipe)
{
    // A temporary file renamed over a device or a pipe would leave a plain file in its place.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("pipe"));
    ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    QByteArray received;
    // The reader needs its own thread: opening a pipe for writing blocks until someone opens it
    // for reading, and 100000 bytes are more than the 65536 a Linux pipe holds by default.
    std::thread reader([&] {
        QFile in(QFile::decodeName(path));
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    const QByteArray bytes(100000, 'p');
    QString error;
    EXPECT_TRUE(writeFileAtomically(QFile::decodeName(path), bytes, &error)) << error.toStdString();
    // Only after the join may `received` be read, as the thread writes it without a lock. The
    // reader ends once the writing end is closed.
    reader.join();
    EXPECT_EQ(received, bytes);
    struct stat st {};
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // QDir lists a pipe only with the System flag.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"pipe"});
}

TEST(AtomicFile, AnActionFileSaveOntoAFullDiskKeepsTheFile)
{
    SmallFilesystem fs(256);
    REQUIRE_SMALL_FILESYSTEM(fs);
    XmlHelper store(fs.path());
    QDir().mkpath(store.folderPath());
    ASSERT_TRUE(store.createFile("demo"));
    ASSERT_TRUE(store.writeAction("wave", QJsonObject{{"J1", 10}}, QJsonObject(), "demo.xml"));
    QFile file(store.folderPath() + "/demo.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    ASSERT_TRUE(fs.fill(0));
    QString commands;
    // About 30 KB of commands, so the new document cannot fit in a disk with nothing free.
    for (int i = 0; i < 2000; ++i)
        commands += QStringLiteral("SET POS J1 %1\n").arg(i);
    EXPECT_FALSE(store.updateAction("wave", commands, "demo.xml"));
    EXPECT_FALSE(store.createFile("other"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The failed createFile must not leave an empty "other.xml" either.
    EXPECT_EQ(QDir(store.folderPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"demo.xml"});
}

} // namespace
