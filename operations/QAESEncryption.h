#pragma once

#include <QByteArray>
#include <QObject>
#include <array>
#include <cstdint>

// The AES block cipher (128, 192 and 256-bit keys) with the ECB, CBC, CFB-128 and OFB modes and
// three paddings, over QByteArray values. Our own code: the firmware files depend on it, so it
// carries no third-party cipher.
//
// Not for use from two threads at once (per-call working state); make one object per call.
class QAESEncryption : public QObject
{
    Q_OBJECT
public:
    enum Aes { AES_128 = 0, AES_192 = 1, AES_256 = 2 };
    enum Mode { ECB = 0, CBC = 1, CFB = 2, OFB = 3 };
    enum Padding { ZERO = 0, PKCS7 = 1, ISO = 2 };

    // Any level other than 1 or 2 means 128-bit.
    QAESEncryption(int level, int mode, int padding, QObject *parent = nullptr);

    // Empty on a key of the wrong size, a vector that is not 16 bytes (all modes but ECB) or an
    // unknown mode.
    QByteArray encrypt(const QByteArray &plain, const QByteArray &key,
                       const QByteArray &iv = QByteArray());
    // The padding stays attached. ECB and CBC also give empty on a partial last block.
    QByteArray decrypt(const QByteArray &cipherText, const QByteArray &key,
                       const QByteArray &iv = QByteArray());
    // Lenient removal, as stored files have always been read: PKCS#7 trusts the last byte.
    QByteArray stripPadding(const QByteArray &data) const;

    // Strict PKCS#7 check: a non-empty whole number of blocks whose last p bytes (1 <= p <= 16)
    // all equal p. A wrong key fails this with probability of about 255/256.
    static bool hasValidPkcs7Padding(const QByteArray &data);

    int keySize() const { return m_nk * 4; }

private:
    using Block = std::array<uint8_t, 16>;

    bool expandKey(const QByteArray &key);
    void cipherBlock(Block &state) const;
    void invCipherBlock(Block &state) const;
    QByteArray padded(const QByteArray &plain) const;
    bool checkArguments(const QByteArray &key, const QByteArray &iv);
    QByteArray runMode(const QByteArray &text, const QByteArray &iv, bool encrypting);

    int m_nk = 4;   // key words
    int m_nr = 10;  // rounds
    int m_mode = ECB;
    int m_padding = PKCS7;
    std::array<uint8_t, 240> m_roundKeys{};
};
