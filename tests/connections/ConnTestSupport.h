#pragma once

#include "connections/ConnRcvMsg.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>

namespace zem::test {

// Stands in for a controller: connections only pass the pointer back to the callback.
struct RecordingReceiver {
    QList<ConnRcvMsg> messages;

    MasterController *asController() { return reinterpret_cast<MasterController *>(this); }
    QByteArray joined() const
    {
        QByteArray all;
        for (const auto &m : messages)
            all += m.data;
        return all;
    }
    static ErrCode callback(MasterController *controller, const ConnRcvMsg *msg)
    {
        reinterpret_cast<RecordingReceiver *>(controller)->messages.append(*msg);
        return SUCCESS;
    }
};

// Collects every log line while alive (from any thread).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    int count(const QString &fragment) const;
    bool contains(const QString &fragment) const { return count(fragment) > 0; }
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg);
    QtMessageHandler m_previous = nullptr;
};

} // namespace zem::test
