/*
 * Holds an action graph as data and keeps it in step with the items that draw it. Each node has a
 * key, the record it was created with and a live state; attachNode ties a drawn item to a key and
 * copies the item's property changes into that state. load fills the lists and the connection
 * model, and sets aside records and connections the editor cannot draw, so that a save writes them
 * back. nodeSerialize and connSerialize build the stored form from state, record and connections,
 * and the unsaved-edits check compares a snapshot of that form with the one taken by markStored.
 */
#include "ActionGraphModel.h"

#include "NodeFieldWatch.h"
#include "UiLog.h"
#include "XmlHelper.h"

#include <QDateTime>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QSet>
#include <cmath>

namespace {

const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kCmdText = QStringLiteral("cmdText");
const QString kNodeType = QStringLiteral("nodeType");
const QString kXmlTag = QStringLiteral("xmlTag");

// Fields every save derives afresh from the node and the connections: a loaded value of them
// never survives a save.
const QStringList &derivedFields()
{
    static const QStringList fields = {kName, kId, kX, kY, kCmdText, kXmlTag, QStringLiteral("isCDATA"), kNodeType,
                                       QStringLiteral("nextId"), QStringLiteral("trueBranch"),
                                       QStringLiteral("falseBranch")};
    return fields;
}

// An item's property -> the node state field it holds.
const QList<std::pair<const char *, QString>> &watchedProperties()
{
    // Shared by attachNode, itemFieldChanged and recordOf. Names differ in places: the item's
    // title is the node's name and its nodeId is the node's id. An item need not have every
    // property.
    static const QList<std::pair<const char *, QString>> props = {
        {"x", kX},
        {"y", kY},
        {"title", kName},
        {"nodeId", kId},
        {"cmdText", kCmdText},
        {"targetObject", QStringLiteral("targetObject")},
        {"tol", QStringLiteral("tol")},
        {"delay", QStringLiteral("delay")},
        {"timeOut", QStringLiteral("timeOut")},
        {"rmax", QStringLiteral("rmax")},
    };
    return props;
}

bool isMissing(const QVariant &value)
{
    // A JSON null arrives as a valid variant holding nullptr, which only isNull catches.
    return !value.isValid() || value.isNull();
}

bool isNumber(const QVariant &value)
{
    // Bool and numeric text are left out on purpose of the callers' rules: normalizedNumber treats
    // both separately, and nodeTypeOf looks text up as a type name.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The field rule of adding a node: missing or null takes the default; otherwise the value is
// turned into the default's type, and a number that does not convert takes the default.
QVariant normalizedNumber(const QVariant &value, double fallback)
{
    if (isMissing(value))
        return fallback;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (isNumber(value)) {
        const double d = value.toDouble();
        return std::isnan(d) ? fallback : d;
    }
    // Anything else is judged by its text: " 7.5 " gives 7.5, while "7px" does not convert and
    // gives the fallback.
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return 0.0; // as a script reads an empty text as a number
    bool ok = false;
    const double d = text.toDouble(&ok);
    return ok && !std::isnan(d) ? d : fallback;
}

QString normalizedText(const QVariant &value, const QString &fallback)
{
    return isMissing(value) ? fallback : value.toString();
}

// Halves go towards positive infinity: 12.5 -> 13, -12.5 -> -12.
int roundHalfUp(const QVariant &value)
{
    return int(std::floor(value.toDouble() + 0.5));
}

// A number as a script prints it: whole numbers without a fraction.
QString numberText(const QVariant &value)
{
    if (isNumber(value)) {
        const double d = value.toDouble();
        // Below 1e15 a whole double is exact and fits a qint64, so 4.0 prints as 4. Other values
        // get 17 significant digits, enough to read the same double back.
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    return value.toString();
}

QVariantMap extraFields(const QVariantMap &record, const QStringList &ownFields)
{
    QVariantMap extra;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        // Own fields are skipped too, because ownRecord decides whether they are written; passing
        // them on here could bring back a value the user has emptied.
        if (derivedFields().contains(it.key()) || ownFields.contains(it.key()) || isMissing(it.value()))
            continue;
        extra.insert(it.key(), it.value());
    }
    return extra;
}

QObject *objectOf(const QVariant &value)
{
    return ActionConnectionModel::objectOf(value);
}

// A script caller may hand over script values where maps and lists are due: what a save writes
// is made of plain values only.
QVariant plain(const QVariant &value)
{
    // Unwrapped first and then walked again, since the converted value can itself be a map or list
    // with script values inside.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return plain(value.value<QJSValue>().toVariant());
    if (value.typeId() == QMetaType::QVariantMap) {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            *it = plain(*it);
        return map;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (QVariant &item : list)
            item = plain(item);
        return list;
    }
    return value;
}

} // namespace

struct ActionGraphModel::Kind {
    int type;
    const char *xmlTag;
    int list;           // index into m_lists; -1 for the start node
    bool view;          // the editor draws this list
    QStringList fields; // the kind's own fields beyond name, id, x, y, cmdText
    QStringList inputs;
    QStringList outputs;
    bool cdata = false; // its text is written as CDATA
};

const ActionGraphModel::Kind *ActionGraphModel::kindOf(int nodeType)
{
    static const QStringList in = {QStringLiteral("in0")};
    static const QStringList out = {QStringLiteral("out0")};
    // The list number must agree with the position of the same type in kListTypes: ConditionNode
    // is 2 in both. A new kind needs an entry here, one there and, if it is drawn, one in
    // kViewOrder. The table is static, so the returned pointers stay valid; a type without an
    // entry gives null.
    static const Kind kinds[] = {
        {StartNode, "start", -1, true, {}, {}, out},
        {CommandNode, "command", 0, true, {}, in, out},
        {ReferenceNode, "reference", 1, true, {QStringLiteral("refAction")}, in, out},
        {ConditionNode, "condition", 2, true, {QStringLiteral("targetObject")}, in,
         {QStringLiteral("outTrue"), QStringLiteral("outFalse")}, true},
        {JavaScriptNode, "jsnode", 3, false, {}, in, out, true},
        {RandNode, "rand", 4, true, {QStringLiteral("rmax")}, in, out},
        {WaitNode, "wait", 5, true, {QStringLiteral("tol"), QStringLiteral("delay"), QStringLiteral("timeOut")}, in, out},
        {MMLNode, "mml", 6, true, {}, in, out},
    };
    for (const Kind &kind : kinds) {
        if (kind.type == nodeType)
            return &kind;
    }
    return nullptr;
}

namespace {
// The lists in the order the editor shows and saves them (the script list has no view).
constexpr int kViewOrder[] = {0, 1, 2, 4, 5, 6};
// Position i names the node type stored in m_lists[i]; nodeTypeOfKey relies on it.
constexpr int kListTypes[] = {ActionGraphModel::CommandNode, ActionGraphModel::ReferenceNode,
                              ActionGraphModel::ConditionNode, ActionGraphModel::JavaScriptNode,
                              ActionGraphModel::RandNode, ActionGraphModel::WaitNode, ActionGraphModel::MMLNode};
} // namespace

ActionGraphModel::ActionGraphModel(QObject *parent)
    : QObject(parent), m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // The lists must exist before generateNodeId below, which searches them for ids in use.
    for (auto &list : m_lists)
        list = new ActionNodeListModel(this);
    m_connections = new ActionConnectionModel(this);
    m_connections->setNodes(this);
    m_startState = {{kName, QStringLiteral("开始")}, {kX, 50.0}, {kY, 50.0}, {kCmdText, QString()}};
    m_startState.insert(kId, generateNodeId());
    // Makes the fresh graph its own baseline, so it starts without unsaved edits.
    markStored();
}

