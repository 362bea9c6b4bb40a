/*
 * Turns row and cell change announcements into dataChanged signals after checking the row bounds,
 * and exposes the item model's protected begin/end row calls to the parameter interface.
 */
#include "uikit/tableparamsmodelbase.h"

TableParamsModelBase::TableParamsModelBase(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TableParamsModelBase::rowChanged(int row)
{
    rowsChanged(row, row);
}

void TableParamsModelBase::cellsChanged(int row, int firstColumn, int lastColumn)
{
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return;
    Q_EMIT dataChanged(index(row, firstColumn), index(row, lastColumn));
}

void TableParamsModelBase::rowsChanged(int firstRow, int lastRow)
{
    // A reversed or out-of-range span, or a table with no columns, sends nothing; with 4 rows,
    // rows 2 to 5 are dropped because 5 is not below 4.
    if (firstRow < 0 || lastRow >= rowCount() || firstRow > lastRow || columnCount() == 0)
        return;
    Q_EMIT dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1));
}

void TableParamsModelBase::beginInsertParamRows(int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void TableParamsModelBase::endInsertParamRows()
{
    endInsertRows();
}

void TableParamsModelBase::beginRemoveParamRows(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void TableParamsModelBase::endRemoveParamRows()
{
    endRemoveRows();
}
