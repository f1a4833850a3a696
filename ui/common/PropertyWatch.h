#pragma once

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>

// Connects the notify signal of `object`'s property `name` to `method` of `receiver`, for objects
// known only by their properties (QML items). An invalid connection when the property is missing
// or has no notify signal.
inline QMetaObject::Connection connectToNotify(QObject *object, const char *name, QObject *receiver,
                                               const QMetaMethod &method)
{
    if (!object || !method.isValid())
        return {};
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return {};
    return QObject::connect(object, meta->property(index).notifySignal(), receiver, method);
}
