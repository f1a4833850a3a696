/*
 * Checks the action graph behind the editor at three levels: the node list on its own, the graph
 * driven by keys and files, and the graph driven by items. Nodes are added as variant maps and
 * addressed by the integer key that addNode() returns, while connections and saved records name
 * them by string id. Most checks therefore serialize the graph again and look at the records,
 * which shows edits, connections and derived link fields together. File tests work in a temporary
 * store, so the source data is only read. Item tests use a small QObject in place of the visual
 * node and talk to the graph through its properties and signals.
 */
#include "ActionConnectionModel.h"
#include "ActionGraphModel.h"
#include "ActionNodeListModel.h"
#include "XmlHelper.h"

#include <QDir>
#include <QFile>
#include <QHashSeed>
#include <QPointF>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The type is inserted last, so it wins over a nodeType already present in the fields.
QVariantMap node(const QString &type, const QVariantMap &fields = {})
{
    QVariantMap record = fields;
    record.insert("nodeType", type);
    return record;
}

// "from.port>to" for every connection record.
QStringList pairs(const QVariantList &conns)
{
    // The target port is left out of the text, so these strings compare source node, source port
    // and target node.
    QStringList out;
    for (const QVariant &value : conns) {
        const QVariantMap c = value.toMap();
        out << c["fromNodeId"].toString() + "." + c["fromPortId"].toString() + ">" + c["toNodeId"].toString();
    }
    return out;
}

// Serializes the graph on each call, so a record fetched earlier does not follow later edits and
// has to be fetched again. With a shared id the first record wins. An unknown id gives an empty
// map, whose fields read as empty text or 0.
QVariantMap recordOf(const ActionGraphModel &graph, const QString &id)
{
    for (const QVariant &value : graph.nodeSerialize()) {
        if (value.toMap()["id"].toString() == id)
            return value.toMap();
    }
    return {};
}

// A file that cannot be opened and an empty file both give an empty array, so a caller comparing
// two files should first check that one has content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A store in a folder of its own holding the files named.
struct Store {
    // Declared before the store because members are built in order and destroyed in reverse: the
    // folder exists when XmlHelper receives its path, and is removed only after the helper is
    // gone.
    QTemporaryDir dir;
    std::unique_ptr<XmlHelper> store;
    Store() : store(std::make_unique<XmlHelper>(dir.path())) {}
    QString path(const QString &name) const { return dir.path() + "/xml/" + name; }
    void write(const QString &name, const QByteArray &bytes) const
    {
        // QFile creates no folders, so the xml folder must already be there once the XmlHelper has
        // been built.
        QFile file(path(name));
        // ASSERT_TRUE leaves only this function, which must return void for it to compile; the
        // calling test carries on after a failed write.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// A graph file and what the editor makes of it once edited (the editor's own Quick test uses them).
const QString kRoundTrip = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../../qml/actioneditor/data/graph_roundtrip.xml"));
const QString kRoundTripGolden = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../../qml/actioneditor/data/graph_roundtrip.golden.xml"));

} // namespace

// A node list keeps whole records in order, shows the item fields as roles, and finds the first
// row of an id through its map, also after removals and a changed id.
TEST(ActionNodeListModel, KeepsRecordsAndFindsThemById)
{
    ActionNodeListModel list;
    QSignalSpy counts(&list, &ActionNodeListModel::countChanged);
    list.append({{"id", "a"}, {"name", "A"}, {"x", 10}, {"extra", "kept"}});
    list.append({{"id", "b"}, {"name", "B"}, {"cmdText", "L;"}});
    list.append({{"id", "a"}, {"name", "A twin"}});
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(counts.count(), 3);
    EXPECT_EQ(list.get(0)["extra"].toString(), "kept") << "every field of the record";
    EXPECT_TRUE(list.get(7).isEmpty());
    const QHash<int, QByteArray> roles = list.roleNames();
    // Role numbers are looked up by name, so the test does not depend on their values.
    const int nameRole = roles.key("name");
    const int cmdRole = roles.key("cmdText");
    EXPECT_EQ(list.data(list.index(1), nameRole).toString(), "B");
    EXPECT_EQ(list.data(list.index(1), cmdRole).toString(), "L;");
    EXPECT_FALSE(list.data(list.index(0), cmdRole).isValid()) << "a field the record lacks";
    EXPECT_EQ(list.data(list.index(1), roles.key("entryKey")).toInt(), list.keyAt(1));
    EXPECT_NE(list.keyAt(0), list.keyAt(1));

    EXPECT_EQ(list.indexOfId("a"), 0) << "the first of two";
    EXPECT_EQ(list.indexOfId("b"), 1);
    EXPECT_EQ(list.indexOfId("none"), -1);
    // A key belongs to the entry and not to its row. Removing row 0 moves the twin from row 2 to
    // row 1, and the same key must still find it.
    const int twinKey = list.keyAt(2);
    list.remove(0);
    EXPECT_EQ(list.indexOfId("a"), 1) << "the twin, at its new row";
    EXPECT_EQ(list.rowOfKey(twinKey), 1);
    EXPECT_EQ(list.indexOfId("b"), 0);
    // Changes the live state and leaves the stored record alone: indexOfId() searches the first,
    // get() returns the second.
    list.setStateField(0, "id", "b2");
    EXPECT_EQ(list.indexOfId("b"), -1) << "the node's id now, not the record's";
    EXPECT_EQ(list.indexOfId("b2"), 0);
    EXPECT_EQ(list.get(0)["id"].toString(), "b") << "the record stays as added";
    list.remove(5);
    // Nine rows are asked for where two exist. The whole request is refused, not cut down to the
    // rows that are there.
    list.remove(0, 9);
    EXPECT_EQ(list.count(), 2) << "out of range: nothing removed";
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.indexOfId("b2"), -1);
}

