/*
 * Combines a module filter box, a single-row table and its model into the measurement picker. The
 * filter box's selection decides which rows the model lists. Changes to the view's selection,
 * model resets and row removals all go to onSelectionChanged, which emits selectionChanged only
 * when the selected measurement differs from the last one announced. configHook passes the
 * document to both the filter box and the model, and the rows come from that document.
 */
#include "editors/zvmeaschannelselectionwidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "editors/zvchannelconfigparamdevice.h"
#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicefilterselection.h"
#include "editors/zvmeaschannelselectionmodel.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

ZvMeasChannelSelectionWidget::ZvMeasChannelSelectionWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_label(new QLabel(this))
    , m_filterBox(new ZvDeviceFilterBox(this))
    , m_view(new TableParamsView(this))
    , m_model(new ZvMeasChannelSelectionModel(this))
{
    m_filterBox->setObjectName(QStringLiteral("devSel"));
    m_filterBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_view->setObjectName(QStringLiteral("measView"));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(m_label);
    top->addWidget(m_filterBox);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_view);

    // The updater is not stored, and nothing here refers to it again.
    new TableParamsViewUpdater(m_view, m_model);
    persistHeader(m_view->horizontalHeader(), QStringLiteral("TableView"));
    // The model follows the filter box's selection, so choosing one module in the box narrows the
    // rows to that module's measurements.
    m_model->followSelection(m_filterBox->selection());
    // Focus given to the widget goes to the table.
    setFocusProxy(m_view);

    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ZvMeasChannelSelectionWidget::onSelectionChanged);
    // A reset or a removal can drop the selected row without a selection signal.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ZvMeasChannelSelectionWidget::onSelectionChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ZvMeasChannelSelectionWidget::onSelectionChanged);
    // A double click on the table is passed on as the widget's own doubleClicked signal.
    connect(m_view, &QAbstractItemView::doubleClicked, this, &ZvMeasChannelSelectionWidget::doubleClicked);
    retranslateUi();
}

void ZvMeasChannelSelectionWidget::configHook()
{
    // A null document passes null on to the filter box instead of being dereferenced.
    m_filterBox->setDevicesCtl(config() ? config()->devicesCtl() : nullptr);
    m_model->setConfig(config());
}

void ZvMeasChannelSelectionWidget::setLocalDevice(HLConfigDevice *device)
{
    m_filterBox->setLocalDevice(device);
    // The module column marks the local module as well, so the filter box and the table show the
    // same "<Local>" mark.
    if (ZvChannelConfigParamDevice *column = m_model->deviceColumn())
        column->setLocalDevice(device);
    // Only column 0, the module column added first, is announced as changed, so existing rows
    // redraw their mark. An empty model has no range to announce.
    if (m_model->rowCount() > 0)
        Q_EMIT m_model->dataChanged(m_model->index(0, 0), m_model->index(m_model->rowCount() - 1, 0));
}

void ZvMeasChannelSelectionWidget::setFilterDevice(HLConfigDevice *device)
{
    m_filterBox->selection()->setDevice(device);
}

void ZvMeasChannelSelectionWidget::selectChannel(HLConfigChannelZvMeas *meas)
{
    // measRow gives -1 for null and for a measurement the current filter hides, for example one of
    // another module while the box shows a single module.
    const int row = m_model->measRow(meas);
    if (row < 0) {
        clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    // ClearAndSelect with Rows replaces any earlier selection with the whole row, which matches
    // the single-row selection mode. It also makes the row current, so keyboard navigation starts
    // there.
    m_view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

void ZvMeasChannelSelectionWidget::clearSelection()
{
    m_view->selectionModel()->clearSelection();
}

HLConfigChannelZvMeas *ZvMeasChannelSelectionWidget::selectedChannel() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // Single selection leaves at most one selected row. No selected row gives null.
    return rows.isEmpty() ? nullptr : m_model->measChannel(rows.first().row());
}

void ZvMeasChannelSelectionWidget::onSelectionChanged()
{
    HLConfigChannelZvMeas *selected = selectedChannel();
    // m_selected is a QPointer, so a deleted measurement reads as null. A call that finds the same
    // measurement, for example after a reset that kept the row, emits nothing.
    if (selected == m_selected)
        return;
    m_selected = selected;
    Q_EMIT selectionChanged(selected);
}

void ZvMeasChannelSelectionWidget::retranslateUi()
{
    m_label->setText(tr("Module"));
    // Column titles come from the parameters' translated names. Announcing a header change over
    // every column makes the view fetch them again.
    Q_EMIT m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
}
