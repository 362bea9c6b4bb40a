/*
 * Binds a view to a parameter model and keeps its columns set up: at construction, after a reset
 * and for inserted columns, each column gets its parameter's delegate and width. The header layout
 * is saved before a reset and restored afterwards when the column count is unchanged. A language
 * change on the view reaches the Copy action, and one from the shared settings makes the shown
 * model re-announce its headers and top-level cells.
 */
#include "uikit/tableparamsviewupdater.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include "uikit/tablecopyaction.h"
#include "uikit/tableparamsmodeliface.h"
#include "uikit/tableviewsettings.h"

// Table and tree views keep their column header in different places; any other view gets no
// widths.
static QHeaderView *columnHeader(QAbstractItemView *view)
{
    if (auto *table = qobject_cast<QTableView *>(view))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(view))
        return tree->header();
    return nullptr;
}

TableParamsViewUpdater::TableParamsViewUpdater(QAbstractItemView *view, TableParamsModelIface *iface,
                                               QAbstractItemModel *model)
    : QObject(view)
    , m_view(view)
    , m_iface(iface)
    , m_copyAction(new TableCopyAction(view))
{
    // A model passed in is the one shown and watched, but columns are still described by the
    // interface, so it must keep the parameter model's column order.
    QAbstractItemModel *shown = model ? model : iface->model();
    m_shown = shown;
    view->setModel(shown);
    // With no parameters the range runs from 0 to -1, and nothing is applied.
    applyParams(0, iface->paramCount() - 1);
    connect(shown, &QAbstractItemModel::columnsInserted, this, &TableParamsViewUpdater::onParamsInserted);
    connect(shown, &QAbstractItemModel::modelAboutToBeReset, this, &TableParamsViewUpdater::onModelAboutToBeReset);
    connect(shown, &QAbstractItemModel::modelReset, this, &TableParamsViewUpdater::onModelReset);
    view->installEventFilter(this);
    view->addAction(m_copyAction);
    connect(this, &TableParamsViewUpdater::languageChanged, m_copyAction, &TableCopyAction::retranslate);
    connect(TableViewSettings::instance(), &TableViewSettings::languageChanged, this,
            &TableParamsViewUpdater::retranslateModel);
}

void TableParamsViewUpdater::retranslateModel()
{
    QAbstractItemModel *model = m_shown;
    if (!model)
        return;
    const int columns = model->columnCount();
    if (columns == 0)
        return;
    Q_EMIT model->headerDataChanged(Qt::Horizontal, 0, columns - 1);
    // Top-level rows; a tree's children are repainted with them.
    const int rows = model->rowCount();
    if (rows > 0)
        Q_EMIT model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
}

void TableParamsViewUpdater::applyParams(int first, int last)
{
    QHeaderView *header = columnHeader(m_view);
    for (int column = first; column <= last; ++column) {
        if (QAbstractItemDelegate *delegate = m_iface->paramDelegate(column, m_view)) {
            QAbstractItemDelegate *old = m_view->itemDelegateForColumn(column);
            m_view->setItemDelegateForColumn(column, delegate);
            // A delegate is made per application; the one it replaces is ours.
            if (old && old->parent() == m_view)
                old->deleteLater();
        }
        // A width of 0, the parameter default, leaves the header's own section size.
        const int width = m_iface->paramWidth(column);
        if (width > 0 && header)
            header->resizeSection(column, width);
    }
}

void TableParamsViewUpdater::onParamsInserted(const QModelIndex &parent, int first, int last)
{
    if (!parent.isValid())
        applyParams(first, last);
}

void TableParamsViewUpdater::onModelAboutToBeReset()
{
    QHeaderView *header = columnHeader(m_view);
    // An empty header saves nothing, so a reset that starts from no columns restores no layout.
    m_headerState = header && header->count() > 0 ? header->saveState() : QByteArray();
    m_headerCount = header ? header->count() : 0;
}

void TableParamsViewUpdater::onModelReset()
{
    // Parameter widths are set first and then overwritten by the restored layout, so widths the
    // user set survive the reset.
    applyParams(0, m_iface->paramCount() - 1);
    QHeaderView *header = columnHeader(m_view);
    // A layout of another column set would put widths on the wrong columns.
    if (header && !m_headerState.isEmpty() && header->count() == m_headerCount)
        header->restoreState(m_headerState);
}

bool TableParamsViewUpdater::eventFilter(QObject *watched, QEvent *event)
{
    // Only the view's own LanguageChange is forwarded; the event still continues its normal
    // handling.
    if (watched == m_view && event->type() == QEvent::LanguageChange)
        Q_EMIT languageChanged();
    return QObject::eventFilter(watched, event);
}
