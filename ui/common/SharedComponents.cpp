/*
 * Makes QML objects on demand from components cached per engine and url. makeShared takes its
 * component from sharedComponent and splits creation in two, so that parents and initial
 * properties are in place before completion. resolvedInDeclaringFile turns a relative url into one
 * that can serve as the source.
 */
#include "SharedComponents.h"

#include "UiLog.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/private/qqmlcontextdata_p.h>
#include <QtQml/private/qqmldata_p.h>

// GUI thread only, as the engines are.
QQmlComponent *sharedComponent(QQmlEngine *engine, const QUrl &source)
{
    // The engine deletes its components, which nulls the QPointer, so a later engine at the same
    // address gets a new component.
    static QHash<QPair<QQmlEngine *, QUrl>, QPointer<QQmlComponent>> components;
    QPointer<QQmlComponent> &component = components[qMakePair(engine, source)];
    if (!component)
        component = new QQmlComponent(engine, source, engine);
    return component;
}

QObject *makeShared(QQmlContext *context, const QUrl &source, QObject *owner, QQuickItem *parentItem,
                    const QVariantMap &properties)
{
    QQmlEngine *engine = context ? context->engine() : nullptr;
    if (!engine)
        return nullptr;
    QQmlComponent *component = sharedComponent(engine, source);
    // A component still loading also counts as not ready and gives null.
    QObject *made = component->isReady() ? component->beginCreate(context) : nullptr;
    if (!made) {
        qCWarning(lcUi) << source << component->errorString();
        return nullptr;
    }
    made->setParent(owner);
    if (auto *item = qobject_cast<QQuickItem *>(made))
        item->setParentItem(parentItem);
    component->setInitialProperties(made, properties);
    component->completeCreate();
    return made;
}

void discardShown(QQuickItem *item)
{
    if (!item)
        return;
    item->setVisible(false);
    item->deleteLater();
}

QUrl resolvedInDeclaringFile(const QObject *object, const QUrl &url)
{
    if (!url.isRelative())
        return url;
    // For a component's root, qmlContext gives the outermost context, that of the using file; this
    // one belongs to the declaring file.
    const QQmlData *data = QQmlData::get(object);
    if (data && data->context)
        return data->context->resolvedUrl(url);
    QQmlContext *context = qmlContext(object);
    return context ? context->resolvedUrl(url) : url;
}
