/*
 * A table view that can push an open cell editor's contents into the model on demand, for one view
 * or for every such view under a widget.
 */
#include "uikit/tableparamsview.h"

#include <QApplication>

TableParamsView::TableParamsView(QWidget *parent)
    : QTableView(parent)
{
}

void TableParamsView::updateIndex(const QModelIndex &index)
{
    update(index);
}

void TableParamsView::commitOpenEditor()
{
    if (state() != EditingState)
        return;
    // The open editor is the viewport's child that holds the focus.
    QWidget *editor = QApplication::focusWidget();
    // Climbs from the focused widget, which may sit inside the editor, up to the viewport's direct
    // child, which is the editor itself.
    while (editor && editor->parentWidget() != viewport())
        editor = editor->parentWidget();
    if (!editor)
        return;
    commitData(editor);
    if (!isPersistentEditorOpen(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TableParamsView::commitOpenEditors(QWidget *root)
{
    if (!root)
        return;
    const QList<TableParamsView *> views = root->findChildren<TableParamsView *>();
    for (TableParamsView *view : views)
        view->commitOpenEditor();
}
