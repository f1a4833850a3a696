#pragma once

#include <QAbstractItemModel>
#include <memory>

class TreeNode;

// The device-configuration tree for QML tree views: which device families to search for and
// every connection setting with its editor kind, default and choices. The tree is built at
// construction and never changes shape; only values, check and expansion states change.
// The role numbers are the TreeRoles values themselves (0 to 9), not user roles.
// GUI thread only.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum TreeRoles {
        DisplayRole = 0,
        NodeTypeRole,
        NodeValueRole,
        NodeCheckedRole,
        ExpandedRole,
        NodeOptionsRole,
        NodePlaceholderRole,
        HasChildrenRole,
        DepthRole,
        ParentCheckedRole
    };
    Q_ENUM(TreeRoles)

    explicit TreeModel(QObject *parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void buildDeviceConfigTree();
    TreeNode *nodeFor(const QModelIndex &index) const;

    std::unique_ptr<TreeNode> m_root;
};
