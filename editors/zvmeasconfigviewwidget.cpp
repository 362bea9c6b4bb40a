/*
 * Puts one table view alone in a margin-free layout and makes it the focus proxy. The final class
 * then calls setModel, which wires the model to the view, restores the header layout and builds
 * the add/remove side tool bar. On each configuration change, configHook hands the config and the
 * module selection to both the model and the add controller. A language change refreshes the
 * controller's texts and the header captions.
 */
#include "editors/zvmeasconfigviewwidget.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "editors/hlsidetoolbarctl.h"
#include "editors/zvmeasconfigaddctl.h"
#include "editors/zvmeasconfigbasemodel.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

ZvMeasConfigViewWidget::ZvMeasConfigViewWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_view(new TableParamsView(this))
{
    m_view->setObjectName(QStringLiteral("measView"));
    m_view->setAlternatingRowColors(true);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
}

void ZvMeasConfigViewWidget::setModel(ZvMeasConfigBaseModel *model)
{
    m_model = model;
    new TableParamsViewUpdater(m_view, model);
    persistHeader(m_view->horizontalHeader(), QStringLiteral("TableView"));
    m_addCtl = new ZvMeasConfigAddCtl(this);
    m_toolBar = new HLSideToolBarCtl(this, m_view);
    m_toolBar->addAction(m_addCtl->addAction());
    m_toolBar->addAction(m_addCtl->removeAction());
}

void ZvMeasConfigViewWidget::configHook()
{
    // Before setModel has run there is no model or add controller to feed, so the hook does
    // nothing.
    if (!m_model)
        return;
    m_model->setConfig(config());
    m_model->followSelection(selection());
    m_addCtl->setConfig(config(), m_view, m_model, selection());
}

void ZvMeasConfigViewWidget::retranslateUi()
{
    if (!m_model)
        return;
    m_addCtl->retranslateUi();
    // Headers are read in the current language.
    Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    // Repaints the visible rows as well as the header.
    m_view->viewport()->update();
}
