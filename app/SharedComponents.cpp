/*
 * Hands out QML components from a cache keyed by engine and URL, creating each on first request.
 */
#include "SharedComponents.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

// GUI thread only, as the engines are.
QQmlComponent *sharedComponent(QQmlEngine *engine, const QUrl &source)
{
    static QHash<QPair<QQmlEngine *, QUrl>, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent> &component = components[qMakePair(engine, source)];
    // Also null after the engine has deleted its component, so a later engine at the same address
    // gets a new one.
    if (!component)
        component = new QQmlComponent(engine, source, engine);
    return component;
}
