/*
 * Lays out one channel table that fills the whole widget, with no margins, and leaves the choice
 * of model to the subclass. Until setModel() has run, configHook() and retranslateUi() return at
 * once because m_model is still null.
 */
#include "editors/zvacqchannelsconfigviewwidget.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "editors/zvacqchannelsconfigbasemodel.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

ZvAcqChannelsConfigViewWidget::ZvAcqChannelsConfigViewWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_view(new TableParamsView(this))
{
    m_view->setObjectName(QStringLiteral("channelsView"));
    m_view->setAlternatingRowColors(true);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
}

void ZvAcqChannelsConfigViewWidget::setModel(ZvAcqChannelsConfigBaseModel *model)
{
    m_model = model;
    // The updater is created with the view and model and not stored here. The header layout is
    // then persisted under "TableView".
    new TableParamsViewUpdater(m_view, model);
    persistHeader(m_view->horizontalHeader(), QStringLiteral("TableView"));
}

void ZvAcqChannelsConfigViewWidget::configHook()
{
    if (!m_model)
        return;
    // Passes the configuration first and then the module filter's selection, so the model has
    // channels to narrow down.
    m_model->setConfig(config());
    m_model->followSelection(selection());
}

void ZvAcqChannelsConfigViewWidget::retranslateUi()
{
    if (!m_model)
        return;
    // Headers and the texts of choices are read in the current language.
    Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    m_view->viewport()->update();
}
