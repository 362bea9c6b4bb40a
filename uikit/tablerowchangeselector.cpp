/*
 * Follows row inserts, removals, moves and resets in the view's model and puts the current index
 * and a row selection on the row that should now hold them, keeping the current column. It listens
 * to the model the view has at construction.
 */
#include "uikit/tablerowchangeselector.h"

#include <QAbstractItemView>

TableRowChangeSelector::TableRowChangeSelector(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &TableRowChangeSelector::onRowInserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TableRowChangeSelector::onRowRemoved);
    connect(model, &QAbstractItemModel::rowsMoved, this, &TableRowChangeSelector::onRowMoved);
    connect(model, &QAbstractItemModel::modelReset, this, &TableRowChangeSelector::onReset);
}

void TableRowChangeSelector::onRowInserted(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(last)
    if (!parent.isValid())
        selectRow(first);
}

void TableRowChangeSelector::onRowRemoved(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(last)
    if (!parent.isValid())
        selectRow(qMin(first, m_view->model()->rowCount() - 1));
}

void TableRowChangeSelector::onRowMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                                        const QModelIndex &destinationParent, int destinationRow)
{
    if (sourceParent.isValid() || destinationParent.isValid())
        return;
    // The destination is counted before the moved rows left; moving down shifts it.
    selectRow(destinationRow > sourceEnd ? destinationRow - (sourceEnd - sourceStart + 1) : destinationRow);
}

void TableRowChangeSelector::onReset()
{
    selectRow(0);
}

void TableRowChangeSelector::selectRow(int row)
{
    QAbstractItemModel *model = m_view->model();
    if (!model || row < 0 || row >= model->rowCount() || !m_view->selectionModel())
        return;
    // With no current index the column is -1, so column 0 is used.
    const int column = qMax(0, m_view->currentIndex().column());
    m_view->selectionModel()->setCurrentIndex(model->index(row, column),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
