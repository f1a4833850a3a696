/*
 * Keeps the arm's tracks as a flat list model, sorted by ascending id. An import begins with
 * beginImport(), after which each appendReport() takes the next id from m_reported, counting from
 * 0, and adds a row or renames the one already there. Rows added through addTrack() may leave
 * gaps, so an id is not a row number and indexOf() translates between them.
 */
#include "ArmTrackList.h"

#include <algorithm>

ArmTrackList::ArmTrackList(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ArmTrackList::beginImport()
{
    clear();
}

int ArmTrackList::appendReport(const QString &name)
{
    // The counter advances even when the id already has a row, so ids follow the order of the
    // reports.
    const int id = m_reported++;
    const int row = indexOf(id);
    if (row < 0) {
        addTrack(id, name);
    } else if (m_rows.at(row).name != name) {
        // A row added by hand under this id: the arm's report says what the track is.
        m_rows[row].name = name;
        emit dataChanged(index(row), index(row), {TxtNameRole});
    }
    return id;
}

bool ArmTrackList::addTrack(int id, const QString &name)
{
    if (id < 0 || contains(id))
        return false;
    // The first larger id marks the insertion point: adding 3 to ids 0, 2, 5 gives row 2. Without
    // a larger id the track goes last.
    const auto at = std::find_if(m_rows.cbegin(), m_rows.cend(), [id](const Track &t) { return t.id > id; });
    const int row = int(at - m_rows.cbegin());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, Track{id, name});
    endInsertRows();
    emit countChanged();
    return true;
}

bool ArmTrackList::removeTrack(int id)
{
    const int row = indexOf(id);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    // Sorting puts every larger id after the removed row, and each drops by one: removing 1 from
    // 0, 1, 2, 4 leaves 0, 1, 3.
    for (int i = row; i < m_rows.size(); ++i)
        --m_rows[i].id;
    // Keeps the next report in step with the shifted ids: with three reported, removing id 1 makes
    // the next one 2. Ids not yet reported leave the counter alone.
    if (m_reported > id)
        --m_reported;
    if (row < m_rows.size())
        emit dataChanged(index(row), index(int(m_rows.size()) - 1), {LocalIdRole});
    emit countChanged();
    return true;
}

bool ArmTrackList::removeName(const QString &name)
{
    const auto at = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const Track &t) { return t.name == name; });
    if (at == m_rows.cend())
        return false;
    const int row = int(at - m_rows.cbegin());
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
    return true;
}

void ArmTrackList::clear()
{
    // Reset before the empty check, so numbering restarts at 0 even when there are no rows.
    m_reported = 0;
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit countChanged();
}

QString ArmTrackList::nameOf(int id) const
{
    const int row = indexOf(id);
    return row < 0 ? QString() : m_rows.at(row).name;
}

QVariantMap ArmTrackList::get(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return {{QStringLiteral("localid"), m_rows.at(row).id}, {QStringLiteral("txtname"), m_rows.at(row).name}};
}

QStringList ArmTrackList::names() const
{
    QStringList out;
    out.reserve(m_rows.size());
    for (const Track &t : m_rows)
        out.append(t.name);
    return out;
}

int ArmTrackList::indexOf(int id) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).id == id)
            return i;
    return -1;
}

int ArmTrackList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ArmTrackList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Track &t = m_rows.at(index.row());
    switch (role) {
    case LocalIdRole: return t.id;
    case TxtNameRole:
    case Qt::DisplayRole: return t.name;
    default: return {};
    }
}

QHash<int, QByteArray> ArmTrackList::roleNames() const
{
    return {{LocalIdRole, "localid"}, {TxtNameRole, "txtname"}};
}
