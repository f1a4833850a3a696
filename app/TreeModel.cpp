/*
 * Builds a fixed tree of connection settings and serves it to QML through Qt's item model
 * interface. The constructor fills the tree from small node factories, three levels deep under a
 * hidden root: device family, protocol, setting. A view then asks index() for a row, gets an index
 * carrying the TreeNode pointer, and reads or writes that node through data() and setData().
 * nodeFor() turns an index back into its node, with the root standing for an invalid index. Since
 * no node is added or removed later, those pointers stay valid as long as the model lives.
 */
#include "TreeModel.h"

#include "CanOptionLists.h"
#include "TreeNode.h"

#include <QVariantMap>

namespace {

struct Choice
{
    QString key;   // shown
    QString value; // stored
};

// QML cannot read a plain struct such as Choice, so each one becomes a map.
QVariantList toOptions(const QList<Choice> &choices)
{
    QVariantList options;
    for (const Choice &c : choices)
        options.append(QVariantMap{{QStringLiteral("key"), c.key}, {QStringLiteral("value"), c.value}});
    return options;
}

QList<Choice> sameShownAndStored(const QStringList &values)
{
    QList<Choice> choices;
    for (const QString &v : values)
        choices.append({v, v});
    return choices;
}

// Numbers are stored as text, so an option value of 1000 becomes "1000", the same form as the
// defaults in buildDeviceConfigTree().
QList<Choice> canChoices(CanOptionLists::List list)
{
    QList<Choice> choices;
    for (const CanOption &option : CanOptionLists::options(list))
        choices.append({QString::fromLatin1(option.key), QString::number(option.value)});
    return choices;
}

// The depth is stored as given, not worked out from the tree, so it has to agree with where the
// caller appends the node. The caller owns the node until then.
TreeNode *groupNode(const QString &name, int depth, bool checkedAndExpanded)
{
    auto *node = new TreeNode({name});
    node->displayName = name;
    node->nodeType = QStringLiteral("checkbox");
    node->depth = depth;
    node->checked = checkedAndExpanded;
    node->expanded = checkedAndExpanded;
    return node;
}

// The value is the stored side of a choice, not the shown one: "1000000" stands for the cycle time
// shown as "1ms". The depth is fixed at 2, so the node belongs under a protocol group.
TreeNode *comboNode(const QString &name, const QString &value, const QList<Choice> &choices)
{
    auto *node = new TreeNode({name});
    node->displayName = name;
    node->nodeType = QStringLiteral("combobox");
    node->nodeValue = value;
    node->options = toOptions(choices);
    node->depth = 2;
    return node;
}

TreeNode *inputNode(const QString &name, const QString &value, const QString &placeholder)
{
    auto *node = new TreeNode({name});
    node->displayName = name;
    node->nodeType = QStringLiteral("input");
    node->nodeValue = value;
    node->placeholder = placeholder;
    node->depth = 2;
    return node;
}

// Each protocol group gets a node of its own, so setData() can replace the choices of one without
// touching the others.
TreeNode *remoteNode()
{
    return comboNode(QStringLiteral("远端连接"), QStringLiteral("本地"),
                     {{QStringLiteral("本地"), QStringLiteral("本地")}});
}

// True when every group above the node is checked; the node's own state does not count. With the
// hand family unchecked and its RS485 group checked, a port setting passes the first test, then
// fails at the family and gets false.
bool ancestorsChecked(const TreeNode *node)
{
    const TreeNode *parent = node->parentNode();
    // The walk has to stop below the root: its checked flag stays false, so testing it would give
    // false for every row.
    if (!parent || !parent->parentNode())
        return true; // the parent is the root (or absent)
    return parent->checked && ancestorsChecked(parent);
}

} // namespace

TreeModel::TreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<TreeNode>(QVariantList{QStringLiteral("设备配置")}))
{
    // No insert signals are needed, as no view can be attached before the constructor has run.
    buildDeviceConfigTree();
}

// Defined here because unique_ptr needs the complete TreeNode to delete it, and the header only
// declares that class.
TreeModel::~TreeModel() = default;

