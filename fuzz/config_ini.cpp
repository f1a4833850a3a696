// "config.ini" may be edited by hand: whatever it holds, start-up must read it without a crash
// and every read must stay inside the stored data.
// fuzz-libs: zem_app
#include "ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {

// One folder for the whole run, on a memory filesystem where there is one: a folder made and
// removed per input, and the saves flushed to disk, took most of each run's time.
const QString &configPath()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/zem-fuzz-config-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/zem-fuzz-config-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("config.ini"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString &path = configPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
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
