#include "uikit/tableparamsview.h"

TableParamsView::TableParamsView(QWidget *parent)
    : QTableView(parent)
{
}

void TableParamsView::updateIndex(const QModelIndex &index)
{
    update(index);
}