// Adding: defaults by one rule, the start node moved, refused records logged and not added, and
// ids unique when the clock stands still.
TEST(ActionGraphModel, AddsNodesWithDefaults)
{
    ActionGraphModel graph;
    // With the clock fixed, the time alone cannot tell two ids apart, so uniqueness has to come
    // from checking the ids already taken.
    graph.setClock([] { return qint64(1700000000000); });
    const int cmd = graph.addNode(node("CommandNode", {{"cmdText", "L;"}}));
    // Positions arrive as text and are rounded when serialized: 12.5 becomes 13 and -12.5 becomes
    // -12. Rounding away from zero would give -13, so the negative half tells the two rules apart.
    const int wait = graph.addNode(node("WaitNode", {{"x", "12.5"}, {"y", "-12.5"}, {"tol", 0.5}}));
    const int rand = graph.addNode(node("RandNode", {{"rmax", "lots"}, {"cmdText", "dropped"}}));
    // The type is given as the enum value here, where the other records use its name; both forms
    // must be accepted.
    const int ref = graph.addNode(QVariantMap{{"nodeType", ActionGraphModel::ReferenceNode}, {"refAction", "Rec"}});
    const int other = graph.addNode(node("ConditionNode", {{"id", "k"}, {"name", "If"}}));
    for (int key : {cmd, wait, rand, ref, other})
        ASSERT_GT(key, 0);

    const QVariantMap c = graph.stateOfKey(cmd);
    EXPECT_EQ(c["name"].toString(), "Node");
    EXPECT_EQ(c["x"].toDouble(), 0);
    EXPECT_EQ(c["y"].toDouble(), 0);
    const QVariantMap w = recordOf(graph, graph.nodeIdOfKey(wait));
    EXPECT_EQ(w["x"].toInt(), 13) << "halves round up";
    EXPECT_EQ(w["y"].toInt(), -12);
    EXPECT_EQ(w["tol"].toString(), "0.5") << "a number where text is due becomes text";
    EXPECT_EQ(w["delay"].toString(), "0");
    EXPECT_EQ(w["timeOut"].toString(), "10000");
    const QVariantMap r = recordOf(graph, graph.nodeIdOfKey(rand));
    EXPECT_EQ(r["rmax"].toInt(), 0) << "no number: the default";
    EXPECT_EQ(r["cmdText"].toString(), "") << "a random node has no text";
    EXPECT_EQ(recordOf(graph, graph.nodeIdOfKey(ref))["refAction"].toString(), "Rec");
    EXPECT_EQ(graph.refNodeModel()->count(), 1) << "a type given as a number";

    // The start node exists from construction and has a generated id too, so it is counted with
    // the four nodes added without one. The condition node brought its own id and stays out.
    QStringList ids = {graph.nodeIdOfKey(ActionGraphModel::kStartKey)};
    for (int key : {cmd, wait, rand, ref})
        ids << graph.nodeIdOfKey(key);
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 5) << "one clock reading, five ids: " << ids.join(' ').toStdString();
    for (const QString &id : ids)
        EXPECT_TRUE(QRegularExpression("^node_[0-9a-z]{8}$").match(id).hasMatch()) << id.toStdString();

    // A caller with ids of its own (the older editor window) gets the same rule with those taken.
    const QString free = graph.generateNodeId();
    EXPECT_FALSE(ids.contains(free));
    // Two sets are avoided at once, the graph's own ids and those passed in. Since the first free
    // id is passed in, the result must move on to another.
    const QString besides = graph.generateNodeIdBesides({free, "node_other"});
    EXPECT_FALSE(ids.contains(besides) || besides == free) << besides.toStdString();
    EXPECT_EQ(besides.size(), free.size()) << "bumped, same form";
    EXPECT_EQ(graph.generateNodeIdBesides({}), free);

    // A refused record returns kNoKey and leaves the graph as it was. The four cases are a missing
    // type, an unknown name, a type that cannot be shown and an unknown number.
    EXPECT_EQ(graph.addNode(QVariantMap{{"name", "x"}}), ActionGraphModel::kNoKey);
    EXPECT_EQ(graph.addNode(node("Bogus")), ActionGraphModel::kNoKey);
    EXPECT_EQ(graph.addNode(node("JavaScriptNode")), ActionGraphModel::kNoKey) << "no view for scripts";
    EXPECT_EQ(graph.addNode(QVariantMap{{"nodeType", 42}}), ActionGraphModel::kNoKey);
    // The start node and the five nodes added above; none of the refused records got in.
    EXPECT_EQ(graph.nodeSerialize().size(), 6);

    // Adding a start node updates the existing one and returns its fixed key, so there is no
    // second start. Id, position and extra fields are taken over, the name is not.
    EXPECT_EQ(graph.addNode(node("StartNode", {{"id", "s1"}, {"x", 7}, {"name", "ignored"}, {"note", "n"}})),
              ActionGraphModel::kStartKey);
    const QVariantMap start = graph.nodeSerialize().first().toMap();
    EXPECT_EQ(start["id"].toString(), "s1");
    EXPECT_EQ(start["x"].toInt(), 7);
    EXPECT_EQ(start["name"].toString(), "开始");
    EXPECT_EQ(start["note"].toString(), "n") << "the start element's own fields are written back";
    EXPECT_EQ(graph.keyOfId("s1"), ActionGraphModel::kStartKey);
}

