/*
 * Checks that refilling the name list sends the smallest change to a view and that running flags
 * survive it. The first test runs a table of before and after lists, counting the model's signals
 * during the second setNames(). The second sets flags by name, refills and reads rows back through
 * get() and through roles.
 */
#include "ActionNameListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// setNames() takes a list of variants, so each name is wrapped in one.
QVariantList toList(const QStringList &names)
{
    QVariantList out;
    for (const QString &name : names)
        out << name;
    return out;
}

QStringList rows(const ActionNameListModel &model)
{
    QStringList out;
    for (int i = 0; i < model.count(); ++i)
        out << model.get(i).value(QStringLiteral("name")).toString();
    return out;
}

struct RefillCase {
    const char *what;
    QStringList before;
    QStringList after;
    // The rows removed, then inserted, as first..last; -1 when none.
    int removedFirst, removedLast, insertedFirst, insertedLast;
};

// A refill touches only the span between the common start and end of the two lists.
TEST(ActionNameListModel, RefillChangesOnlyTheRowsThatDiffer)
{
    const RefillCase cases[] = {
        {"a recording appends one", {"A", "B", "C"}, {"A", "B", "C", "D"}, -1, -1, 3, 3},
        {"unchanged file", {"A", "B"}, {"A", "B"}, -1, -1, -1, -1},
        {"first fill", {}, {"A", "B"}, -1, -1, 0, 1},
        {"deleted in the middle", {"A", "B", "C"}, {"A", "C"}, 1, 1, -1, -1},
        {"replaced in the middle", {"A", "B", "C"}, {"A", "X", "Y", "C"}, 1, 1, 1, 2},
        {"another file", {"A", "B"}, {"X"}, 0, 1, 0, 0},
        {"same name twice", {"A", "A"}, {"A", "A", "A"}, -1, -1, 2, 2},
        {"emptied", {"A"}, {}, 0, 0, -1, -1},
    };
    for (const RefillCase &c : cases) {
        ActionNameListModel model;
        // Attached before the first fill, it follows the model's signals and aborts if they break
        // the item model rules.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setNames(toList(c.before));
        // The spies are created after the first fill, so they count only the signals of the
        // refill.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy count(&model, &ActionNameListModel::countChanged);
        model.setNames(toList(c.after));
        EXPECT_EQ(rows(model), c.after) << c.what;
        EXPECT_EQ(reset.count(), 0) << c.what;
        // Must hold before the first recorded signal is read. Its arguments are parent, first and
        // last, hence positions 1 and 2 below.
        ASSERT_EQ(removed.count(), c.removedFirst < 0 ? 0 : 1) << c.what;
        if (c.removedFirst >= 0) {
            EXPECT_EQ(removed.at(0).at(1).toInt(), c.removedFirst) << c.what;
            EXPECT_EQ(removed.at(0).at(2).toInt(), c.removedLast) << c.what;
        }
        ASSERT_EQ(inserted.count(), c.insertedFirst < 0 ? 0 : 1) << c.what;
        if (c.insertedFirst >= 0) {
            EXPECT_EQ(inserted.at(0).at(1).toInt(), c.insertedFirst) << c.what;
            EXPECT_EQ(inserted.at(0).at(2).toInt(), c.insertedLast) << c.what;
        }
        // One signal per refill even when rows are both removed and inserted: going from three
        // names to four reports once.
        EXPECT_EQ(count.count(), c.before.size() != c.after.size() ? 1 : 0) << c.what;
    }
}

TEST(ActionNameListModel, RunningFlagsStayWithTheirRows)
{
    ActionNameListModel model;
    model.setNames({"Wave", "Bow", "Wave"});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setRunning("Wave", true);
    EXPECT_EQ(changed.count(), 2) << "every row of the name";
    model.setRunning("Wave", true);
    EXPECT_EQ(changed.count(), 2) << "no change, no signal";
    model.setRunning("Nobody", true);

    // Only the last name is new, so rows 0 to 2 are not touched and keep their flags.
    model.setNames({"Wave", "Bow", "Wave", "Nod"});
    EXPECT_TRUE(model.get(0).value("running").toBool());
    EXPECT_FALSE(model.get(1).value("running").toBool());
    EXPECT_TRUE(model.get(2).value("running").toBool());
    EXPECT_FALSE(model.get(3).value("running").toBool()) << "a new row is not running";
    EXPECT_EQ(model.data(model.index(2), ActionNameListModel::RunningRole), true);
    EXPECT_EQ(model.data(model.index(3), ActionNameListModel::NameRole), "Nod");
    EXPECT_EQ(model.roleNames().value(ActionNameListModel::NameRole), "name");
    EXPECT_EQ(model.roleNames().value(ActionNameListModel::RunningRole), "running");

    EXPECT_TRUE(model.contains("Nod"));
    // Names are compared with regard to case.
    EXPECT_FALSE(model.contains("nod"));
    // With four rows, 4 is just past the end; like a negative row it gives an empty map.
    EXPECT_TRUE(model.get(4).isEmpty());
    EXPECT_TRUE(model.get(-1).isEmpty());
    model.clear();
    EXPECT_EQ(model.count(), 0);
    EXPECT_FALSE(model.contains("Wave"));
}

} // namespace
