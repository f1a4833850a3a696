/*
 * Checks the device configuration tree, the nodes it is built from and the CAN choices it shares
 * with the dialogs. Most tests find a row by walking displayed names down from the root, then read
 * it by role or edit it through setData(), whose result tells whether anything changed. Each test
 * builds its own model, so an edit in one cannot reach another. The last tests reduce the tree's
 * choices and the shared lists to the same key and value pairs to compare them, then switch one
 * list model through the lists.
 */
#include "CanOptionLists.h"
#include "TreeModel.h"
#include "TreeNode.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Searches only the direct children, because names repeat between branches: both devices have a
// CAN协议 row. The first match wins, and no match gives an invalid index.
QModelIndex childNamed(const TreeModel &model, const QModelIndex &parent, const QString &name)
{
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex i = model.index(r, 0, parent);
        if (model.data(i, TreeModel::DisplayRole).toString() == name)
            return i;
    }
    return {};
}

QModelIndex path(const TreeModel &model, const QStringList &names)
{
    // The invalid index stands for the root, so the first name is looked up among the devices. An
    // empty list of names returns the root itself.
    QModelIndex i;
    for (const QString &n : names) {
        i = childNamed(model, i, n);
        // Without this stop, the invalid result would serve as the root for the next name: a
        // misspelt first name followed by 手 would wrongly find the top-level 手 row.
        if (!i.isValid())
            break;
    }
    return i;
}

// Keeps the row order, so comparing with a list checks the order of the rows as well as their
// names.
QStringList childNames(const TreeModel &model, const QModelIndex &parent)
{
    QStringList names;
    for (int r = 0; r < model.rowCount(parent); ++r)
        names << model.data(model.index(r, 0, parent), TreeModel::DisplayRole).toString();
    return names;
}

// A message handler is a plain function pointer and cannot capture, so the warnings have to be
// collected in a global.
QStringList g_testerWarnings;

// While installed, this replaces the normal output: warnings are kept for the test to judge, and
// messages of other types are dropped.
void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtWarningMsg)
        g_testerWarnings << msg;
}

} // namespace

TEST(TreeModel, PassesTheModelTesterIncludingEdits)
{
    g_testerWarnings.clear();
    // Installed before the tester is created, so that findings from its first pass over the model
    // are collected too.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    {
        TreeModel model;
        // The options role shares its number with the framework's what's-this text, which the
        // tester wants as text; the options are a list, even an empty one: the one finding allowed.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        const QModelIndex motor = path(model, {"电机"});
        EXPECT_TRUE(motor.isValid());
        // The edits run with the tester attached, so it also sees the signals they cause.
        EXPECT_TRUE(model.setData(motor, false, TreeModel::NodeCheckedRole));
        const QModelIndex timeout = path(model, {"电机", "CAN协议", "超时时间"});
        EXPECT_TRUE(model.setData(timeout, QStringLiteral("250"), TreeModel::NodeValueRole));
        EXPECT_TRUE(model.setData(timeout, true, TreeModel::ExpandedRole));
    }
    // The scope above has ended by now, so the tester and the model were destroyed while their
    // warnings were still being collected.
    qInstallMessageHandler(previous);
    for (const QString &w : std::as_const(g_testerWarnings))
        EXPECT_TRUE(w.contains(QLatin1String("canConvert<QString>"))) << w.toStdString();
}