// Connecting: an output keeps one connection, the newest at the end; an input takes any number;
// a request without a target disconnects; the link fields of a save follow the connections.
TEST(ActionGraphModel, ConnectsOneConnectionPerOutput)
{
    ActionGraphModel graph;
    // Only gives the existing start node a short id, so that the expected connection texts are
    // readable.
    graph.addNode(node("StartNode", {{"id", "s"}}));
    const int a = graph.addNode(node("CommandNode", {{"id", "a"}}));
    const int b = graph.addNode(node("CommandNode", {{"id", "b"}}));
    const int k = graph.addNode(node("ConditionNode", {{"id", "k"}, {"targetObject", "J1"}}));
    const int s = ActionGraphModel::kStartKey;

    // This call and the next both lead into the input of a, and neither displaces the other.
    EXPECT_TRUE(graph.connectKeys(s, "out0", a, "in0"));
    EXPECT_TRUE(graph.connectKeys(k, "outFalse", a, "in0"));
    EXPECT_TRUE(graph.connectKeys(a, "out0", b, "in0"));
    EXPECT_EQ(pairs(graph.connSerialize()), (QStringList{"s.out0>a", "k.outFalse>a", "a.out0>b"}));
    // The output of a already leads to b. That connection is dropped and a.out0>k is appended, so
    // the list still has three entries.
    EXPECT_TRUE(graph.connectKeys(a, "out0", k, "in0"));
    EXPECT_EQ(pairs(graph.connSerialize()), (QStringList{"s.out0>a", "k.outFalse>a", "a.out0>k"}))
        << "the new one replaces the old, at the end";
    // Asking again for an existing connection counts as success but must not move it to the end,
    // as the order goes into the serialized list.
    EXPECT_TRUE(graph.connectKeys(s, "out0", a, "in0"));
    EXPECT_EQ(pairs(graph.connSerialize()), (QStringList{"s.out0>a", "k.outFalse>a", "a.out0>k"}))
        << "an existing pair is left alone, in its place";
    EXPECT_FALSE(graph.connectKeys(a, "outTrue", b, "in0")) << "a command node has no such port";
    EXPECT_FALSE(graph.connectKeys(a, "in0", b, "in0")) << "an input starts nothing";
    EXPECT_FALSE(graph.connectKeys(a, "out0", s, "in0")) << "the start node has no input";

    // A condition record has one link field per output in place of nextId. outTrue is unconnected
    // and reads $quit$; outFalse leads to a, so falseBranch holds that id.
    QVariantMap cond = recordOf(graph, "k");
    EXPECT_EQ(cond["trueBranch"].toString(), "$quit$");
    EXPECT_EQ(cond["falseBranch"].toString(), "a");
    EXPECT_EQ(cond["targetObject"].toString(), "J1");
    EXPECT_TRUE(cond["isCDATA"].toBool());
    EXPECT_FALSE(cond.contains("nextId"));
    EXPECT_EQ(recordOf(graph, "a")["nextId"].toString(), "k");
    EXPECT_EQ(recordOf(graph, "b")["nextId"].toString(), "");

    // With the output unconnected and the target object empty, both keys are absent from the
    // record, not present with empty text. The record is fetched again because the earlier map is
    // a snapshot.
    EXPECT_TRUE(graph.disconnectOutput(k, "outFalse"));
    graph.setNodeField(k, "targetObject", "");
    cond = recordOf(graph, "k");
    EXPECT_FALSE(cond.contains("falseBranch")) << "nothing of an earlier save is carried over";
    EXPECT_FALSE(cond.contains("targetObject"));
    EXPECT_TRUE(graph.connectKeys(b, "out0", b, "in0")) << "a node may feed itself";
    EXPECT_EQ(recordOf(graph, "b")["nextId"].toString(), "b");
}

