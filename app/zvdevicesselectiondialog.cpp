/*
 * Lists each device of the devices controller as a checkable row and hands back the checked ones.
 * Model row i, m_devices[i] and m_keys[i] describe the same device, so the three lists are always
 * appended together; the keys name the marks stored in a settings subgroup. The OK button and
 * accept() both require at least one checked device that still exists, and every change of a mark
 * checks that again. Marks, size and header layout are saved from the destructor.
 */
#include "app/zvdevicesselectiondialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "uikit/hluistatewidgetsettings.h"

static const char groupName[] = "ZvDevicesSelectionDialog";
static const char selectionGroup[] = "DeviceSelection";

ZvDevicesSelectionDialog::ZvDevicesSelectionDialog(QWidget *parent, HLConfigDevicesCtl *devicesCtl)
    : HLDialog(parent)
    , m_model(new QStandardItemModel(0, 1, this))
    , m_view(new QTableView(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QLatin1String(groupName));
    setWindowTitle(tr("Modules Selection"));
    // Modal: the caller waits for the chosen modules.
    setModal(true);

    m_clear = m_buttons->addButton(tr("Clear selection"), QDialogButtonBox::ResetRole);
    m_selectAll = m_buttons->addButton(tr("Select All"), QDialogButtonBox::ActionRole);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_clear, &QAbstractButton::clicked, this, &ZvDevicesSelectionDialog::clearSelection);
    connect(m_selectAll, &QAbstractButton::clicked, this, &ZvDevicesSelectionDialog::selectAll);

    m_model->setHorizontalHeaderLabels({tr("Module")});
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(m_buttons);

    const HLUiStateWidgetSettings s{QLatin1String(groupName)};
    // Marks live in their own subgroup, one boolean per device key.
    const HLUiStateWidgetSettings marks = s.subGroup(QLatin1String(selectionGroup));
    // With no controller the table stays empty and OK stays disabled.
    if (devicesCtl) {
        for (HLConfigDevice *device : devicesCtl->devices()) {
            auto *item = new QStandardItem(device->displayName());
            item->setCheckable(true);
            // A device with no stored mark starts unchecked.
            item->setCheckState(marks.value(device->refKey(), false).toBool() ? Qt::Checked : Qt::Unchecked);
            m_model->appendRow(item);
            m_devices.append(device);
            // The key is kept beside the pointer so the mark can still be saved for a row whose
            // device has gone.
            m_keys.append(device->refKey());
        }
    }

    QSize size = s.value(QStringLiteral("DialogSize")).toSize();
    resize(size.isValid() && !size.isEmpty() ? size : QSize(800, 600));
    // A stored header state that cannot be used is ignored and the default layout stays.
    m_view->horizontalHeader()->restoreState(s.value(QStringLiteral("TableView")).toByteArray());

    // Connected only after the rows exist, so filling the table sends no updates; the direct call
    // then sets the first OK state.
    connect(m_model, &QStandardItemModel::itemChanged, this, &ZvDevicesSelectionDialog::updateOkState);
    updateOkState();
}

ZvDevicesSelectionDialog::~ZvDevicesSelectionDialog()
{
    saveState();
}

QAbstractButton *ZvDevicesSelectionDialog::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

QList<HLConfigDevice *> ZvDevicesSelectionDialog::selectedDevices() const
{
    QList<HLConfigDevice *> result;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // An entry removed while the dialog was open is not handed out.
        if (m_model->item(row)->checkState() == Qt::Checked && m_devices.at(row))
            result.append(m_devices.at(row));
    }
    return result;
}

void ZvDevicesSelectionDialog::accept()
{
    // Guards every way of accepting, not only the OK button, which may be bypassed by Return or a
    // direct call.
    if (selectedDevices().isEmpty())
        return;
    HLDialog::accept();
}

void ZvDevicesSelectionDialog::setAllMarks(Qt::CheckState state)
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setCheckState(state);
    updateOkState();
}

void ZvDevicesSelectionDialog::clearSelection()
{
    setAllMarks(Qt::Unchecked);
}

void ZvDevicesSelectionDialog::selectAll()
{
    setAllMarks(Qt::Checked);
}

void ZvDevicesSelectionDialog::updateOkState()
{
    okButton()->setEnabled(!selectedDevices().isEmpty());
}

void ZvDevicesSelectionDialog::saveState()
{
    HLUiStateWidgetSettings s{QLatin1String(groupName)};
    s.setValue(QStringLiteral("DialogSize"), size());
    s.setValue(QStringLiteral("TableView"), m_view->horizontalHeader()->saveState());
    HLUiStateWidgetSettings marks = s.subGroup(QLatin1String(selectionGroup));
    for (int row = 0; row < m_model->rowCount(); ++row)
        marks.setValue(m_keys.at(row), m_model->item(row)->checkState() == Qt::Checked);
    s.sync();
}
