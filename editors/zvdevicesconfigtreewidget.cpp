/*
 * Builds the Devices tab around a tree view of ZvDevicesConfigTreeModel and four actions: add,
 * change and remove on the side tool bar, and rename on F2 inside the view. Add, change and remove
 * first open a dialog or a question, then wrap the result in a modification op. execute routes
 * that op through the undo tracker or applies it directly. The model's row signals and the
 * selection drive updateActionsState, and inserted rows are expanded; outside setDevicesCtl they
 * are also selected.
 */
#include "editors/zvdevicesconfigtreewidget.h"

#include <QAction>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

#include "devops/hlerrorindication.h"
#include "editors/hldevicemanualadddialog.h"
#include "editors/hlsidetoolbarctl.h"
#include "editors/zvdevicesconfigtreemodel.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldevicesconfigopadddevice.h"
#include "hlconfig/hldevicesconfigopchangeref.h"
#include "hlconfig/hldevicesconfigopremovedevice.h"
#include "modlink/deviceref.h"
#include "uikit/tableparamsviewupdater.h"

static void initResources()
{
    // The icons live in this static library; pull them into the binary.
    Q_INIT_RESOURCE(editors);
}

ZvDevicesConfigTreeWidget::ZvDevicesConfigTreeWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
    , m_view(new QTreeView(this))
    , m_model(new ZvDevicesConfigTreeModel(this))
{
    initResources();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_view->setObjectName(QStringLiteral("devicesView"));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // No gesture in the view starts an edit. The Name cell opens only through renameDevice, whose
    // call to QTreeView::edit(index) works regardless of these triggers.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAllColumnsShowFocus(true);
    m_view->header()->setDefaultAlignment(Qt::AlignCenter);
    new TableParamsViewUpdater(m_view, m_model);
    persistHeader(m_view->header(), QStringLiteral("TreeView"));
    setFocusProxy(m_view);

    m_addAction = new QAction(QIcon(QStringLiteral(":/hlicons/add.png")), QString(), this);
    m_addAction->setObjectName(QStringLiteral("actionAddDevice"));
    m_changeAction = new QAction(QIcon(QStringLiteral(":/hlicons/change.png")), QString(), this);
    m_changeAction->setObjectName(QStringLiteral("actionChangeDevice"));
    m_removeAction = new QAction(QIcon(QStringLiteral(":/hlicons/remove.png")), QString(), this);
    m_removeAction->setObjectName(QStringLiteral("actionRemoveDevice"));
    m_toolBar = new HLSideToolBarCtl(this, m_view);
    m_toolBar->addAction(m_addAction);
    m_toolBar->addAction(m_changeAction);
    m_toolBar->addAction(m_removeAction);
    // Not on the tool bar (it edits in place); reached by F2 on a row.
    m_renameAction = new QAction(this);
    m_renameAction->setObjectName(QStringLiteral("actionRenameDevice"));
    // With this context F2 fires only while the view or one of its children has focus, so it does
    // not rename from elsewhere in the window.
    m_renameAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_view->addAction(m_renameAction);
    // Texts and shortcuts are set here and again on each language change through retranslateUi.
    retranslateUi();

    connect(m_addAction, &QAction::triggered, this, &ZvDevicesConfigTreeWidget::addDevice);
    connect(m_changeAction, &QAction::triggered, this, &ZvDevicesConfigTreeWidget::changeDevice);
    connect(m_removeAction, &QAction::triggered, this, &ZvDevicesConfigTreeWidget::removeDevice);
    connect(m_renameAction, &QAction::triggered, this, &ZvDevicesConfigTreeWidget::renameDevice);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ZvDevicesConfigTreeWidget::onItemAppend);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ZvDevicesConfigTreeWidget::updateActionsState);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ZvDevicesConfigTreeWidget::updateActionsState);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ZvDevicesConfigTreeWidget::updateActionsState);
    // Sets the first enabled state: with no controller yet, every action starts disabled.
    updateActionsState();
}

void ZvDevicesConfigTreeWidget::setDevicesCtl(HLConfigDevicesCtl *devicesCtl, bool editable)
{
    m_devicesCtl = devicesCtl;
    m_editable = editable;
    // Loading the new controller fires rowsInserted for its rows. The flag stops onItemAppend from
    // selecting each of them, and expandAll then opens the whole tree once.
    m_populating = true;
    m_model->setDevicesCtl(devicesCtl);
    m_populating = false;
    m_view->expandAll();
    updateActionsState();
}

void ZvDevicesConfigTreeWidget::setEditable(bool editable)
{
    m_editable = editable;
    updateActionsState();
}

HLConfigDevice *ZvDevicesConfigTreeWidget::selectedDevice() const
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(0);
    return rows.isEmpty() ? nullptr : m_model->device(rows.first());
}

