#pragma once

#include <QUrl>
#include <QVariantMap>

class QObject;
class QQmlComponent;
class QQmlContext;
class QQmlEngine;
class QQuickItem;

// One compiled component per engine and file, shared by every item that makes objects from it on
// demand (a graph port's dot, a node's menu or title editor, a node field's editor). Owned by the
// engine.
QQmlComponent *sharedComponent(QQmlEngine *engine, const QUrl &source);

// An object of `source`, made in `context` with `owner` as its QObject parent and, when it is an
// item, `parentItem` as its visual parent, `properties` set before it completes. Null, with a
// warning, when the file does not load.
QObject *makeShared(QQmlContext *context, const QUrl &source, QObject *owner, QQuickItem *parentItem,
                    const QVariantMap &properties);

// `url` resolved as Qt.resolvedUrl would resolve it in the QML file that made `object` (for the
// root of a type declared in a file, that file): a constant relative address in a node kind's file
// then costs no binding per item. An absolute url comes back unchanged.
QUrl resolvedInDeclaringFile(const QObject *object, const QUrl &url);

// Hides an item made on demand and deletes it at the next pass of the event loop (it may be
// the sender of what made it go).
void discardShown(QQuickItem *item);