int ActionGraphModel::nodeTypeOf(const QVariant &nodeType)
{
    // A number is truncated and not checked for range: 2.7 becomes 2, and 99 comes back as 99, for
    // which kindOf then finds nothing. Text has to be the exact type name; the text "2" gives
    // UndefinedNode.
    if (isNumber(nodeType))
        return int(nodeType.toDouble());
    static const QHash<QString, int> byName = {
        {QStringLiteral("StartNode"), StartNode},     {QStringLiteral("CommandNode"), CommandNode},
        {QStringLiteral("ReferenceNode"), ReferenceNode}, {QStringLiteral("ConditionNode"), ConditionNode},
        {QStringLiteral("JavaScriptNode"), JavaScriptNode}, {QStringLiteral("WaitNode"), WaitNode},
        {QStringLiteral("RandNode"), RandNode},       {QStringLiteral("MMLNode"), MMLNode},
    };
    return byName.value(nodeType.toString(), UndefinedNode);
}

bool ActionGraphModel::idUsed(const QString &id) const
{
    if (m_startState.value(kId).toString() == id)
        return true;
    for (const ActionNodeListModel *list : m_lists) {
        if (list->indexOfId(id) >= 0)
            return true;
    }
    // Held records are not drawn but are saved with the rest, so their ids count as used as well.
    for (const QVariant &held : m_heldRecords) {
        if (held.toMap().value(kId).toString() == id)
            return true;
    }
    return false;
}

QString ActionGraphModel::generateNodeId() const
{
    return nextNodeId({});
}

QString ActionGraphModel::generateNodeIdBesides(const QStringList &taken) const
{
    return nextNodeId(taken);
}

// Takes the last eight base-36 digits of the millisecond clock. `taken` lets a caller reserve ids
// it has handed out but not yet added to the graph; without it two calls in the same millisecond
// could return the same id.
QString ActionGraphModel::nextNodeId(const QStringList &taken) const
{
    QString digits = QString::number(m_clock(), 36).right(8);
    QString id = QStringLiteral("node_") + digits;
    for (int guard = 0; (idUsed(id) || taken.contains(id)) && guard < 100000; ++guard) {
        // On a clash the digits count up by one in base 36: an id ending in az is followed by one
        // ending in b0. The guard bounds the search.
        digits = QString::number(digits.toLongLong(nullptr, 36) + 1, 36).right(8);
        id = QStringLiteral("node_") + digits;
    }
    return id;
}