void TreeModel::buildDeviceConfigTree()
{
    // The motor branch starts checked and open and the hand branch unchecked and closed, so
    // ParentCheckedRole is at first true for motor settings and false for hand settings.
    TreeNode *motor = groupNode(QStringLiteral("电机"), 0, true);
    TreeNode *motorCan = groupNode(QStringLiteral("CAN协议"), 1, true);
    TreeNode *motorEcat = groupNode(QStringLiteral("ECAT协议"), 1, true);
    TreeNode *hand = groupNode(QStringLiteral("手"), 0, false);
    TreeNode *handRs485 = groupNode(QStringLiteral("RS485协议"), 1, false);
    TreeNode *handCan = groupNode(QStringLiteral("CAN协议"), 1, false);

    QStringList deviceNumbers;
    for (int i = 0; i <= 9; ++i)
        deviceNumbers << QString::number(i);
    motorCan->appendChild(comboNode(QStringLiteral("设备号"), "0", sameShownAndStored(deviceNumbers)));
    motorCan->appendChild(comboNode(QStringLiteral("通讯方式"), "0", canChoices(CanOptionLists::List::SearchCanTypes)));
    motorCan->appendChild(comboNode(QStringLiteral("通道选择"), "0",
                                    {{QStringLiteral("通道1"), "0"}, {QStringLiteral("通道2"), "1"}}));
    motorCan->appendChild(comboNode(QStringLiteral("波特率"), "1000", canChoices(CanOptionLists::List::JointBitRates)));
    motorCan->appendChild(inputNode(QStringLiteral("超时时间"), "100", QStringLiteral("输入超时时间(ms)")));
    motorCan->appendChild(inputNode(QStringLiteral("起始ID"), "1", QStringLiteral("输入起始ID")));
    motorCan->appendChild(inputNode(QStringLiteral("结束ID"), "127", QStringLiteral("输入结束ID")));
    motorCan->appendChild(remoteNode());

    motorEcat->appendChild(comboNode(QStringLiteral("主站设备类型"), "0",
                                     {{"USB", "0"}, {"XFU-PCIE", "1"}, {"XFU-USB", "2"}}));
    // Cycle times are stored in nanoseconds.
    motorEcat->appendChild(comboNode(QStringLiteral("周期时间"), "1000000",
                                     {{"0.25ms", "250000"}, {"0.5ms", "500000"}, {"1ms", "1000000"},
                                      {"2ms", "2000000"}, {"4ms", "4000000"}}));
    motorEcat->appendChild(inputNode(QStringLiteral("从站地址"), "0", QStringLiteral("0~40/0~127")));
    motorEcat->appendChild(remoteNode());

    QStringList ports;
    for (int i = 1; i <= 10; ++i)
        ports << QStringLiteral("COM%1").arg(i);
    handRs485->appendChild(comboNode(QStringLiteral("端口"), "COM1", sameShownAndStored(ports)));
    handRs485->appendChild(comboNode(QStringLiteral("波特率"), "115200",
                                     {{"1000000bps", "1000000"}, {"500000bps", "500000"},
                                      {"250000bps", "250000"}, {"115200bps", "115200"},
                                      {"9600bps", "9600"}}));
    handRs485->appendChild(comboNode(QStringLiteral("数据位"), "8", sameShownAndStored({"5", "6", "7", "8"})));
    handRs485->appendChild(comboNode(QStringLiteral("停止位"), "1", sameShownAndStored({"1", "1.5", "2"})));
    handRs485->appendChild(comboNode(QStringLiteral("校验位"), "0", {{"None", "0"}}));
    handRs485->appendChild(remoteNode());

    handCan->appendChild(comboNode(QStringLiteral("设备索引"), "0", {{"Device1", "0"}, {"Device2", "1"}}));
    handCan->appendChild(comboNode(QStringLiteral("通道索引"), "0", {{"Channel1", "0"}, {"Channel2", "1"}}));
    handCan->appendChild(comboNode(QStringLiteral("波特率"), "1000", canChoices(CanOptionLists::List::HandBitRates)));
    handCan->appendChild(inputNode("id", "0", QStringLiteral("输入id")));
    handCan->appendChild(inputNode("Start ID", "0", QStringLiteral("输入起始ID")));
    handCan->appendChild(inputNode("End ID", "10", QStringLiteral("输入结束ID")));
    handCan->appendChild(remoteNode());

    // The order of the appends sets the row numbers, so motors are row 0 and hands row 1. Once
    // both families hang on m_root, it owns the whole tree.
    motor->appendChild(motorCan);
    motor->appendChild(motorEcat);
    hand->appendChild(handRs485);
    hand->appendChild(handCan);
    m_root->appendChild(motor);
    m_root->appendChild(hand);
}

