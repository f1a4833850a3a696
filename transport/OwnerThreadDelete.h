#pragma once

#include "platform/ThreadHandover.h"

#include <QObject>
#include <QThread>
#include <memory>

// For a device whose worker threads share ownership of it: whoever lets go last, the owner or a
// thread that overran its stop, the object itself is deleted on the thread it lives in.
template <typename T>
struct OwnerThreadDelete {
    void operator()(T *object) const
    {
        if (QThread::currentThread() == object->thread())
            delete object;
        else {
            zem::handoverRelease(object); // the destructor acquires: it runs on the owner's thread
            object->deleteLater();
        }
    }
};

// The owner's handle of such a device: letting go of it stops the threads (bounded) and drops
// the owner's share; a thread still running keeps the object until it returns.
template <typename T>
struct StopAndRelease {
    void operator()(T *object) const
    {
        std::shared_ptr<T> last = object->releaseSelf();
        object->stopThreads();
    }
};