// Returns the new node's key, kStartKey when the start node was updated, or kNoKey when the type
// is missing, unknown or not drawn. Two maps go into the list: `record`, what the node was given,
// and `state`, the fields that follow the drawn item.
int ActionGraphModel::addNode(const QVariant &params)
{
    const QVariantMap given = plain(params).toMap();
    // Starting from a full copy keeps fields this editor does not know; extraFields finds them
    // again when the node is saved.
    QVariantMap record = given;
    // A given id is taken as it stands, which load depends on, as the stored connections refer to
    // nodes by these ids.
    record.insert(kId, isMissing(given.value(kId)) ? generateNodeId() : given.value(kId).toString());
    record.insert(kX, normalizedNumber(given.value(kX), 0));
    record.insert(kY, normalizedNumber(given.value(kY), 0));
    record.insert(kName, normalizedText(given.value(kName), QStringLiteral("Node")));
    record.insert(kCmdText, normalizedText(given.value(kCmdText), QString()));
    const QVariant typeValue = given.value(kNodeType);
    if (isMissing(typeValue)) {
        qCWarning(lcUi).noquote() << "未指定节点类型";
        return kNoKey;
    }
    const int type = nodeTypeOf(typeValue);
    if (type == UndefinedNode) {
        qCWarning(lcUi).noquote().nospace() << "无效的节点类型 " << numberText(typeValue);
        return kNoKey;
    }
    // The start node exists from construction, so a start record updates it instead of adding one.
    // Only position, id and extra fields are taken; a name or text in the record is not used.
    if (type == StartNode) {
        m_startState.insert(kX, record.value(kX));
        m_startState.insert(kY, record.value(kY));
        m_startState.insert(kId, record.value(kId));
        m_startExtras = extraFields(given, {});
        pushStartToItem();
        return kStartKey;
    }
    if (type == ReferenceNode) {
        record.insert(QStringLiteral("refAction"), normalizedText(given.value(QStringLiteral("refAction")), QString()));
    } else if (type == ConditionNode) {
        record.insert(QStringLiteral("targetObject"),
                      normalizedText(given.value(QStringLiteral("targetObject")), QString()));
    } else if (type == WaitNode) {
        record.insert(QStringLiteral("tol"), normalizedText(given.value(QStringLiteral("tol")), QStringLiteral("0.1")));
        record.insert(QStringLiteral("delay"), normalizedText(given.value(QStringLiteral("delay")), QStringLiteral("0")));
        record.insert(QStringLiteral("timeOut"),
                      normalizedText(given.value(QStringLiteral("timeOut")), QStringLiteral("10000")));
    } else if (type == RandNode) {
        record.insert(QStringLiteral("rmax"), normalizedNumber(given.value(QStringLiteral("rmax")), 0));
    }
    const Kind *kind = kindOf(type);
    // Catches numeric types that have no kind, such as 99, and JavaScriptNode, which has a list
    // but is not drawn. load sets such records aside.
    if (!kind || !kind->view) {
        qCWarning(lcUi).noquote().nospace() << "无法获取节点模型 " << numberText(typeValue);
        return kNoKey;
    }
    // Live fields only. A RandNode gets an empty text here, whatever its record says.
    QVariantMap state = {{kId, record.value(kId)}, {kX, record.value(kX)}, {kY, record.value(kY)},
                         {kName, record.value(kName)}, {kCmdText, type == RandNode ? QString() : record.value(kCmdText)}};
    for (const QString &field : kind->fields)
        state.insert(field, record.value(field));
    // Held as a whole number, cut towards zero: 7.9 is kept as 7.
    if (type == RandNode)
        state.insert(QStringLiteral("rmax"), int(record.value(QStringLiteral("rmax")).toDouble()));
    // Appending makes the node known under its key; an item is tied to that key later through
    // attachNode.
    return m_lists[kind->list]->append(record, state);
}

void ActionGraphModel::clear()
{
    // Connections first: their ports go with the node items.
    m_connections->clear();
    for (int i = int(m_lists.size()) - 1; i >= 0; --i)
        m_lists[i]->clear();
    // Remembered before the lists are emptied, so that heldChanged is emitted only if something
    // was held.
    const bool held = !m_heldRecords.isEmpty() || !m_heldConns.isEmpty();
    m_heldRecords.clear();
    m_heldConns.clear();
    m_startExtras.clear();
    // The start node cannot be removed. It goes back to 50, 50 and keeps its id, name and text.
    m_startState.insert(kX, 50.0);
    m_startState.insert(kY, 50.0);
    pushStartToItem();
    if (held)
        emit heldChanged();
}

