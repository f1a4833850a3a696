#include "AppStartup.h"

#include "AgentServerOper.h"
#include "CTranslator.h"
#include "CompositeSys.h"
#include "ConfigFile.h"
#include "DataViewMng.h"
#include "ExternalProcessMnger.h"
#include "FileOper.h"
#include "GamepadListener.h"
#include "HandSearch.h"
#include "HumanHelp.h"
#include "MotorAutoTest.h"
#include "MotorOperMng.h"
#include "MotorSearch.h"
#include "RobotArmOper.h"
#include "RobotHandOper.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>

namespace {

// Published objects without a parent live until the process ends and are never deleted (some
// own widgets, which must not outlive the application object); kept reachable here.
QObject *keepForProcessLifetime(QObject *object)
{
    static auto *objects = new QObjectList; // never deleted, like its members
    objects->append(object);
    return object;
}

} // namespace

namespace AppStartup {

void limitTextureAtlas()
{
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "512");
    }
}

QStringList appDirectories(const QString &appDir)
{
    return {appDir + QStringLiteral("/data/motorParameters"),
            appDir + QStringLiteral("/external_programs"),
            appDir + QStringLiteral("/frictionTest")};
}

void ensureAppDirectories(const QString &appDir)
{
    for (const QString &path : appDirectories(appDir)) {
        if (!QDir(path).exists())
            QDir().mkpath(path);
    }
}

QStringList publishContextProperties(QQmlApplicationEngine &engine)
{
    QQmlContext *context = engine.rootContext();
    QStringList published;
    const auto publish = [&](const QString &name, const QVariant &value) {
        context->setContextProperty(name, value);
        published.append(name);
    };
    const auto publishObject = [&](const QString &name, QObject *object) {
        context->setContextProperty(name, object);
        published.append(name);
    };

    // The translator's construction creates the configuration, which completes "config.ini"
    // before any QML runs.
    CTranslator *translator = CTranslator::instance(&engine);

    publish(QStringLiteral("appDir"), QDir::fromNativeSeparators(QCoreApplication::applicationDirPath()));
    publishObject(QStringLiteral("CTranslator"), translator);
    publishObject(QStringLiteral("ConfigFile"), ConfigFile::instance());

    // The rest of the bridge, in its fixed order; each is published here as soon as its class
    // exists (parent in brackets; no parent means it lives until the process ends):
    publishObject(QStringLiteral("MotorSearch"), new MotorSearch(&engine));
    auto *motorOperMng = new MotorOperMng(&engine);
    publishObject(QStringLiteral("MotorOperMng"), motorOperMng);
    // The facade comes right after the published manager, whose requests for the user it relays.
    auto *compositeSys = new CompositeSys(&engine);
    relayUserActions(*motorOperMng, *compositeSys);
    publishObject(QStringLiteral("AgentServerOper"), new AgentServerOper(&engine));
    publishObject(QStringLiteral("GamepadListener"), keepForProcessLifetime(new GamepadListener()));
    publishObject(QStringLiteral("RobotArm"), keepForProcessLifetime(new RobotArmOper()));
    publishObject(QStringLiteral("HumanHelp"), keepForProcessLifetime(new HumanHelp()));
    publishObject(QStringLiteral("FileOper"), keepForProcessLifetime(new FileOper()));
    publishObject(QStringLiteral("HandSearch"), new HandSearch(&engine));
    publishObject(QStringLiteral("RobotHand"), new RobotHandOper(&engine));
    publishObject(QStringLiteral("CompositeSys"), compositeSys);
    publishObject(QStringLiteral("TestController"), keepForProcessLifetime(new MotorAutoTest()));
    publishObject(QStringLiteral("DataViewMng"), keepForProcessLifetime(new DataViewMng()));
    publishObject(QStringLiteral("ExternalProcessMnger"), new ExternalProcessMnger(&engine));

    return published;
}

void relayUserActions(MotorOperMng &manager, CompositeSys &facade)
{
    QObject::connect(&manager, &MotorOperMng::needUserAction, &facade, &CompositeSys::needUserAction);
}

void loadMainWindow(QQmlApplicationEngine &engine, const QUrl &url)
{
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, QCoreApplication::instance(),
        [url](QObject *object, const QUrl &objectUrl) {
            if (!object && objectUrl == url)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);
    engine.load(url);
}

} // namespace AppStartup
