#include "QuickTestMain.h"

#include "AppStartup.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickWindow>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <string>
#endif

namespace zem::test {

namespace {

// Passes quick_test_main's calls on to the runner's set-up, after what every runner does.
class SharedSetup : public QObject
{
    Q_OBJECT
public:
    explicit SharedSetup(QObject *runnerSetup) : m_runnerSetup(runnerSetup) {}

public slots:
    void applicationAvailable() { passOn("applicationAvailable()"); }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        hideWindowsWhenTheFileEnds(engine);
        if (m_runnerSetup->metaObject()->indexOfSlot("qmlEngineAvailable(QQmlEngine*)") >= 0)
            QMetaObject::invokeMethod(m_runnerSetup, "qmlEngineAvailable", Qt::DirectConnection,
                                      Q_ARG(QQmlEngine *, engine));
    }
    void cleanupTestCase() { passOn("cleanupTestCase()"); }

private:
    void passOn(const char *signature)
    {
        if (m_runnerSetup->metaObject()->indexOfSlot(signature) < 0)
            return;
        const QByteArray name(signature, int(qstrlen(signature)) - 2);
        QMetaObject::invokeMethod(m_runnerSetup, name.constData(), Qt::DirectConnection);
    }

    QObject *m_runnerSetup; // the runner's main owns it
};

} // namespace

void hideWindowsWhenTheFileEnds(QQmlEngine *engine)
{
    QObject::connect(engine, &QQmlEngine::quit, engine, [] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<QQuickWindow *>(window))
                window->hide();
        }
    });
}

// Under LeakSanitizer: when the X display closes, before the leak check runs, libglvnd unloads
// Mesa's GLX library and that one its software driver, and what the driver still holds then shows
// as leaks of an unknown module. Keeping both mapped leaves that memory reachable, as it is while
// the process runs. A machine without Mesa has neither: nothing is kept.
QuickTestApplication::KeepGlDriverMapped::KeepGlDriverMapped()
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

QuickTestApplication::QuickTestApplication(int &argc, char **argv) : m_app(argc, argv)
{
    m_app.installEventFilter(&m_view3dTeardownGuard);
    AppStartup::registerQmlTypes();
}

int runQuickTests(int argc, char **argv, const char *name, QObject *setup)
{
    SharedSetup shared(setup);
    return quick_test_main_with_setup(argc, argv, name, nullptr, &shared);
}

} // namespace zem::test

#include "QuickTestMain.moc"
