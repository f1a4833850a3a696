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
#include <type_traits>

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

namespace detail {

// What postHandedOver gives Qt to run. Qt moves it into the storage of its queued call on the
// sending thread, after anything the caller could release, and runs and frees it on the receiving
// one. So each move releases on the new copy's own address, and the receiver acquires on that
// address, which it knows without reading the copy, before it touches what the copy holds.
class HandedOverCall
{
public:
    HandedOverCall(std::function<void()> fn, const void *back) : m_fn(std::move(fn)), m_back(back)
    {
        handoverRelease(this);
    }
    HandedOverCall(HandedOverCall &&other) noexcept : m_fn(std::move(other.m_fn)), m_back(other.m_back)
    {
        handoverRelease(this);
    }
    HandedOverCall(const HandedOverCall &) = delete;
    HandedOverCall &operator=(const HandedOverCall &) = delete;
    HandedOverCall &operator=(HandedOverCall &&) = delete;
    // Also when Qt frees a call it never ran (its receiver went first).
    ~HandedOverCall() { handoverAcquire(this); }

    void operator()()
    {
        handoverAcquire(this);
        m_fn();
        if (m_back)
            handoverRelease(m_back);
    }

private:
    std::function<void()> m_fn;
    const void *m_back; // a blocking caller's key for what m_fn wrote, or null
};

} // namespace detail

// Runs fn on context's thread as QMetaObject::invokeMethod does, with the hand-over named: fn and
// everything it captures are seen complete by the receiver; a blocking call also hands back what
// fn wrote.
inline bool postHandedOver(QObject *context, std::function<void()> fn,
                           Qt::ConnectionType type = Qt::QueuedConnection)
{
    if (type != Qt::BlockingQueuedConnection)
        return QMetaObject::invokeMethod(context, detail::HandedOverCall(std::move(fn), nullptr), type);
    // A key of its own that lives until this thread has acquired on it.
    const auto back = std::make_unique<char>();
    const bool posted = QMetaObject::invokeMethod(context, detail::HandedOverCall(std::move(fn), back.get()), type);
    handoverAcquire(back.get());
    return posted;
}

// Connects signal to slot to run on receiver's thread, as a queued connection does, with the
// hand-over named: the emitting thread copies the arguments into a postHandedOver call, where a
// queued connection would copy them inside Qt's queue, after anything the emitting thread can
// release. The receiver must outlive every emit (a device that stops its threads before it goes).
template <typename Sender, typename Receiver, typename... Args>
QMetaObject::Connection connectHandedOver(Sender *sender, void (Sender::*signal)(Args...), Receiver *receiver,
                                          void (Receiver::*slot)(Args...))
{
    return QObject::connect(sender, signal, receiver, [receiver, slot](const std::decay_t<Args> &...args) {
        postHandedOver(receiver, [receiver, slot, args...]() mutable { (receiver->*slot)(std::move(args)...); });
    }, Qt::DirectConnection);
}

} // namespace zem
