#pragma once

#include <QTableView>

// The table view of every parameter table.
class TableParamsView : public QTableView
{
    Q_OBJECT
public:
    explicit TableParamsView(QWidget *parent = nullptr);

    // Writes the value of a cell editor that is open, and closes it, so that
    // an operation on the document (a write to the modules, a save, closing
    // the window) sees what the user has typed.
    void commitOpenEditor();
    // The same for every parameter table inside `root`.
    static void commitOpenEditors(QWidget *root);

public Q_SLOTS:
    // Repaints one cell, e.g. when a painted-only delegate changes its look.
    void updateIndex(const QModelIndex &index);
};
