// Qt Quick Test runner for the action graph editor, against the application's own facade and
// action store: the store works in the runner's temporary application folder, the facade drives
// simulated joint modules and a simulated hand on a bench serial port. ActionFiles lets a test lay
// down and read action files.
#include "../QuickTestMain.h"
#include "../RunnerContext.h"
#include "../SimHandPort.h"
#include "../SimJoints.h"
#include "CompositeSys.h"
#include "ControllerTable.h"
#include "XmlHelper.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQuickTest>

class ActionFiles : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QString folder() const { return XmlHelper::instance()->folderPath(); }
    Q_INVOKABLE bool write(const QString &name, const QString &text) const
    {
        QDir().mkpath(folder());
        QFile file(folder() + QLatin1Char('/') + name);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
    }
    Q_INVOKABLE QString read(const QString &name) const { return readPath(folder() + QLatin1Char('/') + name); }
    Q_INVOKABLE bool remove(const QString &name) const { return QFile::remove(folder() + QLatin1Char('/') + name); }
    // A file of the tests' data folder (the golden files).
    Q_INVOKABLE QString data(const QString &name) const
    {
        return readPath(QStringLiteral(ZEM_ACTION_EDITOR_DATA "/") + name);
    }
    // Text put into the test's working folder, for a look after a failure.
    Q_INVOKABLE bool keep(const QString &fileName, const QString &text) const
    {
        QFile file(QDir::current().filePath(fileName));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
    }
    // Top-level windows on screen now: a double click that opens a window shows up here.
    Q_INVOKABLE int visibleWindowCount() const
    {
        int count = 0;
        for (QWindow *window : QGuiApplication::topLevelWindows())
            count += window->isVisible() ? 1 : 0;
        return count;
    }
    Q_INVOKABLE bool grab(QObject *window, const QString &fileName) const
    {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        return quick && quick->grabWindow().save(QDir::current().filePath(fileName));
    }

private:
    static QString readPath(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_sim)
            m_sim = new SimJoints(false, this);
        if (!m_hand)
            m_hand = new SimHandPort(QStringLiteral("actioneditor"), this);
        m_sim->reset();
        const QString folder = publishRunnerContext(engine, m_sim);
        XmlHelper::instance()->setBaseDir(folder);
        QDir().mkpath(XmlHelper::instance()->folderPath());
        auto *facade = new CompositeSys(engine);
        facade->motorManager().setDataRoot(folder);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("CompositeSys"), facade);
        context->setContextProperty(QStringLiteral("ActionFiles"), new ActionFiles(engine));
        context->setContextProperty(QStringLiteral("SimHand"), m_hand);
    }
    void cleanupTestCase() { controllertable::clear(); }

private:
    SimJoints *m_sim = nullptr;    // child of this object
    SimHandPort *m_hand = nullptr; // child of this object
};

ZEM_QUICK_TEST_MAIN("zem_qml_actioneditor", Setup)

#include "main.moc"
