/*
 * Checks QAESEncryption in four block modes and three key sizes, first against published test
 * vectors, then for padding and bad arguments, and last against the openssl program on random
 * inputs. Levels 0, 1 and 2 take keys of 16, 24 and 32 bytes, and the same numbers index the key
 * tables here. The decrypt results still carry their padding; stripPadding removes it in a second
 * step, and hasValidPkcs7Padding judges it without removing anything. The tests share constants
 * and small helpers but no mutable state.
 */
#include "QAESEncryption.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

const QByteArray kIv = hex("000102030405060708090a0b0c0d0e0f");
const QByteArray kSp800Plain = hex("6bc1bee22e409f96e93d7e117393172a"
                                   "ae2d8a571e03ac9c9eb76fac45af8e51"
                                   "30c81c46a35ce411e5fbc1191a0a52ef"
                                   "f69f2445df4f9b17ad2b417be66c3710");
// Indexed by level, so the order of the rows matters: 32, 48 and 64 hex digits give keys of 16, 24
// and 32 bytes.
const char *const kSp800Key[3] = {
    "2b7e151628aed2a6abf7158809cf4f3c",
    "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
    "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
};

// One expected result: level picks the key from kSp800Key and, with mode, goes to the constructor.
// The plain text and the initialisation vector are the same for each row.
struct ModeVector {
    int level;
    int mode;
    const char *cipher;
};

