// Action files are edited by hand and exchanged between PCs: any bytes must load or fail cleanly.
// fuzz-libs: zem_actions
#include "XmlHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static XmlHelper store(dir.path());
    {
        QFile file(store.folderPath() + "/f.xml");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    for (const QVariant &name : store.readAllActionNames("f.xml")) {
        int repeat = 1;
        store.readRefActionCmds(name.toString(), "f.xml", repeat);
        store.collectAllActionCommands(name.toString(), "f.xml");
        store.readActionNodes(name.toString(), "f.xml");
        store.readActionConns(name.toString(), "f.xml");
    }
    return 0;
}