TreeNode *TreeModel::nodeFor(const QModelIndex &index) const
{
    // The pointer is cast without a type check, so only indexes made by this model may be passed
    // in.
    if (index.isValid() && index.internalPointer())
        return static_cast<TreeNode *>(index.internalPointer());
    return m_root.get();
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() asks rowCount() and columnCount(), so negative or too large positions end here.
    if (!hasIndex(row, column, parent))
        return {};
    TreeNode *child = nodeFor(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    TreeNode *parentNode = nodeFor(index)->parentNode();
    // The root has no index, so a device family reports an invalid parent, which marks it as top
    // level.
    if (!parentNode || parentNode == m_root.get())
        return {};
    // Column 0 matches rowCount(), which gives children to that column only.
    return createIndex(parentNode->row(), 0, parentNode);
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return nodeFor(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex &) const
{
    // The root holds one data value, so this is 1 for every parent.
    return m_root->columnCount();
}

QVariant TreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const TreeNode *node = nodeFor(index);
    // The role numbers overlap Qt's built-in ones: Qt::EditRole is 2, so a generic edit request
    // reaches NodeValueRole.
    switch (role) {
    case DisplayRole:
        return node->displayName;
    case NodeTypeRole:
        return node->nodeType;
    case NodeValueRole:
        return node->nodeValue;
    case NodeCheckedRole:
        return node->checked;
    case ExpandedRole:
        return node->expanded;
    case NodeOptionsRole:
        // An empty list for a node without choices, so QML always gets an array.
        return QVariant(node->options);
    case NodePlaceholderRole:
        return node->placeholder;
    case HasChildrenRole:
        return node->childCount() > 0;
    case DepthRole:
        return node->depth;
    case ParentCheckedRole:
        return ancestorsChecked(node);
    default:
        return {};
    }
}

bool TreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Without this test nodeFor() would return the root and the write would change it.
    if (!index.isValid())
        return false;
    TreeNode *node = nodeFor(index);
    switch (role) {
    case NodeCheckedRole:
        // An unchanged value returns false and sends no signal, so a binding that writes back what
        // it read does not loop.
        if (node->checked == value.toBool())
            return false;
        node->checked = value.toBool();
        break;
    case ExpandedRole:
        if (node->expanded == value.toBool())
            return false;
        node->expanded = value.toBool();
        break;
    case NodeValueRole:
        if (node->nodeValue == value)
            return false;
        node->nodeValue = value;
        break;
    case NodeOptionsRole: {
        // The choices of a combobox row (the search window fills the remote rows with targets);
        // a combobox keeps at least one.
        if (node->nodeType != QLatin1String("combobox"))
            return false;
        // A value that cannot be converted to a list becomes an empty one and is refused below.
        const QVariantList options = value.toList();
        if (options.isEmpty() || node->options == options)
            return false;
        // nodeValue is left as it is; choosing among the new entries is a separate write to
        // NodeValueRole.
        node->options = options;
        break;
    }
    default:
        return false;
    }
    // An empty role list tells views that any role may have changed.
    emit dataChanged(index, index, {});
    return true;
}

Qt::ItemFlags TreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Group and setting rows get the same flags; setData() decides by role and node type what can
    // be written.
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}
