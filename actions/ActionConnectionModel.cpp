/*
 * Keeps the edges of the action graph in one ordered list and answers graph questions by scanning
 * it from the front, so entry order decides which edge wins when several leave the same place.
 * Edits go through append, remove and clear, which wrap the change in the model's begin and end
 * calls and then emit countChanged; removal by port or node also ends in remove. Node and port ids
 * are not stored but read from the port objects at each call.
 */
#include "ActionConnectionModel.h"

#include <QJSValue>
#include <QVariant>

ActionConnectionModel::ActionConnectionModel(QObject *parent) : QAbstractListModel(parent) {}

int ActionConnectionModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, being a row itself, has no children.
    return parent.isValid() ? 0 : count();
}

QVariant ActionConnectionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Entry &entry = m_entries.at(index.row());
    if (role == FromRole)
        return QVariant::fromValue<QObject *>(entry.from.data());
    if (role == ToRole)
        return QVariant::fromValue<QObject *>(entry.to.data());
    return {};
}

QHash<int, QByteArray> ActionConnectionModel::roleNames() const
{
    return {{FromRole, "from"}, {ToRole, "to"}};
}

QVariantMap ActionConnectionModel::get(int row) const
{
    if (row < 0 || row >= count())
        return {};
    const Entry &entry = m_entries.at(row);
    return {{QStringLiteral("from"), QVariant::fromValue<QObject *>(entry.from.data())},
            {QStringLiteral("to"), QVariant::fromValue<QObject *>(entry.to.data())}};
}

void ActionConnectionModel::append(const QVariantMap &entry)
{
    auto *from = entry.value(QStringLiteral("from")).value<QObject *>();
    auto *to = entry.value(QStringLiteral("to")).value<QObject *>();
    // Only the output end is required: an entry with a null `to` is stored, and the lookups for a
    // next node pass over it.
    if (!from)
        return;
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(Entry{from, to});
    endInsertRows();
    emit countChanged();
}

void ActionConnectionModel::remove(int row, int n)
{
    // A range reaching past the end is refused whole, not clipped: with 3 entries, row 2 and n 2
    // give 4 > 3 and nothing is removed.
    if (row < 0 || n <= 0 || row + n > count())
        return;
    // The last row is inclusive: row 2 with n 3 announces rows 2 to 4.
    beginRemoveRows(QModelIndex(), row, row + n - 1);
    m_entries.remove(row, n);
    endRemoveRows();
    emit countChanged();
}

void ActionConnectionModel::clear()
{
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    emit countChanged();
}

bool ActionConnectionModel::contains(QObject *from, QObject *to) const
{
    for (const Entry &entry : m_entries) {
        if (entry.from == from && entry.to == to)
            return true;
    }
    return false;
}

void ActionConnectionModel::removeWhere(const std::function<bool(const Entry &)> &matches)
{
    // Going downwards, a removal shifts only rows already tested. If rows 1 and 2 of four match, 2
    // goes first and 1 keeps its place; an upward loop would skip the second.
    for (int row = count() - 1; row >= 0; --row) {
        if (matches(m_entries.at(row)))
            remove(row);
    }
}

void ActionConnectionModel::removeByPort(QObject *port)
{
    // A null port would equal the cleared end of entries whose port is gone and remove them too.
    if (!port)
        return;
    removeWhere([port](const Entry &e) { return e.from == port || e.to == port; });
}

void ActionConnectionModel::removeByNode(QObject *node)
{
    if (!node)
        return;
    // Ownership is read from the ports, so they must still exist and name their node when this
    // runs.
    removeWhere([node](const Entry &e) { return nodeOf(e.from) == node || nodeOf(e.to) == node; });
}

QObject *ActionConnectionModel::nextNode(QObject *node) const
{
    for (const Entry &entry : m_entries) {
        if (entry.to && nodeOf(entry.from) == node)
            return nodeOf(entry.to);
    }
    return nullptr;
}

QObject *ActionConnectionModel::nextNodeByPortId(const QString &nodeId, const QString &portId) const
{
    for (const Entry &entry : m_entries) {
        // Entries lacking a node at either end are skipped, so a later entry from the same port
        // can answer. The check also keeps a lost port, whose ids read as empty, from matching
        // empty arguments.
        if (nodeOf(entry.from) && nodeOf(entry.to) && nodeIdOf(entry.from) == nodeId && portIdOf(entry.from) == portId)
            return nodeOf(entry.to);
    }
    return nullptr;
}

QVariantMap ActionConnectionModel::firstTargets() const
{
    QVariantMap targets;
    for (const Entry &entry : m_entries) {
        if (!nodeOf(entry.from) || !nodeOf(entry.to))
            continue;
        const QString fromId = nodeIdOf(entry.from);
        const QString target = nodeIdOf(entry.to);
        const QString portKey = fromId + QLatin1Char('/') + portIdOf(entry.from);
        // insert() would overwrite, so the checks keep the first target. Entries A/p to B, then
        // A/q to C, give "A/p": B, "A": B and "A/q": C.
        if (!targets.contains(portKey))
            targets.insert(portKey, target);
        if (!targets.contains(fromId))
            targets.insert(fromId, target);
    }
    return targets;
}

QVariantList ActionConnectionModel::serialize() const
{
    QVariantList records;
    records.reserve(count());
    for (const Entry &entry : m_entries) {
        // An entry with a lost end is still written, with empty ids for that end, so record i
        // always describes row i.
        records.append(QVariantMap{{QStringLiteral("fromNodeId"), nodeIdOf(entry.from)},
                                   {QStringLiteral("fromPortId"), portIdOf(entry.from)},
                                   {QStringLiteral("toNodeId"), nodeIdOf(entry.to)},
                                   {QStringLiteral("toPortId"), portIdOf(entry.to)}});
    }
    return records;
}

QObject *ActionConnectionModel::nodeOf(const QObject *port)
{
    if (!port)
        return nullptr;
    // A `var` property may hand over the script value rather than the object.
    const QVariant node = port->property("parentNode");
    if (node.metaType() == QMetaType::fromType<QJSValue>())
        return node.value<QJSValue>().toQObject();
    return node.value<QObject *>();
}

QString ActionConnectionModel::nodeIdOf(const QObject *port)
{
    const QObject *node = nodeOf(port);
    return node ? node->property("nodeId").toString() : QString();
}

QString ActionConnectionModel::portIdOf(const QObject *port)
{
    return port ? port->property("portId").toString() : QString();
}
