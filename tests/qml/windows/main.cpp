// Qt Quick Test runner for the per-joint tool windows, against the application's own facade:
// CompositeSys drives simulated joint modules and a CANopen drive on an in-process CAN bus.
// WindowHost makes a window in a context of its own, so a test can hand it a stand-in facade
// that records every call, or the joint's workspace record.
#include "../RunnerContext.h"
#include "../QuickTestMain.h"
#include "../SimJoints.h"
#include "AppStartup.h"
#include "CTranslator.h"
#include "CompositeSys.h"
#include "ConfigFile.h"
#include "ControllerTable.h"
#include "FileOper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQuickTest>

class WindowHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Makes `url` in a context below the one of `scope` that also holds `contextProps`; the
    // object is the caller's to destroy (it takes its context with it).
    Q_INVOKABLE QObject *create(const QUrl &url, QObject *scope, const QVariantMap &contextProps,
                                const QVariantMap &props)
    {
        QQmlContext *outer = qmlContext(scope);
        if (!outer) {
            qWarning() << "WindowHost: no context for the scope object";
            return nullptr;
        }
        auto *context = new QQmlContext(outer);
        for (auto it = contextProps.constBegin(); it != contextProps.constEnd(); ++it) {
            if (QObject *object = it.value().value<QObject *>())
                context->setContextProperty(it.key(), object);
            else
                context->setContextProperty(it.key(), it.value());
        }
        QQmlComponent component(outer->engine(), url);
        QObject *object = component.createWithInitialProperties(props, context);
        if (!object) {
            qWarning() << "WindowHost:" << component.errorString();
            delete context;
            return nullptr;
        }
        context->setParent(object);
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        return object;
    }

    // A window's content drawn to a PNG in the test's working folder, for a look at it.
    Q_INVOKABLE bool grab(QObject *window, const QString &fileName)
    {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick)
            return false;
        return quick->grabWindow().save(QDir::current().filePath(fileName));
    }

    Q_INVOKABLE QString readFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
    Q_INVOKABLE QStringList listDir(const QString &path)
    {
        return QDir(path).entryList(QDir::Files, QDir::Name);
    }
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        AppStartup::registerQmlTypes();
        if (!m_sim)
            m_sim = new SimJoints(true, this);
        m_sim->reset();
        const QString folder = publishRunnerContext(engine, m_sim);
        auto *facade = new CompositeSys(engine);
        facade->motorManager().setDataRoot(folder);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("CompositeSys"), facade);
        context->setContextProperty(QStringLiteral("WindowHost"), new WindowHost(engine));
    }
    void cleanupTestCase() { controllertable::clear(); }

private:
    SimJoints *m_sim = nullptr; // child of this object
};

ZEM_QUICK_TEST_MAIN("zem_qml_windows", Setup)

#include "main.moc"
