#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

// The rows of a joint's parameter tree, one table for the joint page and the workspace's
// parameter window: which parameters a module of a protocol shows, in which group, with which
// set and get types, validator and range text. A row is a map with the tree's fields: group,
// iconKey (the theme property of the group icon), title, setType, getType, member, kind
// ("textField", "text" or "comboBox"), value, validator and prompt. Titles and groups are the
// untranslated texts; the tree shows them in the context "JointParameterRows".
class JointParameterRows : public QObject
{
    Q_OBJECT
public:
    enum Host { PageHost = 0, WindowHost = 1 };
    Q_ENUM(Host)

    using QObject::QObject;

    // `object` is the reply of a tree read (member -> value, "无" for a value never read);
    // `speedRecord` the joint model's record (typeMax, rangeMax, typeMin, rangeMin, description),
    // empty for a model without one. `canId`, `baudRate` and `sn` are what the host shows in its
    // own rows: the page's bit-rate selector and CAN id, the window's CAN id and serial number.
    Q_INVOKABLE static QVariantList rows(const QVariantMap &object, bool ownProtocol, const QVariantMap &speedRecord,
                                         int host, int canId, int baudRate, const QString &sn);
    // Whether the module has the piecewise speed-loop gains (its hardware version ends in 0a05).
    Q_INVOKABLE static bool hasPiecewisePid(const QVariantMap &object);
};
