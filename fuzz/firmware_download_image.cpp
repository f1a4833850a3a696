// Any firmware image, of any length, must reach the module byte for byte: the frames of every
// block are read back as the module reads them and the image rebuilt from them.
// fuzz-libs: zem_app
#include "../tests/app/FirmwareBootloaderModel.h"
#include "JointFileDownload.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One folder serves the whole run; each input overwrites the plain file of the one before.
    static QTemporaryDir dir;
    // The cap keeps an input to at most 4096 / 128 = 32 blocks.
    const QByteArray image(reinterpret_cast<const char *>(data),
                           static_cast<qsizetype>(qMin<size_t>(size, 4096)));
    const QString plain = dir.filePath(QStringLiteral("plain.bin"));
    const QString enc = dir.filePath(QStringLiteral("image.bin"));
    {
        // The inner scope closes the file, so its buffered bytes are on disk before encryptFile
        // opens it by path.
        QFile f(plain);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(image);
    }
    if (JointFileDownload::encryptFile(plain, QStringLiteral("pw"), enc))
        return 0;

    JointFileDownload download(nullptr, 60000, 0);
    download.setDownloadInterval(0);
    FirmwareBootloaderModel module(download);
    bool ended = false;
    int endResult = -1;
    // Connected before startDownload, so a completion signalled during the start is caught too.
    QObject::connect(&download, &JointFileDownload::sigFileDlEvent,
                     [&](int, int event, int para1, int) {
                         if (event == JointFileDownload::EVENT_DL_MISSION_COMPLETE) {
                             ended = true;
                             endResult = para1;
                         }
                     });
    const int started = download.startDownload(enc, QStringLiteral("pw"));
    // An empty image must be refused at the start, before a single frame reaches the module.
    if (image.isEmpty()) {
        if (started != JointFileDownload::DECRYPT_EMPTY_IMAGE || !module.frames.isEmpty())
            std::abort();
        return 0;
    }
    // The bound ends a download that never completes; endResult is then still -1 and the check
    // below aborts.
    for (int spins = 0; !ended && spins < 10000; ++spins)
        QCoreApplication::processEvents();
    // Block headers are counted rounding up: 128 bytes need one, 129 need (129 + 127) / 128 = 2.
    if (endResult != 1 || module.unreadable != 0 || !module.refusedForCheck.isEmpty()
        || module.image() != image || module.finishResult != 1
        || module.count(FileDownloadFrames::SubBlockHeader) != (image.size() + 127) / 128)
        std::abort();
    return 0;
}
