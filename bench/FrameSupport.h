#pragma once

#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

// One frame: request it and wait until the window has swapped it; false after 5 s without one.
inline bool frame(QQuickWindow *window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    window->update();
    return loop.exec() == 0;
}
