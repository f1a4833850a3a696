#include "AppStartup.h"
#include "CompleterPopupCloser.h"
#include "EcatDeviceMap.h"
#include "FileDialogRetranslator.h"
#include "GlDriverLeakCheck.h"
#include "View3DTeardownGuard.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QUrl>

#ifdef ZEM_PAGE_SWITCH
#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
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

// Test builds only: ZEM_SHOW_PAGE=humanoid lays the humanoid page over the page stack, which has
// no tab for it. It is created in the content page's own context, where the page's ids resolve.
void showTestPage(QQmlApplicationEngine &engine)
{
    if (qEnvironmentVariable("ZEM_SHOW_PAGE") != QLatin1String("humanoid") || engine.rootObjects().isEmpty())
        return;
    auto *content = engine.rootObjects().first()->findChild<QQuickItem *>(QStringLiteral("page_content"));
    QObject *inside = content ? content->findChild<QObject *>(QStringLiteral("view3dImageQuality")) : nullptr;
    if (!inside)
        return;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/contents/RobotControlPage.qml")));
    auto *page = qobject_cast<QQuickItem *>(component.beginCreate(qmlContext(inside)));
    if (!page) {
        qWarning().noquote() << component.errorString();
        return;
    }
    page->setParent(content); // deleted with the content page
    page->setParentItem(content);
    page->setZ(10);
    component.completeCreate();
    const auto fit = [page, content] { page->setSize(content->size()); };
    QObject::connect(content, &QQuickItem::widthChanged, page, fit);
    QObject::connect(content, &QQuickItem::heightChanged, page, fit);
    fit();
}

} // namespace
#endif

int main(int argc, char *argv[])
{
    zem::keepGlDriverMappedForLeakCheck();
    AppStartup::limitTextureAtlas();
    // A widget application: the recorded-data viewer is a widget window.
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("2.1.8"));

    // Outlives the engine: when it deletes what it still holds, the windows have stopped rendering.
    View3DTeardownGuard view3dTeardownGuard;
    app.installEventFilter(&view3dTeardownGuard);
    CompleterPopupCloser completerPopupCloser;
    app.installEventFilter(&completerPopupCloser);
    FileDialogRetranslator fileDialogRetranslator;
    app.installEventFilter(&fileDialogRetranslator);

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
        showTestPage(engine);
#endif
        result = app.exec();
    }
    // The joints are gone with the engine; the card masters stop their exchange threads while Qt
    // is still alive, not in the static destructors after it.
    EcatDeviceMap::instance().releaseAll();
    return result;
}
