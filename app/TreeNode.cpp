/*
 * Keeps tree nodes linked both ways: a parent owns its list of children, and each child points
 * back without owning.
 */
#include "TreeNode.h"

// A parent given here only sets the back pointer; the node enters the parent's list, and its
// ownership, through appendChild().
TreeNode::TreeNode(const QVariantList &data, TreeNode *parent)
    : m_columnData(data)
    , m_parentNode(parent)
{
}

TreeNode::~TreeNode()
{
    qDeleteAll(m_children);
}

void TreeNode::appendChild(TreeNode *child)
{
    if (!child)
        return;
    child->m_parentNode = this;
    // Append a node only once, since every list holding it deletes it.
    m_children.append(child);
}

TreeNode *TreeNode::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int TreeNode::childCount() const
{
    return int(m_children.size());
}

int TreeNode::columnCount() const
{
    return int(m_columnData.size());
}

QVariant TreeNode::data(int column) const
{
    return column >= 0 && column < m_columnData.size() ? m_columnData.at(column) : QVariant();
}

bool TreeNode::setData(int column, const QVariant &value)
{
    if (column < 0 || column >= m_columnData.size())
        return false;
    m_columnData[column] = value;
    return true;
}

int TreeNode::row() const
{
    if (!m_parentNode)
        return 0;
    return int(m_parentNode->m_children.indexOf(const_cast<TreeNode *>(this)));
}
