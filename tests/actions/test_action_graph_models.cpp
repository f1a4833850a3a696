#include "ActionConnectionModel.h"
#include "ActionNodeListModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Nodes and ports as the list models see them: objects with `nodeId`, `portId`, `parentNode`.
struct Graph {
    std::vector<std::unique_ptr<QObject>> objects;

    QObject *node(const QString &id)
    {
        objects.push_back(std::make_unique<QObject>());
        objects.back()->setProperty("nodeId", id);
        return objects.back().get();
    }
    QObject *port(QObject *node, const QString &portId)
    {
        objects.push_back(std::make_unique<QObject>());
        objects.back()->setProperty("portId", portId);
        objects.back()->setProperty("parentNode", QVariant::fromValue(node));
        return objects.back().get();
    }
};

QVariantMap entry(QObject *from, QObject *to)
{
    return {{"from", QVariant::fromValue(from)}, {"to", QVariant::fromValue(to)}};
}

QStringList pairs(const ActionConnectionModel &model)
{
    QStringList out;
    for (const QVariant &record : model.serialize()) {
        const QVariantMap c = record.toMap();
        out << c["fromNodeId"].toString() + "." + c["fromPortId"].toString() + ">" + c["toNodeId"].toString() + "."
                   + c["toPortId"].toString();
    }
    return out;
}

} // namespace

// A node list keeps whole records in order, shows the item fields as roles, and finds the first
// row of an id through its map, also after removals.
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
    const int nameRole = roles.key("name");
    const int cmdRole = roles.key("cmdText");
    EXPECT_EQ(list.data(list.index(1), nameRole).toString(), "B");
    EXPECT_EQ(list.data(list.index(1), cmdRole).toString(), "L;");
    EXPECT_FALSE(list.data(list.index(0), cmdRole).isValid()) << "a field the record lacks";

    EXPECT_EQ(list.indexOfId("a"), 0) << "the first of two";
    EXPECT_EQ(list.indexOfId("b"), 1);
    EXPECT_EQ(list.indexOfId("none"), -1);
    list.remove(0);
    EXPECT_EQ(list.indexOfId("a"), 1) << "the twin, at its new row";
    EXPECT_EQ(list.indexOfId("b"), 0);
    list.remove(5);
    list.remove(0, 9);
    EXPECT_EQ(list.count(), 2) << "out of range: nothing removed";
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.indexOfId("b"), -1);
}

// The connection list: entries in order, lookups and removals by port and node, the far end of
// a node's first connection, link fields for a save and the records of the connections.
TEST(ActionConnectionModel, ConnectsFindsAndRemoves)
{
    Graph g;
    QObject *s = g.node("s");
    QObject *k = g.node("k");
    QObject *c = g.node("c");
    QObject *sOut = g.port(s, "out0");
    QObject *kIn = g.port(k, "in0");
    QObject *kTrue = g.port(k, "outTrue");
    QObject *kFalse = g.port(k, "outFalse");
    QObject *cIn = g.port(c, "in0");

    ActionConnectionModel conns;
    conns.append(entry(sOut, kIn));
    conns.append(entry(kFalse, cIn));
    conns.append(entry(kTrue, cIn));
    conns.append(entry(kTrue, kIn)); // a node joined to itself is allowed
    conns.append(entry(nullptr, cIn));
    EXPECT_EQ(conns.count(), 4) << "no entry without an output";
    EXPECT_EQ(pairs(conns), (QStringList{"s.out0>k.in0", "k.outFalse>c.in0", "k.outTrue>c.in0", "k.outTrue>k.in0"}));
    EXPECT_TRUE(conns.contains(kTrue, cIn));
    EXPECT_FALSE(conns.contains(cIn, kTrue));
    EXPECT_EQ(conns.get(0)["from"].value<QObject *>(), sOut);
    EXPECT_EQ(conns.nextNode(s), k);
    EXPECT_EQ(conns.nextNode(k), c) << "the first entry leaving any of its ports";
    EXPECT_EQ(conns.nextNode(c), nullptr);
    EXPECT_EQ(conns.nextNodeByPortId("k", "outTrue"), c);
    EXPECT_EQ(conns.nextNodeByPortId("k", "outFalse"), c);
    EXPECT_EQ(conns.nextNodeByPortId("k", "out0"), nullptr);

    const QVariantMap targets = conns.firstTargets();
    EXPECT_EQ(targets["s"].toString(), "k");
    EXPECT_EQ(targets["k"].toString(), "c");
    EXPECT_EQ(targets["k/outTrue"].toString(), "c") << "the first of two from one output";
    EXPECT_EQ(targets["k/outFalse"].toString(), "c");
    EXPECT_FALSE(targets.contains("c"));

    conns.removeByPort(kTrue);
    EXPECT_EQ(pairs(conns), (QStringList{"s.out0>k.in0", "k.outFalse>c.in0"}));
    conns.removeByNode(c);
    EXPECT_EQ(pairs(conns), (QStringList{"s.out0>k.in0"}));
    conns.append(entry(kFalse, cIn));
    conns.removeByNode(k);
    EXPECT_EQ(conns.count(), 0) << "entries into and out of the node";

    // A port that goes away leaves a null end: the entry no longer links, and names no node.
    QObject *gone = g.port(c, "out0");
    conns.append(entry(gone, kIn));
    g.objects.erase(std::find_if(g.objects.begin(), g.objects.end(), [gone](auto &o) { return o.get() == gone; }));
    EXPECT_EQ(conns.get(0)["from"].value<QObject *>(), nullptr);
    EXPECT_TRUE(conns.firstTargets().isEmpty());
    EXPECT_EQ(conns.serialize().at(0).toMap()["fromNodeId"].toString(), "");
    conns.clear();
    EXPECT_EQ(conns.count(), 0);
}