// Deleting takes the node's connections along; a copy lies 50 right and below with a new id,
// unconnected, showing what the node shows now.
TEST(ActionGraphModel, DeletesAndCopies)
{
    ActionGraphModel graph;
    const int a = graph.addNode(node("CommandNode", {{"id", "a"}}));
    const int k = graph.addNode(node("ConditionNode", {{"id", "k"}}));
    const int w = graph.addNode(node("WaitNode", {{"id", "w"}, {"x", 100}, {"y", 80}, {"note", "n"}}));
    // Wires w on both sides, two connections in and one out, so that removing it later has to
    // clear both directions.
    graph.connectKeys(a, "out0", w, "in0");
    graph.connectKeys(k, "outTrue", w, "in0");
    graph.connectKeys(w, "out0", k, "in0");

    // These edits come after the node was added, so a copy made from the record as first stored
    // would show the old values. The expected position is 140 + 50 = 190 across and 80 + 50 = 130
    // down.
    graph.setNodeField(w, "x", 140.0);
    graph.setNodeField(w, "tol", "0.5");
    graph.setNodeField(w, "name", "Renamed");
    const int copy = graph.duplicate(w);
    ASSERT_GT(copy, 0);
    const QVariantMap c = recordOf(graph, graph.nodeIdOfKey(copy));
    EXPECT_NE(c["id"].toString(), "w");
    EXPECT_EQ(c["x"].toInt(), 190);
    EXPECT_EQ(c["y"].toInt(), 130);
    EXPECT_EQ(c["tol"].toString(), "0.5");
    EXPECT_EQ(c["name"].toString(), "Renamed");
    EXPECT_EQ(c["note"].toString(), "n") << "the entry's other fields";
    EXPECT_EQ(c["nextId"].toString(), "") << "unconnected";
    // Row 1 is the copy, appended behind w. get() returns the stored record, so the edited value
    // must have been written into the copy's record and not only into its state.
    EXPECT_EQ(graph.waitNodeModel()->get(1)["tol"].toString(), "0.5") << "the copy's item shows the edit";
    // There is one start node per graph, so the request is refused.
    EXPECT_EQ(graph.duplicate(ActionGraphModel::kStartKey), ActionGraphModel::kNoKey);

    graph.removeNode(w);
    EXPECT_EQ(graph.keyOfId("w"), ActionGraphModel::kNoKey);
    EXPECT_EQ(pairs(graph.connSerialize()), QStringList{}) << "every connection into and out of it";
    EXPECT_EQ(recordOf(graph, "a")["nextId"].toString(), "");
    // The condition led to w through outTrue; with that connection gone the field falls back to
    // its unconnected value.
    EXPECT_EQ(recordOf(graph, "k")["trueBranch"].toString(), "$quit$");
    EXPECT_EQ(graph.waitNodeModel()->count(), 1);
}

