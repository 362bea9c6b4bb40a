/*
 * Keeps a table's height fitted to all its visible rows. Row inserts and removals, resets, layout
 * changes and row resizes all run updateHeight. It sums the frame, the header, the visible rows
 * and an always-on horizontal scroll bar, then sets and announces the height only when it changed.
 */
#include "uikit/tableheightupdater.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

TableHeightUpdater::TableHeightUpdater(QTableView *view)
    : QObject(view)
    , m_view(view)
{
    connect(view, &QObject::destroyed, this, &TableHeightUpdater::onTableRemove);
    if (QAbstractItemModel *model = view->model()) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &TableHeightUpdater::updateHeight);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TableHeightUpdater::updateHeight);
        connect(model, &QAbstractItemModel::modelReset, this, &TableHeightUpdater::updateHeight);
        connect(model, &QAbstractItemModel::layoutChanged, this, &TableHeightUpdater::updateHeight);
    }
    connect(view->verticalHeader(), &QHeaderView::sectionResized, this, &TableHeightUpdater::updateHeight);
    updateHeight();
}

int TableHeightUpdater::neededHeight() const
{
    // Once the view is destroyed, m_view is null and both methods do nothing.
    if (!m_view)
        return 0;
    // Example: a 1-pixel frame, a 25-pixel header and three 30-pixel rows give 2 + 25 + 90 = 117.
    int height = 2 * m_view->frameWidth();
    if (!m_view->horizontalHeader()->isHidden())
        height += m_view->horizontalHeader()->sizeHint().height();
    const QHeaderView *rows = m_view->verticalHeader();
    for (int row = 0; row < rows->count(); ++row) {
        if (!rows->isSectionHidden(row))
            height += rows->sectionSize(row);
    }
    // A scroll bar shown only when needed is not counted.
    if (m_view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        height += m_view->horizontalScrollBar()->sizeHint().height();
    return height;
}

void TableHeightUpdater::updateHeight()
{
    if (!m_view)
        return;
    const int height = neededHeight();
    // m_height starts at -1, so the first call always sets the height.
    if (height == m_height)
        return;
    m_height = height;
    m_view->setFixedHeight(height);
    Q_EMIT heightChanged(height);
}

void TableHeightUpdater::onTableRemove()
{
    m_view = nullptr;
}
