#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQuickTest>

#include "View3DTeardownGuard.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <string>
#endif

namespace zem::test {

// Under LeakSanitizer: when the X display closes, before the leak check runs, libglvnd unloads
// Mesa's GLX library and that one its software driver, and what the driver still holds then shows
// as leaks of an unknown module. Keeping both mapped leaves that memory reachable, as it is while
// the process runs. A machine without Mesa has neither: nothing is kept.
inline void keepGlDriverMappedForLeakCheck()
{
#if defined(__SANITIZE_ADDRESS__)
    void *glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    Dl_info info;
    if (!glx || !dladdr(dlsym(glx, "__glx_Main"), &info) || !info.dli_fname)
        return;
    std::string driver = info.dli_fname;
    driver = driver.substr(0, driver.rfind('/') + 1) + "dri/swrast_dri.so";
    dlopen(driver.c_str(), RTLD_LAZY | RTLD_NODELETE);
#endif
}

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
        zem::test::keepGlDriverMappedForLeakCheck();                                               \
        QApplication app(argc, argv);                                                              \
        View3DTeardownGuard view3dTeardownGuard;                                                   \
        app.installEventFilter(&view3dTeardownGuard);                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        SetupType setup;                                                                           \
        return quick_test_main_with_setup(argc, argv, name, nullptr, &setup);                     \
    }