// Reading a stored graph and saving it edited gives the golden file byte for byte, under a fixed
// and a random hash seed; a second save of it changes nothing. What the editor shows no node for
// (a script node and its connections, an unknown element, an mml element's attr child, unknown
// attributes, the repeat count) is written back.
TEST(ActionGraphModel, SavesTheGoldenFileUnderEveryHashSeed)
{
    const QByteArray golden = fileBytes(kRoundTripGolden);
    // A golden file that could not be read would come back empty, and comparing against it would
    // tell nothing.
    ASSERT_FALSE(golden.isEmpty());
    // Runs one full load, edit, save and reload under the given seed and returns the saved bytes.
    // The checks in it are EXPECT, since ASSERT cannot be used in a lambda that returns a value.
    const auto saveUnder = [&](bool deterministic) {
        // The seed decides the order in which a QHash is walked, so it is set before the store and
        // the graph build their containers. Output that followed hash order could differ between
        // the two runs.
        if (deterministic)
            QHashSeed::setDeterministicGlobalSeed();
        else
            QHashSeed::resetRandomGlobalSeed();
        Store store;
        store.write("g.xml", fileBytes(kRoundTrip));
        ActionGraphModel graph;
        EXPECT_TRUE(graph.loadAction(*store.store, "G", "g.xml"));
        EXPECT_EQ(graph.heldRecords().size(), 3) << "jsnode, the unknown element, repeat";
        EXPECT_EQ(graph.connectionModel()->count(), 3) << "the script node's two connections are held aside";
        EXPECT_FALSE(graph.hasUnsavedEdits());
        // A fractional position sends the save through the rounding rule, by which 210.5 becomes
        // 211.
        graph.setNodeField(graph.keyOfId("c1"), "x", 210.5);
        graph.setNodeField(graph.keyOfId("k"), "name", "If2");
        EXPECT_TRUE(graph.connectKeys(graph.keyOfId("m"), "out0", graph.keyOfId("w"), "in0"));
        EXPECT_TRUE(graph.hasUnsavedEdits());
        EXPECT_TRUE(graph.saveAction(*store.store, "G", "g.xml"));
        EXPECT_FALSE(graph.hasUnsavedEdits());
        // Read before the second save below, which writes to the same file.
        const QByteArray first = fileBytes(store.path("g.xml"));

        // A new graph knows only what is on disk, so equal records show that nothing was kept in
        // memory alone.
        ActionGraphModel reloaded;
        reloaded.loadAction(*store.store, "G", "g.xml");
        EXPECT_EQ(reloaded.nodeSerialize(), graph.nodeSerialize()) << "the records read back are those saved";
        EXPECT_EQ(reloaded.connSerialize(), graph.connSerialize());
        EXPECT_TRUE(reloaded.saveAction(*store.store, "G", "g.xml"));
        EXPECT_EQ(fileBytes(store.path("g.xml")).toStdString(), first.toStdString()) << "a second save changes nothing";
        return first;
    };
    const QByteArray fixedSeed = saveUnder(true);
    const QByteArray randomSeed = saveUnder(false);
    QHashSeed::resetRandomGlobalSeed();
    EXPECT_EQ(fixedSeed.toStdString(), golden.toStdString());
    EXPECT_EQ(randomSeed.toStdString(), golden.toStdString());
}

// A held connection gives way to one the user draws from the same output, and goes with its
// node; a deleted hidden target leaves a link field to nothing that the editor shows.
TEST(ActionGraphModel, HeldConnectionsFollowEdits)
{
    Store store;
    store.write("g.xml", fileBytes(kRoundTrip));
    ActionGraphModel graph;
    graph.loadAction(*store.store, "G", "g.xml");
    // The link field is derived from held connections as well as visible ones, although the graph
    // shows no node with the id js.
    EXPECT_EQ(recordOf(graph, "c1")["nextId"].toString(), "js") << "still leads to the script node";
    graph.connectKeys(graph.keyOfId("c1"), "out0", graph.keyOfId("r"), "in0");
    EXPECT_EQ(recordOf(graph, "c1")["nextId"].toString(), "r");
    // connSerialize() covers held connections too. A single entry starting at c1 therefore means
    // that the new connection replaced the held one and does not stand beside it.
    EXPECT_EQ(pairs(graph.connSerialize()).filter(QRegularExpression("^c1\\.")), QStringList{"c1.out0>r"});
    graph.removeNode(graph.keyOfId("k"));
    EXPECT_TRUE(pairs(graph.connSerialize()).filter(QRegularExpression(">k$")).isEmpty())
        << "a deleted node takes its held connections along";
    // Two connections were held after the load: the one from c1 gave way to the drawn one, and the
    // other went with k.
    EXPECT_EQ(graph.heldConns().size(), 0);
}

