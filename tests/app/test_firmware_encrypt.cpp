/*
 * Checks firmware encryption from three sides: how a password becomes a key, what the encrypted
 * file looks like, and how a whole folder is encrypted. The file format is tested against the
 * openssl command and a stored sample as well as by a round trip, so an error shared by
 * encryptFile and decryptFile would show. The folder tests build a source tree in a temporary
 * directory, run encryptDirFiles, then look at the result code, the signal and the contents of
 * both folders. They hold it to leaving the source files as they were.
 */
#include "FileTool.h"
#include "JointFileDownload.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using D = JointFileDownload;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Decrypts with the openssl program as an independent judge of the cipher. The key goes in as hex
// and the data through standard input; padding is left on, so openssl checks and removes it.
QByteArray opensslDecrypt(const QByteArray &cipher, const QByteArray &key)
{
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-ecb"),
             QStringLiteral("-K"), QString::fromLatin1(key.toHex())});
    if (!p.waitForStarted(5000))
        return "openssl did not start";
    p.write(cipher);
    // Ends the input. Without it openssl would keep waiting for more data and waitForFinished
    // would run into its timeout.
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return p.readAllStandardOutput();
}

// Hidden files are listed too, so a leftover temporary file would break the comparison; folders
// are not. Sorting by name gives a fixed order to compare with.
QStringList fileNames(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

} // namespace

// Length is counted in characters, not bytes: two Chinese characters get 14 zeros. Such a key is
// unusable because it is not ASCII, while a non-ASCII character past the 16th has no effect.
TEST(FirmwareEncryption, KeyIsThePasswordFilledWithZerosToSixteen)
{
    const struct {
        QString password;
        QString key;
        bool usable;
    } cases[] = {
        {"ABCDEFGHijklmnop", "ABCDEFGHijklmnop", true},
        {"ABCDEFGHijklmnopQRST", "ABCDEFGHijklmnop", true},
        {"abc", "abc0000000000000", true},
        {"", "0000000000000000", true},
        {"密码", QStringLiteral("密码00000000000000"), false},
        {"ABCDEFGHijklmnop密", "ABCDEFGHijklmnop", true}, // beyond the 16th: ignored
    };
    for (const auto &c : cases) {
        EXPECT_EQ(D::makeKey(c.password), c.key);
        EXPECT_EQ(D::isUsablePassword(c.password), c.usable) << c.password.toStdString();
    }
}

