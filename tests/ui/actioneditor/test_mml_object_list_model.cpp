#include "MmlObjectListModel.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kTypeRole = Qt::UserRole + 2;

// The workspace list as the command panel sees it: rows with the roles "name" and "type".
class Workspace : public QStandardItemModel
{
public:
    Workspace() { setItemRoleNames({{kNameRole, "name"}, {kTypeRole, "type"}}); }
    static QStandardItem *record(const QString &type, const QString &name)
    {
        auto *item = new QStandardItem; // the model takes it
        item->setData(name, kNameRole);
        item->setData(type, kTypeRole);
        return item;
    }
    void add(const QString &type, const QString &name) { appendRow(record(type, name)); }
    void insert(int row, const QString &type, const QString &name) { insertRow(row, record(type, name)); }
};

QStringList keys(const MmlObjectListModel &list)
{
    QStringList out;
    for (int i = 0; i < list.rowCount(); ++i)
        out << list.data(list.index(i), MmlObjectListModel::KeyRole).toString();
    return out;
}

void fill(Workspace &w)
{
    w.add("Joint", "J1");
    w.add("Link", "L1");
    w.add("Hand", "H1");
    w.add("Joint", "J2");
}

} // namespace

// "ALL" and the joints and hands the command addresses, in workspace order; links never; an
// empty list before a command is chosen.
TEST(MmlObjectListModel, ShowsTheObjectsTheCommandAddresses)
{
    struct Case {
        const char *type;
        QStringList expected;
    };
    const Case cases[] = {
        {"All", {"ALL", "J1", "H1", "J2"}},
        {"Joint", {"ALL", "J1", "J2"}},
        {"Hand", {"ALL", "H1"}},
        {"", {}},
    };
    Workspace w;
    fill(w);
    MmlObjectListModel list;
    list.setSourceModel(&w);
    for (const Case &c : cases) {
        list.setObjectType(c.type);
        EXPECT_EQ(keys(list), c.expected) << c.type;
        EXPECT_EQ(list.count(), c.expected.size()) << c.type;
    }
    list.setObjectType("All");
    EXPECT_EQ(list.get(2).value("key").toString(), "H1");
    EXPECT_TRUE(list.get(9).isEmpty());
    EXPECT_EQ(list.indexOfKey("J2"), 3);
    EXPECT_EQ(list.indexOfKey("L1"), -1) << "links are not offered";
}

// Loading a workspace appends its records one by one: each costs the list one inserted row (or
// none for a link), never a rebuild of every row before it.
TEST(MmlObjectListModel, FollowsTheWorkspaceRowByRow)
{
    Workspace w;
    MmlObjectListModel list;
    list.setSourceModel(&w);
    list.setObjectType("All");
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    for (int i = 0; i < 30; ++i)
        w.add(i % 3 == 1 ? "Link" : (i % 3 == 2 ? "Hand" : "Joint"), QString("O%1").arg(i));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(inserted.count(), 20);
    EXPECT_EQ(list.count(), 21);
    EXPECT_EQ(list.keyAt(20), "O29");

    // Rows placed and removed in the middle land where the workspace has them.
    w.insert(1, "Hand", "Hnew");
    w.removeRows(3, 3); // O2 (hand), O3 (joint), O4 (link)
    w.item(0)->setData("O0renamed", kNameRole);
    w.item(1)->setData("Link", kTypeRole); // no longer a hand
    QStringList expected{"ALL", "O0renamed"};
    for (int i = 5; i < 30; ++i) {
        if (i % 3 != 1)
            expected << QString("O%1").arg(i);
    }
    EXPECT_EQ(keys(list), expected);
    EXPECT_EQ(resets.count(), 0);

    w.clear();
    EXPECT_EQ(keys(list), QStringList{"ALL"});
}

// The object picked stays picked while rows come and go around it and while the command changes
// to one that still addresses it; it falls back to "ALL" when it goes.
TEST(MmlObjectListModel, KeepsTheObjectPicked)
{
    Workspace w;
    fill(w);
    MmlObjectListModel list;
    list.setSourceModel(&w);
    list.setObjectType("All");
    EXPECT_EQ(list.currentIndex(), 0) << "a fresh list picks ALL";
    QSignalSpy moved(&list, &MmlObjectListModel::currentIndexChanged);

    list.setCurrentIndex(list.indexOfKey("H1"));
    w.insert(0, "Joint", "J0");
    EXPECT_EQ(list.keyAt(list.currentIndex()), "H1");
    w.removeRow(1); // J1
    EXPECT_EQ(list.keyAt(list.currentIndex()), "H1");
    w.add("Joint", "J3");
    EXPECT_EQ(list.keyAt(list.currentIndex()), "H1");
    list.setObjectType("Hand");
    EXPECT_EQ(list.keyAt(list.currentIndex()), "H1") << "a hand command still addresses it";
    list.setObjectType("Joint");
    EXPECT_EQ(list.currentIndex(), 0) << "a joint command does not";

    list.setObjectType("All");
    list.setCurrentIndex(list.indexOfKey("J2"));
    w.item(w.rowCount() - 2)->setData("J2b", kNameRole);
    EXPECT_EQ(list.keyAt(list.currentIndex()), "J2b") << "a renamed object stays picked";
    w.removeRow(w.rowCount() - 2);
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_GT(moved.count(), 0);

    list.setCurrentIndex(17);
    EXPECT_EQ(list.currentIndex(), 0) << "a row that is not there is refused";
}

// A list that loses its workspace list is empty but for ALL; a new one is read whole.
TEST(MmlObjectListModel, ReadsANewWorkspaceList)
{
    MmlObjectListModel list;
    list.setObjectType("All");
    EXPECT_EQ(keys(list), QStringList{"ALL"});
    {
        Workspace w;
        fill(w);
        list.setSourceModel(&w);
        EXPECT_EQ(keys(list), (QStringList{"ALL", "J1", "H1", "J2"}));
    }
    EXPECT_EQ(list.sourceModel(), nullptr);
    EXPECT_EQ(keys(list), QStringList{"ALL"});
}