void ZvDevicesConfigTreeWidget::selectDevice(const HLConfigDevice *device)
{
    const QModelIndex index = m_model->indexOf(device);
    if (!index.isValid())
        return;
    m_view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

void ZvDevicesConfigTreeWidget::updateActionsState()
{
    // Add needs an editable tab and a live controller; change, remove and rename also need a
    // selected entry. For example, a read-only tab with a row selected disables all four.
    const bool editable = m_editable && m_devicesCtl;
    const bool selected = editable && selectedDevice();
    m_addAction->setEnabled(editable);
    m_changeAction->setEnabled(selected);
    m_removeAction->setEnabled(selected);
    m_renameAction->setEnabled(selected);
}

void ZvDevicesConfigTreeWidget::renameDevice()
{
    // This check guards direct calls to the slot, which bypass the disabled action.
    if (!m_renameAction->isEnabled())
        return;
    const QModelIndex cell = m_model->indexOf(selectedDevice(), m_model->nameColumn());
    if (!cell.isValid())
        return;
    // Scrolling first brings the cell into view so the editor opens where the user can see it.
    m_view->scrollTo(cell);
    m_view->edit(cell);
}

void ZvDevicesConfigTreeWidget::onItemAppend(const QModelIndex &parent, int first, int last)
{
    // Every inserted row and all its descendants are expanded, so an entry added with children
    // shows open.
    for (int row = first; row <= last; ++row)
        m_view->expandRecursively(m_model->index(row, 0, parent));
    // A module that appears through a command (added, re-pointed, brought
    // back by an undo) becomes the selected one, as the user would look
    // for it next.
    if (!m_populating)
        selectDevice(m_model->device(m_model->index(last, 0, parent)));
    updateActionsState();
}

void ZvDevicesConfigTreeWidget::addDevice()
{
    if (!m_addAction->isEnabled())
        return;
    HLDeviceManualAddDialog dialog(this, m_devicesCtl, nullptr);
    // The controller is checked again because it may have gone while the modal dialog ran.
    if (dialog.exec() != QDialog::Accepted || !m_devicesCtl)
        return;
    // An accepted dialog that yields no reference records nothing.
    const std::unique_ptr<XwMeas::DeviceRef> ref = dialog.reference();
    if (ref)
        execute(new HLDevicesConfigOpAddDevice(*ref));
}

void ZvDevicesConfigTreeWidget::changeDevice()
{
    if (!m_changeAction->isEnabled())
        return;
    QPointer<HLConfigDevice> device = selectedDevice();
    HLDeviceManualAddDialog dialog(this, m_devicesCtl, device);
    // The entry may have gone while the dialog was open.
    if (dialog.exec() != QDialog::Accepted || !device || !m_devicesCtl)
        return;
    const std::unique_ptr<XwMeas::DeviceRef> ref = dialog.reference();
    // Nothing changed, nothing to record.
    if (!ref || ref->toJson() == device->reference()->toJson())
        return;
    execute(new HLDevicesConfigOpChangeRef(device, *ref));
}

void ZvDevicesConfigTreeWidget::removeDevice()
{
    if (!m_removeAction->isEnabled())
        return;
    // Held as a QPointer because the modal question runs an event loop in which the entry may be
    // removed.
    QPointer<HLConfigDevice> device = selectedDevice();
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Device removal"), tr("Remove selected device and all associated parameters from current configuration?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes || !device)
        return;
    execute(new HLDevicesConfigOpRemoveDevice(device));
}

void ZvDevicesConfigTreeWidget::execute(HLConfigModificationOp *op)
{
    HLConfig *config = m_devicesCtl ? m_devicesCtl->config() : nullptr;
    HLConfigModificationTracker *tracker = HLConfigModificationTracker::instance();
    // When the shared tracker follows this document, the op goes to the tracker, which takes it.
    if (!config || tracker->config() == config) {
        tracker->execute(op);
        return;
    }
    // A document without a history (a tool, a test) is changed directly.
    const std::unique_ptr<HLConfigModificationOp> owned(op);
    // Otherwise the op is applied once and deleted. A failure is reported with the op's own text,
    // and no history entry is made.
    XwError err;
    owned->apply(config, err);
    if (err.isError())
        HLErrorIndication::instance()->showErrorMsg(owned->text(), err);
}

void ZvDevicesConfigTreeWidget::retranslateUi()
{
    m_addAction->setText(tr("Add Device"));
    m_addAction->setToolTip(tr("Add Device"));
    m_addAction->setShortcut(QKeySequence(tr("Ctrl+A")));
    m_changeAction->setText(tr("Change device reference"));
    m_changeAction->setToolTip(tr("Change device reference"));
    m_changeAction->setShortcut(QKeySequence(tr("Ctrl+U")));
    m_removeAction->setText(tr("Remove Device"));
    m_removeAction->setToolTip(tr("Remove Device"));
    m_removeAction->setShortcut(QKeySequence(Qt::Key_Delete));
    m_renameAction->setText(tr("Rename Module"));
    m_renameAction->setToolTip(tr("Rename Module (F2)"));
    m_renameAction->setShortcut(QKeySequence(Qt::Key_F2));
    m_model->retranslate();
    // Columns at least as wide as their (translated) titles; a wider
    // column the user chose stays.
    QHeaderView *header = m_view->header();
    // The last section is skipped, since QTreeView's header stretches its last section by default.
    // For example, a 60-pixel column whose translated title needs 90 grows to 90, while a
    // 200-pixel one stays.
    for (int column = 0; column < header->count() - 1; ++column)
        header->resizeSection(column, qMax(header->sectionSize(column), header->sectionSizeHint(column)));
}