// Replaces the whole graph. Nodes go first because connections are resolved from node ids to keys.
// What cannot be drawn is held, not lost, and the result becomes the new baseline.
void ActionGraphModel::load(const QVariantList &nodes, const QVariantList &conns)
{
    clear();
    QVariantList held;
    bool hadStart = false;
    int firstKey = kNoKey;
    for (const QVariant &value : nodes) {
        const QVariantMap record = plain(value).toMap();
        const QVariant typeValue = record.value(kNodeType);
        // A missing type is mapped to UndefinedNode explicitly; it has no kind, so the record ends
        // up among the held ones.
        const int type = isMissing(typeValue) ? int(UndefinedNode) : nodeTypeOf(typeValue);
        const Kind *kind = kindOf(type);
        hadStart = hadStart || type == StartNode;
        const bool shown = kind && kind->view;
        // The repeat count is no node: held without a warning.
        int key = kNoKey;
        if (record.value(kXmlTag).toString() != QLatin1String("repeat"))
            key = addNode(record);
        // For a record that is not shown, the addNode call above only logged why; the record is
        // kept here unchanged, in file order.
        if (!shown)
            held.append(record);
        else if (firstKey == kNoKey && key != kNoKey && key != kStartKey)
            firstKey = key;
    }
    m_heldRecords = held;

    // Ids of the held records, needed to tell a connection to an undrawn node from one that leads
    // nowhere.
    QSet<QString> heldIds;
    for (const QVariant &h : held) {
        const QVariantMap record = h.toMap();
        if (record.contains(kId))
            heldIds.insert(record.value(kId).toString());
    }
    QVariantList keptConns;
    for (const QVariant &value : conns) {
        const QVariantMap conn = plain(value).toMap();
        const QString fromId = conn.value(QStringLiteral("fromNodeId")).toString();
        const QString toId = conn.value(QStringLiteral("toNodeId")).toString();
        // keyOfId knows only the start node and the drawn lists, so a held node gives kNoKey here.
        const int from = keyOfId(fromId);
        const int to = keyOfId(toId);
        if (from == kNoKey || to == kNoKey) {
            qCWarning(lcUi).noquote() << "无法找到节点:" << fromId << "或" << toId;
            // Each end must be a graph node or a held record. A command leading to a script node
            // is kept, as the script node is held; a connection to an id found in neither place is
            // dropped.
            if ((from != kNoKey || heldIds.contains(fromId)) && (to != kNoKey || heldIds.contains(toId)))
                keptConns.append(conn);
            continue;
        }
        // Restored as stored: a file may hold two connections from one output.
        const ActionConnectionModel::Link link{from, conn.value(QStringLiteral("fromPortId")).toString(), to,
                                               conn.value(QStringLiteral("toPortId")).toString()};
        // Connections naming a port the node's kind does not have are dropped. The link is
        // appended directly, because connectKeys would remove an earlier one from the same output.
        if (hasPort(from, link.fromPortId, true) && hasPort(to, link.toPortId, false))
            m_connections->append(link);
    }
    m_heldConns = keptConns;
    // A recorded action holds no start element; joined to its first node it still plays.
    if (!hadStart && firstKey != kNoKey && hasPort(firstKey, QStringLiteral("in0"), false))
        m_connections->append({kStartKey, QStringLiteral("out0"), firstKey, QStringLiteral("in0")});
    emit heldChanged();
    // Comes after the start link added above, so opening an action without a start element does
    // not count as an edit.
    markStored();
}

// Gives the list and, through `row`, the position in it. For a key in no list both say so: null
// and -1.
ActionNodeListModel *ActionGraphModel::listOfKey(int key, int &row) const
{
    for (ActionNodeListModel *list : m_lists) {
        row = list->rowOfKey(key);
        if (row >= 0)
            return list;
    }
    row = -1;
    return nullptr;
}

int ActionGraphModel::nodeTypeOfKey(int key) const
{
    if (key == kStartKey)
        return StartNode;
    // The node type is not stored with the key; it follows from the list that holds it.
    for (size_t i = 0; i < m_lists.size(); ++i) {
        if (m_lists[i]->rowOfKey(key) >= 0)
            return kListTypes[i];
    }
    return UndefinedNode;
}

QVariantMap ActionGraphModel::stateOfKey(int key) const
{
    if (key == kStartKey)
        return m_startState;
    int row = -1;
    const ActionNodeListModel *list = listOfKey(key, row);
    // An unknown key gives an empty map, and through it nodeIdOfKey gives an empty id.
    return list ? list->state(row) : QVariantMap();
}

bool ActionGraphModel::hasPort(int key, const QString &portId, bool output) const
{
    const Kind *kind = kindOf(nodeTypeOfKey(key));
    // Answers from the kind table, not from the drawn item, so it also works before a node is
    // drawn. The start node has no inputs, so no connection can be made to it.
    return kind && (output ? kind->outputs : kind->inputs).contains(portId);
}

// With equal ids the start node wins, then the first match in view order.
int ActionGraphModel::keyOfId(const QString &id) const
{
    if (m_startState.value(kId).toString() == id)
        return kStartKey;
    for (int i : kViewOrder) {
        const int row = m_lists[i]->indexOfId(id);
        if (row >= 0)
            return m_lists[i]->keyAt(row);
    }
    return kNoKey;
}

QString ActionGraphModel::nodeIdOfKey(int key) const
{
    return stateOfKey(key).value(kId).toString();
}

QObject *ActionGraphModel::nodeItemOfKey(int key) const
{
    // Null both for a node that has no item attached and for one whose item has been destroyed.
    const auto it = m_items.constFind(key);
    return it == m_items.constEnd() ? nullptr : it->item.data();
}

QObject *ActionGraphModel::portItem(int key, const QString &portId) const
{
    QObject *item = nodeItemOfKey(key);
    QVariant port;
    // getPort is looked up by name at run time. An item without it makes invokeMethod fail, which
    // counts as no port.
    if (!item || !QMetaObject::invokeMethod(item, "getPort", Q_RETURN_ARG(QVariant, port), Q_ARG(QVariant, portId)))
        return nullptr;
    return objectOf(port);
}

bool ActionGraphModel::keyOfNodeItem(const QObject *node, int &key) const
{
    const auto it = m_keys.constFind(node);
    if (it == m_keys.constEnd())
        return false;
    key = *it;
    return true;
}

bool ActionGraphModel::keyOfPortItem(const QObject *port, int &key) const
{
    // A port knows its node through its parentNode property; the node's key then comes from the
    // attached items.
    return port && keyOfNodeItem(objectOf(port->property("parentNode")), key);
}

