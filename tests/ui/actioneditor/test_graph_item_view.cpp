// The view that makes the graph editor's node and connection items: one item per row, in row
// order in the item tree as in the view, each given its row's roles once, told and destroyed as
// rows come and go.
#include "AppStartup.h"
#include "GraphItemView.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Rows of a name and a weight, changed as the editor's lists change theirs.
class Rows : public QAbstractListModel
{
public:
    enum { NameRole = Qt::UserRole, WeightRole };
    struct Row {
        QString name;
        int weight = 0;
    };

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row &row = rows.at(index.row());
        return role == NameRole ? QVariant(row.name) : role == WeightRole ? QVariant(row.weight) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return {{NameRole, "name"}, {WeightRole, "weight"}}; }

    void insert(int at, const QStringList &names)
    {
        beginInsertRows({}, at, at + int(names.size()) - 1);
        for (int i = 0; i < names.size(); ++i)
            rows.insert(at + i, Row{names.at(i), int(names.at(i).size())});
        endInsertRows();
    }
    void remove(int at, int n)
    {
        beginRemoveRows({}, at, at + n - 1);
        rows.remove(at, n);
        endRemoveRows();
    }
    // Rows first..last before row `before` (numbered as before the move).
    void move(int first, int last, int before)
    {
        beginMoveRows({}, first, last, {}, before);
        const QList<Row> moved = rows.mid(first, last - first + 1);
        rows.remove(first, moved.size());
        const int to = before > first ? before - int(moved.size()) : before;
        for (int i = 0; i < moved.size(); ++i)
            rows.insert(to + i, moved.at(i));
        endMoveRows();
    }
    void reset(const QStringList &names)
    {
        beginResetModel();
        rows.clear();
        for (const QString &name : names)
            rows.append(Row{name, 0});
        endResetModel();
    }
    void setWeight(int row, int weight)
    {
        rows[row].weight = weight;
        emit dataChanged(index(row), index(row), {WeightRole});
    }

    QList<Row> rows;
};

const char *kScene = R"(
import QtQuick
import GraphItemView 1.0
Item {
    property alias view: view
    Item { objectName: "below" }
    GraphItemView {
        id: view
        propertyRoles: ({ label: "name", weight: "weight" })
        delegate: Item {
            property string label: "unset"
            property int weight: -1
            // What the item held when it completed: its initial properties are in by then.
            property string labelWhenCompleted
            property int weightWhenCompleted
            Component.onCompleted: { labelWhenCompleted = label; weightWhenCompleted = weight }
        }
    }
    Item { objectName: "above" }
}
)";

class GraphItemViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppStartup::registerQmlTypes();
        QQmlComponent component(&engine);
        component.setData(kScene, QUrl(QStringLiteral("file:///graph-item-view/Scene.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        view = root->property("view").value<GraphItemView *>();
        ASSERT_TRUE(view);
    }

    // The labels of the view's items in row order.
    QStringList labels() const
    {
        QStringList out;
        for (int i = 0; i < view->count(); ++i)
            out << (view->itemAt(i) ? view->itemAt(i)->property("label").toString() : QStringLiteral("<none>"));
        return out;
    }
    // The parent's children as they are stacked, items by label.
    QStringList stacked() const
    {
        QStringList out;
        for (QQuickItem *child : root->childItems()) {
            if (child == view)
                out << QStringLiteral("view");
            else if (!child->objectName().isEmpty())
                out << child->objectName();
            else
                out << child->property("label").toString();
        }
        return out;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    GraphItemView *view = nullptr; // root's
    Rows rows;
};

TEST_F(GraphItemViewTest, ItemsFollowTheRowsInOrder)
{
    rows.insert(0, {"a", "b"});
    view->setModel(&rows);
    struct Step {
        const char *what;
        std::function<void()> change;
        QStringList expected;
    };
    const std::vector<Step> steps = {
        {"the rows at hand", [] {}, {"a", "b"}},
        {"insert in the middle", [&] { rows.insert(1, {"x", "y"}); }, {"a", "x", "y", "b"}},
        {"insert at the front", [&] { rows.insert(0, {"f"}); }, {"f", "a", "x", "y", "b"}},
        {"append", [&] { rows.insert(5, {"z"}); }, {"f", "a", "x", "y", "b", "z"}},
        {"remove two", [&] { rows.remove(2, 2); }, {"f", "a", "b", "z"}},
        {"move the first two down", [&] { rows.move(0, 1, 3); }, {"b", "f", "a", "z"}},
        {"move the last up", [&] { rows.move(3, 3, 0); }, {"z", "b", "f", "a"}},
        {"reset", [&] { rows.reset({"r", "s", "t"}); }, {"r", "s", "t"}},
        {"remove all", [&] { rows.remove(0, 3); }, {}},
    };
    for (const Step &step : steps) {
        step.change();
        EXPECT_EQ(labels(), step.expected) << step.what;
        EXPECT_EQ(view->count(), step.expected.size()) << step.what;
        // Stacked in row order right after the view, below what follows it.
        const QStringList expectedStack = QStringList{"below", "view"} + step.expected + QStringList{"above"};
        EXPECT_EQ(stacked(), expectedStack) << step.what;
        for (int i = 0; i < view->count(); ++i)
            EXPECT_EQ(view->itemAt(i)->property("label").toString(), rows.rows.at(i).name) << step.what;
    }
    EXPECT_EQ(view->itemAt(-1), nullptr);
    EXPECT_EQ(view->itemAt(view->count()), nullptr);
}

TEST_F(GraphItemViewTest, ItemsStartFromTheirRowAndFollowOnlyTheRolesThatChange)
{
    rows.insert(0, {"one", "three"});
    view->setModel(&rows);
    rows.insert(1, {"two"});
    for (int i = 0; i < 3; ++i) {
        QQuickItem *item = view->itemAt(i);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->property("labelWhenCompleted").toString(), rows.rows.at(i).name);
        EXPECT_EQ(item->property("weightWhenCompleted").toInt(), rows.rows.at(i).weight);
        EXPECT_EQ(item->parentItem(), root.get());
    }
    // A changed weight reaches its item; a name changed without telling stays as it was given.
    rows.rows[1].name = QStringLiteral("renamed");
    rows.setWeight(1, 42);
    EXPECT_EQ(view->itemAt(1)->property("weight").toInt(), 42);
    EXPECT_EQ(view->itemAt(1)->property("label").toString(), QStringLiteral("two"));
    EXPECT_EQ(view->itemAt(0)->property("weight").toInt(), 3);
}

TEST_F(GraphItemViewTest, TellsOfEachItemAddedAndRemoved)
{
    view->setModel(&rows);
    QList<QPair<int, QQuickItem *>> added;
    QList<QPair<int, QQuickItem *>> removed;
    QObject::connect(view, &GraphItemView::itemAdded, view, [&](int index, QQuickItem *item) {
        // The item is in its place when it is announced.
        EXPECT_EQ(view->itemAt(index), item);
        added.append({index, item});
    });
    QObject::connect(view, &GraphItemView::itemRemoved, view, [&](int index, QQuickItem *item) {
        EXPECT_TRUE(item);
        removed.append({index, item});
    });
    rows.insert(0, {"a", "b", "c"});
    ASSERT_EQ(added.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(added.at(i), qMakePair(i, view->itemAt(i)));
    QQuickItem *b = view->itemAt(1);
    QQuickItem *c = view->itemAt(2);
    rows.remove(1, 2);
    EXPECT_EQ(removed, (QList<QPair<int, QQuickItem *>>{{1, b}, {2, c}}));
    removed.clear();
    QQuickItem *a = view->itemAt(0);
    rows.reset({"x"});
    EXPECT_EQ(removed, (QList<QPair<int, QQuickItem *>>{{0, a}}));
    EXPECT_EQ(added.size(), 4);
    EXPECT_EQ(added.last().second, view->itemAt(0));
}

TEST_F(GraphItemViewTest, ItemsOfRowsThatGoAreDestroyed)
{
    rows.insert(0, {"a", "b", "c"});
    view->setModel(&rows);
    QPointer<QQuickItem> b = view->itemAt(1);
    QPointer<QQuickItem> c = view->itemAt(2);
    // A removed row's item leaves the scene at once and is deleted from the event loop: the
    // removal may come from a handler of that item.
    rows.remove(1, 1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->parentItem(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(b);
    // A reset takes every item at once.
    QPointer<QQuickItem> a = view->itemAt(0);
    rows.reset({"x", "y"});
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    // So does another model.
    QPointer<QQuickItem> x = view->itemAt(0);
    Rows other;
    other.insert(0, {"p"});
    view->setModel(&other);
    EXPECT_FALSE(x);
    EXPECT_EQ(labels(), QStringList{"p"});
    // A model that goes takes its items along, and nothing is told of them.
    QSignalSpy removed(view, &GraphItemView::itemRemoved);
    QPointer<QQuickItem> p = view->itemAt(0);
    {
        Rows shortLived;
        shortLived.insert(0, {"s"});
        view->setModel(&shortLived);
        EXPECT_FALSE(p);
        p = view->itemAt(0);
        ASSERT_TRUE(p);
        removed.clear();
    }
    EXPECT_FALSE(p);
    EXPECT_EQ(view->count(), 0);
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(GraphItemViewTest, NoItemIsLeftWhenTheViewGoes)
{
    rows.insert(0, {"a", "b", "c"});
    view->setModel(&rows);
    QPointer<QQuickItem> a = view->itemAt(0);
    QPointer<QQuickItem> waiting = view->itemAt(2);
    rows.remove(2, 1); // left for the event loop, which does not run before the view goes
    delete view;
    EXPECT_FALSE(a);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(stacked(), (QStringList{"below", "above"}));
    // The model lives on and changes with no view to follow it.
    rows.insert(0, {"late"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(root->childItems().size(), 2);
}

} // namespace
