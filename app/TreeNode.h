#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QList>

// One row of a TreeModel. A node owns its children and deletes them with itself.
class TreeNode
{
public:
    explicit TreeNode(const QVariantList &data, TreeNode *parent = nullptr);
    ~TreeNode();

    TreeNode(const TreeNode &) = delete;
    TreeNode &operator=(const TreeNode &) = delete;

    // Takes ownership; a null child is ignored.
    void appendChild(TreeNode *child);
    TreeNode *child(int row) const;
    int childCount() const;
    int columnCount() const;
    QVariant data(int column) const;
    bool setData(int column, const QVariant &value);
    // Index in the parent's children; 0 for the root, -1 when the parent does not hold it.
    int row() const;
    TreeNode *parentNode() const { return m_parentNode; }

    QString displayName;
    QString nodeType;       // editor kind: "checkbox", "combobox" or "input"
    QVariant nodeValue;
    bool checked = false;
    bool expanded = false;
    QVariantList options;   // combobox choices: maps with "key" (shown) and "value" (stored)
    QString placeholder;
    int depth = 0;          // 0 device family, 1 protocol, 2 setting

private:
    QList<TreeNode *> m_children; // owned
    QVariantList m_columnData;
    TreeNode *m_parentNode;       // not owned
};
