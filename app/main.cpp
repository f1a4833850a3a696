#include "AppStartup.h"
#include "EcatDeviceMap.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    // A widget application: the recorded-data viewer is a widget window.
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("2.1.8"));

    AppStartup::registerQmlTypes();
    QIcon::setThemeName(QStringLiteral("zemSystem"));
    AppStartup::ensureAppDirectories(QCoreApplication::applicationDirPath());

    int result = 0;
    {
        QQmlApplicationEngine engine;
        AppStartup::publishContextProperties(engine);
        AppStartup::loadMainWindow(engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));
        result = app.exec();
    }
    // The joints are gone with the engine; the card masters stop their exchange threads while Qt
    // is still alive, not in the static destructors after it.
    EcatDeviceMap::instance().releaseAll();
    return result;
}
