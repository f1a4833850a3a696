/*
 * Mirrors every top-level source row as a name and type in m_entries, and lists in m_shown the
 * source rows that pass shows(), so view row r above 0 is m_entries[m_shown[r - 1]]. Insertions,
 * removals and edits go through the incremental handlers, while resets, layout changes, moves and
 * a new source or type go through rebuild(). The cached copy is what lets an edit be compared with
 * the row's former state, which the source no longer holds when it signals. Views need the begin
 * call before m_shown changes, and the current row is settled last, after the count signal.
 */
#include "MmlObjectListModel.h"

#include <algorithm>

MmlObjectListModel::MmlObjectListModel(QObject *parent) : QAbstractListModel(parent) {}

void MmlObjectListModel::setSourceModel(QAbstractItemModel *source)
{
    if (source == m_source)
        return;
    // Disconnects by stored handle, so only the connections made here are dropped, and this also
    // works when the old source is already destroyed.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    m_nameRole = m_typeRole = -1;
    if (source) {
        m_connections << connect(source, &QAbstractItemModel::rowsInserted, this, &MmlObjectListModel::onRowsInserted)
                      << connect(source, &QAbstractItemModel::rowsRemoved, this, &MmlObjectListModel::onRowsRemoved)
                      << connect(source, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QList<int> &roles) {
                                     // Most edits of a record touch neither its name nor its type.
                                     if (!roles.isEmpty() && resolveRoles() && !roles.contains(m_nameRole)
                                         && !roles.contains(m_typeRole))
                                         return;
                                     // Reached also when roles is empty, which in Qt means that
                                     // any role may have changed, and while the role numbers are
                                     // still unknown.
                                     onDataChanged(topLeft, bottomRight);
                                 })
                      << connect(source, &QAbstractItemModel::modelReset, this, &MmlObjectListModel::rebuild)
                      << connect(source, &QAbstractItemModel::layoutChanged, this, &MmlObjectListModel::rebuild)
                      << connect(source, &QAbstractItemModel::rowsMoved, this, &MmlObjectListModel::rebuild)
                      << connect(source, &QObject::destroyed, this, &MmlObjectListModel::rebuild);
    }
    rebuild();
    emit sourceModelChanged();
}

void MmlObjectListModel::setObjectType(const QString &type)
{
    if (type == m_objectType)
        return;
    m_objectType = type;
    rebuild();
    emit objectTypeChanged();
}

int MmlObjectListModel::count() const
{
    // "ALL" counts as a row even when no object matches: three shown objects give 4, none gives 1.
    // An empty type gives 0.
    return m_objectType.isEmpty() ? 0 : 1 + int(m_shown.size());
}

void MmlObjectListModel::setCurrentIndex(int index)
{
    // -1 is accepted as "no row"; anything else outside the list is ignored without a signal.
    if (index < -1 || index >= count())
        return;
    moveCurrent(index);
}

void MmlObjectListModel::moveCurrent(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

int MmlObjectListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant MmlObjectListModel::data(const QModelIndex &index, int role) const
{
    if (role != KeyRole || index.parent().isValid())
        return {};
    const QString key = keyAt(index.row());
    // A null key marks a row out of range and becomes an invalid variant; an empty but non-null
    // name is still a value.
    return key.isNull() ? QVariant() : QVariant(key);
}

QHash<int, QByteArray> MmlObjectListModel::roleNames() const
{
    return {{KeyRole, "key"}};
}

QVariantMap MmlObjectListModel::get(int row) const
{
    const QString key = keyAt(row);
    if (key.isNull())
        return {};
    return {{QStringLiteral("key"), key}};
}

QString MmlObjectListModel::keyAt(int row) const
{
    if (row < 0 || row >= count())
        return {};
    if (row == 0)
        return kAll;
    // Shifted by one for "ALL": with m_shown {2, 5}, view row 2 reads m_entries[5].
    return m_entries.at(m_shown.at(row - 1)).name;
}

int MmlObjectListModel::indexOfKey(const QString &key) const
{
    if (count() == 0)
        return -1;
    if (key == kAll)
        return 0;
    // Where names repeat, the first in source order is found.
    for (int i = 0; i < m_shown.size(); ++i) {
        if (m_entries.at(m_shown.at(i)).name == key)
            return i + 1;
    }
    return -1;
}

bool MmlObjectListModel::shows(const Entry &e) const
{
    // Other types stay hidden even under "All". With an empty object type nothing passes, so
    // m_shown is empty then too.
    if (e.type != QLatin1String("Joint") && e.type != QLatin1String("Hand"))
        return false;
    return m_objectType == QLatin1String("All") || e.type == m_objectType;
}

// A QML ListModel makes its roles as the first record carrying them arrives.
bool MmlObjectListModel::resolveRoles()
{
    if (m_nameRole >= 0 && m_typeRole >= 0)
        return true;
    if (!m_source)
        return false;
    // Repeated on each call until both roles are found, then the cached numbers serve until
    // rebuild() or a new source clears them.
    const QHash<int, QByteArray> roles = m_source->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == "name")
            m_nameRole = it.key();
        else if (it.value() == "type")
            m_typeRole = it.key();
    }
    return m_nameRole >= 0 && m_typeRole >= 0;
}

MmlObjectListModel::Entry MmlObjectListModel::readSource(int row)
{
    // Without both roles the row reads as an empty entry, which shows() rejects; onDataChanged()
    // reads the row again.
    if (!resolveRoles())
        return {};
    const QModelIndex at = m_source->index(row, 0);
    return {m_source->data(at, m_nameRole).toString(), m_source->data(at, m_typeRole).toString()};
}

