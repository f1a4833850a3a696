// The humanoid robot's rosbridge texts arrive over the network: any text must be read or ignored
// cleanly, what is passed on to the page must be a JSON object, and the socket's topic scan
// gives a part of the text or nothing.
// fuzz-libs: zem_operations
#include "GamepadListener.h"
#include "HumanoidSocket.h"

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
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString topic = HumanoidSocket::topicOf(text);
    if (!topic.isEmpty() && !text.contains(topic))
        std::abort();
    listener.onMessageReceived(text);
    return 0;
}
