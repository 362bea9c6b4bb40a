/*
 * Declares a tree model that also implements TableParamsModelIface, so code written against the
 * flat-table interface can drive it. Row numbers in that interface refer to top-level rows. The
 * model owns its invisible root and the parameters that form its columns.
 */
#pragma once

#include <QAbstractItemModel>
#include <QList>

#include "uikit/tableparameter.h"
#include "uikit/tableparamsmodeliface.h"
#include "uikit/treeparamsbaseitem.h"

// A tree model over TreeParamsBaseItem nodes whose columns are parameters,
// as TableParamsModel is for flat tables. The model owns an invisible root
// whose children are the top-level rows, and its column parameters.
class TreeParamsBaseModel : public QAbstractItemModel, public TableParamsModelIface
{
    Q_OBJECT
public:
    using Param = TableParameter<TreeParamsBaseItem *>;

    explicit TreeParamsBaseModel(QObject *parent = nullptr);
    ~TreeParamsBaseModel() override;

    // Takes ownership, and the parameter's position becomes its column; no column notification is
    // sent.
    void addParameter(Param *param) { m_params.append(param); }
    // Null for a column out of range.
    Param *parameter(int column) const { return m_params.value(column); }

    TreeParamsBaseItem *rootItem() const { return m_root; }
    // The root for an invalid or foreign index.
    TreeParamsBaseItem *itemFromIndex(const QModelIndex &index) const;
    // Invalid for the root and for detached items.
    QModelIndex indexFromItem(const TreeParamsBaseItem *item, int column = 0) const;

    // Structure changes with their notifications; `parent` none means the root.
    void insertItem(TreeParamsBaseItem *parent, int row, TreeParamsBaseItem *item);
    void appendItem(TreeParamsBaseItem *parent, TreeParamsBaseItem *item);
    // Deletes the item with its subtree; it does nothing for the root or a detached item.
    void removeItem(TreeParamsBaseItem *item);
    // Removes every row under a model reset and keeps the parameters.
    void clear();
    // Refreshes every column of the item's row.
    void itemChanged(TreeParamsBaseItem *item);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Rows here are top-level rows.
    void rowChanged(int row) override;
    void cellsChanged(int row, int firstColumn, int lastColumn) override;
    void rowsChanged(int firstRow, int lastRow) override;
    // Each begin call must be matched by its end call, with the caller changing the root's
    // children in between.
    void beginInsertParamRows(int first, int last) override;
    void endInsertParamRows() override;
    void beginRemoveParamRows(int first, int last) override;
    void endRemoveParamRows() override;
    int paramCount() const override { return int(m_params.size()); }
    QAbstractItemDelegate *paramDelegate(int column, QObject *parent) const override;
    int paramWidth(int column) const override;
    QAbstractItemModel *model() override { return this; }

private:
    // Created by the constructor and deleted by the destructor.
    TreeParamsBaseItem *m_root;
    QList<Param *> m_params;
};
