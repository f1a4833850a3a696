#include "AppStartup.h"
#include "FileOper.h"

#include <QQmlContext>
#include <QQmlEngine>

// The registered types and the file utilities that the widget kit reads, as the application
// provides them.
void registerKitTypes(QQmlEngine *engine)
{
    AppStartup::registerQmlTypes();
    engine->rootContext()->setContextProperty(QStringLiteral("FileOper"), new FileOper(engine));
}
