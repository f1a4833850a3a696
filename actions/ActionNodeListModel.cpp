/*
 * Holds whole records and shows a fixed choice of their fields as roles. A role's number is
 * Qt::UserRole plus the field's place in roleFields(), a rule that data() and roleNames() must
 * share. The append, remove and clear methods keep the id map in step with the records, so
 * indexOfId needs no scan.
 */
#include "ActionNodeListModel.h"

ActionNodeListModel::ActionNodeListModel(QObject *parent) : QAbstractListModel(parent) {}

const QList<QByteArray> &ActionNodeListModel::roleFields()
{
    // The order sets the role numbers: "id", at place 1, is Qt::UserRole + 1.
    static const QList<QByteArray> fields = {"name", "id",   "x",     "y",       "cmdText",     "refAction",
                                             "targetObject", "rmax",  "tol",     "delay",       "timeOut",
                                             "nodeType",     "xmlTag", "recordJson"};
    return fields;
}

int ActionNodeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ActionNodeListModel::data(const QModelIndex &index, int role) const
{
    const int field = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || field < 0 || field >= roleFields().size())
        return {};
    // A field the record lacks gives an invalid QVariant.
    return m_records.at(index.row()).value(QString::fromLatin1(roleFields().at(field)));
}

QHash<int, QByteArray> ActionNodeListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roleFields().size(); ++i)
        names.insert(Qt::UserRole + i, roleFields().at(i));
    return names;
}

int ActionNodeListModel::indexOfId(const QString &id) const
{
    return m_firstRowById.value(id, -1);
}

QVariantMap ActionNodeListModel::get(int row) const
{
    return row >= 0 && row < count() ? m_records.at(row) : QVariantMap();
}

void ActionNodeListModel::append(const QVariantMap &record)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_records.append(record);
    const QString id = record.value(QStringLiteral("id")).toString();
    // The first row with an id keeps it: the same id at rows 2 and 5 stays mapped to 2. A record
    // without an id is filed under the empty string.
    if (!m_firstRowById.contains(id))
        m_firstRowById.insert(id, row);
    // The map is already updated here, so a slot run by the insertion signal can look the new id
    // up.
    endInsertRows();
    emit countChanged();
}

void ActionNodeListModel::remove(int row, int n)
{
    if (row < 0 || n <= 0 || row + n > count())
        return;
    beginRemoveRows(QModelIndex(), row, row + n - 1);
    m_records.remove(row, n);
    endRemoveRows();
    // Later rows move up, and a duplicate may become the first holder: with ids a, b, a, removing
    // row 0 must leave b at 0 and a at 1.
    rebuildIndex();
    emit countChanged();
}

void ActionNodeListModel::clear()
{
    if (m_records.isEmpty())
        return;
    beginResetModel();
    m_records.clear();
    m_firstRowById.clear();
    endResetModel();
    emit countChanged();
}

void ActionNodeListModel::rebuildIndex()
{
    m_firstRowById.clear();
    for (int row = 0; row < count(); ++row) {
        const QString id = m_records.at(row).value(QStringLiteral("id")).toString();
        if (!m_firstRowById.contains(id))
            m_firstRowById.insert(id, row);
    }
}
