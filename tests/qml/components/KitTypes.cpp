#include "FileOper.h"

#include <QQmlContext>
#include <QQmlEngine>

// The file utilities that the widget kit reads, as the application provides them (its registered
// types come with every runner's main).
void registerKitTypes(QQmlEngine *engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("FileOper"), new FileOper(engine));
}