void ActionGraphModel::setNodeField(int key, const QString &field, const QVariant &value)
{
    // The start node lives outside the lists, so its fields are written directly. An unknown key
    // is ignored below.
    if (key == kStartKey) {
        m_startState.insert(field, value);
        return;
    }
    int row = -1;
    if (ActionNodeListModel *list = listOfKey(key, row))
        list->setStateField(row, field, value);
}

// The one path from state to a drawn item, needed for the start node because load and clear change
// its state directly while its item stays. With the item attached, these writes come back through
// itemFieldChanged and store the same values.
void ActionGraphModel::pushStartToItem()
{
    QObject *item = nodeItemOfKey(kStartKey);
    if (!item)
        return;
    item->setProperty("nodeId", m_startState.value(kId));
    item->setProperty("x", m_startState.value(kX));
    item->setProperty("y", m_startState.value(kY));
}

// Ties a drawn item to a node, a negative key meaning the start node. Order matters: old ties go
// first, the start item receives the stored state, the item's properties are read and watched, and
// only then is the finished entry stored and the connections refreshed.
void ActionGraphModel::attachNode(QObject *item, int key)
{
    if (!item)
        return;
    if (key < 0)
        key = kStartKey;
    // An item may be handed over again under another key; this removes the earlier watch and
    // relays so that no signal is handled twice.
    detachNode(item);
    Attached attached{item, {}, {}};
    m_keys.insert(item, key);
    // The start item comes with the editor: what it brings (its title) is no edit.
    const bool wasStored = key == kStartKey && !hasUnsavedEdits();
    if (key == kStartKey) {
        // pushStartToItem finds the item through m_items, so a provisional entry is needed. The
        // push must come before the properties are read below, or the item's initial position
        // would overwrite the loaded one.
        m_items.insert(key, attached);
        pushStartToItem();
    }
    // From now on the item's state is the node's: taken now, and at every change.
    const QMetaObject *meta = item->metaObject();
    QPointer<QObject> watched(item);
    auto *watch = new NodeFieldWatch([this, key, watched](int signalIndex) {
        if (watched)
            itemFieldChanged(key, watched, signalIndex);
    }, this);
    // Connected by index because the item's properties and notify signals are known only at run
    // time.
    const int slot = watch->metaObject()->indexOfSlot("fieldChanged()");
    for (const auto &[name, field] : watchedProperties()) {
        const int index = meta->indexOfProperty(name);
        // Items have only the properties of their kind; a RandNode's item need not have a tol, for
        // instance.
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        // The item's current value replaces the state here. A property without a notify signal is
        // read this once and not followed afterwards.
        setNodeField(key, field, property.read(item));
        if (property.hasNotifySignal()) {
            attached.fieldBySignal.insert(property.notifySignalIndex(), field);
            QMetaObject::connect(item, property.notifySignalIndex(), watch, slot);
        }
    }
    attached.watch = watch;
    // Ends the watch of an item attached earlier for this key, or removes the provisional start
    // entry, before the complete entry takes its place.
    dropEntry(key);
    m_items.insert(key, attached);
    const auto relay = [this, meta, item](const char *signal, const char *method) {
        // Item signals are optional: a signature that is not found is skipped. The item is
        // connected directly to this object, which lets the receiving slots identify it through
        // sender().
        const int from = meta->indexOfSignal(signal);
        const int to = metaObject()->indexOfMethod(method);
        if (from >= 0 && to >= 0)
            QMetaObject::connect(item, from, this, to);
    };
    relay("aboutToDelete()", "nodeWantsDeleting()");
    relay("duplicate()", "nodeWantsCopying()");
    relay("portConnected(QVariant,QVariant)", "nodeAsksConnection(QVariant,QVariant)");
    relay("portConnGuid(QVariant,QVariant)", "guideRequested(QVariant,QVariant)");
    // The item's records are this graph's from now on.
    if (item->metaObject()->indexOfProperty("graph") >= 0)
        item->setProperty("graph", QVariant::fromValue(this));
    connect(item, &QObject::destroyed, this, [this](QObject *gone) {
        // Erasing the pointer matters because a later object may get the same address and would be
        // taken for this node.
        const auto it = m_keys.find(gone);
        if (it == m_keys.end())
            return;
        // Qt clears its guarded pointers before it emits destroyed, so null means the entry still
        // belongs to the gone item. If a newer item was attached for the key, its entry stays.
        if (m_items.value(*it).item.isNull())
            dropEntry(*it);
        m_keys.erase(it);
    });
    // Connections of this node may have been asked for their ports while it had no item and got
    // null; now they can resolve.
    if (m_connections->count() > 0)
        m_connections->refreshNode(key);
    if (wasStored)
        markStored();
}

// Unties the item only; the node, its state and its connections remain in the graph.
void ActionGraphModel::detachNode(QObject *item)
{
    const auto it = m_keys.find(item);
    if (it == m_keys.end())
        return;
    const int key = *it;
    m_keys.erase(it);
    // The key may already belong to a newer item, whose entry must not be dropped.
    if (m_items.value(key).item == item)
        dropEntry(key);
    disconnect(item, nullptr, this, nullptr);
    // Cleared only while it still points here, so an item that has moved to another graph keeps
    // its new one.
    if (item->property("graph").value<QObject *>() == this)
        item->setProperty("graph", QVariant::fromValue<ActionGraphModel *>(nullptr));
}

