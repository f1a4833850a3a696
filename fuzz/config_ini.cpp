// "config.ini" may be edited by hand: whatever it holds, start-up must read it without a crash
// and every read must stay inside the stored data.
// fuzz-libs: zem_app
#include "ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 0;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    ConfigFile config(path);
    config.readLanguage();
    config.readModeParam();
    config.readSwingParameters();
    config.readPdoParameterNumber();
    config.readPdoDataParameter();
    for (int i = -1; i < 8; ++i) {
        config.readPdoConfigsParameters(i);
        config.readPdoChannelParameters(i);
    }
    config.readSettingDisplayRotation();
    config.getVersion(config.readPdoDataParameter());
    return 0;
}
