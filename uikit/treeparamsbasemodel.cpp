/*
 * Adapts a TreeParamsBaseItem tree to Qt's item model: each index carries its item as the internal
 * pointer, and each column is the parameter at that position. Reads, writes and flags of a cell
 * are passed to the column's parameter together with the item. Structural changes must go through
 * insertItem, removeItem and clear, so that the begin and end notifications bracket every change
 * to the tree.
 */
#include "uikit/treeparamsbasemodel.h"

#include <QtAlgorithms>

TreeParamsBaseModel::TreeParamsBaseModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(new TreeParamsBaseItem)
{
}

TreeParamsBaseModel::~TreeParamsBaseModel()
{
    delete m_root;
    // The parameters are owned as well and are deleted after the tree.
    qDeleteAll(m_params);
}

TreeParamsBaseItem *TreeParamsBaseModel::itemFromIndex(const QModelIndex &index) const
{
    // An invalid index, or one from another model, maps to the root, so top-level queries are
    // answered from the root.
    if (!index.isValid() || index.model() != this)
        return m_root;
    return static_cast<TreeParamsBaseItem *>(index.internalPointer());
}

QModelIndex TreeParamsBaseModel::indexFromItem(const TreeParamsBaseItem *item, int column) const
{
    // The root and detached items have no index; the row is found by a linear search of the
    // parent's child list.
    if (!item || item == m_root || !item->parentItem())
        return QModelIndex();
    return createIndex(item->row(), column, const_cast<TreeParamsBaseItem *>(item));
}

void TreeParamsBaseModel::insertItem(TreeParamsBaseItem *parent, int row, TreeParamsBaseItem *item)
{
    if (!parent)
        parent = m_root;
    // The row is clamped here so the row announced to views matches where insertChild will place
    // the item, e.g. -1 with four children becomes 4.
    if (row < 0 || row > parent->childCount())
        row = parent->childCount();
    beginInsertRows(indexFromItem(parent), row, row);
    parent->insertChild(row, item);
    endInsertRows();
}

void TreeParamsBaseModel::appendItem(TreeParamsBaseItem *parent, TreeParamsBaseItem *item)
{
    insertItem(parent, -1, item);
}

void TreeParamsBaseModel::removeItem(TreeParamsBaseItem *item)
{
    // The root and detached items have no parent, so removing them does nothing.
    TreeParamsBaseItem *parent = item ? item->parentItem() : nullptr;
    if (!parent)
        return;
    const int row = item->row();
    beginRemoveRows(indexFromItem(parent), row, row);
    // The item and its whole subtree are deleted between the notifications.
    delete parent->takeChild(row);
    endRemoveRows();
}

void TreeParamsBaseModel::clear()
{
    beginResetModel();
    // Taking from the end means no remaining child changes row while the root is emptied.
    while (m_root->childCount() > 0)
        delete m_root->takeChild(m_root->childCount() - 1);
    endResetModel();
}

void TreeParamsBaseModel::itemChanged(TreeParamsBaseItem *item)
{
    // With no parameters the last column would be -1, so nothing is emitted.
    if (!item || item == m_root || m_params.isEmpty())
        return;
    // With three parameters this refreshes columns 0 to 2 of the item's row.
    Q_EMIT dataChanged(indexFromItem(item, 0), indexFromItem(item, int(m_params.size()) - 1));
}

QModelIndex TreeParamsBaseModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= m_params.size())
        return QModelIndex();
    TreeParamsBaseItem *parentItem = itemFromIndex(parent);
    // Only column 0 has children; a parent index in any other column yields no child index, and
    // rowCount gives 0 for it.
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    // child() returns null for a row out of range, which gives an invalid index.
    TreeParamsBaseItem *child = parentItem->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeParamsBaseModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return QModelIndex();
    // The parent index is always in column 0.
    return indexFromItem(itemFromIndex(child)->parentItem());
}

int TreeParamsBaseModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return itemFromIndex(parent)->childCount();
}

int TreeParamsBaseModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(m_params.size());
}

QVariant TreeParamsBaseModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    return m_params.at(index.column())->data(itemFromIndex(index), role);
}

bool TreeParamsBaseModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    Param *param = m_params.at(index.column());
    TreeParamsBaseItem *item = itemFromIndex(index);
    const bool accepted = param->setData(item, value, role);
    if (accepted) {
        // A parameter that affects its whole row refreshes every column of the item; otherwise
        // only this cell, and a parameter with neither flag emits no signal.
        if (param->changesRow())
            itemChanged(item);
        else if (param->changesCell())
            Q_EMIT dataChanged(index, index);
    }
    return accepted;
}

QVariant TreeParamsBaseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_params.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_params.at(section)->name();
    if (role == Qt::ToolTipRole)
        return m_params.at(section)->headerToolTip();
    return QVariant();
}

Qt::ItemFlags TreeParamsBaseModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return m_params.at(index.column())->flags(itemFromIndex(index));
}

void TreeParamsBaseModel::rowChanged(int row)
{
    // A bad row gives a null item, which itemChanged ignores.
    itemChanged(m_root->child(row));
}

void TreeParamsBaseModel::cellsChanged(int row, int firstColumn, int lastColumn)
{
    TreeParamsBaseItem *item = m_root->child(row);
    if (item)
        Q_EMIT dataChanged(indexFromItem(item, firstColumn), indexFromItem(item, lastColumn));
}

void TreeParamsBaseModel::rowsChanged(int firstRow, int lastRow)
{
    // When firstRow exceeds lastRow the loop does nothing.
    for (int row = firstRow; row <= lastRow; ++row)
        rowChanged(row);
}

void TreeParamsBaseModel::beginInsertParamRows(int first, int last)
{
    // Parameter rows are top-level rows, so their parent is the root's invalid index.
    beginInsertRows(QModelIndex(), first, last);
}

void TreeParamsBaseModel::endInsertParamRows()
{
    endInsertRows();
}

void TreeParamsBaseModel::beginRemoveParamRows(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void TreeParamsBaseModel::endRemoveParamRows()
{
    endRemoveRows();
}

QAbstractItemDelegate *TreeParamsBaseModel::paramDelegate(int column, QObject *parent) const
{
    // value() gives null for a column out of range, which yields no delegate here and width 0
    // below.
    const Param *param = m_params.value(column);
    return param ? param->createDelegate(parent) : nullptr;
}

int TreeParamsBaseModel::paramWidth(int column) const
{
    const Param *param = m_params.value(column);
    return param ? param->width() : 0;
}