void ActionGraphModel::nodeWantsDeleting()
{
    deleteNode(sender());
}

void ActionGraphModel::nodeWantsCopying()
{
    duplicateNode(sender());
}

void ActionGraphModel::nodeAsksConnection(const QVariant &fromPort, const QVariant &toPort)
{
    connectPorts(objectOf(fromPort), objectOf(toPort));
}

void ActionGraphModel::dropEntry(int key)
{
    const Attached gone = m_items.take(key);
    // Deleting the watch also ends its connections to the item. For a key without an entry the
    // pointer is null and the delete does nothing.
    delete gone.watch.data();
}

void ActionGraphModel::itemFieldChanged(int key, QObject *item, int signalIndex)
{
    const auto attached = m_items.constFind(key);
    // Ignores a late signal from an item that no longer stands for this key, so it cannot
    // overwrite the state kept by its successor.
    if (attached == m_items.constEnd() || attached->item != item)
        return;
    const QString field = attached->fieldBySignal.value(signalIndex);
    // The signal leads to a field and the field back to the property name, whose current value is
    // then read from the item.
    for (const auto &[name, watched] : watchedProperties()) {
        if (watched == field) {
            setNodeField(key, field, item->property(name));
            return;
        }
    }
}

QObject *ActionGraphModel::nodeById(const QString &id) const
{
    // Null means either an unknown id or a node that is not drawn at present.
    const int key = keyOfId(id);
    return key == kNoKey ? nullptr : nodeItemOfKey(key);
}

QVariantList ActionGraphModel::allNodes() const
{
    QVariantList nodes;
    if (QObject *start = nodeItemOfKey(kStartKey))
        nodes.append(QVariant::fromValue(start));
    for (int i : kViewOrder) {
        for (int row = 0; row < m_lists[i]->count(); ++row) {
            // Nodes without an item are skipped, so this can be shorter than what nodeSerialize
            // writes.
            if (QObject *item = nodeItemOfKey(m_lists[i]->keyAt(row)))
                nodes.append(QVariant::fromValue(item));
        }
    }
    return nodes;
}

void ActionGraphModel::dropHeldConns(const std::function<bool(const QVariantMap &)> &matches)
{
    QVariantList kept;
    for (const QVariant &conn : m_heldConns) {
        if (!matches(conn.toMap()))
            kept.append(conn);
    }
    // heldChanged is emitted only when at least one held connection matched.
    if (kept.size() != m_heldConns.size()) {
        m_heldConns = kept;
        emit heldChanged();
    }
}

void ActionGraphModel::removeNode(int key)
{
    if (key == kNoKey)
        return;
    // Held connections name their ends by id, so the id is read while the key still resolves;
    // after the list entry is removed it would be empty.
    const QString id = nodeIdOfKey(key);
    // Connections first: their ports go with the node's item.
    m_connections->removeWhere([key](const ActionConnectionModel::Link &l) { return l.fromKey == key || l.toKey == key; });
    dropHeldConns([&id](const QVariantMap &h) {
        return h.value(QStringLiteral("fromNodeId")).toString() == id || h.value(QStringLiteral("toNodeId")).toString() == id;
    });
    int row = -1;
    if (ActionNodeListModel *list = listOfKey(key, row))
        list->remove(row);
}

// Takes out just the list entry and leaves connections alone, unlike deleteNode, which goes
// through removeNode. The start node is refused by both.
void ActionGraphModel::removeFromList(QObject *item)
{
    int key = kNoKey;
    int row = -1;
    if (keyOfNodeItem(item, key) && key != kStartKey) {
        if (ActionNodeListModel *list = listOfKey(key, row))
            list->remove(row);
    }
}

void ActionGraphModel::deleteNode(QObject *item)
{
    int key = kNoKey;
    if (keyOfNodeItem(item, key) && key != kStartKey)
        removeNode(key);
}

int ActionGraphModel::duplicate(int key)
{
    int row = -1;
    ActionNodeListModel *list = key == kStartKey ? nullptr : listOfKey(key, row);
    if (!list)
        return kNoKey;
    // The copy shows what the node shows now (title, text, kind fields), not only what it was
    // created with; fields the node does not hold come from its entry.
    QVariantMap record = list->get(row);
    // State overrides the entry's values, so a title changed since creation is copied as it is
    // now.
    QVariantMap state = list->state(row);
    for (auto it = state.constBegin(); it != state.constEnd(); ++it)
        record.insert(it.key(), it.value());
    // The copy gets its own id and no connections, and is placed 50 to the right and below: a node
    // at 100, 80 is copied to 150, 130. Id and position go into both maps, so record and state
    // agree from the start.
    const QString id = generateNodeId();
    const double x = state.value(kX).toDouble() + 50;
    const double y = state.value(kY).toDouble() + 50;
    record.insert(kId, id);
    record.insert(kX, x);
    record.insert(kY, y);
    state.insert(kId, id);
    state.insert(kX, x);
    state.insert(kY, y);
    return list->append(record, state);
}

void ActionGraphModel::duplicateNode(QObject *item)
{
    int key = kNoKey;
    if (keyOfNodeItem(item, key))
        duplicate(key);
}

