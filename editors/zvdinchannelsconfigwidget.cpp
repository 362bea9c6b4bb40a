/*
 * Shows the discrete-input model in a single table view that fills the tab. Whenever the base
 * widget delivers a configuration, the model is pointed at the document and the current selection.
 */
#include "editors/zvdinchannelsconfigwidget.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "editors/zvdinchannelsconfigmodel.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

ZvDinChannelsConfigWidget::ZvDinChannelsConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_view(new TableParamsView(this))
    , m_model(new ZvDinChannelsConfigModel(this))
{
    m_view->setObjectName(QStringLiteral("channelsView"));
    m_view->setAlternatingRowColors(true);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    new TableParamsViewUpdater(m_view, m_model);
    // The header's layout is persisted under this name.
    persistHeader(m_view->horizontalHeader(), QStringLiteral("TableView"));
    setFocusProxy(m_view);
}

void ZvDinChannelsConfigWidget::configHook()
{
    // The document is set before following the selection, so the selection applies to the new
    // document's channels.
    m_model->setConfig(config());
    m_model->followSelection(selection());
}

void ZvDinChannelsConfigWidget::retranslateUi()
{
    // Headers and cell texts are translated when asked for.
    Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    // With no rows, index(0, 0) would be invalid, so dataChanged is sent only when rows exist.
    // With 5 rows and 4 columns it spans (0,0) to (4,3).
    if (m_model->rowCount() > 0)
        Q_EMIT m_model->dataChanged(m_model->index(0, 0),
                                    m_model->index(m_model->rowCount() - 1, m_model->columnCount() - 1));
}
