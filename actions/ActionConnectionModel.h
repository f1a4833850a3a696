#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

// The connection list of the action graph editor: ordered entries {from: an output port, to: an
// input port}, each drawn by one connection item of the view. Ports are the editor's port items;
// what the list reads of them are their properties `portId` and `parentNode` (whose `nodeId`
// names the node). A port that goes away leaves its entries with a null end. GUI thread only.
class ActionConnectionModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { FromRole = Qt::UserRole, ToRole };

    explicit ActionConnectionModel(QObject *parent = nullptr);

    int count() const { return int(m_entries.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariantMap get(int row) const;
    // {from, to}; an entry without an output port is not added.
    Q_INVOKABLE void append(const QVariantMap &entry);
    Q_INVOKABLE void remove(int row, int count = 1);
    Q_INVOKABLE void clear();

    Q_INVOKABLE bool contains(QObject *from, QObject *to) const;
    // Every entry with `port` at either end, scanning from the last entry to the first.
    Q_INVOKABLE void removeByPort(QObject *port);
    // Every entry whose output or input port belongs to `node`.
    Q_INVOKABLE void removeByNode(QObject *node);
    // The node at the far end of the first entry leaving `node` (any of its ports); null for none.
    Q_INVOKABLE QObject *nextNode(QObject *node) const;
    // The node at the far end of the first entry leaving port `portId` of the node `nodeId`.
    Q_INVOKABLE QObject *nextNodeByPortId(const QString &nodeId, const QString &portId) const;
    // Node id -> id of the node at the far end of the first entry leaving it, and
    // "<node id>/<port id>" -> the same for each output port: what a save's link fields take.
    Q_INVOKABLE QVariantMap firstTargets() const;
    // One ActionConn record {fromNodeId, fromPortId, toNodeId, toPortId} per entry, in order.
    Q_INVOKABLE QVariantList serialize() const;

    static QObject *nodeOf(const QObject *port);
    static QString nodeIdOf(const QObject *port);
    static QString portIdOf(const QObject *port);

signals:
    void countChanged();

private:
    struct Entry {
        QPointer<QObject> from;
        QPointer<QObject> to;
    };
    void removeWhere(const std::function<bool(const Entry &)> &matches);

    QList<Entry> m_entries;
};