// Ids after a load: stored ids are kept (the start node keeps its own when the file has no start
// element); records without an id get ids of their own even within one millisecond, and a
// recorded action (one command, no start) is joined to the start node so it still plays.
TEST(ActionGraphModel, IdsAfterALoad)
{
    Store store;
    // Three actions cover the cases: Rec has one command without an id, Three has three elements
    // without ids, and Twins has two nodes sharing an id and a connection that names it at both
    // ends. None has a start element.
    store.write("g.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
                         "<action name=\"Rec\"><command>A;</command><repeat>2</repeat></action>\n"
                         "<action name=\"Three\"><command>A;</command><command>B;</command><wait/></action>\n"
                         "<action name=\"Twins\"><command id=\"t\" name=\"1\"/><rand id=\"t\" name=\"2\"/>"
                         "<connections><conn fromNodeId=\"t\" fromPortId=\"out0\" toNodeId=\"t\" toPortId=\"in0\"/>"
                         "</connections></action>\n</root>\n");
    ActionGraphModel graph;
    graph.setClock([] { return qint64(1700000000000); });
    // Taken before the first load, because each load below must leave the start node with this id.
    const QString startId = graph.nodeIdOfKey(ActionGraphModel::kStartKey);

    graph.loadAction(*store.store, "Rec", "g.xml");
    EXPECT_EQ(graph.nodeIdOfKey(ActionGraphModel::kStartKey), startId);
    // Has to hold before row 0 is read below.
    ASSERT_EQ(graph.cmdNodeModel()->count(), 1);
    const QString cmdId = graph.cmdNodeModel()->state(0)["id"].toString();
    EXPECT_NE(cmdId, startId);
    EXPECT_EQ(graph.nodeSerialize().first().toMap()["nextId"].toString(), cmdId);
    EXPECT_EQ(graph.heldRecords().size(), 1) << "the repeat count";

    graph.loadAction(*store.store, "Three", "g.xml");
    // Two commands and a wait got their ids at one clock reading, and the start node has had its
    // own since construction; all four must differ.
    QStringList ids = {startId, graph.cmdNodeModel()->state(0)["id"].toString(),
                       graph.cmdNodeModel()->state(1)["id"].toString(), graph.waitNodeModel()->state(0)["id"].toString()};
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 4) << ids.join(' ').toStdString();

    graph.loadAction(*store.store, "Twins", "g.xml");
    EXPECT_EQ(graph.cmdNodeModel()->state(0)["id"].toString(), "t") << "stored ids are kept, shared or not";
    EXPECT_EQ(graph.randNodeModel()->state(0)["id"].toString(), "t");
    // When nodes share an id, a lookup settles on one of them, here the command and not the random
    // node.
    EXPECT_EQ(graph.keyOfId("t"), graph.cmdNodeModel()->keyAt(0)) << "the first in editor order";
    EXPECT_EQ(pairs(graph.connSerialize()), (QStringList{"t.out0>t", startId + ".out0>t"}))
        << "the stored connection, then the start node joined to the first node";

    // The load clears the previous action even when the new one is not found; otherwise the two
    // twins would still be there.
    graph.loadAction(*store.store, "nobody", "g.xml");
    EXPECT_EQ(graph.nodeSerialize().size(), 1) << "a missing action loads as the start node alone";
    EXPECT_EQ(graph.nodeIdOfKey(ActionGraphModel::kStartKey), startId);
}

namespace {

// What the list models read of the editor's items: a node with the properties it shows, and
// ports found through `getPort`.
class FakeNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double x MEMBER m_x NOTIFY xChanged)
    Q_PROPERTY(double y MEMBER m_y NOTIFY yChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)
    Q_PROPERTY(QString nodeId MEMBER m_nodeId NOTIFY nodeIdChanged)
    Q_PROPERTY(QString cmdText MEMBER m_cmdText NOTIFY cmdTextChanged)
