#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QThread>

#include <atomic>

// Asks for the deferred deletion of an object from inside the next frame of its window, and keeps
// that frame drawing for a while on the threaded loop's render thread (the GUI thread is free
// meanwhile, unless it asks for the next frame): the frame a View3D's deletion must wait out.
// Tells whether the object was deleted while that frame was still being drawn.
class FrameStall : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void deleteDuringNextFrame(QQuickWindow *window, int ms, QObject *watched)
    {
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
        m_window = window;
        m_watched = watched;
        m_guiThread = QThread::currentThread();
        m_ms = ms;
        m_inFrame = false;
        m_done = false;
        m_deletedMidFrame = false;
        m_armed = true;
        connect(window, &QQuickWindow::beforeRendering, this, &FrameStall::beforeRendering, Qt::DirectConnection);
        connect(window, &QQuickWindow::afterFrameEnd, this, &FrameStall::afterFrameEnd, Qt::DirectConnection);
        connect(watched, &QObject::destroyed, this, [this] { m_deletedMidFrame = m_inFrame.load(); },
                Qt::DirectConnection);
        window->update();
    }
    Q_INVOKABLE bool frameDone() const { return m_done.load(); }
    Q_INVOKABLE bool deletedMidFrame() const { return m_deletedMidFrame.load(); }

private:
    void beforeRendering() // render thread
    {
        if (!m_armed.exchange(false))
            return;
        m_inFrame = true;
        QMetaObject::invokeMethod(m_watched.load(), &QObject::deleteLater, Qt::QueuedConnection);
        // The basic loop draws on the GUI thread, where the deletion waits for the frame anyway.
        if (QThread::currentThread() != m_guiThread.load())
            QThread::msleep(m_ms);
    }
    void afterFrameEnd() // render thread
    {
        if (m_inFrame.exchange(false))
            m_done = true;
    }

    QPointer<QQuickWindow> m_window;
    std::atomic<QObject *> m_watched{nullptr};
    std::atomic<QThread *> m_guiThread{nullptr};
    std::atomic<int> m_ms{0};
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_inFrame{false};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_deletedMidFrame{false};
};
