/*
 * Stores each connection as two node keys and two port ids, and asks m_nodes for the drawn port
 * items only when a role or an object is requested. Callers that hold port items come in through
 * linkOf, which turns them into keys; callers that hold keys use the Link overloads directly.
 * Changes end in append, remove or clear, which wrap them in the Qt model notifications and emit
 * countChanged. The bulk removals share removeWhere, and serialize turns the keys back into node
 * ids.
 */
#include "ActionConnectionModel.h"

#include <QJSValue>
#include <QVariant>

ActionConnectionModel::ActionConnectionModel(QObject *parent) : QAbstractListModel(parent) {}

int ActionConnectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ActionConnectionModel::data(const QModelIndex &index, int role) const
{
    // The row check covers an index kept from before the list shrank.
    if (!index.isValid() || index.row() >= count() || !m_nodes)
        return {};
    const Link &link = m_links.at(index.row());
    if (role == FromRole)
        return QVariant::fromValue<QObject *>(m_nodes->portItem(link.fromKey, link.fromPortId));
    if (role == ToRole)
        return QVariant::fromValue<QObject *>(m_nodes->portItem(link.toKey, link.toPortId));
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
    return {{QStringLiteral("from"), data(index(row), FromRole)}, {QStringLiteral("to"), data(index(row), ToRole)}};
}

bool ActionConnectionModel::linkOf(QObject *from, QObject *to, Link &link) const
{
    // The keys are written straight into link, so after a false result it may be half filled and
    // must be discarded.
    if (!m_nodes || !from || !to || !m_nodes->keyOfPortItem(from, link.fromKey) || !m_nodes->keyOfPortItem(to, link.toKey))
        return false;
    link.fromPortId = from->property("portId").toString();
    link.toPortId = to->property("portId").toString();
    return true;
}

void ActionConnectionModel::append(const QVariantMap &entry)
{
    // An entry with either end unresolved is dropped silently. Duplicates are not checked here; a
    // caller that minds asks contains first.
    Link link;
    if (linkOf(objectOf(entry.value(QStringLiteral("from"))), objectOf(entry.value(QStringLiteral("to"))), link))
        append(link);
}

void ActionConnectionModel::append(const Link &link)
{
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_links.append(link);
    endInsertRows();
    emit countChanged();
}

void ActionConnectionModel::remove(int row, int n)
{
    // All or nothing: with 3 entries, remove(2, 2) changes nothing, because 2 + 2 exceeds 3.
    if (row < 0 || n <= 0 || row + n > count())
        return;
    // Qt takes the last row inclusively: row 2 with n = 3 announces rows 2 to 4.
    beginRemoveRows(QModelIndex(), row, row + n - 1);
    m_links.remove(row, n);
    endRemoveRows();
    emit countChanged();
}

void ActionConnectionModel::clear()
{
    if (m_links.isEmpty())
        return;
    beginResetModel();
    m_links.clear();
    endResetModel();
    emit countChanged();
}

bool ActionConnectionModel::contains(QObject *from, QObject *to) const
{
    Link link;
    return linkOf(from, to, link) && contains(link);
}

bool ActionConnectionModel::contains(const Link &link) const
{
    return m_links.contains(link);
}

void ActionConnectionModel::removeWhere(const std::function<bool(const Link &)> &matches)
{
    // Going backwards keeps the rows still to be visited in place when one is removed.
    for (int row = count() - 1; row >= 0; --row) {
        if (matches(m_links.at(row)))
            remove(row);
    }
}

void ActionConnectionModel::removeByPort(QObject *port)
{
    int key = -1;
    if (!m_nodes || !port || !m_nodes->keyOfPortItem(port, key))
        return;
    const QString portId = port->property("portId").toString();
    removeWhere([&](const Link &l) {
        // Port ids such as in0 recur on many nodes, so key and port id must match together at the
        // same end.
        return (l.fromKey == key && l.fromPortId == portId) || (l.toKey == key && l.toPortId == portId);
    });
}

void ActionConnectionModel::removeByNode(QObject *node)
{
    int key = -1;
    if (!m_nodes || !node || !m_nodes->keyOfNodeItem(node, key))
        return;
    removeWhere([key](const Link &l) { return l.fromKey == key || l.toKey == key; });
}

QObject *ActionConnectionModel::nextNode(QObject *node) const
{
    int key = -1;
    if (!m_nodes || !node || !m_nodes->keyOfNodeItem(node, key))
        return nullptr;
    for (const Link &link : m_links) {
        // The first match in list order decides; if its target is not drawn the result is null and
        // later entries are not tried.
        if (link.fromKey == key)
            return m_nodes->nodeItemOfKey(link.toKey);
    }
    return nullptr;
}

QObject *ActionConnectionModel::nextNodeByPortId(const QString &nodeId, const QString &portId) const
{
    if (!m_nodes)
        return nullptr;
    for (const Link &link : m_links) {
        if (link.fromPortId == portId && m_nodes->nodeIdOfKey(link.fromKey) == nodeId)
            return m_nodes->nodeItemOfKey(link.toKey);
    }
    return nullptr;
}

bool ActionConnectionModel::firstTarget(int key, const QString &portId, QString &target) const
{
    for (const Link &link : m_links) {
        if (link.fromKey == key && (portId.isEmpty() || link.fromPortId == portId)) {
            // Needs m_nodes to be set as soon as the list holds an entry.
            target = m_nodes->nodeIdOfKey(link.toKey);
            return true;
        }
    }
    return false;
}

QVariantList ActionConnectionModel::serialize() const
{
    QVariantList records;
    records.reserve(count());
    for (const Link &link : m_links) {
        // Ids are looked up at this moment, so a node whose id changed after it was connected is
        // written with its current id.
        records.append(QVariantMap{{QStringLiteral("fromNodeId"), m_nodes->nodeIdOfKey(link.fromKey)},
                                   {QStringLiteral("fromPortId"), link.fromPortId},
                                   {QStringLiteral("toNodeId"), m_nodes->nodeIdOfKey(link.toKey)},
                                   {QStringLiteral("toPortId"), link.toPortId}});
    }
    return records;
}

void ActionConnectionModel::refreshNode(int key)
{
    for (int row = 0; row < count(); ++row) {
        const Link &link = m_links.at(row);
        // The entry itself stays the same; the signal makes views ask again for port items that
        // may have appeared or gone.
        if (link.fromKey == key || link.toKey == key)
            emit dataChanged(index(row), index(row), {FromRole, ToRole});
    }
}

QObject *ActionConnectionModel::objectOf(const QVariant &value)
{
    // A `var` property may hand over the script value rather than the object.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toQObject();
    return value.value<QObject *>();
}
