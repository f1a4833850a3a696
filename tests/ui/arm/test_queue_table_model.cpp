/*
 * Checks a table model whose rows are QVariantMaps and whose columns are keys into them. Each test
 * starts from the same two rows, then appends, edits or removes and reads the result back by cell
 * or by row. Numbers must come back as doubles whatever type they came in as.
 */
#include "QueueTableModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QVariantMap row(int id, const QVariant &j1, const QVariant &j2)
{
    return {{"id", id}, {"j1", j1}, {"j2", j2}};
}

class QueueTableModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setColumns({"id", "j1", "j2"});
        model.setRows({row(0, 10, 52.7), row(1, 0, -4)});
    }
    // `c` is the position in setColumns(), so 1 is j1 and 2 is j2.
    QVariant cell(int r, int c) const { return model.data(model.index(r, c)); }

    QueueTableModel model;
};

TEST_F(QueueTableModelTest, KeepsFractionsUnderAWholeFirstRow)
{
    // The first row's j1 is the int 10. If that fixed the column's type, 52.7 would lose its
    // fraction here; instead the 10 itself reads back as a double.
    model.appendRow(row(2, 52.7, 3));
    EXPECT_DOUBLE_EQ(cell(2, 1).toDouble(), 52.7);
    EXPECT_EQ(cell(0, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(model.getRow(1).value("j2").toDouble(), -4);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.rows().size(), 3);
}

TEST_F(QueueTableModelTest, AnEditStoresNumbersAsNumbersAndOtherTextAsItStands)
{
    const struct {
        QVariant typed;
        QVariant stored;
    } cases[] = {
        {QStringLiteral("45.5"), 45.5}, {QStringLiteral(" 45 "), 45.0}, {QStringLiteral("-1e2"), -100.0},
        {QStringLiteral("abc"), QStringLiteral("abc")}, {QString(), QString()}, {7, 7.0},
    };
    // The cases overwrite one cell in turn, and the new spy in each round counts that edit's
    // signal alone.
    for (const auto &c : cases) {
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        ASSERT_TRUE(model.setData(model.index(0, 2), c.typed, Qt::DisplayRole));
        EXPECT_EQ(cell(0, 2), c.stored) << c.typed.toString().toStdString();
        EXPECT_EQ(changed.count(), 1);
    }
    EXPECT_EQ(cell(0, 1).toDouble(), 10) << "the other cells stay";
}

TEST_F(QueueTableModelTest, RemovesAndClearsRowsAndIgnoresRowsItDoesNotHold)
{
    QSignalSpy rows(&model, &QueueTableModel::rowsChanged);
    model.removeRow(5);
    model.removeRow(-1);
    EXPECT_FALSE(model.setData(model.index(7, 1), 1));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(rows.count(), 0);
    EXPECT_TRUE(model.getRow(9).isEmpty());

    model.removeRow(0);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.getRow(0).value("id").toInt(), 1);
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    // One signal from removeRow(0) and one from clear(); the calls for rows that do not exist
    // added none.
    EXPECT_EQ(rows.count(), 2);
}

} // namespace
