/*
 * Keeps the parent link and the owned child list of a tree node consistent, setting or clearing
 * the parent pointer whenever a child enters or leaves the list.
 */
#include "uikit/treeparamsbaseitem.h"

TreeParamsBaseItem::~TreeParamsBaseItem()
{
    // The list is emptied before any child is deleted, so during destruction this item no longer
    // reports the children being destroyed.
    const QList<TreeParamsBaseItem *> children = m_children;
    m_children.clear();
    for (TreeParamsBaseItem *child : children)
        delete child;
}

int TreeParamsBaseItem::childRow(const TreeParamsBaseItem *child) const
{
    return int(m_children.indexOf(const_cast<TreeParamsBaseItem *>(child)));
}

int TreeParamsBaseItem::row() const
{
    return m_parent ? m_parent->childRow(this) : -1;
}

void TreeParamsBaseItem::insertChild(int row, TreeParamsBaseItem *child)
{
    // With three children, a row of -1 or 7 becomes 3, so the child is appended.
    if (row < 0 || row > m_children.size())
        row = childCount();
    child->m_parent = this;
    m_children.insert(row, child);
}

TreeParamsBaseItem *TreeParamsBaseItem::takeChild(int row)
{
    if (row < 0 || row >= m_children.size())
        return nullptr;
    TreeParamsBaseItem *child = m_children.takeAt(row);
    child->m_parent = nullptr;
    return child;
}
