#include "View3DTeardownGuard.h"

#include "ThreadHandover.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {

bool isView3D(const QObject *object) { return object->inherits("QQuick3DViewport"); }

QList<QQuickItem *> viewsIn(QObject *object)
{
    QList<QQuickItem *> views;
    if (auto *item = qobject_cast<QQuickItem *>(object); item && isView3D(item))
        views << item;
    for (QQuickItem *child : object->findChildren<QQuickItem *>()) {
        if (isView3D(child))
            views << child;
    }
    return views;
}

} // namespace

View3DTeardownGuard::View3DTeardownGuard(QObject *parent, int fallbackMs)
    : QObject(parent), m_fallbackMs(fallbackMs)
{
}

View3DTeardownGuard::~View3DTeardownGuard()
{
    // The windows have stopped rendering by now (the engine and its windows go first).
    for (const Held &held : std::as_const(m_held))
        delete held.object.data();
    // A window that outlives the guard must no longer post to it.
    for (const QPointer<FrameCounter> &counter : std::as_const(m_counters))
        delete counter.data();
}

int View3DTeardownGuard::heldCount() const { return int(m_held.size()); }

bool View3DTeardownGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::DeferredDelete)
        return false;
    for (const Held &held : std::as_const(m_held)) {
        if (held.object == watched)
            return true; // already waiting
    }
    return hold(watched);
}

bool View3DTeardownGuard::hold(QObject *object)
{
    // A window stops its rendering before it deletes its items.
    if (object->isWindowType())
        return false;
    const QList<QQuickItem *> views = viewsIn(object);
    if (views.isEmpty())
        return false;
    // A view already taken out of its window (a Loader's item) may still be drawn there until the
    // next synchronisation: every window that renders then is waited for.
    QList<QQuickWindow *> windows;
    bool outOfWindow = false;
    for (QQuickItem *view : views) {
        QQuickWindow *w = view->window();
        outOfWindow = outOfWindow || !w;
        if (w && !windows.contains(w))
            windows << w;
    }
    if (outOfWindow) {
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (auto *quick = qobject_cast<QQuickWindow *>(w); quick && !windows.contains(quick))
                windows << quick;
        }
    }
    Held held;
    held.object = object;
    for (QQuickWindow *w : std::as_const(windows)) {
        if (!w->isExposed())
            continue; // not rendered: nothing to wait for
        FrameCounter *counter = counterFor(w);
        // No synchronisation runs while the GUI thread is here: the next one is without the views.
        held.waits << Wait{w, counter, counter->syncs.load()};
    }
    if (held.waits.isEmpty())
        return false;
    for (const Wait &wait : std::as_const(held.waits))
        ++wait.counter->waiting;
    // Hidden, a view is left out of the next synchronisation; cut from its window's signals (as its
    // destructor does, only sooner), it is no longer called on the render thread at a frame's end.
    for (QQuickItem *view : views) {
        view->setVisible(false);
        if (QQuickWindow *w = view->window()) {
            QObject::disconnect(w, nullptr, view, nullptr);
            for (QObject *part : view->findChildren<QObject *>())
                QObject::disconnect(w, nullptr, part, nullptr);
        }
    }
    // On the threaded loop the GUI thread then waits in that synchronisation until the frame in
    // flight is over, so not even the fallback below runs while a frame that drew the views is.
    for (const Wait &wait : std::as_const(held.waits))
        wait.window->update();
    held.fallback = new QTimer(this);
    held.fallback->setSingleShot(true);
    QTimer *timer = held.fallback;
    connect(timer, &QTimer::timeout, this, [this, timer] {
        for (qsizetype i = 0; i < m_held.size(); ++i) {
            if (m_held.at(i).fallback == timer) {
                release(i);
                return;
            }
        }
    });
    held.fallback->start(m_fallbackMs);
    m_held << held;
    return true;
}

View3DTeardownGuard::FrameCounter::FrameCounter(View3DTeardownGuard *guard, QQuickWindow *window)
    : QObject(window), m_guard(guard)
{
}

void View3DTeardownGuard::FrameCounter::synchronized()
{
    zem::handoverAcquire(this);
    ++syncs;
}

void View3DTeardownGuard::FrameCounter::swapped()
{
    zem::handoverAcquire(this);
    swappedAfterSync.store(syncs.load());
    if (waiting.load() > 0)
        QMetaObject::invokeMethod(m_guard, &View3DTeardownGuard::releaseFinished, Qt::QueuedConnection);
}

View3DTeardownGuard::FrameCounter *View3DTeardownGuard::counterFor(QQuickWindow *window)
{
    for (qsizetype i = 0; i < m_counters.size(); ++i) {
        if (!m_counters.at(i))
            m_counters.removeAt(i--); // went with its window
        else if (m_counters.at(i)->parent() == window)
            return m_counters.at(i);
    }
    auto *counter = new FrameCounter(this, window);
    // Complete before the window's render thread can find it through the connections below.
    zem::handoverRelease(counter);
    // Both run on the render thread, where nothing of the GUI thread may be touched.
    connect(window, &QQuickWindow::afterSynchronizing, counter, &FrameCounter::synchronized,
            Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, counter, &FrameCounter::swapped, Qt::DirectConnection);
    connect(window, &QWindow::visibleChanged, this, &View3DTeardownGuard::releaseFinished, Qt::QueuedConnection);
    connect(window, &QObject::destroyed, this, &View3DTeardownGuard::releaseFinished, Qt::QueuedConnection);
    m_counters.append(counter);
    return counter;
}

void View3DTeardownGuard::releaseFinished()
{
    for (qsizetype i = m_held.size() - 1; i >= 0; --i) {
        bool done = true;
        for (const Wait &wait : std::as_const(m_held.at(i).waits)) {
            if (wait.window && wait.window->isExposed()
                && wait.counter->swappedAfterSync.load() <= wait.syncsAtHold) {
                done = false;
                break;
            }
        }
        if (done)
            release(i);
    }
}

void View3DTeardownGuard::release(qsizetype index)
{
    Held held = m_held.takeAt(index);
    held.fallback->deleteLater(); // may be the sender
    for (const Wait &wait : std::as_const(held.waits)) {
        if (wait.counter) // null when its window went
            --wait.counter->waiting;
    }
    // Called from the event loop (a queued call or the timer), as a deferred deletion would run.
    delete held.object.data(); // null when it went with its parent meanwhile
}