public:
    explicit FakeNode(const QVariantMap &record) : m_x(record["x"].toDouble()), m_y(record["y"].toDouble()),
        m_title(record["name"].toString()), m_nodeId(record["id"].toString()), m_cmdText(record["cmdText"].toString())
    {
        // Ports are child objects, so the node owns them and they go with it. Their dynamic
        // properties give the port id, the type (1 for out0, 0 for in0) and the way back to the
        // node.
        for (const char *id : {"in0", "out0"}) {
            auto *port = new QObject(this);
            port->setProperty("portId", QString::fromLatin1(id));
            port->setProperty("portType", id[0] == 'o' ? 1 : 0);
            port->setProperty("parentNode", QVariant::fromValue<QObject *>(this));
        }
    }
    // Invokable with variants, so it can be called by name through the meta-object system. An
    // unknown id gives an invalid variant, which port() turns into a null pointer.
    Q_INVOKABLE QVariant getPort(const QVariant &portId) const
    {
        for (QObject *child : children()) {
            if (child->property("portId") == portId)
                return QVariant::fromValue(child);
        }
        return {};
    }
    QObject *port(const char *id) const { return getPort(QString::fromLatin1(id)).value<QObject *>(); }

    // The tests change these through setProperty(), which emits the NOTIFY signal of a MEMBER
    // property when the value differs. Assigning a member directly would emit nothing, and the
    // graph would not hear of it.
    double m_x, m_y;
    QString m_title, m_nodeId, m_cmdText;

signals:
    void xChanged();
    void yChanged();
    void titleChanged();
    void nodeIdChanged();
    void cmdTextChanged();
    // The requests of a node item: its menu's and its ports'.
    void aboutToDelete();
    void duplicate();
    void portConnGuid(const QVariant &fromPort, const QVariant &globalPos);
    void portConnected(const QVariant &fromPort, const QVariant &toPort);
};

} // namespace

// The editor's items: the graph follows what the user does to them (a drag, a rename, a new
// id), finds them by id, and the connection list draws their ports.
TEST(ActionGraphModel, FollowsItsItems)
{
    ActionGraphModel graph;
    // Declared after the graph, so the items are destroyed first, while the graph still exists.
    // The unique pointers keep each item at a fixed address when the vector grows, which the raw
    // pointers returned by add depend on.
    std::vector<std::unique_ptr<FakeNode>> items;
    // The record comes first, then an item built from it, and last the attachment that ties the
    // two by key. The row is looked up from the key because rows can shift.
    const auto add = [&](const QString &id) {
        const int key = graph.addNode(node("CommandNode", {{"id", id}}));
        int row = graph.cmdNodeModel()->rowOfKey(key);
        items.push_back(std::make_unique<FakeNode>(graph.cmdNodeModel()->get(row)));
        graph.attachNode(items.back().get(), key);
        return items.back().get();
    };
    FakeNode *a = add("a");
    FakeNode *b = add("b");
    EXPECT_EQ(graph.nodeById("a"), a);

    graph.connectPorts(a->port("out0"), b->port("in0"));
    EXPECT_TRUE(graph.portsConnected(a->port("out0"), b->port("in0")));
    EXPECT_EQ(graph.connectionModel()->get(0)["from"].value<QObject *>(), a->port("out0"));
    EXPECT_EQ(graph.connectionModel()->get(0)["to"].value<QObject *>(), b->port("in0"));
    EXPECT_EQ(graph.connectionModel()->nextNode(a), b);
    // The drag starts at an input, so it neither adds a connection nor disturbs the existing one.
    graph.connectPorts(b->port("in0"), a->port("in0"));
    EXPECT_EQ(graph.connectionModel()->count(), 1) << "a drag from an input asks for nothing";

    a->setProperty("x", 12.5);
    a->setProperty("title", "Moved");
    // Changing the id must not break the connection: it stays with the node and is written out
    // under the new id.
    a->setProperty("nodeId", "a2");
    const QVariantMap record = recordOf(graph, "a2");
    EXPECT_EQ(record["x"].toInt(), 13);
    EXPECT_EQ(record["name"].toString(), "Moved");
    EXPECT_EQ(graph.nodeById("a"), nullptr) << "the old id is gone";
    EXPECT_EQ(graph.nodeById("a2"), a);
    EXPECT_EQ(pairs(graph.connSerialize()), QStringList{"a2.out0>b"}) << "the connection names the new id";
    EXPECT_EQ(graph.allNodes().size(), 2) << "no start item attached";

    // A detached item is no longer heard; attached again, it is, once.
    const int keyOfA = graph.keyOfId("a2");
    // Counts the objects below the graph while a is attached. Detaching must remove what listened
    // to a, and attaching twice must add it once, so the same number is expected afterwards.
    const qsizetype helpers = graph.findChildren<QObject *>().size();
    graph.detachNode(a);
    a->setProperty("x", 40);
    // Still 13 from the earlier 12.5; the 40 was set while nobody listened.
    EXPECT_EQ(recordOf(graph, "a2")["x"].toInt(), 13);
    graph.attachNode(a, keyOfA);
    graph.attachNode(a, keyOfA);
    a->setProperty("x", 50);
    EXPECT_EQ(recordOf(graph, "a2")["x"].toInt(), 50);
    EXPECT_EQ(graph.findChildren<QObject *>().size(), helpers) << "what heard the detached item is gone";

    // Removes the record and its connection from the graph; the item object itself still belongs
    // to the vector.
    graph.deleteNode(b);
    EXPECT_EQ(graph.connectionModel()->count(), 0);
    EXPECT_EQ(graph.cmdNodeModel()->count(), 1);
    // Destroys the item while it is attached, so the graph must drop its pointer by itself.
    items.front().reset();
    EXPECT_EQ(graph.nodeById("a2"), nullptr) << "an item that goes is no longer found";
}

