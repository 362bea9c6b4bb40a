/*
 * Builds a single-column, single-selection table of the controller's devices with OK and Cancel.
 * OK is enabled only while exactly one row is selected, and accept refuses otherwise, so an
 * accepted dialog always has a device. A double click selects the row and accepts. Devices the
 * controller is about to remove are dropped from the model, and its rowsRemoved signal re-checks
 * OK.
 */
#include "editors/zvdeviceconfigselectiondialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/zvdeviceconfigselectionparamdevice.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

ZvDeviceConfigSelectionDialog::ZvDeviceConfigSelectionDialog(QWidget *parent, HLConfigDevicesCtl *devicesCtl,
                                                             HLConfigDevice *current)
    : HLDialog(parent)
    , m_devicesCtl(devicesCtl)
    , m_model(new TableParamsModel<HLConfigDevice>(this))
    , m_view(new TableParamsView(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("ZvDeviceConfigSelectionDialog"));
    setWindowTitle(tr("Module Selection"));
    m_model->addParameter(new ZvDeviceConfigSelectionParamDevice);
    if (m_devicesCtl) {
        m_model->setRecords(m_devicesCtl->allDevices());
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAboutToRemove, this,
                &ZvDeviceConfigSelectionDialog::onDeviceAboutToRemove);
    }

    m_view->setObjectName(QStringLiteral("modulesView"));
    new TableParamsViewUpdater(m_view, m_model);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With no editing, a double click reaches onDoubleClicked to accept instead of opening an
    // editor.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &ZvDeviceConfigSelectionDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &ZvDeviceConfigSelectionDialog::onDoubleClicked);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ZvDeviceConfigSelectionDialog::updateOkState);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ZvDeviceConfigSelectionDialog::updateOkState);

    // Only a non-negative row is selected, so an unknown or null current leaves the table without
    // a selection.
    const int row = m_model->recordRow(current);
    if (current && row >= 0)
        m_view->selectRow(row);
    // Run once by hand because the connections react only to later changes. With nothing selected,
    // OK starts disabled.
    updateOkState();
}

ZvDeviceConfigSelectionDialog::~ZvDeviceConfigSelectionDialog() = default;

HLConfigDevice *ZvDeviceConfigSelectionDialog::selectedDevice() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(0);
    // Zero or several selected rows give null; single-selection mode keeps it to one row at most.
    return rows.size() == 1 ? m_model->record(rows.first().row()) : nullptr;
}

void ZvDeviceConfigSelectionDialog::accept()
{
    if (!selectedDevice())
        return;
    HLDialog::accept();
}

void ZvDeviceConfigSelectionDialog::updateOkState()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(selectedDevice() != nullptr);
}

void ZvDeviceConfigSelectionDialog::onDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    m_view->selectRow(index.row());
    accept();
}

void ZvDeviceConfigSelectionDialog::onDeviceAboutToRemove(HLConfigDevice *device)
{
    // Runs before the entry goes, so its row disappears while the device still exists. Removing
    // the selected row leaves nothing selected, and rowsRemoved then disables OK.
    m_model->removeRecord(m_model->recordRow(device));
}
