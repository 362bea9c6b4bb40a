/*
 * Runs the device-list synchronisation dialog. It has three panes: configured entries, detected
 * devices, and an information page chosen by device type. startDialog lets only one dialog run at
 * a time, connects the devsync object's refresh signals to it, starts a refresh and runs the
 * dialog modally. Each new list of states feeds both models and re-enables the actions. The
 * side-bar actions add, change the reference of, remove, refresh and configure devices, and every
 * change to the configuration goes through execute, which passes it to the modification tracker or
 * applies it directly. The window geometry and splitter sizes are stored under one settings name
 * between runs.
 */
#include "editors/hldevicelistsyncdialog.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

#include "devops/hlerrorindication.h"
#include "devops/zvconfiguratordevsync.h"
#include "devopsui/zvmoduleifacesettingsdialog.h"
#include "editors/hldeviceconappendmodel.h"
#include "editors/hldeviceconfigstatemodel.h"
#include "editors/hldeviceinfowidget.h"
#include "editors/hldevicelistsyncchangerefdialog.h"
#include "editors/hldevicetypeicon.h"
#include "editors/hlsidetoolbarctl.h"
#include "editors/zvmoduleinfowidget.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldeviceplugin.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "hlconfig/hldevicesconfigopadddevice.h"
#include "hlconfig/hldevicesconfigopchangeref.h"
#include "hlconfig/hldevicesconfigopremovedevice.h"
#include "hlconfig/hlerrors.h"
#include "hlconfig/zvmoduleplugin.h"
#include "modlink/deviceref.h"
#include "uikit/hlmainwindowtracker.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/tableparamsviewupdater.h"

static void initResources()
{
    // Registers the editors resource set, which holds the icons used below. The constructor calls
    // it before any action icon is loaded.
    Q_INIT_RESOURCE(editors);
}

// Set while startDialog's exec runs, and used to refuse a second dialog. QPointer becomes null on
// its own if the dialog is destroyed.
static QPointer<HLDeviceListSyncDialog> s_openDialog;

// Settings group shared by restoreUiState and storeUiState. Changing it loses every saved layout.
static const QString UiStateName = QStringLiteral("HLStorageGroupConfigWidget");

// The reference the configuration keeps for a detected device: its own
// reference, as the device type makes it.
static std::unique_ptr<XwMeas::DeviceRef> configRefFor(const HLConfigDeviceStateRef &state)
{
    // Gives null when there is no reference or no device type registered for it. Callers then skip
    // the device without a message.
    if (!state.ref() || !HLDevicePluginRegistry::findForRef(*state.ref()))
        return nullptr;
    // The clone belongs to the caller through the unique_ptr.
    return std::unique_ptr<XwMeas::DeviceRef>(state.ref()->clone());
}

static QTreeView *makeTree(const QString &name, QWidget *parent)
{
    auto *tree = new QTreeView(parent);
    // The object name lets retranslation and layout code find the tree, and keeps the two trees
    // apart.
    tree->setObjectName(name);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setAllColumnsShowFocus(true);
    return tree;
}