// Gives an output its single target, replacing what it had; kNoKey as the target only disconnects.
// Inputs are not limited, so several outputs may lead to one. Returns false, with nothing changed,
// when a port does not exist in the direction asked for.
bool ActionGraphModel::connectKeys(int fromKey, const QString &fromPortId, int toKey, const QString &toPortId)
{
    if (!hasPort(fromKey, fromPortId, true) || (toKey != kNoKey && !hasPort(toKey, toPortId, false)))
        return false;
    const ActionConnectionModel::Link link{fromKey, fromPortId, toKey, toPortId};
    // An identical link is left where it is, so repeating a request neither reorders the list nor
    // counts as an edit.
    if (toKey != kNoKey && m_connections->contains(link)) {
        qCInfo(lcUi) << "Connection exists!";
        return true;
    }
    // Removes every link at this port, as a loaded file may have brought more than one from the
    // same output.
    m_connections->removeWhere([&](const ActionConnectionModel::Link &l) {
        return (l.fromKey == fromKey && l.fromPortId == fromPortId) || (l.toKey == fromKey && l.toPortId == fromPortId);
    });
    const QString fromId = nodeIdOfKey(fromKey);
    // A held connection from the same output must go as well, or a save would write the old hidden
    // target beside the new one.
    dropHeldConns([&](const QVariantMap &c) {
        return c.value(QStringLiteral("fromNodeId")).toString() == fromId
               && c.value(QStringLiteral("fromPortId")).toString() == fromPortId;
    });
    if (toKey != kNoKey)
        m_connections->append(link);
    return true;
}

bool ActionGraphModel::disconnectOutput(int fromKey, const QString &fromPortId)
{
    return connectKeys(fromKey, fromPortId, kNoKey, QString());
}

// The form a drag in the view arrives in. No target port leaves toKey at kNoKey, so the output is
// disconnected; a target port that belongs to no node of this graph changes nothing.
void ActionGraphModel::connectPorts(QObject *fromPort, QObject *toPort)
{
    int fromKey = kNoKey;
    if (!fromPort || !keyOfPortItem(fromPort, fromKey))
        return;
    const QString fromPortId = fromPort->property("portId").toString();
    int toKey = kNoKey;
    if (toPort && !keyOfPortItem(toPort, toKey))
        return;
    const QString toPortId = toPort ? toPort->property("portId").toString() : QString();
    // Only an output starts a request; a drag from anything else changes nothing.
    if (fromPort->property("portType").toInt() != 1)
        return;
    connectKeys(fromKey, fromPortId, toKey, toPortId);
}

bool ActionGraphModel::portsConnected(QObject *fromPort, QObject *toPort) const
{
    return m_connections->contains(fromPort, toPort);
}

// The first held connection from the node decides, and an empty portId accepts any of its outputs.
// An empty result means there is none.
QString ActionGraphModel::heldTarget(const QString &nodeId, const QString &portId) const
{
    for (const QVariant &value : m_heldConns) {
        const QVariantMap c = value.toMap();
        if (c.value(QStringLiteral("fromNodeId")).toString() == nodeId
            && (portId.isEmpty() || c.value(QStringLiteral("fromPortId")).toString() == portId))
            return c.value(QStringLiteral("toNodeId")).toString();
    }
    return QString();
}

// Builds the part of a saved record that does not depend on connections, for nodes of the graph
// and for free items alike. Live state supplies the editable fields, `entry` those fixed at
// creation and the ones the editor does not know.
QVariantMap ActionGraphModel::ownRecord(int type, const QVariantMap &state, const QVariantMap &entry,
                                        const QVariantMap &startExtras)
{
    const Kind *kind = kindOf(type);
    QVariantMap record = {{kName, state.value(kName).toString()},
                          {kId, state.value(kId).toString()},
                          {kX, roundHalfUp(state.value(kX))},
                          {kY, roundHalfUp(state.value(kY))},
                          {kCmdText, state.value(kCmdText).toString()}};
    if (kind) {
        record.insert(kXmlTag, QString::fromLatin1(kind->xmlTag));
        if (kind->cdata)
            record.insert(QStringLiteral("isCDATA"), true);
    } else {
        // A node of no kind writes what it was given.
        for (const QString &field : {kXmlTag, QStringLiteral("isCDATA")}) {
            if (entry.contains(field))
                record.insert(field, entry.value(field));
        }
    }
    if (type == ConditionNode) {
        const QString targetObject = state.value(QStringLiteral("targetObject")).toString();
        // An empty target is left out altogether; extraFields skips the field too, so the value
        // given at creation does not return.
        if (!targetObject.isEmpty())
            record.insert(QStringLiteral("targetObject"), targetObject);
    } else if (type == ReferenceNode) {
        // Fixed when the node was made.
        record.insert(QStringLiteral("refAction"), entry.value(QStringLiteral("refAction")).toString());
    } else if (type == WaitNode) {
        // kind is set here, since WaitNode has an entry in the table.
        for (const QString &field : kind->fields)
            record.insert(field, state.value(field).toString());
    } else if (type == RandNode) {
        record.insert(QStringLiteral("rmax"), state.value(QStringLiteral("rmax")).toInt());
    }
    // The start node has no list entry, so its extra fields are passed in separately.
    const QVariantMap extras = type == StartNode ? startExtras : extraFields(entry, kind ? kind->fields : QStringList());
    for (auto it = extras.constBegin(); it != extras.constEnd(); ++it) {
        // Extra fields fill gaps only and do not replace a field written above.
        if (!record.contains(it.key()))
            record.insert(it.key(), it.value());
    }
    return record;
}