// NIST SP 800-38A appendix F, all four blocks of each example.
const ModeVector kSp800Vectors[] = {
    {0, QAESEncryption::ECB, "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                             "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
    {0, QAESEncryption::CBC, "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                             "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {0, QAESEncryption::CFB, "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
                             "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6"},
    {0, QAESEncryption::OFB, "3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"
                             "9740051e9c5fecf64344f7a82260edcc304c6528f659c77866a510d9c1d6ae5e"},
    {1, QAESEncryption::ECB, "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
                             "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
    {1, QAESEncryption::CBC, "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
                             "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {1, QAESEncryption::CFB, "cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
                             "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff"},
    {1, QAESEncryption::OFB, "cdc80d6fddf18cab34c25909c99a4174fcc28b8d4c63837c09e81700c1100401"
                             "8d9a9aeac0f6596f559c6d4daf59a5f26d9f200857ca6c3e9cac524bd9acc92a"},
    {2, QAESEncryption::ECB, "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
                             "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
    {2, QAESEncryption::CBC, "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                             "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    {2, QAESEncryption::CFB, "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
                             "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471"},
    {2, QAESEncryption::OFB, "dc7e84bfda79164b7ecd8486985d38604febdc6740d20b3ac88f6ad82a4fb08d"
                             "71ab47a086e86eedf39d1c5bba97c4080126141d67f37be8538f5a8be740e484"},
};

} // namespace

TEST(QAESEncryption, Fips197AppendixCVectorsAtEveryKeySize)
{
    const QByteArray plain = hex("00112233445566778899aabbccddeeff");
    const struct {
        int level;
        const char *key;
        const char *cipher;
    } cases[] = {
        {0, "000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {1, "000102030405060708090a0b0c0d0e0f1011121314151617",
         "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {2, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        // The plain text is exactly one block, so zero padding adds nothing: the cipher stays 16
        // bytes and decrypt gives back the plain text with nothing to strip. ECB takes no
        // initialisation vector, so none is passed.
        QAESEncryption aes(c.level, QAESEncryption::ECB, QAESEncryption::ZERO);
        const QByteArray cipher = aes.encrypt(plain, hex(c.key));
        EXPECT_EQ(cipher.toHex(), QByteArray(c.cipher));
        EXPECT_EQ(aes.decrypt(cipher, hex(c.key)), plain);
    }
}

TEST(QAESEncryption, Sp800_38aVectorsForEveryModeAndKeySize)
{
    for (const auto &v : kSp800Vectors) {
        SCOPED_TRACE(testing::Message() << "level " << v.level << " mode " << v.mode);
        // Zero padding adds nothing to whole blocks, so the published blocks compare directly.
        QAESEncryption aes(v.level, v.mode, QAESEncryption::ZERO);
        const QByteArray key = hex(kSp800Key[v.level]);
        // The vector is passed in ECB as well. The expected ECB blocks do not depend on it, so
        // these rows also show that it is ignored there.
        EXPECT_EQ(aes.encrypt(kSp800Plain, key, kIv).toHex(), QByteArray(v.cipher));
        EXPECT_EQ(aes.decrypt(hex(v.cipher), key, kIv), kSp800Plain);
    }
}

TEST(QAESEncryption, PaddingKindsAddTheRightBytes)
{
    // A 16-byte key for level 0, so that padding and length are what varies. PKCS#7 fills 21 bytes
    // up to 32 with eleven bytes of value 11 (0x0b), and adds a whole block of 0x10 to 0 or 16
    // bytes. The zero and ISO kinds add nothing to a full block. For 3 bytes ISO adds 0x80 and
    // twelve zeros, 16 in all.
    const QByteArray key(16, 'k');
    const struct {
        int padding;
        int plainSize;
        int cipherSize;
        QByteArray tail; // what decrypt leaves after the plain bytes
    } cases[] = {
        {QAESEncryption::PKCS7, 0, 16, QByteArray(16, '\x10')},
        {QAESEncryption::PKCS7, 16, 32, QByteArray(16, '\x10')},
        {QAESEncryption::PKCS7, 21, 32, QByteArray(11, '\x0b')},
        {QAESEncryption::ZERO, 16, 16, QByteArray()},
        {QAESEncryption::ZERO, 17, 32, QByteArray(15, '\0')},
        {QAESEncryption::ISO, 16, 16, QByteArray()},
        {QAESEncryption::ISO, 3, 16, QByteArray("\x80", 1) + QByteArray(12, '\0')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "padding " << c.padding << " size " << c.plainSize);
        QAESEncryption aes(0, QAESEncryption::ECB, c.padding);
        // The filler is a letter, neither zero nor 0x80, so removing zero or ISO padding has a
        // clear place to stop and cannot eat into the text.
        const QByteArray plain(c.plainSize, 'p');
        const QByteArray cipher = aes.encrypt(plain, key);
        ASSERT_EQ(cipher.size(), c.cipherSize);
        const QByteArray back = aes.decrypt(cipher, key);
        // The padding is expected to survive decryption, so callers have to strip it themselves;
        // the next check does that and must get exactly the plain text back.
        EXPECT_EQ(back, plain + c.tail);
        EXPECT_EQ(aes.stripPadding(back), plain);
    }
}

TEST(QAESEncryption, BadArgumentsGiveEmptyResults)
{
    const QByteArray plain(32, 'x');
    // The input is two whole blocks and a full vector is given, so the key length is the one thing
    // wrong. A 24-byte key would suit level 1 but is refused at level 0: the level decides the
    // length, not the key.
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        QAESEncryption aes(0, mode, QAESEncryption::PKCS7);
        EXPECT_TRUE(aes.encrypt(plain, QByteArray(15, 'k'), kIv).isEmpty());
        EXPECT_TRUE(aes.decrypt(plain, QByteArray(15, 'k'), kIv).isEmpty());
        EXPECT_TRUE(aes.encrypt(plain, QByteArray(24, 'k'), kIv).isEmpty());
    }
    QAESEncryption ecb(0, QAESEncryption::ECB, QAESEncryption::PKCS7);
    // The counterpart that works: with a 16-byte key and no vector ECB succeeds, and 32 bytes plus
    // a full padding block make 48. Decrypting 20 bytes then fails because that is not a multiple
    // of 16.
    EXPECT_EQ(ecb.encrypt(plain, QByteArray(16, 'k')).size(), 48);
    EXPECT_TRUE(ecb.decrypt(QByteArray(20, 'c'), QByteArray(16, 'k')).isEmpty());

    QAESEncryption cbc(0, QAESEncryption::CBC, QAESEncryption::PKCS7);
    // CBC needs a vector of 16 bytes. Leaving it out and giving 15 bytes both end in an empty
    // result, not in a shorter vector being filled up.
    EXPECT_TRUE(cbc.encrypt(plain, QByteArray(16, 'k')).isEmpty());
    EXPECT_TRUE(cbc.encrypt(plain, QByteArray(16, 'k'), QByteArray(15, 'i')).isEmpty());

    QAESEncryption unknownMode(0, 4, QAESEncryption::PKCS7);
    EXPECT_TRUE(unknownMode.encrypt(plain, QByteArray(16, 'k'), kIv).isEmpty());

    // A level outside 0 to 2 does not fail in the constructor; the object reports the 16-byte key
    // size of level 0.
    QAESEncryption oddLevel(7, QAESEncryption::ECB, QAESEncryption::PKCS7);
    EXPECT_EQ(oddLevel.keySize(), 16);
}

TEST(QAESEncryption, StripPaddingKeepsTheLenientRulesStoredFilesRelyOn)
{
    QAESEncryption pkcs(0, QAESEncryption::ECB, QAESEncryption::PKCS7);
    // Ten letters, so each case below can be counted. With 0x05 added there are 11 bytes and five
    // are cut, which leaves "abcdef". A last byte of 0 or 0x90, or a count larger than the data (4
    // in 3 bytes), leaves the input unchanged.
    const QByteArray body("abcdefghij");
    EXPECT_EQ(pkcs.stripPadding(body + '\x05'), QByteArray("abcdef"));  // bytes not compared
    EXPECT_EQ(pkcs.stripPadding(body + '\0'), body + '\0');
    EXPECT_EQ(pkcs.stripPadding(body + '\x90'), body + '\x90');
    EXPECT_EQ(pkcs.stripPadding(QByteArray(3, '\x04')), QByteArray(3, '\x04'));
    EXPECT_TRUE(pkcs.stripPadding(QByteArray()).isEmpty());

    QAESEncryption zero(0, QAESEncryption::ECB, QAESEncryption::ZERO);
    // Zero padding has no length of its own, so data made of zeros alone shrinks to nothing.
    EXPECT_TRUE(zero.stripPadding(QByteArray(5, '\0')).isEmpty());

    QAESEncryption iso(0, QAESEncryption::ECB, QAESEncryption::ISO);
    // ISO removal needs the 0x80 marker. Without it the trailing zeros count as data and stay;
    // with it the marker and the zeros after it go.
    EXPECT_EQ(iso.stripPadding(body + QByteArray(3, '\0')), body + QByteArray(3, '\0'));
    EXPECT_EQ(iso.stripPadding(body + '\x80' + QByteArray(2, '\0')), body);
}

// The check takes the last byte as a count from 1 to 16 and wants that many equal bytes at the end
// of whole blocks. Thirteen letters and three 0x04 bytes make 16 bytes but fail, because the
// fourth byte from the end is a letter. 0x00 and 0x11 (17) fall outside the range, and empty data
// is invalid too.
TEST(QAESEncryption, StrictPkcs7CheckRejectsWhatLenientRemovalWouldAccept)
{
    const struct {
        QByteArray data;
        bool valid;
    } cases[] = {
        {QByteArray(15, 'a') + '\x01', true},
        {QByteArray(16, '\x10'), true},
        {QByteArray(12, 'a') + QByteArray(4, '\x04'), true},
        {QByteArray(11, 'a') + "\x05\x04\x04\x04\x04", true}, // only the last 4 count
        {QByteArray(13, 'a') + "\x04\x04\x04", false},     // not a whole block
        {QByteArray(12, 'a') + "\x03\x04\x04\x04", false},
        {QByteArray(15, 'a') + '\x00', false},
        {QByteArray(15, 'a') + '\x11', false},
        {QByteArray(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data.toHex().constData());
        EXPECT_EQ(QAESEncryption::hasValidPkcs7Padding(c.data), c.valid);
    }
}

namespace {

// Runs openssl once, feeding input to its standard input and returning its standard output. The
// caller must look at ok before using the result: it is true after a normal exit with code 0
// within the time limit.
QByteArray openssl(const QStringList &args, const QByteArray &input, bool *ok)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    *ok = p.waitForStarted(5000);
    if (!*ok)
        return {};
    p.write(input);
    // openssl reads until the end of its input, so without closing the channel it would keep
    // waiting and the run would end in the ten-second timeout.
    p.closeWriteChannel();
    *ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return p.readAllStandardOutput();
}

QByteArray randomBytes(QRandomGenerator &rng, int n)
{
    QByteArray b(n, '\0');
    for (auto &c : b)
        c = static_cast<char>(rng.bounded(256));
    return b;
}

} // namespace

// Random keys, vectors and lengths against the openssl command line: PKCS#7 in ECB and CBC is
// openssl's own padding; CFB and OFB are stream modes there, so our padded text is fed to it
// and its unpadded output is decrypted by us (a short last piece).
TEST(QAESEncryption, AgreesWithOpensslOnRandomInputs)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        << "openssl is installed by scripts/setup.sh";
    // The fixed seed gives the same keys, vectors and lengths on each run, so a failing case can
    // be repeated.
    QRandomGenerator rng(20261216);
    // Indexed by the mode number that also goes to the constructor, so the names must stay in the
    // order of the enum values.
    const char *const modeNames[4] = {"ecb", "cbc", "cfb", "ofb"};
    const int bits[3] = {128, 192, 256};
    for (int level = 0; level < 3; ++level) {
        for (int mode = 0; mode < 4; ++mode) {
            for (int round = 0; round < 3; ++round) {
                // 16, 24 or 32 bytes, which matches the 128, 192 and 256 in bits. The plain text
                // below has 0 to 69 bytes, so empty input, part blocks and several blocks can all
                // come up.
                const QByteArray key = randomBytes(rng, 16 + 8 * level);
                const QByteArray iv = randomBytes(rng, 16);
                const QByteArray plain = randomBytes(rng, static_cast<int>(rng.bounded(70)));
                SCOPED_TRACE(testing::Message() << bits[level] << " " << modeNames[mode]
                                                << " len " << plain.size());
                QStringList args{QStringLiteral("enc"),
                                 QStringLiteral("-aes-%1-%2").arg(bits[level]).arg(modeNames[mode]),
                                 QStringLiteral("-K"), QString::fromLatin1(key.toHex())};
                if (mode != QAESEncryption::ECB)
                    args << QStringLiteral("-iv") << QString::fromLatin1(iv.toHex());
                QAESEncryption aes(level, mode, QAESEncryption::PKCS7);
                bool ok = false;
                if (mode == QAESEncryption::ECB || mode == QAESEncryption::CBC) {
                    const QByteArray theirs = openssl(args, plain, &ok);
                    ASSERT_TRUE(ok);
                    EXPECT_EQ(aes.encrypt(plain, key, iv).toHex(), theirs.toHex());
                    const QByteArray back = aes.decrypt(theirs, key, iv);
                    EXPECT_TRUE(QAESEncryption::hasValidPkcs7Padding(back));
                    EXPECT_EQ(aes.stripPadding(back), plain);
                } else {
                    const QByteArray ours = aes.encrypt(plain, key, iv);
                    // 20 bytes get 12 bytes of padding and 32 bytes get a full 16, as PKCS#7 has
                    // it. Our encrypt pads in the stream modes too, so openssl must be given the
                    // padded text for the outputs to match.
                    const int pad = 16 - static_cast<int>(plain.size() % 16);
                    const QByteArray paddedPlain = plain + QByteArray(pad, static_cast<char>(pad));
                    QAESEncryption noPad(level, mode, QAESEncryption::ZERO);
                    const QByteArray theirs = openssl(args, paddedPlain, &ok);
                    ASSERT_TRUE(ok);
                    EXPECT_EQ(ours.toHex(), theirs.toHex());
                    // Here openssl gets the bare text and returns as many bytes as it was given.
                    // Decrypting that shows that CFB and OFB accept a length that is no multiple
                    // of 16, which ECB refuses.
                    const QByteArray streamed = openssl(args, plain, &ok);
                    ASSERT_TRUE(ok);
                    EXPECT_EQ(noPad.decrypt(streamed, key, iv), plain);
                }
            }
        }
    }
}
