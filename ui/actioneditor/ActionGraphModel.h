#pragma once

#include "ActionConnectionModel.h"
#include "ActionNodeListModel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <functional>

class XmlHelper;

// The graph of one action as the node-graph editor edits it: the start node, one node list per
// kind, the connections, and what a load met that the editor shows no node for (held aside and
// written back unchanged). It adds, connects, copies and deletes nodes, finds them by id, and
// builds the records the action store writes, so the editor's items only draw it: each item
// registers with `attachNode`, and the graph follows the item's position, title, id, text and
// kind fields from then on. Nodes are named by key inside the graph (an id may be shared in a
// hand-edited file, and an item may change its id); the start node's key is kStartKey.
// GUI thread only.
class ActionGraphModel : public QObject, public ActionGraphNodes
{
    Q_OBJECT
    Q_PROPERTY(ActionNodeListModel *cmdNodeModel READ cmdNodeModel CONSTANT)
    Q_PROPERTY(ActionNodeListModel *refNodeModel READ refNodeModel CONSTANT)
    Q_PROPERTY(ActionNodeListModel *ifNodeModel READ ifNodeModel CONSTANT)
    Q_PROPERTY(ActionNodeListModel *jsNodeModel READ jsNodeModel CONSTANT)
    Q_PROPERTY(ActionNodeListModel *randNodeModel READ randNodeModel CONSTANT)
    Q_PROPERTY(ActionNodeListModel *waitNodeModel READ waitNodeModel CONSTANT)
    Q_PROPERTY(ActionNodeListModel *mmlNodeModel READ mmlNodeModel CONSTANT)
    Q_PROPERTY(ActionConnectionModel *connectionModel READ connectionModel CONSTANT)
    Q_PROPERTY(QVariantList heldRecords READ heldRecords NOTIFY heldChanged)
    Q_PROPERTY(QVariantList heldConns READ heldConns NOTIFY heldChanged)
public:
    // As the editor's node items number their kinds.
    enum NodeType {
        UndefinedNode,
        StartNode,
        CommandNode,
        ReferenceNode,
        ConditionNode,
        JavaScriptNode,
        WaitNode,
        RandNode,
        MMLNode
    };
    Q_ENUM(NodeType)

    static constexpr int kStartKey = 0;
    static constexpr int kNoKey = -1;

    explicit ActionGraphModel(QObject *parent = nullptr);

    ActionNodeListModel *cmdNodeModel() const { return m_lists[0]; }
    ActionNodeListModel *refNodeModel() const { return m_lists[1]; }
    ActionNodeListModel *ifNodeModel() const { return m_lists[2]; }
    ActionNodeListModel *jsNodeModel() const { return m_lists[3]; }
    ActionNodeListModel *randNodeModel() const { return m_lists[4]; }
    ActionNodeListModel *waitNodeModel() const { return m_lists[5]; }
    ActionNodeListModel *mmlNodeModel() const { return m_lists[6]; }
    ActionConnectionModel *connectionModel() const { return m_connections; }
    QVariantList heldRecords() const { return m_heldRecords; }
    QVariantList heldConns() const { return m_heldConns; }

    // The node ids' clock, in milliseconds since 1970 (tests give their own).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    // A type name or a NodeType value as a NodeType value (UndefinedNode for an unknown name; a
    // number is taken as it is).
    Q_INVOKABLE static int nodeTypeOf(const QVariant &nodeType);
    // "node_" and the last 8 base-36 digits of the clock, bumped by one until no node or held
    // record of the graph has it.
    Q_INVOKABLE QString generateNodeId() const;
    // The same rule for a caller that keeps node ids of its own: `taken` counts as used too.
    Q_INVOKABLE QString generateNodeIdBesides(const QStringList &taken) const;

    // Adds one node from a record: defaults for missing fields, the start node moved, refused
    // records logged. Returns the new node's key (kStartKey for a start record), kNoKey for none.
    Q_INVOKABLE int addNode(const QVariant &params);
    // Back to the start node alone, at (50, 50) under its id.
    Q_INVOKABLE void clear();
    // The store's records of one action: every node the editor shows, the connections between
    // them, and the rest held aside.
    Q_INVOKABLE void load(const QVariantList &nodes, const QVariantList &conns);

    // What a save sends to the store, built from the nodes' state and the connections now.
    Q_INVOKABLE QVariantList nodeSerialize() const;
    Q_INVOKABLE QVariantList connSerialize() const;
    // The record a save writes for a node item of this graph; for an item of no graph, the same
    // rule over the item's own fields and attributes, without the connection fields.
    Q_INVOKABLE QVariantMap recordOf(QObject *item) const;
    // The graph as it is now counts as stored; edits after it are unsaved.
    Q_INVOKABLE void markStored();
    Q_INVOKABLE bool hasUnsavedEdits() const;