TEST(FirmwareEncryption, FileFormatIsBase64OfAes128EcbWithPkcs7)
{
    QTemporaryDir dir;
    QRandomGenerator rng(99);
    // The sizes surround the 16-byte cipher block, where the padding changes from one byte (15) to
    // a whole extra block (16).
    for (int size : {0, 1, 15, 16, 17, 1000}) {
        SCOPED_TRACE(size);
        QByteArray plain(size, '\0');
        for (auto &c : plain)
            c = static_cast<char>(rng.bounded(256));
        const QString src = dir.filePath(QStringLiteral("src.bin"));
        const QString dst = dir.filePath(QStringLiteral("dst.bin"));
        writeFile(src, plain);
        ASSERT_FALSE(D::encryptFile(src, QStringLiteral("pw"), dst));

        const QByteArray text = FileTool::readFile(dst);
        // PKCS7 adds 1 to 16 bytes, so a full block still grows: 15 bytes give 16, 16 give 32, and
        // an empty file gives 16.
        const int cipherSize = 16 * (size / 16 + 1);
        // Base64 turns each started group of 3 bytes into 4 characters: 16 cipher bytes give 24
        // characters, 32 give 44.
        EXPECT_EQ(text.size(), 4 * ((cipherSize + 2) / 3)); // no line breaks, nothing around
        // By default Qt skips characters that are not Base64. With the abort flag a stray one
        // gives an empty result, and the size check below fails.
        const QByteArray cipher = QByteArray::fromBase64(
            text, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        ASSERT_EQ(cipher.size(), cipherSize);
        EXPECT_EQ(opensslDecrypt(cipher, "pw00000000000000"), plain);

        QByteArray back;
        // An empty image encrypts without complaint but is reported on decryption, so it cannot
        // pass for usable firmware.
        EXPECT_EQ(D::decryptFile(dst, QStringLiteral("pw"), back),
                  size == 0 ? D::DECRYPT_EMPTY_IMAGE : D::DECRYPT_OK);
        EXPECT_EQ(back, plain);
    }
}

TEST(FirmwareEncryption, DecryptsAFileMadeByAnotherTool)
{
    QByteArray out;
    ASSERT_EQ(D::decryptFile(TEST_DATA_DIR "/firmware_sample.enc", QStringLiteral("golden_pw"), out),
              D::DECRYPT_OK);
    EXPECT_EQ(out, FileTool::readFile(TEST_DATA_DIR "/firmware_sample.plain"));

    // Line breaks in the text (a file touched by an editor) are skipped.
    QTemporaryDir dir;
    QByteArray wrapped = FileTool::readFile(TEST_DATA_DIR "/firmware_sample.enc");
    wrapped.insert(40, "\r\n");
    wrapped.append('\n');
    writeFile(dir.filePath("wrapped.enc"), wrapped);
    EXPECT_EQ(D::decryptFile(dir.filePath("wrapped.enc"), QStringLiteral("golden_pw"), out),
              D::DECRYPT_OK);
    EXPECT_EQ(out, FileTool::readFile(TEST_DATA_DIR "/firmware_sample.plain"));
}

// In both cases encryptFile has to return a value that tests true, its sign of failure.
TEST(FirmwareEncryption, UnusableInputsWriteNothing)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.bin"), "firmware");
    // A non-ASCII password would give a key the cipher refuses: an empty file reported as done.
    EXPECT_TRUE(D::encryptFile(dir.filePath("a.bin"), QStringLiteral("固件"), dir.filePath("x")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
    // The destination cannot be written: it is a folder.
    QDir(dir.path()).mkdir("folder");
    EXPECT_TRUE(D::encryptFile(dir.filePath("a.bin"), QStringLiteral("pw"), dir.filePath("folder")));
}

// Gives each test a source folder with two firmware files, a hidden file and a subfolder. The
// destination is a path several levels deep that is not created here; tests that need it
// beforehand make it themselves.
class EncryptDir : public testing::Test
{
protected:
    QTemporaryDir root;
    QString src;
    QString dest;

    void SetUp() override
    {
        src = root.filePath("plain");
        dest = root.filePath("out/upgrade/ota");
        QDir(root.path()).mkpath("plain/sub");
        // Different lengths and fill bytes make a mix-up of the two files visible.
        writeFile(src + "/m1_17bit_0.bin", QByteArray(300, 'a'));
        writeFile(src + "/m2_17bit_1.bin", QByteArray(17, 'b'));
        writeFile(src + "/.hidden", "h");
        writeFile(src + "/sub/inner.bin", "i");
    }
};

TEST_F(EncryptDir, EncryptsTheFilesOfTheFolderUnderTheirNames)
{
    // An old file and a subfolder wait in the destination: the run must clear out the file and
    // leave the folder.
    QDir(root.path()).mkpath("out/upgrade/ota/keep");
    writeFile(dest + "/old.bin", "old");
    D download;
    QSignalSpy spy(&download, &JointFileDownload::sigFileEncryptEvent);
    EXPECT_EQ(download.encryptDirFiles(src, QStringLiteral("pw"), dest), 0);
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the number of files encrypted. It is 2 because .hidden and sub/inner.bin
    // are passed over.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(fileNames(dest), (QStringList{"m1_17bit_0.bin", "m2_17bit_1.bin"}));
    EXPECT_TRUE(QDir(dest + "/keep").exists());
    QByteArray out;
    EXPECT_EQ(D::decryptFile(dest + "/m1_17bit_0.bin", "pw", out), D::DECRYPT_OK);
    EXPECT_EQ(out, QByteArray(300, 'a'));
    EXPECT_EQ(fileNames(src), (QStringList{".hidden", "m1_17bit_0.bin", "m2_17bit_1.bin"}));
    EXPECT_EQ(FileTool::readFile(src + "/m2_17bit_1.bin"), QByteArray(17, 'b'));
}

TEST_F(EncryptDir, RefusalsTouchNothing)
{
    // Also creates out, which the path out/../plain in the table below needs in order to resolve.
    QDir(root.path()).mkpath("out/upgrade/ota");
    writeFile(dest + "/old.bin", "old");
    ASSERT_TRUE(QFile::link(src, root.filePath("link")));
    const struct {
        QString src;
        QString password;
        QString dest;
        int result;
    } cases[] = {
        {src, "pw", src, D::ENCRYPT_DIR_SAME_FOLDER},
        {src, "pw", src + "/", D::ENCRYPT_DIR_SAME_FOLDER},
        {src, "pw", root.filePath("out/../plain"), D::ENCRYPT_DIR_SAME_FOLDER},
        {src, "pw", root.filePath("link"), D::ENCRYPT_DIR_SAME_FOLDER},
        {src, "固件密码", dest, D::ENCRYPT_DIR_BAD_PASSWORD},
        {root.filePath("missing"), "pw", dest, D::ENCRYPT_DIR_NO_SOURCE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dest.toStdString());
        D download;
        QSignalSpy spy(&download, &JointFileDownload::sigFileEncryptEvent);
        EXPECT_EQ(download.encryptDirFiles(c.src, c.password, c.dest), c.result);
        EXPECT_TRUE(spy.isEmpty());
        EXPECT_EQ(fileNames(src), (QStringList{".hidden", "m1_17bit_0.bin", "m2_17bit_1.bin"}));
        EXPECT_EQ(FileTool::readFile(src + "/m1_17bit_0.bin"), QByteArray(300, 'a'));
        // The old file is still there, so the refusal has to come before the destination is
        // emptied.
        EXPECT_EQ(fileNames(dest), QStringList{"old.bin"});
    }
}

TEST_F(EncryptDir, ADestinationEntryLeadingToASourceFileIsNeitherDeletedNorWritten)
{
    QDir(root.path()).mkpath("out/upgrade/ota");
    // The link has the name of the file to be written, so writing through it would replace the
    // plain source with its own encrypted form.
    ASSERT_TRUE(QFile::link(src + "/m1_17bit_0.bin", dest + "/m1_17bit_0.bin"));
    D download;
    QSignalSpy spy(&download, &JointFileDownload::sigFileEncryptEvent);
    EXPECT_EQ(download.encryptDirFiles(src, QStringLiteral("pw"), dest), 0);
    EXPECT_EQ(FileTool::readFile(src + "/m1_17bit_0.bin"), QByteArray(300, 'a'));
    ASSERT_EQ(spy.count(), 1);
    // m1 is left out because of the link and m2 is written, yet the call still returns 0.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1); // the count is of files written
}
