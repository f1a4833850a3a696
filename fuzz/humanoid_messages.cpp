// The humanoid robot's rosbridge texts arrive over the network: any text must be read or ignored
// cleanly, and what is passed on to the page must be a JSON object.
// fuzz-libs: zem_operations
#include "GamepadListener.h"

#include <QJsonDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static GamepadListener listener;
    static const bool connected = [] {
        QObject::connect(&listener, &GamepadListener::sendRecMsg, [](const QString &json) {
            if (!QJsonDocument::fromJson(json.toLatin1()).isObject())
                std::abort();
        });
        return true;
    }();
    (void)connected;
    listener.onMessageReceived(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    return 0;
}
