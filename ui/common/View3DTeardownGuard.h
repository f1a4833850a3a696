#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <atomic>

class QQuickWindow;
class QTimer;

// Qt Quick 3D 6.4 crashes on the threaded render loop's thread when a View3D is deleted while that
// thread draws a frame with it (tests/qml/view3dteardown shows it with Qt's own test runner). This
// filter, installed on the application, holds back the deferred deletion (destroy(), deleteLater,
// a Loader's or a test's clean-up) of any object that holds a View3D: it hides the views, and lets
// the deletion through once each window that showed them has synchronised without them and
// finished that frame, or at once when the window does not render. Deletion by `delete` (a
// window's own teardown, which stops its rendering first) is not held. GUI thread only.
class View3DTeardownGuard : public QObject
{
    Q_OBJECT
public:
    // `fallbackMs`: the longest an object is held when a window never finishes a frame.
    explicit View3DTeardownGuard(QObject *parent = nullptr, int fallbackMs = 3000);
    ~View3DTeardownGuard() override; // deletes what it still holds

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Objects whose deletion waits for a frame.
    int heldCount() const;

private:
    // Counted on the thread that renders the window (the GUI thread on the basic loop). A child of
    // its window, which deletes it once it stopped rendering. Its members, not a lambda's captures,
    // take the window's signals: what the counter holds is handed to the render thread under the
    // counter's own address, which a sanitizer build names (ThreadHandover.h).
    class FrameCounter : public QObject
    {
    public:
        FrameCounter(View3DTeardownGuard *guard, QQuickWindow *window);
        void synchronized(); // render thread
        void swapped(); // render thread

        std::atomic<quint64> syncs{0};
        std::atomic<quint64> swappedAfterSync{0}; // the sync count of the last finished frame
        std::atomic<int> waiting{0}; // held objects waiting for this window (set on the GUI thread)

    private:
        View3DTeardownGuard *m_guard;
    };
    struct Wait
    {
        QPointer<QQuickWindow> window;
        QPointer<FrameCounter> counter;
        quint64 syncsAtHold = 0;
    };
    struct Held
    {
        QPointer<QObject> object;
        QList<Wait> waits;
        QTimer *fallback = nullptr; // child of this guard
    };

    bool hold(QObject *object);
    FrameCounter *counterFor(QQuickWindow *window);
    void releaseFinished();
    void release(qsizetype index);

    QList<Held> m_held;
    QList<QPointer<FrameCounter>> m_counters;
    int m_fallbackMs;
};