int MmlObjectListModel::shownLowerBound(int sourceRow) const
{
    // With m_shown {1, 4, 7}, source row 4 gives 1, row 5 gives 2 and row 8 gives 3, the end. This
    // works only while m_shown is ascending.
    return int(std::lower_bound(m_shown.cbegin(), m_shown.cend(), sourceRow) - m_shown.cbegin());
}

void MmlObjectListModel::rebuild()
{
    // The pick is remembered by key, not by row, and must be read before the entries are cleared.
    const QString kept = keyAt(m_currentIndex);
    const int oldCount = count();
    beginResetModel();
    m_nameRole = m_typeRole = -1;
    m_entries.clear();
    m_shown.clear();
    // When the source is destroyed, m_source already reads null here, so no rows are read.
    const int rows = m_source ? m_source->rowCount() : 0;
    m_entries.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        m_entries << readSource(row);
        if (shows(m_entries.last()))
            m_shown << row;
    }
    endResetModel();
    if (count() != oldCount)
        emit countChanged();
    const int at = indexOfKey(kept);
    // A key that is gone falls back to "ALL", or to -1 when the list is empty.
    moveCurrent(at >= 0 ? at : (count() > 0 ? 0 : -1));
}

void MmlObjectListModel::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int added = last - first + 1;
    QList<Entry> entries;
    QList<int> shown;
    for (int row = first; row <= last; ++row) {
        entries << readSource(row);
        if (shows(entries.last()))
            shown << row;
    }
    // Taken before the shift below, while m_shown still holds the old row numbers.
    const int at = shownLowerBound(first);
    const bool visible = count() > 0 && !shown.isEmpty();
    // A view may write its own guess of the current row while it hears of the change.
    const int current = m_currentIndex;
    if (visible)
        beginInsertRows(QModelIndex(), 1 + at, int(at + shown.size()));
    // Later source rows move even if none of the new rows is shown. With m_shown {0, 3} and shown
    // rows inserted at 1 and 2, view rows 2 to 3 are announced, 3 becomes 5, and the result is {0,
    // 1, 2, 5}.
    for (int i = at; i < m_shown.size(); ++i)
        m_shown[i] += added;
    m_entries.insert(first, added, Entry());
    std::copy(entries.cbegin(), entries.cend(), m_entries.begin() + first);
    m_shown.insert(at, shown.size(), 0);
    std::copy(shown.cbegin(), shown.cend(), m_shown.begin() + at);
    if (!visible)
        return;
    endInsertRows();
    emit countChanged();
    moveCurrent(current > at ? current + int(shown.size()) : current);
}

void MmlObjectListModel::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int removed = last - first + 1;
    const int lo = shownLowerBound(first);
    // lo to hi is half open. Removing source rows 3 to 5 from m_shown {1, 4, 7} gives lo 1 and hi
    // 2, removes view row 2, and leaves {1, 4}.
    const int hi = shownLowerBound(last + 1);
    const bool visible = count() > 0 && hi > lo;
    const int current = m_currentIndex;
    if (visible)
        beginRemoveRows(QModelIndex(), 1 + lo, hi);
    m_shown.remove(lo, hi - lo);
    for (int i = lo; i < m_shown.size(); ++i)
        m_shown[i] -= removed;
    m_entries.remove(first, removed);
    if (!visible)
        return;
    endRemoveRows();
    emit countChanged();
    // In that example a current row of 3 becomes 2, a current row of 2 becomes 0, and 1 stays.
    if (current > hi)
        moveCurrent(current - (hi - lo));
    else if (current > lo)
        moveCurrent(0); // the object picked went: back to every object
    else
        moveCurrent(current);
}

void MmlObjectListModel::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (topLeft.parent().isValid())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row() && row < m_entries.size(); ++row) {
        const Entry now = readSource(row);
        const bool was = shows(m_entries.at(row));
        const bool is = shows(now);
        const bool nameChanged = now.name != m_entries.at(row).name;
        // For a row already shown this is its own place in m_shown; for a hidden one, the place
        // where it would be inserted.
        const int at = shownLowerBound(row);
        if (was && is) {
            m_entries[row] = now;
            // Only the name is visible to views, so a joint turned into a hand under "All" is
            // stored without a signal.
            if (nameChanged && count() > 0)
                emit dataChanged(index(1 + at), index(1 + at), {KeyRole});
        } else if (was) {
            const bool typed = count() > 0;
            const int current = m_currentIndex;
            if (typed)
                beginRemoveRows(QModelIndex(), 1 + at, 1 + at);
            m_entries[row] = now;
            m_shown.remove(at);
            if (typed) {
                endRemoveRows();
                emit countChanged();
                moveCurrent(current > 1 + at ? current - 1 : (current == 1 + at ? 0 : current));
            }
        } else if (is) {
            const bool typed = count() > 0;
            const int current = m_currentIndex;
            if (typed)
                beginInsertRows(QModelIndex(), 1 + at, 1 + at);
            m_entries[row] = now;
            m_shown.insert(at, row);
            if (typed) {
                endInsertRows();
                emit countChanged();
                // A row inserted at or before the current one pushes it down by one.
                moveCurrent(current >= 1 + at ? current + 1 : current);
            }
        } else {
            // Hidden rows are stored too, so the next edit is compared with their latest type.
            m_entries[row] = now;
        }
    }
}
