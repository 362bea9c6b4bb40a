/*
 * Follows new rows only while the view sits at its bottom. Before an insert it records whether the
 * vertical scroll bar is at its maximum; after the insert it scrolls to the bottom only if it was.
 */
#include "uikit/tableautoscroller.h"

#include <QAbstractItemView>
#include <QScrollBar>

TableAutoScroller::TableAutoScroller(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
    QAbstractItemModel *model = view->model();
    // A view without a model at construction is never followed, and a model set later is not
    // connected.
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &TableAutoScroller::checkScroll);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TableAutoScroller::scrollExec);
}

void TableAutoScroller::checkScroll()
{
    const QScrollBar *bar = m_view->verticalScrollBar();
    m_atBottom = bar->value() >= bar->maximum();
}

void TableAutoScroller::scrollExec()
{
    if (m_atBottom)
        m_view->scrollToBottom();
}
