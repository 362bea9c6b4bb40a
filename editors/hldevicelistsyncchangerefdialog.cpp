/*
 * Shows the detected devices in a single-selection list under the change-reference model and lets
 * the user pick one. The model follows the caller's devices controller, so its presence marks
 * reflect the current configuration. OK is enabled only while the selected row maps to a device
 * state, and double-clicking such a row accepts at once. The caller reads selectedState after exec
 * returns.
 */
#include "editors/hldevicelistsyncchangerefdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "editors/hldeviceconchangerefmodel.h"

HLDeviceListSyncChangeRefDialog::HLDeviceListSyncChangeRefDialog(
    QWidget *parent, HLConfigDevicesCtl *devicesCtl, const QList<QSharedPointer<HLConfigDeviceStateRef>> &states)
    : HLDialog(parent)
    , m_view(new QTreeView(this))
    , m_model(new HLDeviceConChangeRefModel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Device reference change"));
    m_model->setDevicesCtl(devicesCtl);
    m_model->setDevStateList(states);
    m_view->setObjectName(QStringLiteral("detectedView"));
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows cannot be edited here; choosing a row is the only thing this list does.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // Double-clicking a row that has no device state does nothing.
        if (m_model->state(index))
            accept();
    });
    // The view creates its selection model in setModel, so this connection has to come after that
    // call.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HLDeviceListSyncChangeRefDialog::updateButtons);
    // With nothing selected yet, selectedState is null, so OK starts disabled.
    updateButtons();
}

QSharedPointer<HLConfigDeviceStateRef> HLDeviceListSyncChangeRefDialog::selectedState() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(0);
    // Only the first selected row counts. With single selection there is at most one.
    return rows.isEmpty() ? nullptr : m_model->state(rows.first());
}

void HLDeviceListSyncChangeRefDialog::updateButtons()
{
    // Runs on every selection change, so clearing the selection disables OK again.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!selectedState().isNull());
}
