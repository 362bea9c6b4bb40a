#pragma once

#include <QModelIndex>
#include <QObject>

class QAbstractItemView;

// Keeps the selection on a sensible row as the model changes: a new row is
// selected, a removed row passes the selection to the row that took its
// place (or the last one), a moved row keeps it, and after a reset the first
// row has it.
class TableRowChangeSelector : public QObject
{
    Q_OBJECT
public:
    explicit TableRowChangeSelector(QAbstractItemView *view);

public Q_SLOTS:
    void onRowInserted(const QModelIndex &parent, int first, int last);
    void onRowRemoved(const QModelIndex &parent, int first, int last);
    void onRowMoved(const QModelIndex &sourceParent, int sourceStart, int sourceEnd,
                    const QModelIndex &destinationParent, int destinationRow);
    void onReset();
    void selectRow(int row);

private:
    QAbstractItemView *m_view;
};
