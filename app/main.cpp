#include "AppStartup.h"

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

    QQmlApplicationEngine engine;
    AppStartup::publishContextProperties(engine);
    AppStartup::loadMainWindow(engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));
    return app.exec();
}
