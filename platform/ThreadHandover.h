#pragma once

// A hand-over through Qt's event queue (a queued call, a deferred delete) is ordered by a lock
// inside Qt Core. Debian's Qt is not built with ThreadSanitizer, so TSan does not see that lock
// and takes what the receiver reads as a race with what the sender wrote. A TSan build names the
// two ends of such a hand-over on a key (any address both sides know); other builds compile the
// calls away.
#if defined(__SANITIZE_THREAD__)
#define ZEM_TSAN_HANDOVER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZEM_TSAN_HANDOVER 1
#endif
#endif

#include <QObject>
#include <functional>
#include <memory>

#ifdef ZEM_TSAN_HANDOVER
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace zem {

// The sender, after writing what it hands over and before posting it.
inline void handoverRelease([[maybe_unused]] const void *key)
{
#ifdef ZEM_TSAN_HANDOVER
    __tsan_release(const_cast<void *>(key));
#endif
}

// The receiver, before reading what it was handed.
inline void handoverAcquire([[maybe_unused]] const void *key)
{
#ifdef ZEM_TSAN_HANDOVER
    __tsan_acquire(const_cast<void *>(key));
#endif
}

// Runs fn on context's thread as QMetaObject::invokeMethod does, with the hand-over named: fn and
// everything it captures are complete before the release, the receiver acquires before running it;
// a blocking call also hands back what fn wrote.
inline bool postHandedOver(QObject *context, std::function<void()> fn,
                           Qt::ConnectionType type = Qt::QueuedConnection)
{
    auto task = std::make_shared<std::function<void()>>(std::move(fn));
    handoverRelease(task.get());
    const bool posted = QMetaObject::invokeMethod(
        context, [task] {
            handoverAcquire(task.get());
            (*task)();
            handoverRelease(task.get());
        },
        type);
    if (type == Qt::BlockingQueuedConnection)
        handoverAcquire(task.get());
    return posted;
}

} // namespace zem
