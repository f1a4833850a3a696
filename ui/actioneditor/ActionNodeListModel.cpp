/*
 * Backs a list model whose rows pair a creation record with a current state and a process-wide
 * key. Views read the record through roles, while id lookups go by the state, so a changed id
 * shows in indexOfId but not in the view. Two hash maps follow the rows: an append extends them, a
 * removal or a new id rebuilds them, and a clear empties them.
 */
#include "ActionNodeListModel.h"

ActionNodeListModel::ActionNodeListModel(QObject *parent) : QAbstractListModel(parent) {}

const QList<QByteArray> &ActionNodeListModel::roleFields()
{
    // A field's position is its offset from Qt::UserRole, so "name" is Qt::UserRole and "x" is
    // Qt::UserRole + 2. With more than 100 entries a field would share its role with kKeyRole.
    static const QList<QByteArray> fields = {"name", "id",   "x",     "y",       "cmdText",     "refAction",
                                             "targetObject", "rmax",  "tol",     "delay",       "timeOut",
                                             "nodeType",     "xmlTag"};
    return fields;
}

int ActionNodeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ActionNodeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    // The key is answered first because its offset of 100 lies past the field list, where the
    // range check below would return an empty value.
    if (role == kKeyRole)
        return m_rows.at(index.row()).key;
    const int field = role - Qt::UserRole;
    if (field < 0 || field >= roleFields().size())
        return {};
    return m_rows.at(index.row()).record.value(QString::fromLatin1(roleFields().at(field)));
}

QHash<int, QByteArray> ActionNodeListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < roleFields().size(); ++i)
        names.insert(Qt::UserRole + i, roleFields().at(i));
    names.insert(kKeyRole, "entryKey");
    return names;
}

int ActionNodeListModel::indexOfId(const QString &id) const
{
    return m_firstRowById.value(id, -1);
}

QVariantMap ActionNodeListModel::get(int row) const
{
    return row >= 0 && row < count() ? m_rows.at(row).record : QVariantMap();
}

QVariantMap ActionNodeListModel::state(int row) const
{
    return row >= 0 && row < count() ? m_rows.at(row).state : QVariantMap();
}

int ActionNodeListModel::keyAt(int row) const
{
    return row >= 0 && row < count() ? m_rows.at(row).key : 0;
}

int ActionNodeListModel::rowOfKey(int key) const
{
    return m_rowByKey.value(key, -1);
}

void ActionNodeListModel::append(const QVariantMap &record)
{
    append(record, record);
}

int ActionNodeListModel::append(const QVariantMap &record, const QVariantMap &state)
{
    static int lastKey = 0; // GUI thread only
    // Counting up before use makes the first key 1, which leaves 0 free for keyAt to mean "no such
    // row".
    const int key = ++lastKey;
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(Row{record, state, key});
    m_rowByKey.insert(key, row);
    const QString id = state.value(QStringLiteral("id")).toString();
    // The new row is the last one, so an id already in the map keeps its earlier row and nothing
    // needs a rebuild.
    if (!m_firstRowById.contains(id))
        m_firstRowById.insert(id, row);
    endInsertRows();
    emit countChanged();
    return key;
}

void ActionNodeListModel::setStateField(int row, const QString &field, const QVariant &value)
{
    if (row < 0 || row >= count())
        return;
    QVariantMap &state = m_rows[row].state;
    // value() gives an invalid QVariant for a missing field too, so contains() is needed to let an
    // invalid value be stored as a new field.
    if (state.value(field) == value && state.contains(field))
        return;
    state.insert(field, value);
    // The old id may now belong to a later duplicate, and the new id may already sit on another
    // row, so the map is rebuilt and not patched.
    if (field == QLatin1String("id"))
        rebuildIndex();
}

void ActionNodeListModel::remove(int row, int n)
{
    if (row < 0 || n <= 0 || row + n > count())
        return;
    beginRemoveRows(QModelIndex(), row, row + n - 1);
    m_rows.remove(row, n);
    // Rows after the gap move up: removing rows 1 and 2 turns row 3 into row 1. The maps are
    // renewed before endRemoveRows, whose signal may lead listeners to look rows up.
    rebuildIndex();
    endRemoveRows();
    emit countChanged();
}

void ActionNodeListModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    m_firstRowById.clear();
    m_rowByKey.clear();
    endResetModel();
    emit countChanged();
}

void ActionNodeListModel::rebuildIndex()
{
    m_firstRowById.clear();
    m_rowByKey.clear();
    for (int row = 0; row < count(); ++row) {
        const QString id = m_rows.at(row).state.value(QStringLiteral("id")).toString();
        if (!m_firstRowById.contains(id))
            m_firstRowById.insert(id, row);
        m_rowByKey.insert(m_rows.at(row).key, row);
    }
}
