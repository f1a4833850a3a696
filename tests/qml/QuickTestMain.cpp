/*
 * Runs a QML test runner: prepares the application object, then gives Qt Quick Test a set-up
 * object that does the shared work and forwards each call to the runner's own set-up. Forwarding
 * looks slots up by signature at run time, so a runner may leave out those it doesn't need.
 */
#include "QuickTestMain.h"

#include "AppStartup.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickWindow>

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
        // Stays outside the slot check, so an engine gets it even when the runner has no
        // qmlEngineAvailable.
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
        // indexOfSlot needs the full signature but invokeMethod the bare name, so the trailing
        // "()" is cut: "cleanupTestCase()" has 17 characters and 15 are kept. Only signatures
        // without parameters fit here.
        const QByteArray name(signature, int(qstrlen(signature)) - 2);
        QMetaObject::invokeMethod(m_runnerSetup, name.constData(), Qt::DirectConnection);
    }

    QObject *m_runnerSetup; // the runner's main owns it
};

} // namespace

void hideWindowsWhenTheFileEnds(QQmlEngine *engine)
{
    // The engine is also the context object, so the connection ends with it.
    QObject::connect(engine, &QQmlEngine::quit, engine, [] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<QQuickWindow *>(window))
                window->hide();
        }
    });
}

// Before the application opens the display (see keepGlDriverMappedForLeakCheck).
QuickTestApplication::KeepGlDriverMapped::KeepGlDriverMapped()
{
    zem::keepGlDriverMappedForLeakCheck();
}

QuickTestApplication::QuickTestApplication(int &argc, char **argv) : m_app(argc, argv)
{
    // The filters are members declared after m_app, so they exist by now and are destroyed before
    // it.
    m_app.installEventFilter(&m_view3dTeardownGuard);
    m_app.installEventFilter(&m_completerPopupCloser);
    m_app.installEventFilter(&m_fileDialogRetranslator);
    AppStartup::registerQmlTypes();
}

int runQuickTests(int argc, char **argv, const char *name, QObject *setup)
{
    SharedSetup shared(setup);
    return quick_test_main_with_setup(argc, argv, name, nullptr, &shared);
}

} // namespace zem::test

#include "QuickTestMain.moc"
