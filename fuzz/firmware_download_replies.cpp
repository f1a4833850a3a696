// Replies come from the module, so any sequence of them, in any state, must be taken without a
// crash and without sending anything but well-formed frames.
// fuzz-libs: zem_app
#include "FileDownloadFrames.h"
#include "JointFileDownload.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static QString enc;
    if (enc.isEmpty()) {
        const QString plain = dir.filePath(QStringLiteral("plain.bin"));
        QFile f(plain);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(QByteArray(300, '\x3c'));
        f.close();
        enc = dir.filePath(QStringLiteral("image.bin"));
        if (JointFileDownload::encryptFile(plain, QStringLiteral("pw"), enc))
            return 0;
    }
    JointFileDownload download(nullptr, 60000, 0);
    download.setDownloadInterval(0);
    download.setCommandSink([](int, const MotorCtrlCmd &cmd) {
        FileDownloadFrames::Command parsed;
        if (!FileDownloadFrames::parseCommand(cmd, parsed))
            std::abort();
        return 0;
    });
    if (size > 0 && data[0] & 1)
        download.sendDownloadPrepare();
    download.startDownload(enc, QStringLiteral("pw"));
    // Each reply: command type, step, four value bytes.
    for (size_t off = 1; off + 6 <= size; off += 6) {
        MotorQueryResult rsp;
        std::memset(&rsp, 0, sizeof rsp);
        rsp.cmdType = data[off] & 1 ? FileDownloadFrames::kCmdType : data[off];
        rsp.subType = data[off + 1] % 8;
        std::memcpy(&rsp.value, data + off + 2, 4);
        download.onDownloadRsp(rsp);
        QCoreApplication::processEvents();
    }
    return 0;
}
