/*
 * Combines a module filter box with a read-only table of channels. The model follows the box's own
 * selection, so picking a module narrows the rows. Selection changes in the view and model resets
 * both run through onSelectionChanged(), which emits selectionChanged() only when the selected
 * channel differs from the one last announced. setDocument() supplies the configuration and the
 * starting module. selectChannel() and selectedChannel() map between channels and rows through the
 * model's record look-ups.
 */
#include "editors/zvacqchannelselectionwidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "editors/zvacqchannelselectionmodel.h"
#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

ZvAcqChannelSelectionWidget::ZvAcqChannelSelectionWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_label(new QLabel(this))
    , m_deviceBox(new ZvDeviceFilterBox(this))
    , m_view(new TableParamsView(this))
    , m_model(new ZvAcqChannelSelectionModel(this))
{
    m_deviceBox->setObjectName(QStringLiteral("devSel"));
    // The box sizes itself to its contents once, when first shown, not on every change to its list
    // of modules.
    m_deviceBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_label->setBuddy(m_deviceBox);

    m_view->setObjectName(QStringLiteral("channelsView"));
    // No editing, and at most one whole row can be selected, so selectedChannel() sees zero or one
    // row.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();
    new TableParamsViewUpdater(m_view, m_model);
    persistHeader(m_view->horizontalHeader(), QStringLiteral("TableView"));
    // The model follows this widget's own filter box, not an outside selection.
    m_model->followSelection(m_deviceBox->selection());

    auto *top = new QHBoxLayout;
    top->addWidget(m_label);
    top->addWidget(m_deviceBox);
    top->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_view);
    setFocusProxy(m_view);

    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ZvAcqChannelSelectionWidget::onSelectionChanged);
    // A reset (another module chosen) drops the selection without a signal.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ZvAcqChannelSelectionWidget::onSelectionChanged);
    retranslateUi();
}

void ZvAcqChannelSelectionWidget::setDocument(HLConfig *config, HLConfigDevice *module)
{
    // A null configuration gives the box no devices controller.
    m_deviceBox->setDevicesCtl(config ? config->devicesCtl() : nullptr);
    m_deviceBox->selection()->setDevice(module);
    // The box's module is set before the model gets the configuration, so the model is filled
    // already narrowed to that module.
    m_model->setConfig(config);
}

void ZvAcqChannelSelectionWidget::selectChannel(HLConfigChannelZvAcq *channel)
{
    // A null channel, or one the model does not list (row -1), clears the selection instead.
    const int row = channel ? m_model->recordRow(channel) : -1;
    if (row < 0) {
        m_view->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    // ClearAndSelect with Rows selects the whole row and makes it current. The view's
    // selectionChanged then reaches onSelectionChanged(), which announces the channel.
    m_view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

HLConfigChannelZvAcq *ZvAcqChannelSelectionWidget::selectedChannel() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // With single selection at most one row is selected. The record is cast to the acquisition
    // channel type, so a record of another type yields null.
    return rows.isEmpty() ? nullptr : qobject_cast<HLConfigChannelZvAcq *>(m_model->record(rows.first().row()));
}

void ZvAcqChannelSelectionWidget::onSelectionChanged()
{
    HLConfigChannelZvAcq *channel = selectedChannel();
    // Suppresses repeats, for example a model reset that leaves the same channel selected. If the
    // announced channel has been destroyed, the QPointer reads null, so a following empty
    // selection is not announced.
    if (channel == m_announced)
        return;
    m_announced = channel;
    Q_EMIT selectionChanged(channel);
}

void ZvAcqChannelSelectionWidget::retranslateUi()
{
    m_label->setText(tr("Module"));
    // Asks the view to reread all header texts in the new language.
    Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
    m_view->viewport()->update();
}
