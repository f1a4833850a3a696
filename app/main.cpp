#include "AppStartup.h"
#include "EcatDeviceMap.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QUrl>

#ifdef ZEM_PAGE_SWITCH
#include <QStringList>

namespace {

// Test builds only: "--page N" shows page N of the page stack at start, so that a page no tab
// opens (3, the arm page) can be driven from outside. -1 when the switch is absent or no number.
int startPage(const QStringList &args)
{
    const qsizetype at = args.indexOf(QStringLiteral("--page"));
    if (at < 0 || at + 1 >= args.size())
        return -1;
    bool ok = false;
    const int page = args.at(at + 1).toInt(&ok);
    return ok && page >= 0 ? page : -1;
}

} // namespace
#endif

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
#ifdef ZEM_PAGE_SWITCH
        if (const int page = startPage(QCoreApplication::arguments()); page >= 0 && !engine.rootObjects().isEmpty()) {
            if (QObject *content = engine.rootObjects().constFirst()->findChild<QObject *>(QStringLiteral("page_content")))
                content->setProperty("pageIndex", page);
        }
#endif
        result = app.exec();
    }
    // The joints are gone with the engine; the card masters stop their exchange threads while Qt
    // is still alive, not in the static destructors after it.
    EcatDeviceMap::instance().releaseAll();
    return result;
}