    // The editor's items. An attached item's `aboutToDelete()`, `duplicate()` and
    // `portConnected(from, to)` are carried out here, and its `portConnGuid(from, pos)` goes out
    // as `guideRequested`.
    Q_INVOKABLE void attachNode(QObject *item, int key);
    Q_INVOKABLE void detachNode(QObject *item);
    // The first item in editor order (start node, then the lists with a view) with that id.
    Q_INVOKABLE QObject *nodeById(const QString &id) const;
    Q_INVOKABLE QVariantList allNodes() const;
    Q_INVOKABLE void removeFromList(QObject *item);
    Q_INVOKABLE void deleteNode(QObject *item);
    Q_INVOKABLE void duplicateNode(QObject *item);
    // A connection request from a port drag: an output keeps one connection; a null `toPort`
    // disconnects the output.
    Q_INVOKABLE void connectPorts(QObject *fromPort, QObject *toPort);
    Q_INVOKABLE bool portsConnected(QObject *fromPort, QObject *toPort) const;

    // The same by key and id, for callers without items.
    int keyOfId(const QString &id) const;
    int nodeTypeOfKey(int key) const;
    QVariantMap stateOfKey(int key) const;
    // A field of a node's state as its item changes it ("x", "name", "cmdText", "tol", ...).
    void setNodeField(int key, const QString &field, const QVariant &value);
    // A request as connectPorts makes it; false when a node or port does not exist.
    bool connectKeys(int fromKey, const QString &fromPortId, int toKey, const QString &toPortId);
    bool disconnectOutput(int fromKey, const QString &fromPortId);
    void removeNode(int key);
    int duplicate(int key);

    // Reading and writing one action of an action file through the store.
    bool loadAction(XmlHelper &store, const QString &actionName, const QString &fileName);
    bool saveAction(XmlHelper &store, const QString &actionName, const QString &fileName);

    // ActionGraphNodes
    QString nodeIdOfKey(int key) const override;
    QObject *nodeItemOfKey(int key) const override;
    QObject *portItem(int key, const QString &portId) const override;
    bool keyOfNodeItem(const QObject *node, int &key) const override;
    bool keyOfPortItem(const QObject *port, int &key) const override;

signals:
    void heldChanged();
    // A port of an attached node asks for the preview from `fromPort` to `globalPos`; (null,
    // null) ends it.
    void guideRequested(const QVariant &fromPort, const QVariant &globalPos);

private slots:
    // The requests of an attached node: from its menu and from its ports.
    void nodeWantsDeleting();
    void nodeWantsCopying();
    void nodeAsksConnection(const QVariant &fromPort, const QVariant &toPort);

private:
    // A watched property of the item attached at `key` changed: its field follows.
    void itemFieldChanged(int key, QObject *item, int signalIndex);
    // Forgets the item attached at `key`, and what hears its fields.
    void dropEntry(int key);
    struct Kind;
    static const Kind *kindOf(int nodeType);
    ActionNodeListModel *listOfKey(int key, int &row) const;
    bool hasPort(int key, const QString &portId, bool output) const;
    QByteArray snapshot() const;
    QVariantMap nodeRecord(int key) const;
    // A node's record from its state and its entry, before the connection fields.
    static QVariantMap ownRecord(int type, const QVariantMap &state, const QVariantMap &entry,
                                 const QVariantMap &startExtras);
    QString nextNodeId(const QStringList &taken) const;
    QString heldTarget(const QString &nodeId, const QString &portId) const;
    void dropHeldConns(const std::function<bool(const QVariantMap &)> &matches);
    void pushStartToItem();
    bool idUsed(const QString &id) const;

    std::array<ActionNodeListModel *, 7> m_lists{}; // children
    ActionConnectionModel *m_connections = nullptr; // child
    QVariantMap m_startState;
    QVariantMap m_startExtras;
    QVariantList m_heldRecords;
    QVariantList m_heldConns;
    QByteArray m_stored;
    std::function<qint64()> m_clock;

    struct Attached {
        QPointer<QObject> item;
        QHash<int, QString> fieldBySignal; // notify signal index -> state field
        QPointer<QObject> watch;           // hears the item's fields
    };
    QHash<int, Attached> m_items;       // key -> item
    QHash<const QObject *, int> m_keys; // item -> key
};
