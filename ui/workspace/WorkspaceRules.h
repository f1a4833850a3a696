#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QAbstractItemModel;

// The workspace's own rules that decide what a placed object's record keeps: the names objects
// are placed under and what the joint communication dialog shows of a record and writes back to
// it. The views call them; nothing here reaches a device. Stateless; GUI thread only.
class WorkspaceRules : public QObject
{
    Q_OBJECT
public:
    explicit WorkspaceRules(QObject *parent = nullptr);

    // --- names ---
    // `base`, or base_2, base_3 ... when that name is taken: the control view finds an object's
    // record by its name, so no two objects may share one.
    static QString uniqueName(const QString &base, const QStringList &taken);
    // The same against the "name" of every row of a list model (the placed-object list).
    Q_INVOKABLE QString uniqueName(const QString &base, QObject *listModel) const;
    // The part of `raw` a name may hold: ASCII letters, digits, "_" and "-" (the rename rule).
    Q_INVOKABLE static QString cleanName(const QString &raw);
    static QStringList namesOf(const QAbstractItemModel *model);

    // --- the joint communication dialog ---
    // The record fields the dialog edits, besides `isMatch` (which the dialog shows as its match
    // switch: 0 on, 1 off).
    static const QStringList &commuFields();
    // The dialog's values for a placed-object record (a list row or a map): every field of
    // commuFields() and `matchSwitchIndex`; a field the record lacks takes the record's default.
    Q_INVOKABLE static QVariantMap commuDialogValues(const QVariant &record);
    // What the dialog (the dialog object or a map of its values) writes back into the record:
    // commuFields() read from its properties of the same names, and `isMatch` from its match
    // switch; a value that is missing or not a number is the record's default.
    Q_INVOKABLE static QVariantMap commuRecordFields(const QVariant &dialog);
    // A typed whole number of a communication field: {ok, value} or {ok: false, error} with the
    // reason in the user's language. `field` is one of "deviceIndex", "canIndex", "appId" or
    // "slvId"; the slave address range depends on the master kind `devType`.
    Q_INVOKABLE static QVariantMap commuNumber(const QString &field, const QString &text, int devType = 0);
};
