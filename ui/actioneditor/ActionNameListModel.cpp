/*
 * Keeps the rows in `m_rows` and brackets each insert or removal with the model calls that views
 * follow. `setNames` compares the incoming names with the rows and replaces one contiguous span;
 * `clear` takes the same path with an empty list. New rows start as not running, so `setRunning`
 * has to come after the names are in.
 */
#include "ActionNameListModel.h"

ActionNameListModel::ActionNameListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ActionNameListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ActionNameListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
    case Qt::DisplayRole:
        return row.name;
    case RunningRole:
        return row.running;
    default:
        return {};
    }
}

QHash<int, QByteArray> ActionNameListModel::roleNames() const
{
    return {{NameRole, "name"}, {RunningRole, "running"}};
}

void ActionNameListModel::setNames(const QVariantList &names)
{
    QStringList wanted;
    wanted.reserve(names.size());
    for (const QVariant &name : names)
        wanted << name.toString();

    // Only the span between the common start and the common end changes.
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = wanted.size();
    qsizetype head = 0;
    while (head < oldCount && head < newCount && m_rows.at(head).name == wanted.at(head))
        ++head;
    qsizetype tail = 0;
    // Stopping at `head` keeps a row from counting twice: from [a] to [a, a], head is 1, tail
    // stays 0 and one row is inserted.
    while (tail < oldCount - head && tail < newCount - head
           && m_rows.at(oldCount - 1 - tail).name == wanted.at(newCount - 1 - tail))
        ++tail;
    // From [a, b, c] to [a, x, y, c], head and tail are 1, so row 1 is removed and two rows are
    // inserted there.
    const qsizetype removed = oldCount - head - tail;
    const qsizetype added = newCount - head - tail;
    if (removed > 0) {
        beginRemoveRows({}, int(head), int(head + removed - 1));
        m_rows.remove(head, removed);
        endRemoveRows();
    }
    if (added > 0) {
        beginInsertRows({}, int(head), int(head + added - 1));
        m_rows.insert(head, added, Row{});
        // Names are filled in before `endInsertRows`, when views may start reading the rows.
        for (qsizetype i = 0; i < added; ++i)
            m_rows[head + i].name = wanted.at(head + i);
        endInsertRows();
    }
    // An equal swap, such as one renamed action, leaves the count as it was.
    if (removed != added)
        emit countChanged();
}

void ActionNameListModel::clear()
{
    setNames({});
}

bool ActionNameListModel::contains(const QString &name) const
{
    for (const Row &row : m_rows) {
        if (row.name == name)
            return true;
    }
    return false;
}

QVariantMap ActionNameListModel::get(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return {{QStringLiteral("name"), m_rows.at(row).name}, {QStringLiteral("running"), m_rows.at(row).running}};
}

void ActionNameListModel::setRunning(const QString &name, bool running)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).name == name && m_rows.at(i).running != running) {
            m_rows[i].running = running;
            const QModelIndex at = index(int(i));
            emit dataChanged(at, at, {RunningRole});
        }
    }
}