// What an attached item asks for, the graph does: a port's connection request, the menu's copy
// and delete, and the preview passed on to the editor; a detached item asks for nothing.
TEST(ActionGraphModel, CarriesOutTheRequestsOfItsItems)
{
    ActionGraphModel graph;
    std::vector<std::unique_ptr<FakeNode>> items;
    const auto add = [&](const QString &id) {
        const int key = graph.addNode(node("CommandNode", {{"id", id}, {"x", 10}, {"y", 20}}));
        items.push_back(std::make_unique<FakeNode>(graph.cmdNodeModel()->get(graph.cmdNodeModel()->rowOfKey(key))));
        graph.attachNode(items.back().get(), key);
        return items.back().get();
    };
    FakeNode *a = add("a");
    FakeNode *b = add("b");
    // The signals carry variants, so each port pointer is wrapped before it is emitted.
    const auto port = [](QObject *p) { return QVariant::fromValue(p); };

    emit a->portConnected(port(a->port("out0")), port(b->port("in0")));
    EXPECT_EQ(pairs(graph.connSerialize()), QStringList{"a.out0>b"});
    // A null target stands for a drag that reached no input. It clears the output; ignoring it
    // would leave a.out0>b in place.
    emit a->portConnected(port(a->port("out0")), QVariant::fromValue(nullptr));
    EXPECT_TRUE(graph.connSerialize().isEmpty()) << "a drag released off every input drops the output's connection";

    std::vector<std::pair<QObject *, QPointF>> guides;
    // Graph and items live in one thread, so each emit runs its handlers before it returns and the
    // result can be checked on the next line.
    QObject::connect(&graph, &ActionGraphModel::guideRequested, [&](const QVariant &from, const QVariant &pos) {
        guides.emplace_back(from.value<QObject *>(), pos.toPointF());
    });
    emit b->portConnGuid(port(b->port("out0")), QPointF(3, 4));
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0].first, b->port("out0"));
    EXPECT_EQ(guides[0].second, QPointF(3, 4));

    emit b->duplicate();
    ASSERT_EQ(graph.cmdNodeModel()->count(), 3);
    // The copy is appended behind a and b, hence row 2, and its x is 10 + 50 = 60.
    const QVariantMap copy = graph.cmdNodeModel()->get(2);
    EXPECT_NE(copy["id"].toString(), "b");
    EXPECT_EQ(copy["x"].toInt(), 60) << "the copy lies 50 px right of and below the node";

    // The earlier connection was dropped by the null target, so a new one is drawn to give the
    // deletion something to take along.
    emit a->portConnected(port(a->port("out0")), port(b->port("in0")));
    emit b->aboutToDelete();
    EXPECT_EQ(graph.nodeById("b"), nullptr);
    // Three rows less b leave a and the unattached copy.
    EXPECT_EQ(graph.cmdNodeModel()->count(), 2);
    EXPECT_TRUE(graph.connSerialize().isEmpty()) << "its connections go with it";

    graph.detachNode(a);
    emit a->duplicate();
    EXPECT_EQ(graph.cmdNodeModel()->count(), 2) << "a detached item asks for nothing";
}

#include "test_action_graph_models.moc"
