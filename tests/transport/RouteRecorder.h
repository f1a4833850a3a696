#pragma once

#include "CanRecvRoute.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>

// Stands in for a connection: records what its receive route gets and on which thread.
struct RouteRecorder {
    QList<uint32_t> ids;
    QList<QByteArray> payloads;
    bool offGuiThread = false;

    static int onFrame(void *context, uint32_t canId, const QByteArray &payload)
    {
        auto *self = static_cast<RouteRecorder *>(context);
        self->ids.append(canId);
        self->payloads.append(payload);
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            self->offGuiThread = true;
        return 0;
    }
    CanRecvRoute route(uint32_t appId, uint32_t recvBase = 0)
    {
        return CanRecvRoute{appId, 0, recvBase, this, &RouteRecorder::onFrame};
    }
};