TEST(TreeModel, ShapeOfTheDeviceConfigurationTree)
{
    TreeModel model;
    EXPECT_EQ(childNames(model, {}), (QStringList{"电机", "手"}));
    EXPECT_EQ(childNames(model, path(model, {"电机"})), (QStringList{"CAN协议", "ECAT协议"}));
    EXPECT_EQ(childNames(model, path(model, {"手"})), (QStringList{"RS485协议", "CAN协议"}));
    EXPECT_EQ(childNames(model, path(model, {"电机", "CAN协议"})),
              (QStringList{"设备号", "通讯方式", "通道选择", "波特率", "超时时间", "起始ID", "结束ID", "远端连接"}));
    EXPECT_EQ(childNames(model, path(model, {"电机", "ECAT协议"})),
              (QStringList{"主站设备类型", "周期时间", "从站地址", "远端连接"}));
    EXPECT_EQ(childNames(model, path(model, {"手", "RS485协议"})),
              (QStringList{"端口", "波特率", "数据位", "停止位", "校验位", "远端连接"}));
    EXPECT_EQ(childNames(model, path(model, {"手", "CAN协议"})),
              (QStringList{"设备索引", "通道索引", "波特率", "id", "Start ID", "End ID", "远端连接"}));

    const QModelIndex setting = path(model, {"手", "CAN协议", "End ID"});
    // A setting is a leaf; the tree ends at the third level.
    EXPECT_EQ(model.rowCount(setting), 0);
    EXPECT_EQ(model.rowCount(model.index(0, 0).siblingAtColumn(0)), 2);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.columnCount(setting), 1);
    EXPECT_FALSE(model.index(2, 0).isValid()); // row equal to the child count
    EXPECT_FALSE(model.index(0, 1).isValid());
    // A device's parent is the invalid index: the root is never handed out as a row of its own.
    EXPECT_FALSE(model.parent(path(model, {"手"})).isValid());
    // Index equality covers row, column, internal pointer and model, so parent() must build the
    // same index that walking down gives.
    EXPECT_EQ(model.parent(setting), path(model, {"手", "CAN协议"}));
    EXPECT_EQ(model.parent(setting).column(), 0);
}

TEST(TreeModel, NodeRoles)
{
    TreeModel model;
    struct Case {
        QStringList path;
        QString type;
        QVariant value;
        bool checked;
        bool expanded;
        int depth;
        int optionCount;
        QString placeholder;
    };
    // Depth 0 is a device, 1 a protocol and 2 a setting. Only the first two levels are checkboxes,
    // and these have no value. A combobox holds the value of its choice, not the label: 周期时间 holds
    // "1000000", not a text in ms.
    const Case cases[] = {
        {{"电机"}, "checkbox", QVariant(), true, true, 0, 0, ""},
        {{"电机", "ECAT协议"}, "checkbox", QVariant(), true, true, 1, 0, ""},
        {{"手"}, "checkbox", QVariant(), false, false, 0, 0, ""},
        {{"手", "RS485协议"}, "checkbox", QVariant(), false, false, 1, 0, ""},
        {{"电机", "CAN协议", "设备号"}, "combobox", "0", false, false, 2, 10, ""},
        {{"电机", "CAN协议", "波特率"}, "combobox", "1000", false, false, 2, 6, ""},
        {{"电机", "CAN协议", "超时时间"}, "input", "100", false, false, 2, 0, "输入超时时间(ms)"},
        {{"电机", "CAN协议", "结束ID"}, "input", "127", false, false, 2, 0, "输入结束ID"},
        {{"电机", "ECAT协议", "周期时间"}, "combobox", "1000000", false, false, 2, 5, ""},
        {{"电机", "ECAT协议", "从站地址"}, "input", "0", false, false, 2, 0, "0~40/0~127"},
        {{"手", "RS485协议", "端口"}, "combobox", "COM1", false, false, 2, 10, ""},
        {{"手", "RS485协议", "波特率"}, "combobox", "115200", false, false, 2, 5, ""},
        {{"手", "RS485协议", "停止位"}, "combobox", "1", false, false, 2, 3, ""},
        {{"手", "CAN协议", "波特率"}, "combobox", "1000", false, false, 2, 3, ""},
        {{"手", "CAN协议", "End ID"}, "input", "10", false, false, 2, 0, "输入结束ID"},
        {{"手", "CAN协议", "远端连接"}, "combobox", "本地", false, false, 2, 1, ""},
    };
    for (const Case &c : cases) {
        const QModelIndex i = path(model, c.path);
        SCOPED_TRACE(c.path.join('/').toStdString());
        ASSERT_TRUE(i.isValid());
        EXPECT_EQ(model.data(i, TreeModel::NodeTypeRole).toString(), c.type);
        // Compared as variants, so a checkbox row must give an invalid variant; an empty string
        // would not match.
        EXPECT_EQ(model.data(i, TreeModel::NodeValueRole), c.value);
        EXPECT_EQ(model.data(i, TreeModel::NodeCheckedRole).toBool(), c.checked);
        EXPECT_EQ(model.data(i, TreeModel::ExpandedRole).toBool(), c.expanded);
        EXPECT_EQ(model.data(i, TreeModel::DepthRole).toInt(), c.depth);
        const QVariant options = model.data(i, TreeModel::NodeOptionsRole);
        EXPECT_EQ(options.metaType(), QMetaType::fromType<QVariantList>()) << "a list even without choices";
        EXPECT_EQ(options.toList().size(), c.optionCount);
        EXPECT_EQ(model.data(i, TreeModel::NodePlaceholderRole).toString(), c.placeholder);
        // Follows from the three levels: rows at depth 0 and 1 have children, settings at depth 2
        // have none.
        EXPECT_EQ(model.data(i, TreeModel::HasChildrenRole).toBool(), c.depth < 2);
    }

    const QVariantList cycle = model.data(path(model, {"电机", "ECAT协议", "周期时间"}), TreeModel::NodeOptionsRole).toList();
    // The value is the time in ms times 1,000,000: 0.25 gives 250000, and 4 gives 4000000 in the
    // last of the five rows. On this scale the default of 1000000 is 1 ms.
    EXPECT_EQ(cycle.at(0).toMap(), (QVariantMap{{"key", "0.25ms"}, {"value", "250000"}}));
    EXPECT_EQ(cycle.at(4).toMap(), (QVariantMap{{"key", "4ms"}, {"value", "4000000"}}));
    const QVariantList protocol = model.data(path(model, {"电机", "CAN协议", "通讯方式"}), TreeModel::NodeOptionsRole).toList();
    EXPECT_EQ(protocol.at(1).toMap(), (QVariantMap{{"key", "Canopen4-DOVE"}, {"value", "2"}}));

    EXPECT_FALSE(model.data(path(model, {"电机"}), 10).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), TreeModel::DisplayRole).isValid());
}

