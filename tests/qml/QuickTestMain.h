#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQuickTest>

#include "GlDriverLeakCheck.h"
#include "View3DTeardownGuard.h"

namespace zem::test {

// Qt's test runner deletes a file's items before their window stops rendering (its view deletes
// the root item first), so a View3D among them, or one whose deletion the teardown guard still
// holds, would go while the threaded render loop draws it. At the file's end (its Qt.quit()) the
// windows are hidden first, which stops their rendering. Called from each runner's
// qmlEngineAvailable.
inline void hideWindowsWhenTheFileEnds(QQmlEngine *engine)
{
    QObject::connect(engine, &QQmlEngine::quit, engine, [] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<QQuickWindow *>(window))
                window->hide();
        }
    });
}

} // namespace zem::test

// The runners' main: the charts need a QApplication, and the test main uses the one that exists.
// The View3D teardown guard is the application's, as in its main.
#define ZEM_QUICK_TEST_MAIN(name, SetupType)                                                       \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        zem::keepGlDriverMappedForLeakCheck();                                                     \
        QApplication app(argc, argv);                                                              \
        View3DTeardownGuard view3dTeardownGuard;                                                   \
        app.installEventFilter(&view3dTeardownGuard);                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        SetupType setup;                                                                           \
        return quick_test_main_with_setup(argc, argv, name, nullptr, &setup);                     \
    }