// The full saved record: the node's own fields plus where it leads. The key must be the start key
// or one that is in a list, because the list is used below without a check.
QVariantMap ActionGraphModel::nodeRecord(int key) const
{
    const int type = nodeTypeOfKey(key);
    const QVariantMap state = stateOfKey(key);
    const QString id = state.value(kId).toString();
    QVariantMap entry;
    if (key != kStartKey) {
        int row = -1;
        // The call left of the arrow is evaluated before the argument, so get receives the row
        // that listOfKey has just set.
        entry = listOfKey(key, row)->get(row);
    }
    QVariantMap record = ownRecord(type, state, entry, m_startExtras);
    QString target;
    if (type == ConditionNode) {
        // A connection in the graph takes precedence over a held one, which may lead to an undrawn
        // node.
        const QString trueId = m_connections->firstTarget(key, QStringLiteral("outTrue"), target)
                                   ? target
                                   : heldTarget(id, QStringLiteral("outTrue"));
        // The two branches differ when unconnected: trueBranch is written as $quit$, falseBranch
        // is left out.
        record.insert(QStringLiteral("trueBranch"), trueId.isEmpty() ? QStringLiteral("$quit$") : trueId);
        const QString falseId = m_connections->firstTarget(key, QStringLiteral("outFalse"), target)
                                    ? target
                                    : heldTarget(id, QStringLiteral("outFalse"));
        if (!falseId.isEmpty())
            record.insert(QStringLiteral("falseBranch"), falseId);
    } else {
        // Other kinds have a single output, so any port will do. nextId is written even when
        // empty.
        record.insert(QStringLiteral("nextId"),
                      m_connections->firstTarget(key, QString(), target) ? target : heldTarget(id, QString()));
    }
    return record;
}

QVariantMap ActionGraphModel::recordOf(QObject *item) const
{
    if (!item)
        return {};
    int key = kNoKey;
    if (keyOfNodeItem(item, key))
        return nodeRecord(key);
    // An item of no graph: its own fields, what it was made with, and no connections.
    QVariantMap state;
    for (const auto &[name, field] : watchedProperties()) {
        const QVariant value = item->property(name);
        if (value.isValid())
            state.insert(field, value);
    }
    QVariantMap entry;
    const QVariant attributes = plain(item->property("nodeAttributes"));
    // The attributes may be one map or a list of maps. Maps are merged in order, a later one
    // replacing equal fields, and parts that are not maps are skipped.
    const QVariantList parts = attributes.typeId() == QMetaType::QVariantList ? attributes.toList()
                                                                               : QVariantList{attributes};
    for (const QVariant &part : parts) {
        if (part.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap fields = part.toMap();
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            entry.insert(it.key(), it.value());
    }
    // Without a key there is no list to tell the type, so it is read from the item itself.
    const int type = item->property("nodeType").toInt();
    return ownRecord(type, state, entry, type == StartNode ? extraFields(entry, {}) : QVariantMap());
}

// Start node first, then the lists in view order, then the held records. This order is part of
// what snapshot compares.
QVariantList ActionGraphModel::nodeSerialize() const
{
    QVariantList records;
    records.append(nodeRecord(kStartKey));
    for (int i : kViewOrder) {
        for (int row = 0; row < m_lists[i]->count(); ++row)
            records.append(nodeRecord(m_lists[i]->keyAt(row)));
    }
    // Appends the held records one after another, not as a single nested list.
    records.append(m_heldRecords);
    return records;
}

QVariantList ActionGraphModel::connSerialize() const
{
    QVariantList records = m_connections->serialize();
    records.append(m_heldConns);
    return records;
}

QByteArray ActionGraphModel::snapshot() const
{
    // Compares what would be saved, not raw state: positions are rounded first, so a move from
    // 10.2 to 10.4 is no change.
    return QJsonDocument(QJsonArray{QJsonArray::fromVariantList(nodeSerialize()),
                                    QJsonArray::fromVariantList(connSerialize())})
        .toJson(QJsonDocument::Compact);
}

void ActionGraphModel::markStored()
{
    m_stored = snapshot();
}

bool ActionGraphModel::hasUnsavedEdits() const
{
    // Serializes the whole graph on each call. An edit that is undone by hand reads as no edit,
    // but a connection removed and made again may move to the end of the list and then counts as
    // one.
    return snapshot() != m_stored;
}

bool ActionGraphModel::loadAction(XmlHelper &store, const QString &actionName, const QString &fileName)
{
    const QJsonArray nodes = store.readActionNodes(actionName, fileName);
    // Runs even when no nodes were read, so the previous graph is cleared in that case too, and
    // false tells the caller that the action had none.
    load(nodes.toVariantList(), store.readActionConns(actionName, fileName).toVariantList());
    return !nodes.isEmpty();
}

bool ActionGraphModel::saveAction(XmlHelper &store, const QString &actionName, const QString &fileName)
{
    if (actionName.isEmpty() || fileName.isEmpty())
        return false;
    if (!store.updateActionNodes(actionName, QJsonArray::fromVariantList(connSerialize()),
                                 QJsonArray::fromVariantList(nodeSerialize()), fileName))
        return false;
    // The baseline moves only after the store has accepted the data; after a failed save the edits
    // still count as unsaved.
    markStored();
    return true;
}