TEST(TreeModel, ParentCheckedFollowsEveryAncestor)
{
    TreeModel model;
    const QModelIndex motor = path(model, {"电机"});
    const QModelIndex can = path(model, {"电机", "CAN协议"});
    const QModelIndex setting = path(model, {"电机", "CAN协议", "设备号"});
    // A device has no checkbox above it, so its parent counts as checked.
    EXPECT_TRUE(model.data(motor, TreeModel::ParentCheckedRole).toBool());
    EXPECT_TRUE(model.data(setting, TreeModel::ParentCheckedRole).toBool());
    // Unchecked from the start, since 手 and its protocols begin unchecked.
    EXPECT_FALSE(model.data(path(model, {"手", "CAN协议", "id"}), TreeModel::ParentCheckedRole).toBool());

    ASSERT_TRUE(model.setData(motor, false, TreeModel::NodeCheckedRole));
    // Unchecking the device leaves the protocol's own mark alone. Only the answer about its
    // ancestors changes, for the protocol and for the setting two levels below the device.
    EXPECT_TRUE(model.data(can, TreeModel::NodeCheckedRole).toBool());
    EXPECT_FALSE(model.data(can, TreeModel::ParentCheckedRole).toBool());
    EXPECT_FALSE(model.data(setting, TreeModel::ParentCheckedRole).toBool());
}

TEST(TreeModel, ComboboxChoicesCanBeReplacedButNotEmptied)
{
    TreeModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex remote = path(model, {"电机", "CAN协议", "远端连接"});
    const QVariantList targets{QVariantMap{{"key", "本地"}, {"value", "本地"}},
                               QVariantMap{{"key", "R1"}, {"value", "R1"}}};
    EXPECT_TRUE(model.setData(remote, targets, TreeModel::NodeOptionsRole));
    EXPECT_EQ(model.data(remote, TreeModel::NodeOptionsRole).toList(), targets);
    EXPECT_FALSE(model.setData(remote, targets, TreeModel::NodeOptionsRole)) << "unchanged";
    // An empty list is refused, so a combobox keeps its choices.
    EXPECT_FALSE(model.setData(remote, QVariantList(), TreeModel::NodeOptionsRole));
    EXPECT_FALSE(model.setData(path(model, {"电机", "CAN协议", "超时时间"}), targets, TreeModel::NodeOptionsRole))
        << "an input row has no choices";
    // Four calls were made but only the first changed anything, so there is one signal.
    EXPECT_EQ(changed.count(), 1);
}

