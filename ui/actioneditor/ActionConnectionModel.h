#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

// How the connection list sees the graph it joins: nodes by key (a node's key lives as long as the
// node and survives a change of its id), their ids and the drawn items of their ports.
class ActionGraphNodes
{
public:
    virtual ~ActionGraphNodes() = default;
    virtual QString nodeIdOfKey(int key) const = 0;
    // The node item of a key and the port item of one of its ports; null while none is drawn.
    virtual QObject *nodeItemOfKey(int key) const = 0;
    virtual QObject *portItem(int key, const QString &portId) const = 0;
    // The key of a node item, or of the node a port item belongs to; false for an object of none.
    virtual bool keyOfNodeItem(const QObject *node, int &key) const = 0;
    virtual bool keyOfPortItem(const QObject *port, int &key) const = 0;
};

// The connection list of the action graph editor: ordered entries from an output port to an input
// port, each drawn by one connection item of the view, whose roles `from` and `to` are the two
// port items. An entry names its ends by node key and port id, so it holds whether or not the
// ports are drawn. GUI thread only.
class ActionConnectionModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { FromRole = Qt::UserRole, ToRole };

    struct Link {
        int fromKey = -1;
        QString fromPortId;
        int toKey = -1;
        QString toPortId;
        bool operator==(const Link &other) const = default;
    };

    explicit ActionConnectionModel(QObject *parent = nullptr);
    // The graph the entries join (it outlives the list); without one the list stays empty.
    void setNodes(const ActionGraphNodes *nodes) { m_nodes = nodes; }

    int count() const { return int(m_links.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // {from, to}: the two port items.
    Q_INVOKABLE QVariantMap get(int row) const;
    // {from, to} of two port items; an entry whose output port belongs to no node is not added.
    Q_INVOKABLE void append(const QVariantMap &entry);
    Q_INVOKABLE void remove(int row, int count = 1);
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool contains(QObject *from, QObject *to) const;
    // Every entry with `port` at either end, scanning from the last entry to the first.
    Q_INVOKABLE void removeByPort(QObject *port);
    // Every entry whose output or input port belongs to `node`.
    Q_INVOKABLE void removeByNode(QObject *node);
    // The node item at the far end of the first entry leaving `node` (any of its ports).
    Q_INVOKABLE QObject *nextNode(QObject *node) const;
    // The node item at the far end of the first entry leaving port `portId` of the node `nodeId`.
    Q_INVOKABLE QObject *nextNodeByPortId(const QString &nodeId, const QString &portId) const;
    // One ActionConn record {fromNodeId, fromPortId, toNodeId, toPortId} per entry, in order.
    Q_INVOKABLE QVariantList serialize() const;

    void append(const Link &link);
    bool contains(const Link &link) const;
    const QList<Link> &links() const { return m_links; }
    void removeWhere(const std::function<bool(const Link &)> &matches);
    // The id of the node at the far end of the first entry leaving node `key` (any port when
    // `portId` is empty); false for none.
    bool firstTarget(int key, const QString &portId, QString &target) const;
    // The drawn ends of the entries that touch node `key` may have changed.
    void refreshNode(int key);

    // An object handed over as a script value or as the object itself.
    static QObject *objectOf(const QVariant &value);

signals:
    void countChanged();

private:
    bool linkOf(QObject *from, QObject *to, Link &link) const;

    const ActionGraphNodes *m_nodes = nullptr;
    QList<Link> m_links;
};