HLDeviceListSyncDialog::HLDeviceListSyncDialog(QWidget *parent, HLConfigDevicesCtl *devicesCtl)
    : HLDialog(parent)
    , m_devicesCtl(devicesCtl)
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_cfgDevTree(makeTree(QStringLiteral("cfgDevTree"), this))
    , m_conDevTree(makeTree(QStringLiteral("conDevTree"), this))
    , m_cfgModel(new HLDeviceConfigStateModel(this))
    , m_conModel(new HLDeviceConAppendModel(this))
    , m_infoWgtStack(new QStackedWidget(this))
{
    // Resources are registered first, because the action icons below load from them.
    initResources();
    setObjectName(QStringLiteral("HLDeviceListSyncDialog"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter);

    auto *cfgBox = new QGroupBox(m_splitter);
    cfgBox->setObjectName(QStringLiteral("cfgDevBox"));
    (new QVBoxLayout(cfgBox))->addWidget(m_cfgDevTree);
    auto *conBox = new QGroupBox(m_splitter);
    conBox->setObjectName(QStringLiteral("conDevBox"));
    (new QVBoxLayout(conBox))->addWidget(m_conDevTree);
    auto *infoBox = new QGroupBox(m_splitter);
    infoBox->setObjectName(QStringLiteral("infoBox"));
    (new QVBoxLayout(infoBox))->addWidget(m_infoWgtStack);
    // Page 0 is a blank placeholder. The stack falls back to it whenever no information page fits
    // the selection.
    m_infoWgtStack->addWidget(new QWidget(m_infoWgtStack));
    m_splitter->addWidget(cfgBox);
    m_splitter->addWidget(conBox);
    m_splitter->addWidget(infoBox);

    m_cfgModel->setDevicesCtl(devicesCtl);
    m_conModel->setDevicesCtl(devicesCtl);
    // Several configured entries can be selected for removal, but only one detected device at a
    // time feeds the information pane and the settings action.
    m_cfgDevTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_conDevTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_conDevTree->setRootIsDecorated(false);
    new TableParamsViewUpdater(m_cfgDevTree, m_cfgModel);
    new TableParamsViewUpdater(m_conDevTree, m_conModel);
    // Each name shows the module's kind beside its state.
    m_cfgDevTree->setIconSize(HLDeviceTypeIcon::iconSize());
    m_conDevTree->setIconSize(HLDeviceTypeIcon::iconSize());
    // The trees are expanded here, again after every list update, and again when rows are
    // inserted, so nested entries stay visible.
    m_cfgDevTree->expandAll();

    // Builds an action with only an icon and an object name. retranslateUi supplies the texts, so
    // they follow language changes.
    const auto action = [this](const char *name, const char *icon) {
        auto *a = new QAction(QIcon(QString::fromLatin1(icon)), QString(), this);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    m_addAction = action("actionAdd", ":/hlicons/add.png");
    m_changeAction = action("actionChange", ":/hlicons/change.png");
    m_removeAction = action("actionRemove", ":/hlicons/remove.png");
    m_refreshAction = action("actionRefresh", ":/hlicons/refresh.png");
    m_removeUndetectedAction = action("actionRemoveUndetected", ":/hlicons/remove_all.png");
    m_ifaceSettingsAction = action("actionIfaceSettings", ":/hlicons/netsettings.png");
    auto *cfgBar = new HLSideToolBarCtl(cfgBox, m_cfgDevTree);
    cfgBar->addAction(m_changeAction);
    cfgBar->addAction(m_removeAction);
    cfgBar->addAction(m_removeUndetectedAction);
    auto *conBar = new HLSideToolBarCtl(conBox, m_conDevTree);
    conBar->addAction(m_addAction);
    conBar->addAction(m_refreshAction);
    conBar->addAction(m_ifaceSettingsAction);
    // Must run after the actions exist, because it sets their texts and looks up the group boxes
    // by object name.
    retranslateUi();

    connect(m_addAction, &QAction::triggered, this, &HLDeviceListSyncDialog::addCheckedConDevices);
    connect(m_changeAction, &QAction::triggered, this, &HLDeviceListSyncDialog::changeDeviceRef);
    connect(m_removeAction, &QAction::triggered, this, &HLDeviceListSyncDialog::removeDevices);
    connect(m_removeUndetectedAction, &QAction::triggered, this, &HLDeviceListSyncDialog::removaAllUndetectedDevices);
    connect(m_refreshAction, &QAction::triggered, this, &HLDeviceListSyncDialog::refreshDevicesReq);
    connect(m_ifaceSettingsAction, &QAction::triggered, this, &HLDeviceListSyncDialog::startDeviceIfaceSettings);
    // Ticking or unticking a detected device changes whether Add is possible.
    connect(m_conModel, &HLDeviceConAppendModel::checkDevsStateChanged, this,
            &HLDeviceListSyncDialog::updateActionsState);
    // Inserted entries are expanded so that the children of an added device show at once. Removals
    // only need the actions updated.
    connect(m_cfgModel, &QAbstractItemModel::rowsInserted, this, &HLDeviceListSyncDialog::onCfgTreeItemAppend);
    connect(m_cfgModel, &QAbstractItemModel::rowsRemoved, this, &HLDeviceListSyncDialog::updateActionsState);
    connect(m_cfgDevTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HLDeviceListSyncDialog::updateActionsState);
    connect(m_conDevTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HLDeviceListSyncDialog::onConDevSelectionChanged);

    // The saved layout is restored before the first show. The actions are then set to match the
    // empty selections.
    restoreUiState();
    updateActionsState();
}

HLDeviceListSyncDialog::~HLDeviceListSyncDialog()
{
    // The layout is saved when the dialog is destroyed. For startDialog that happens when exec has
    // returned and the stack object goes.
    storeUiState();
}

void HLDeviceListSyncDialog::restoreUiState()
{
    const HLUiStateWidgetSettings state(UiStateName);
    // With no saved geometry the dialog takes its parent's size, or 800 by 600 when it has no
    // parent.
    if (!restoreGeometry(state.value(QStringLiteral("Geometry")).toByteArray()))
        resize(parentWidget() ? parentWidget()->size() : QSize(800, 600));
    // On a first run, for example, each tree gets 400 and the information pane 200.
    if (!m_splitter->restoreState(state.value(QStringLiteral("SplitterState")).toByteArray()))
        m_splitter->setSizes({400, 400, 200});
}

void HLDeviceListSyncDialog::storeUiState()
{
    HLUiStateWidgetSettings state(UiStateName);
    state.setValue(QStringLiteral("Geometry"), saveGeometry());
    state.setValue(QStringLiteral("SplitterState"), m_splitter->saveState());
}

void HLDeviceListSyncDialog::retranslateUi()
{
    setWindowTitle(tr("Device List Synchronization"));
    // findChild depends on the object names set on the group boxes in the constructor. A renamed
    // box would make this a null dereference.
    findChild<QGroupBox *>(QStringLiteral("cfgDevBox"))->setTitle(tr("Devices from configuration"));
    findChild<QGroupBox *>(QStringLiteral("conDevBox"))->setTitle(tr("Detected devices"));
    findChild<QGroupBox *>(QStringLiteral("infoBox"))->setTitle(tr("Device info"));
    const auto set = [](QAction *a, const QString &text, const QKeySequence &key) {
        a->setText(text);
        a->setToolTip(text);
        a->setShortcut(key);
    };
    set(m_addAction, tr("Add checked detected devices"), QKeySequence(tr("Ctrl+A")));
    set(m_changeAction, tr("Change device reference..."), QKeySequence(tr("Ctrl+U")));
    // Replaces the tooltip set by the previous line, so the tooltip has no trailing ellipsis while
    // the action text keeps it.
    m_changeAction->setToolTip(tr("Change device reference"));
    set(m_removeAction, tr("Remove Selected Devices"), QKeySequence(Qt::Key_Delete));
    set(m_refreshAction, tr("Refresh connected device list"), QKeySequence(tr("Ctrl+Shift+R")));
    set(m_removeUndetectedAction, tr("Remove all not detected devices"), QKeySequence(tr("Ctrl+Shift+Del")));
    set(m_ifaceSettingsAction, tr("Device Interface Settings..."), QKeySequence(tr("Ctrl+N")));
}

void HLDeviceListSyncDialog::changeEvent(QEvent *event)
{
    // On a language switch, the dialog's own texts, the configured-tree model, and the detected
    // model's headers and cells are all redone.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        m_cfgModel->retranslate();
        QAbstractItemModel *con = m_conModel;
        // The detected model's own signals are emitted from here, so every attached view asks for
        // headers and data again in the new language.
        Q_EMIT con->headerDataChanged(Qt::Horizontal, 0, con->columnCount() - 1);
        // Skipped when the model is empty, where index(0, 0) would be invalid.
        if (con->rowCount() > 0)
            Q_EMIT con->dataChanged(con->index(0, 0), con->index(con->rowCount() - 1, con->columnCount() - 1));
    }
    HLDialog::changeEvent(event);
}

HLDeviceListSyncDialog *HLDeviceListSyncDialog::openDialog()
{
    return s_openDialog;
}

void HLDeviceListSyncDialog::startDialog(QWidget *topWidget, HLConfigDevicesCtl *devicesCtl,
                                         ZvConfiguratorDevsync *devsync)
{
    // A call while a dialog is already open, or a call without a devsync object, does nothing.
    if (s_openDialog || !devsync)
        return;
    // The dialog lives on the stack for as long as exec runs. s_openDialog is cleared before it
    // goes.
    HLDeviceListSyncDialog dialog(topWidget, devicesCtl);
    s_openDialog = &dialog;
    // devsync must use the same controller before its first refresh is started.
    devsync->setDevicesCtl(devicesCtl);
    connect(&dialog, &HLDeviceListSyncDialog::refreshDevicesReq, devsync, &ZvConfiguratorDevsync::startDevlistRefresh);
    connect(devsync, &ZvConfiguratorDevsync::refreshStarted, &dialog, &HLDeviceListSyncDialog::beginRefresh);
    connect(devsync, &ZvConfiguratorDevsync::devStateListUpdated, &dialog, &HLDeviceListSyncDialog::setDevStateList);
    // The dialog is pushed onto the window tracker for the modal run and popped as soon as exec
    // returns.
    HLMainWindowTracker::instance()->push(&dialog);
    devsync->startDevlistRefresh();
    // A refresh still running (one asked before this dialog) is followed too.
    if (devsync->isRefreshing())
        dialog.beginRefresh();
    dialog.exec();
    HLMainWindowTracker::instance()->pop(&dialog);
    s_openDialog = nullptr;
    // Runs only after the dialog has closed and s_openDialog has been cleared.
    devsync->closeUnused();
}

void HLDeviceListSyncDialog::beginRefresh()
{
    // While a refresh runs, Refresh and every action that needs a list of states are disabled; the
    // interface-settings action is not affected.
    m_refreshed = false;
    updateActionsState();
}

void HLDeviceListSyncDialog::setDevStateList(const QList<QSharedPointer<HLConfigDeviceStateRef>> &states)
{
    // The page shown may describe a state that is now gone, so the blank placeholder is shown
    // first.
    m_infoWgtStack->setCurrentIndex(0);
    // Kept for the reference-change dialog, which lists the same states.
    m_states = states;
    m_cfgModel->setDevStateList(states);
    m_conModel->setDevStateList(states);
    m_refreshed = true;
    updateActionsState();
    m_cfgDevTree->expandAll();
    m_conDevTree->expandAll();
    // The name columns are widened to the new texts after expansion, so nested rows count too.
    m_cfgDevTree->resizeColumnToContents(0);
    m_conDevTree->resizeColumnToContents(0);
}

QList<HLConfigDevice *> HLDeviceListSyncDialog::selectedCfgDevices() const
{
    QList<HLConfigDevice *> devices;
    for (const QModelIndex &index : m_cfgDevTree->selectionModel()->selectedRows(0)) {
        // Selected rows that are not device entries are skipped.
        if (HLConfigDevice *device = m_cfgModel->device(index))
            devices.append(device);
    }
    return devices;
}

QSharedPointer<HLConfigDeviceStateRef> HLDeviceListSyncDialog::selectedConState() const
{
    const QModelIndexList rows = m_conDevTree->selectionModel()->selectedRows(0);
    return rows.isEmpty() ? nullptr : m_conModel->state(rows.first());
}

void HLDeviceListSyncDialog::updateActionsState()
{
    // Nothing that edits the configuration is enabled until a list of states has arrived and a
    // controller is set.
    const bool ready = m_refreshed && m_devicesCtl;
    // For example, with two entries selected, Change is off and Remove is on.
    const int selected = ready ? int(selectedCfgDevices().size()) : 0;
    m_refreshAction->setEnabled(m_refreshed);
    m_addAction->setEnabled(ready && !m_conModel->checkedStates().isEmpty());
    m_changeAction->setEnabled(selected == 1);
    m_removeAction->setEnabled(selected > 0);
    m_removeUndetectedAction->setEnabled(ready
                                         && !m_cfgModel->devicesInState(HLDeviceConfigStateModel::NotDetected).isEmpty());
    const QSharedPointer<HLConfigDeviceStateRef> state = selectedConState();
    const HLDevicePlugin *plugin = state ? HLDevicePluginRegistry::findForRef(*state->ref()) : nullptr;
    // Interface settings need the selected detected device's plugin to offer them and to belong to
    // the module family. This does not wait for a refresh.
    m_ifaceSettingsAction->setEnabled(plugin && plugin->hasIfaceSettings()
                                      && dynamic_cast<const ZvModulePlugin *>(plugin));
}

void HLDeviceListSyncDialog::addCheckedConDevices()
{
    // Direct calls are held to the same rule that enables the action.
    if (!m_addAction->isEnabled())
        return;
    // The ticks go as the devices join the configuration: take them first.
    const QList<QSharedPointer<HLConfigDeviceStateRef>> checked = m_conModel->checkedStates();
    // One command, one step of the history.
    const HLConfigModificationScope step(HLConfigModificationTracker::instance(), tr("Add devices"));
    for (const QSharedPointer<HLConfigDeviceStateRef> &state : checked) {
        // A state whose reference no registered device type knows is skipped without a message.
        const std::unique_ptr<XwMeas::DeviceRef> ref = configRefFor(*state);
        if (ref && m_devicesCtl)
            execute(new HLDevicesConfigOpAddDevice(*ref));
    }
    updateActionsState();
}

void HLDeviceListSyncDialog::removeDevices()
{
    if (!m_removeAction->isEnabled())
        return;
    // The question names every selected device, and selectedCfgDevices already dropped rows that
    // have no entry.
    removeAfterQuestion(selectedCfgDevices(),
                        tr("Remove all selected devices and all associated parameters from current configuration?"));
}

void HLDeviceListSyncDialog::removaAllUndetectedDevices()
{
    if (!m_removeUndetectedAction->isEnabled())
        return;
    // The undetected entries are gathered at the moment the action runs, in tree order.
    removeAfterQuestion(m_cfgModel->devicesInState(HLDeviceConfigStateModel::NotDetected),
                        tr("Remove all not detected devices and all associated parameters from current configuration?"));
}

void HLDeviceListSyncDialog::removeAfterQuestion(const QList<HLConfigDevice *> &devices, const QString &question)
{
    // An empty list returns before any question is asked.
    if (devices.isEmpty())
        return;
    // The entries are held as QPointer because the question's event loop, or an earlier removal in
    // the loop below, may delete some of them.
    QList<QPointer<HLConfigDevice>> entries;
    for (HLConfigDevice *device : devices)
        entries.append(device);
    if (QMessageBox::question(this, tr("Devices removal"), question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // One command, one step of the history, however many devices go.
    const HLConfigModificationScope step(HLConfigModificationTracker::instance(), tr("Remove devices"));
    for (const QPointer<HLConfigDevice> &device : std::as_const(entries)) {
        // A child goes with its parent; an entry may also have gone while
        // the question was open.
        if (device && m_devicesCtl)
            execute(new HLDevicesConfigOpRemoveDevice(device));
    }
    // Removal changes which entries are selected or undetected, so the actions are checked again.
    updateActionsState();
}

void HLDeviceListSyncDialog::changeDeviceRef()
{
    if (!m_changeAction->isEnabled())
        return;
    // value(0) gives null if the selection has gone. The QPointer then notices if the entry is
    // deleted while the child dialog runs.
    QPointer<HLConfigDevice> device = selectedCfgDevices().value(0);
    HLDeviceListSyncChangeRefDialog dialog(this, m_devicesCtl, m_states);
    // Cancel, or an entry or controller that went away during the child dialog, ends without any
    // change.
    if (dialog.exec() != QDialog::Accepted || !device || !m_devicesCtl)
        return;
    const QSharedPointer<HLConfigDeviceStateRef> state = dialog.selectedState();
    // Picking a reference equal to the entry's current one, compared as JSON, changes nothing.
    if (!state || !state->ref() || state->ref()->toJson() == device->reference()->toJson())
        return;
    const std::unique_ptr<XwMeas::DeviceRef> ref = configRefFor(*state);
    if (!ref)
        return;
    XwError err;
    // If the new reference has a parent that the configuration lacks, the user is asked whether to
    // add that parent first.
    if (const XwMeas::DeviceRef *parentRef = ref->parent(); parentRef && !m_devicesCtl->findDevice(*parentRef)) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Device reference change"),
            QStringLiteral("%1\n%2").arg(tr("Parent device is not present in current configuration!"),
                                          tr("Add parent device to configuration?")),
            QMessageBox::Yes | QMessageBox::No);
        // Yes adds the parent through execute before the reference change runs.
        if (answer == QMessageBox::Yes)
            execute(new HLDevicesConfigOpAddDevice(*parentRef));
        else
            err = HLErrors::error(HLErrors::ParentNotFound);
    }
    // The refusal to add the parent ends the change quietly.
    if (err.isError() || !device || !m_devicesCtl)
        return;
    // The reference change goes through execute, like every other edit.
    execute(new HLDevicesConfigOpChangeRef(device, *ref));
    // The entry is checked again after the change before its row is looked up.
    if (device) {
        const QModelIndex index = m_cfgModel->indexOf(device);
        // Selects the changed entry's row and clears any other selection.
        m_cfgDevTree->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void HLDeviceListSyncDialog::startDeviceIfaceSettings()
{
    if (!m_ifaceSettingsAction->isEnabled())
        return;
    const QSharedPointer<HLConfigDeviceStateRef> state = selectedConState();
    if (!state || !state->ref())
        return;
    // Modal settings dialog for the reference of the selected detected device.
    ZvModuleIfaceSettingsDialog dialog(this, *state->ref());
    dialog.exec();
    // Only written settings ask for a refresh, through the same signal the Refresh action uses.
    if (dialog.isWritten())
        Q_EMIT refreshDevicesReq();
}

void HLDeviceListSyncDialog::onCfgTreeItemAppend(const QModelIndex &parent, int first, int last)
{
    // The parent is expanded too, or the new rows would stay hidden under it.
    if (parent.isValid())
        m_cfgDevTree->expand(parent);
    // Each inserted row is expanded together with all of its descendants.
    for (int row = first; row <= last; ++row)
        m_cfgDevTree->expandRecursively(m_cfgModel->index(row, 0, parent));
    updateActionsState();
}

HLDeviceInfoWidget *HLDeviceListSyncDialog::infoWidget(const HLDevicePlugin *plugin)
{
    // There is one information page per plugin. It is created on first use and kept in the stack
    // for the dialog's lifetime.
    if (HLDeviceInfoWidget *widget = m_infoWidgets.value(plugin))
        return widget;
    // A widget from the plugin that is not an HLDeviceInfoWidget counts as no page.
    auto *widget = qobject_cast<HLDeviceInfoWidget *>(plugin->createDeviceInfoWidget(m_infoWgtStack));
    // The module family's page lives beside the dialog.
    if (!widget && dynamic_cast<const ZvModulePlugin *>(plugin))
        widget = new ZvModuleInfoWidget(m_infoWgtStack);
    // A plugin with no page is not cached, so a later selection asks it again.
    if (widget) {
        m_infoWgtStack->addWidget(widget);
        m_infoWidgets.insert(plugin, widget);
    }
    return widget;
}

void HLDeviceListSyncDialog::onConDevSelectionChanged()
{
    const QSharedPointer<HLConfigDeviceStateRef> state = selectedConState();
    const HLDevicePlugin *plugin = state ? HLDevicePluginRegistry::findForRef(*state->ref()) : nullptr;
    HLDeviceInfoWidget *widget = plugin ? infoWidget(plugin) : nullptr;
    if (widget) {
        // The page is filled before it is shown.
        widget->showDevice(*state);
        m_infoWgtStack->setCurrentWidget(widget);
    } else {
        // With no plugin or no page, the blank placeholder is shown again.
        m_infoWgtStack->setCurrentIndex(0);
    }
    // A change of detected device also changes whether interface settings are possible.
    updateActionsState();
}

void HLDeviceListSyncDialog::execute(HLConfigModificationOp *op)
{
    HLConfig *config = m_devicesCtl ? m_devicesCtl->config() : nullptr;
    HLConfigModificationTracker *tracker = HLConfigModificationTracker::instance();
    // With no configuration, or when the tracker follows this configuration, the tracker receives
    // the op.
    if (!config || tracker->config() == config) {
        tracker->execute(op);
        return;
    }
    // A document without a history (a tool, a test) is changed directly.
    const std::unique_ptr<HLConfigModificationOp> owned(op);
    XwError err;
    // apply reports failure through err. The op is deleted when the function returns, whether it
    // succeeded or not.
    owned->apply(config, err);
    // A failure is shown under the op's own text.
    if (err.isError())
        HLErrorIndication::instance()->showErrorMsg(owned->text(), err);
}
