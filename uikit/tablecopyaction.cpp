/*
 * A Copy action on a view that turns its selection into text. selectionText drops hidden cells and
 * sorts the rest by row, then column. It joins their display texts with a tab between cells of one
 * row and a newline where the row changes, and copy() puts the result on the clipboard.
 */
#include "uikit/tablecopyaction.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

TableCopyAction::TableCopyAction(QAbstractItemView *view)
    : QAction(view)
    , m_view(view)
{
    setShortcut(QKeySequence::Copy);
    // The shortcut acts only while the view or one of its children has focus, so other widgets
    // keep their own Copy.
    setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(this, &QAction::triggered, this, &TableCopyAction::copy);
    retranslate();
}

void TableCopyAction::retranslate()
{
    setText(tr("&Copy"));
    setStatusTip(tr("Copy selected text"));
}

static bool isHidden(const QAbstractItemView *view, const QModelIndex &index)
{
    if (const auto *table = qobject_cast<const QTableView *>(view))
        return table->isRowHidden(index.row()) || table->isColumnHidden(index.column());
    if (const auto *tree = qobject_cast<const QTreeView *>(view))
        return tree->isRowHidden(index.row(), index.parent()) || tree->isColumnHidden(index.column());
    // Table and tree views are asked about hidden rows and columns; any other view hides nothing.
    return false;
}

QString TableCopyAction::selectionText(const QAbstractItemView *view)
{
    if (!view->selectionModel())
        return QString();
    QModelIndexList indexes = view->selectionModel()->selectedIndexes();
    indexes.erase(std::remove_if(indexes.begin(), indexes.end(),
                                 [view](const QModelIndex &index) { return isHidden(view, index); }),
                  indexes.end());
    if (indexes.isEmpty())
        return QString();
    std::sort(indexes.begin(), indexes.end(), [](const QModelIndex &a, const QModelIndex &b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    QString text;
    // Example: selected cells (0,0) "a", (0,2) "c" and (1,1) "d" give "a\tc\nd". Gaps in a row are
    // not filled with empty cells.
    QModelIndex previous = indexes.first();
    for (qsizetype i = 1; i < indexes.size(); ++i) {
        const QModelIndex &next = indexes.at(i);
        text += previous.data(Qt::DisplayRole).toString();
        text += next.row() == previous.row() ? QLatin1Char('\t') : QLatin1Char('\n');
        previous = next;
    }
    text += previous.data(Qt::DisplayRole).toString();
    return text;
}

void TableCopyAction::copy()
{
    if (!m_view->selectionModel() || !m_view->selectionModel()->hasSelection())
        return;
    const QString text = selectionText(m_view);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}
