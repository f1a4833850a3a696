// An encrypted firmware file is whatever the user picks: decoding it must never crash, and an
// image it accepts must encrypt back to exactly the cipher text it came from.
// fuzz-libs: zem_app
#include "JointFileDownload.h"
#include "QAESEncryption.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

void check(const QByteArray &text, const QString &password)
{
    QByteArray image;
    const int result = JointFileDownload::decryptImage(text, password, image);
    if (result != JointFileDownload::DECRYPT_OK) {
        if (!image.isEmpty())
            std::abort(); // a refused image must not be half-delivered
        return;
    }
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    if (aes.encrypt(image, JointFileDownload::makeKey(password).toUtf8())
        != QByteArray::fromBase64(text))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    check(text, QStringLiteral("Zem_Firmware_01"));
    // The first line as a password, the rest as the file.
    const qsizetype nl = text.indexOf('\n');
    if (nl >= 0)
        check(text.mid(nl + 1), QString::fromUtf8(text.left(nl)));
    return 0;
}
