#include <QtQuickTest>
#include <QApplication>
#include <QDesktopServices>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ActuatorModelTable.h"
#include "QuickTestMain.h"
#include "view3dteardown/FrameStall.h"
#include "CTranslator.h"
#include "ConfigFile.h"

// The signals of the system facade that the main window listens to, and the table its joint page reads.
class CompositeSysStandIn : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void emitNeedUserAction(const QString &msg) { emit needUserAction(msg); }
    // The joint page in the page stack reads the facade's one table.
    Q_INVOKABLE QVariantMap actuatorModelTable(const QString &window) const
    {
        const std::optional<ActuatorModelTable::Variant> variant = ActuatorModelTable::variantNamed(window);
        return variant ? ActuatorModelTable::variantTable(*variant) : QVariantMap();
    }
    Q_INVOKABLE void emitCmdLinesNotRun(const QString &name, const QString &msg, bool graphRun)
    {
        emit sigCmdLinesNotRun(name, msg, graphRun);
    }
signals:
    void needUserAction(QString msg);
    void sigCmdLinesNotRun(QString actionName, QString message, bool graphRun);
};

// What the hidden arm page reads of the arm at start-up: no arm, nothing cached. The arm page has
// a runner of its own with the real object.
class RobotArmStandIn : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE float getJointAngle(int) const { return 0; }
    Q_INVOKABLE float getPosAngle(int) const { return 0; }
    Q_INVOKABLE void disconnectArm() {}
    Q_INVOKABLE void execSetMoveSpeed(int) {}
signals:
    void sigTcpState(int tcpstate);
    void sigTxtChanged();
    void sigTrackEnd();
};

// Catches what QML hands to the system's viewer, so tests can see which file would open.
class UrlRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lastUrl READ lastUrl NOTIFY opened)
public:
    using QObject::QObject;
    QString lastUrl() const { return m_last; }
    Q_INVOKABLE void clear() { m_last.clear(); emit opened(); }
public slots:
    void openUrl(const QUrl &url) { m_last = url.toString(); emit opened(); }
signals:
    void opened();
private:
    QString m_last;
};

void registerKitTypes(QQmlEngine *engine); // components/KitTypes.cpp

// Every generated mesh as its manifest lists it ({url, min, max}), for the 3D model tests.
static QVariantList meshManifestEntries()
{
    QVariantList entries;
    const QDir dir(QStringLiteral(ZEM_MESH_MANIFEST_DIR));
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
        const QString folder = doc.value(QStringLiteral("folder")).toString();
        for (const QJsonValue &m : doc.value(QStringLiteral("meshes")).toArray()) {
            QVariantMap e = m.toObject().toVariantMap();
            e.insert(QStringLiteral("url"),
                     QStringLiteral("qrc:/") + folder + u'/' + e.value(QStringLiteral("path")).toString());
            entries << e;
        }
    }
    return entries;
}

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The application's own configuration and translator, over a fresh config.ini per test
        // file and the .qm files of this build.
        auto *folder = new QTemporaryDir; // deleted with the configuration
        auto *config = new ConfigFile(folder->filePath(QStringLiteral("config.ini")), engine);
        QObject::connect(config, &QObject::destroyed, [folder] { delete folder; });
        auto *translator = new CTranslator(engine, config, QStringLiteral(ZEM_LANGUAGE_DIR), engine);
        if (!m_urls) {
            m_urls = new UrlRecorder(this);
            QDesktopServices::setUrlHandler(QStringLiteral("file"), m_urls, "openUrl");
        }
        engine->rootContext()->setContextProperty(QStringLiteral("appDir"), QStringLiteral("/opt/zemhub"));
        engine->rootContext()->setContextProperty(QStringLiteral("ConfigFile"), config);
        engine->rootContext()->setContextProperty(QStringLiteral("CTranslator"), translator);
        engine->rootContext()->setContextProperty(QStringLiteral("testUrlRecorder"), m_urls);
        engine->rootContext()->setContextProperty(QStringLiteral("CompositeSys"),
                                                  new CompositeSysStandIn(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("testMeshManifest"), meshManifestEntries());
        engine->rootContext()->setContextProperty(QStringLiteral("RobotArm"), new RobotArmStandIn(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("FrameStall"), new FrameStall(engine));
        registerKitTypes(engine);
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

private:
    UrlRecorder *m_urls = nullptr; // child of this object
};

ZEM_QUICK_TEST_MAIN("zem_qml", Setup)

#include "main.moc"
