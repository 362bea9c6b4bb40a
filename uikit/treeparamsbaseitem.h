#pragma once

#include <QList>

// A node of a parameter tree: a parent and ordered children, which it owns.
class TreeParamsBaseItem
{
public:
    TreeParamsBaseItem() = default;
    TreeParamsBaseItem(const TreeParamsBaseItem &) = delete;
    TreeParamsBaseItem &operator=(const TreeParamsBaseItem &) = delete;
    virtual ~TreeParamsBaseItem();

    TreeParamsBaseItem *parentItem() const { return m_parent; }
    int childCount() const { return int(m_children.size()); }
    TreeParamsBaseItem *child(int row) const { return m_children.value(row); }
    const QList<TreeParamsBaseItem *> &children() const { return m_children; }
    int childRow(const TreeParamsBaseItem *child) const;
    // Row under the parent; -1 for a root.
    int row() const;

    // Takes ownership; a row outside the children appends.
    void insertChild(int row, TreeParamsBaseItem *child);
    void appendChild(TreeParamsBaseItem *child) { insertChild(childCount(), child); }
    // Gives up ownership and returns the child, or none for a bad row.
    TreeParamsBaseItem *takeChild(int row);

private:
    TreeParamsBaseItem *m_parent = nullptr;
    QList<TreeParamsBaseItem *> m_children;
};
