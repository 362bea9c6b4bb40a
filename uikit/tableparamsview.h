#pragma once

#include <QTableView>

// The table view of every parameter table.
class TableParamsView : public QTableView
{
    Q_OBJECT
public:
    explicit TableParamsView(QWidget *parent = nullptr);

public Q_SLOTS:
    // Repaints one cell, e.g. when a painted-only delegate changes its look.
    void updateIndex(const QModelIndex &index);
};