TEST(TreeModel, SetDataEmitsOnlyOnChange)
{
    TreeModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex baud = path(model, {"电机", "CAN协议", "波特率"});
    const QVariantList options = model.data(baud, TreeModel::NodeOptionsRole).toList();

    // None of these five calls may change anything: the value is already 1000, a combobox cannot
    // lose its choices, the name is not editable, the index is invalid, and the row is already
    // unchecked.
    EXPECT_FALSE(model.setData(baud, QStringLiteral("1000"), TreeModel::NodeValueRole));
    EXPECT_FALSE(model.setData(baud, QVariantList(), TreeModel::NodeOptionsRole));
    EXPECT_FALSE(model.setData(baud, QStringLiteral("x"), TreeModel::DisplayRole));
    EXPECT_FALSE(model.setData(QModelIndex(), true, TreeModel::NodeCheckedRole));
    EXPECT_FALSE(model.setData(baud, false, TreeModel::NodeCheckedRole));
    EXPECT_EQ(changed.count(), 0);
    // The refused empty list must not have cleared the choices on its way to returning false.
    EXPECT_EQ(model.data(baud, TreeModel::NodeOptionsRole).toList(), options);

    EXPECT_TRUE(model.setData(baud, QStringLiteral("250"), TreeModel::NodeValueRole));
    EXPECT_TRUE(model.setData(baud, true, TreeModel::ExpandedRole));
    // Stops the test on a wrong count, because the reads of the first signal below need it to
    // exist.
    ASSERT_EQ(changed.count(), 2);
    // The signal carries the top left index, the bottom right index and the roles. Both corners
    // are the edited row, so a view refreshes just that one.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), baud);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), baud);
    // In Qt an empty role list means that any role may have changed, so views reread the whole
    // row.
    EXPECT_TRUE(changed.at(0).at(2).value<QList<int>>().isEmpty());
    EXPECT_EQ(model.data(baud, TreeModel::NodeValueRole).toString(), "250");
    EXPECT_TRUE(model.data(baud, TreeModel::ExpandedRole).toBool());

    EXPECT_EQ(model.flags(baud), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
}

TEST(TreeNode, ChildrenRowsAndColumns)
{
    TreeNode root({"root"});
    auto *a = new TreeNode({"a", "b"});
    root.appendChild(a);
    // A null child is ignored, so the count stays at 1.
    root.appendChild(nullptr);
    EXPECT_EQ(root.childCount(), 1);
    EXPECT_EQ(a->parentNode(), &root);
    EXPECT_EQ(a->row(), 0);
    // The root has no parent to be counted in and reports row 0.
    EXPECT_EQ(root.row(), 0);
    // Position 1 equals the child count and is the first one out of range; it gives null, as a
    // negative position does.
    EXPECT_EQ(root.child(1), nullptr);
    EXPECT_EQ(root.child(-1), nullptr);
    EXPECT_EQ(a->columnCount(), 2);
    EXPECT_EQ(a->data(1).toString(), "b");
    // Column 2 is one past the last of two columns: reading gives an invalid variant, and writing
    // is refused instead of adding a column.
    EXPECT_FALSE(a->data(2).isValid());
    EXPECT_FALSE(a->setData(2, 1));
    EXPECT_TRUE(a->setData(0, "z"));
    EXPECT_EQ(a->data(0).toString(), "z");
}

namespace {

// The tree's choices of the setting at `names` as {key, value} rows with integer values.
QList<QPair<QString, int>> treeChoices(const TreeModel &model, const QStringList &names)
{
    // The tree keeps its values as strings, so "2" becomes 2 here to compare with the integers of
    // the shared lists. A path that is not found gives no rows, which cannot match a filled list.
    QList<QPair<QString, int>> rows;
    for (const QVariant &option : model.data(path(model, names), TreeModel::NodeOptionsRole).toList())
        rows.append({option.toMap().value("key").toString(), option.toMap().value("value").toInt()});
    return rows;
}

QList<QPair<QString, int>> listRows(CanOptionLists::List list)
{
    // Keeps the order of the list, so the comparisons also require the tree to offer the choices
    // in the same order.
    QList<QPair<QString, int>> rows;
    for (const CanOption &option : CanOptionLists::options(list))
        rows.append({QString::fromLatin1(option.key), option.value});
    return rows;
}

} // namespace

TEST(CanOptionLists, TheConfigurationTreeOffersTheDialogsLists)
{
    const TreeModel tree;
    // Each device's settings must match the list meant for it: the two bit rate lists differ, with
    // six rows for the motor and three for the hand.
    EXPECT_EQ(treeChoices(tree, {"电机", "CAN协议", "通讯方式"}), listRows(CanOptionLists::List::SearchCanTypes));
    EXPECT_EQ(treeChoices(tree, {"电机", "CAN协议", "波特率"}), listRows(CanOptionLists::List::JointBitRates));
    EXPECT_EQ(treeChoices(tree, {"手", "CAN协议", "波特率"}), listRows(CanOptionLists::List::HandBitRates));
    EXPECT_EQ(listRows(CanOptionLists::List::JointBitRates).size(), 6);
    EXPECT_EQ(listRows(CanOptionLists::List::CommuCanTypes),
              (QList<QPair<QString, int>>{{"Can-DOVE", 4}, {"Canopen4-DOVE", 2}, {"CAN(socket)", 5}}))
        << "the settings dialog stores 4 for the ControlCAN adapter, not the search's 0";
}

TEST(CanOptionLists, TheModelReadsAsTheDialogsListModelsDid)
{
    CanOptionModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    struct Case {
        CanOptionModel::OptionList list;
        int count;
        int lastValue;
        // The row that holds the value 500, or -1 where the list does not offer it.
        int rowOf500;
    };
    // One model is switched through lists of 6, 3, 2 and 3 rows, so it has to both shrink and grow
    // while the tester watches.
    for (const Case &c : {Case{CanOptionModel::JointBitRates, 6, 50, 1}, Case{CanOptionModel::HandBitRates, 3, 250, 1},
                          Case{CanOptionModel::SearchCanTypes, 2, 2, -1}, Case{CanOptionModel::CommuCanTypes, 3, 5, -1}}) {
        SCOPED_TRACE(int(c.list));
        model.setList(c.list);
        EXPECT_EQ(model.count(), c.count);
        EXPECT_EQ(model.rowCount(), c.count);
        // The last row is the count minus one: row 5 of the six joint rates holds 50. Reading by
        // row and reading by role must agree on it.
        EXPECT_EQ(model.get(c.count - 1).value("value").toInt(), c.lastValue);
        EXPECT_EQ(model.data(model.index(c.count - 1), CanOptionModel::ValueRole).toInt(), c.lastValue);
        EXPECT_EQ(model.rowOfValue(500), c.rowOf500);
        // A row equal to the count is the first one past the end; like -1, it gives an empty map.
        EXPECT_TRUE(model.get(c.count).isEmpty());
        EXPECT_TRUE(model.get(-1).isEmpty());
    }
    model.setList(CanOptionModel::CommuCanTypes);
    // Row 2 is the last of the three settings choices, the one with the value 5.
    EXPECT_EQ(model.data(model.index(2), CanOptionModel::KeyRole).toString(), "CAN(socket)");
    // This is the name under which QML reads the role.
    EXPECT_EQ(model.roleNames().value(CanOptionModel::KeyRole), "key");
    // The values here are 4, 2 and 5, so looking up 0 must report no row and not fall back to the
    // first one.
    EXPECT_EQ(model.rowOfValue(0), -1) << "0 is not offered in the settings";
}
