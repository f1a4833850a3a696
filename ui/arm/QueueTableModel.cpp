/*
 * Holds a list of row maps and serves it to QML both as a table model and as a plain list
 * property. Values pass through normalised() on their way in, so later readers meet plain variants
 * with doubles instead of script values and integers. A column is just a key looked up in each
 * row's map, so rows and columns may be set in either order. A change of the rows first goes
 * through the model's own notifications and then emits rowsChanged for the property bindings.
 */
#include "QueueTableModel.h"

#include <QJSValue>

QueueTableModel::QueueTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void QueueTableModel::setColumns(const QStringList &columns)
{
    if (columns == m_columns)
        return;
    beginResetModel();
    m_columns = columns;
    endResetModel();
    emit columnsChanged();
}

QVariantList QueueTableModel::rows() const
{
    QVariantList out;
    out.reserve(m_rows.size());
    for (const QVariantMap &row : m_rows)
        out.append(row);
    return out;
}

void QueueTableModel::setRows(const QVariantList &rows)
{
    // An entry that cannot be read as a map becomes an empty row, so the row count still matches
    // the list given.
    beginResetModel();
    m_rows.clear();
    for (const QVariant &row : rows)
        m_rows.append(normalised(row.toMap()));
    endResetModel();
    emit rowsChanged();
}

QVariantMap QueueTableModel::getRow(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QVariantMap();
}

void QueueTableModel::appendRow(const QVariantMap &row)
{
    const int at = int(m_rows.size());
    beginInsertRows(QModelIndex(), at, at);
    m_rows.append(normalised(row));
    endInsertRows();
    emit rowsChanged();
}

void QueueTableModel::removeRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit rowsChanged();
}

void QueueTableModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit rowsChanged();
}

int QueueTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QueueTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant QueueTableModel::data(const QModelIndex &index, int role) const
{
    // checkIndex keeps stale or foreign indexes away from the at() calls below. A row without the
    // column's key gives an invalid QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    return m_rows.at(index.row()).value(m_columns.at(index.column()));
}

bool QueueTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // Typed text " 52.7 " is stored as the double 52.7, while "abc" and an empty text stay
    // strings, spaces included.
    QVariant stored = normalised(value);
    if (stored.typeId() == QMetaType::QString) {
        bool ok = false;
        const double number = stored.toString().trimmed().toDouble(&ok);
        if (ok)
            stored = number;
    }
    m_rows[index.row()].insert(m_columns.at(index.column()), stored);
    // Edits arrive under the edit role, but data() answers the display role alone, so that is the
    // role announced.
    emit dataChanged(index, index, {Qt::DisplayRole});
    emit rowsChanged();
    return true;
}

Qt::ItemFlags QueueTableModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QHash<int, QByteArray> QueueTableModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}};
}

QVariant QueueTableModel::normalised(const QVariant &value)
{
    // A value from script may arrive wrapped in a QJSValue, whose type matches no case below until
    // it is unwrapped.
    QVariant v = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
        return v.toDouble();
    default:
        return v;
    }
}

QVariantMap QueueTableModel::normalised(const QVariantMap &row)
{
    QVariantMap out;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        out.insert(it.key(), normalised(it.value()));
    return out;
}
