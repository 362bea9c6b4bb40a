/*
 * Builds and runs the application's main window. The constructor creates the process-wide services
 * and moves an autodiscovery server onto a low-priority worker thread. It then restores the last
 * configuration, attaches the modification tracker to it and wires the editor tabs, filter box and
 * module actions. Each module command first commits any open table edit, then hands devices to the
 * connection controller, whose busy state decides which actions are enabled. Closing waits while
 * an operation runs; otherwise shutDown saves state and stops the background helpers before the
 * worker thread is ended.
 */
#include "app/mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

#include "app/hlconfigmodificationactions.h"
#include "uikit/tableviewsettings.h"
#include "uikit/tableparamsview.h"
#include "app/mainwindowform.h"
#include "app/qtranslationswitch.h"
#include "app/zvcommissioninglogdialog.h"
#include "app/zvconfigcheckaction.h"
#include "app/zvconfigstorage.h"
#include "app/zvdevicesselectiondialog.h"
#include "app/zvmodulescompareaction.h"
#include "app/zvreportexportaction.h"
#include "devops/hlbgtasklauncher.h"
#include "devops/hldevicesmonitor.h"
#include "devops/hlerrorindication.h"
#include "devopsui/hlerrormsgboxindicator.h"
#include "devops/hlopprogressindication.h"
#include "devops/zvconfiguratordevsync.h"
#include "devops/zvdevicesconctrl.h"
#include "devopsui/hlopprogressdialog.h"
#include "devopsui/zvdevicesconctrlactions.h"
#include "discovery/netautodiscoveryserver.h"
#include "discovery/netautodiscoveryserverlist.h"
#include "firmwareui/firmwareupdateworkflow.h"
#include "modlink/zvdeviceresolver.h"
#include "editors/hldevicelistsyncdialog.h"
#include "editors/zvacqchannelsconfigwidget.h"
#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicesconfigtreewidget.h"
#include "editors/zvdevicesconstatuswidget.h"
#include "editors/zvdinchannelsconfigwidget.h"
#include "editors/zvdoutchannelsconfigwidget.h"
#include "editors/zveventsconfigwidget.h"
#include "editors/zvmeasconfigwidget.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "uikit/hlmainwindowtracker.h"
#include "uikit/hluistatewidgetsettings.h"
#include "xwmeas/xwtranslationsdir.h"

// A free function, since Q_INIT_RESOURCE may not be used inside a namespace; the constructor calls
// it before setupUi creates the form and its icons.
static void initResources()
{
    // The icons live in the static app library; pull them into the binary.
    Q_INIT_RESOURCE(zvconfigurator);
}

// The settings group read by setupTranslations and restoreWindowState and written by
// saveWindowState: language, geometry, current page and filter state all live under it.
static const char groupName[] = "ZvConfigurator";

// The process-wide services are made here, on the GUI thread, before any
// worker thread exists that could be the first to ask for one.
static void createServices()
{
    HLErrorIndication::instance();
    HLOpProgressIndication::instance();
    HLBgTaskLauncher::instance();
    HLDevicesMonitor::instance();
}

// The comma expression in m_conCtrl's initializer runs createServices before the connection
// controller is built. Members are initialized in header order, so m_conActions is handed the
// finished controller.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<MainWindowForm>())
    , m_storage(std::make_unique<ZvConfigStorage>())
    , m_conCtrl((createServices(), new ZvDevicesConCtrl(this)))
    , m_conActions(new ZvDevicesConCtrlActions(m_conCtrl, this))
{
    initResources();
    m_ui->setupUi(this);
    // "[*]" shows as "*" while the document differs from what was last
    // saved or loaded.
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" - ")
                   + QCoreApplication::applicationVersion() + QStringLiteral("[*]"));

    // The name shows in debuggers and thread listings.
    m_worker.setObjectName(QStringLiteral("ZvDiscoveryWorker"));
    m_discovery.reset(new XwMeas::NetAutodiscoveryServer);
    // The server browses every service type the resolver knows about.
    for (const XwMeas::NetAutodiscoveryServiceType *type : XwMeas::ZvDeviceResolver::instance()->serviceTypes())
        m_discovery->addServiceType(type);
    // Registered in the process-wide list so that the list's stop() in shutDown reaches this
    // server as well.
    XwMeas::NetAutodiscoveryServerList::instance()->addServer(m_discovery);
    // Started only once the server and its browsers are in place: the worker
    // then sees them fully built, without relying on the hand-over inside
    // moveToThread.
    m_discovery->moveToThread(&m_worker);
    m_worker.start(QThread::LowPriority);

    // Started after createServices, so the monitor instance already exists and was made on this
    // thread.
    HLDevicesMonitor::instance()->start();
    // Paired with the pop() in the destructor.
    HLMainWindowTracker::instance()->push(this);
    // The error indicator and the progress dialog are children of this window and are destroyed
    // with it.
    new HLErrorMsgBoxIndicator({HLErrorIndication::instance()}, this);
    new HLOpProgressDialog(HLOpProgressIndication::instance(), this);
    // Enabled only once the dialog that shows the progress has been attached.
    HLOpProgressIndication::instance()->setEnabled(true);

    setupTranslations();

    // Restored before the tracker is attached and before any editor gets the configuration, so all
    // of them start on the same document.
    m_storage->restoreLast();
    HLConfigModificationTracker::instance()->attach(m_storage->config());
    // Placed in the Edit menu here and, through fillToolBar, in the tool bar; both show the same
    // action objects, so enabling and texts stay in step.
    m_editActions = new HLConfigModificationActions(HLConfigModificationTracker::instance(), this);
    m_ui->menuEdit->addActions({m_editActions->undoAction(), m_editActions->redoAction()});
    m_ui->menuEdit->addSeparator();
    m_ui->menuEdit->addAction(m_editActions->restoreAction());
    // An edit still open in a table cell is part of what is undone.
    connect(m_editActions, &HLConfigModificationActions::aboutToStep, this, &MainWindow::commitOpenEdits);
    // Drives the "[*]" placeholder in the window title.
    connect(HLConfigModificationTracker::instance(), &HLConfigModificationTracker::modifyStateChanged, this,
            &QWidget::setWindowModified);
    // Tracker failures go through the same global error indication as every other error.
    connect(HLConfigModificationTracker::instance(), &HLConfigModificationTracker::operationFailed, this,
            [](const QString &caption, const XwError &err) { HLErrorIndication::instance()->showErrorMsg(caption, err); });

    // The filter box, the device tree, the five channel editors and the connection controller all
    // share one devices controller. The editors also share the filter box's selection, so a filter
    // applies across tabs.
    HLConfigDevicesCtl *devicesCtl = m_storage->config()->devicesCtl();
    m_filterBox = new ZvDeviceFilterBox(this);
    m_filterBox->setObjectName(QStringLiteral("deviceFilterBox"));
    m_filterBox->setDevicesCtl(devicesCtl);
    m_ui->devices->setDevicesCtl(devicesCtl);
    m_ui->channels->setConfig(m_storage->config(), m_filterBox->selection());
    m_ui->meas->setConfig(m_storage->config(), m_filterBox->selection());
    m_ui->din->setConfig(m_storage->config(), m_filterBox->selection());
    m_ui->events->setConfig(m_storage->config(), m_filterBox->selection());
    m_ui->dout->setConfig(m_storage->config(), m_filterBox->selection());
    m_conCtrl->setDevicesCtl(devicesCtl);

    // Needs m_filterBox, which restores its own state from the same settings.
    restoreWindowState();
    // Needs m_editActions and m_filterBox, both made above.
    fillToolBar();

    connect(m_conCtrl, &ZvDevicesConCtrl::devConStateChanged, this, &MainWindow::updateActionsState);
    // Also completes a close that was put off while an operation ran.
    connect(m_conCtrl, &ZvDevicesConCtrl::busyChanged, this, &MainWindow::onBusyChanged);
    connect(m_conCtrl, &ZvDevicesConCtrl::browseRequested, this, [this] {
        HLDeviceListSyncDialog::startDialog(this, m_storage->config()->devicesCtl(), ZvConfiguratorDevsync::instance());
    });
    connect(m_ui->actionConfigNew, &QAction::triggered, this, &MainWindow::newConfig);
    connect(m_ui->actionConfigLoad, &QAction::triggered, this, &MainWindow::loadConfig);
    connect(m_ui->actionConfigSave, &QAction::triggered, this, &MainWindow::saveConfig);
    // Connected before ZvReportExportAction attaches its own handler; Qt calls slots in connection
    // order, so open edits are committed before the report reads the document.
    connect(m_ui->actionExportReport, &QAction::triggered, this, &MainWindow::commitOpenEdits);
    new ZvReportExportAction(m_ui->actionExportReport, m_storage.get(), this);
    m_checkAction = new ZvConfigCheckAction(this);
    connect(m_ui->actionReadAllDevsConfig, &QAction::triggered, this, &MainWindow::readAllModulesCfg);
    connect(m_ui->actionWriteAllDevsConfig, &QAction::triggered, this, &MainWindow::writeAllModulesCfg);
    connect(m_ui->actionReadModulesConfig, &QAction::triggered, this, &MainWindow::readSelModulesCfg);
    connect(m_ui->actionWriteModulesConfig, &QAction::triggered, this, &MainWindow::writeSelModulesCfg);
    connect(m_ui->actionResetModules, &QAction::triggered, this, &MainWindow::resetModules);
    connect(m_ui->actionFirmwareUpdate, &QAction::triggered, this, &MainWindow::firmwareUpdate);
    connect(m_ui->actionWriteFirmwareFromFile, &QAction::triggered, this, &MainWindow::firmwareWriteFromFile);
    connect(m_ui->actionShowCommissioningLog, &QAction::triggered, this, [this] { ZvCommissioningLogDialog::run(this); });
    // Sets the initial enabling before any controller signal arrives.
    updateActionsState();
}

MainWindow::~MainWindow()
{
    // A window destroyed without being closed must still not leave the
    // worker thread running under a destroyed QThread.
    if (m_worker.isRunning()) {
        m_worker.quit();
        m_worker.wait();
    }
    // Matches the push() in the constructor.
    HLMainWindowTracker::instance()->pop(this);
}

void MainWindow::setupTranslations()
{
    QTranslationSwitch *sw = QTranslationSwitch::instance();
    sw->setTranslationsDir(XwTranslationsDir::path());
    // Each listed name is registered as a translation file from the shared translations directory.
    for (const char *name : {"xwmeashl", "xwmeas", "qferrofwinfoparser", "qtableviewhelpers", "qferrodialog", "zvreport",
                             "zvconfigurator"})
        sw->addTranslationFile(QLatin1String(name));
    m_ui->menuLanguage->addActions(sw->actions());
    // The language is chosen only after every file is registered, from the value saveWindowState
    // wrote under the same group.
    sw->setLanguage(HLUiStateWidgetSettings(QLatin1String(groupName)).value(QStringLiteral("Language")).toString());
}

void MainWindow::fillToolBar()
{
    QToolBar *bar = m_ui->toolBar;
    bar->addAction(m_ui->actionConfigNew);
    bar->addAction(m_ui->actionConfigLoad);
    bar->addAction(m_ui->actionConfigSave);
    bar->addSeparator();
    bar->addAction(m_editActions->undoAction());
    bar->addAction(m_editActions->redoAction());
    bar->addAction(m_editActions->restoreAction());
    bar->addSeparator();
    bar->addAction(m_conActions->openAction());
    bar->addAction(m_conActions->closeAction());
    bar->addAction(m_conActions->browseAction());
    bar->addSeparator();
    bar->addAction(m_ui->actionReadAllDevsConfig);
    bar->addAction(m_ui->actionWriteAllDevsConfig);
    bar->addAction(m_ui->actionFirmwareUpdate);
    bar->addSeparator();
    // The filter box sits in the tool bar as a widget rather than an action.
    bar->addWidget(m_filterBox);
    bar->addSeparator();

    m_ui->menuConnection->addAction(m_conActions->openAction());
    m_ui->menuConnection->addAction(m_conActions->closeAction());
    m_ui->menuConnection->addAction(m_conActions->browseAction());
    // The compare helper is parented to this window; only its action goes into the menu.
    m_ui->menuConnection->addAction((new ZvModulesCompareAction(m_conCtrl, m_storage->config(), this))->action());

    // The connection status widget is added last, so it sits at the tool bar's far end.
    m_statusWidget = new ZvDevicesConStatusWidget(this);
    m_statusWidget->setObjectName(QStringLiteral("devicesConStatusWidget"));
    m_statusWidget->setConCtrl(m_conCtrl);
    bar->addWidget(m_statusWidget);
}

void MainWindow::restoreWindowState()
{
    const HLUiStateWidgetSettings s{QLatin1String(groupName)};
    QSize size = s.value(QStringLiteral("WinSize")).toSize();
    // A missing or unreadable key gives an invalid size; an invalid or empty size falls back to
    // 800×600.
    if (!size.isValid() || size.isEmpty())
        size = QSize(800, 600);
    const QVariant pos = s.value(QStringLiteral("WinPos"));
    resize(size);
    // Only a value stored with the QPoint type is used; any other type, or no value, places the
    // window at (100, 100).
    move(pos.canConvert<QPoint>() && pos.metaType().id() == QMetaType::QPoint ? pos.toPoint() : QPoint(100, 100));

    // WinState is written only by a save made while the window was visible and not minimized;
    // without it, as on a first start, the window opens maximized.
    if (s.contains(QStringLiteral("WinState"))) {
        restoreState(s.value(QStringLiteral("WinState")).toByteArray());
        // Maximized takes precedence over full screen when both flags are stored.
        if (s.value(QStringLiteral("WinMaximized"), false).toBool())
            setWindowState(Qt::WindowMaximized);
        else if (s.value(QStringLiteral("WinFullScreen"), false).toBool())
            setWindowState(Qt::WindowFullScreen);
        else
            setWindowState(Qt::WindowNoState);
    } else {
        setWindowState(Qt::WindowMaximized);
    }

    bool ok = false;
    // The page must be an integer in 0..count-1; for example, a stored 9 with seven tabs selects
    // tab 0.
    const int page = s.value(QStringLiteral("PageNum"), 0).toInt(&ok);
    m_ui->tabs->setCurrentIndex(ok && page >= 0 && page < m_ui->tabs->count() ? page : 0);
    m_filterBox->restoreState(s);
}

void MainWindow::saveWindowState()
{
    HLUiStateWidgetSettings s{QLatin1String(groupName)};
    s.setValue(QStringLiteral("Language"), QTranslationSwitch::instance()->language());
    // Geometry is skipped while hidden or minimized, so the last usable size and position are not
    // overwritten.
    if (isVisible() && !isMinimized()) {
        s.setValue(QStringLiteral("WinState"), saveState());
        s.setValue(QStringLiteral("WinSize"), size());
        s.setValue(QStringLiteral("WinPos"), pos());
        s.setValue(QStringLiteral("WinMaximized"), isMaximized());
        s.setValue(QStringLiteral("WinFullScreen"), isFullScreen());
    }
    // The language, page and filter state are written on every call.
    s.setValue(QStringLiteral("PageNum"), m_ui->tabs->currentIndex());
    m_filterBox->saveState(s);
    // Writes the settings to storage now instead of at some later point.
    s.sync();
}

QList<QAction *> MainWindow::moduleActions() const
{
    return {m_ui->actionReadAllDevsConfig, m_ui->actionWriteAllDevsConfig, m_ui->actionReadModulesConfig,
            m_ui->actionWriteModulesConfig, m_ui->actionFirmwareUpdate, m_ui->actionWriteFirmwareFromFile,
            m_ui->actionResetModules};
}

void MainWindow::updateActionsState()
{
    // Nothing that starts another operation or replaces the document is
    // offered while an operation runs.
    const bool idle = !m_conCtrl->isBusy();
    // Module actions need the controller to be idle and at least one device to be connected.
    const bool some = idle && !m_conCtrl->connectedDevices().isEmpty();
    for (QAction *action : moduleActions())
        action->setEnabled(some);
    // File and export actions only need the controller to be idle.
    for (QAction *action : {m_ui->actionConfigNew, m_ui->actionConfigLoad, m_ui->actionConfigSave, m_ui->actionExportReport})
        action->setEnabled(idle);
}

void MainWindow::onBusyChanged(bool busy)
{
    updateActionsState();
    if (!busy && m_closePending) {
        // Cleared first, so a close that finds the controller busy again simply sets it again.
        m_closePending = false;
        // Queued, so the close runs after the controller's signal emission has returned rather
        // than inside it.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

QList<HLConfigDevice *> MainWindow::allDevices() const
{
    // Every device in the current document, not only the connected ones.
    return m_storage->config()->devicesCtl()->allDevices();
}

QList<HLConfigDevice *> MainWindow::selectDevices()
{
    ZvDevicesSelectionDialog dialog(this, m_storage->config()->devicesCtl());
    // A cancelled dialog yields an empty list, which every caller treats as nothing to do.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedDevices();
}

void MainWindow::readAllModulesCfg()
{
    // Edits are committed before the read, so nothing typed is left out of the document when the
    // read changes it.
    commitOpenEdits();
    XwError err;
    m_conCtrl->devsReadCfg(allDevices(), err);
}

void MainWindow::writeAllModulesCfg()
{
    // Committed before the check, so the check sees what is being typed too.
    commitOpenEdits();
    // A configuration with errors is written only when the user says so.
    if (!m_checkAction->confirmWrite())
        return;
    XwError err;
    m_conCtrl->devsWriteCfg(allDevices(), err);
}

void MainWindow::readSelModulesCfg()
{
    // Committed before the selection dialog opens, which takes focus away from the table.
    commitOpenEdits();
    const QList<HLConfigDevice *> devs = selectDevices();
    XwError err;
    if (!devs.isEmpty())
        m_conCtrl->devsReadCfg(devs, err);
}

void MainWindow::writeSelModulesCfg()
{
    commitOpenEdits();
    const QList<HLConfigDevice *> devs = selectDevices();
    XwError err;
    if (!devs.isEmpty())
        m_conCtrl->devsWriteCfg(devs, err);
}

void MainWindow::resetModules()
{
    commitOpenEdits();
    const QList<HLConfigDevice *> devs = selectDevices();
    XwError err;
    if (!devs.isEmpty())
        m_conCtrl->devsReset(devs, err);
}

void MainWindow::firmwareUpdate()
{
    commitOpenEdits();
    // An empty path is passed when no file has been chosen.
    FirmwareUpdateWorkflow::run(this, m_conCtrl, QString());
}

void MainWindow::firmwareWriteFromFile()
{
    commitOpenEdits();
    const QString path = FirmwareUpdateWorkflow::chooseFile(this);
    // An empty path from chooseFile starts nothing.
    if (!path.isEmpty())
        FirmwareUpdateWorkflow::run(this, m_conCtrl, path);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Covers all the form's actions, tabs and menus; the connection actions and the tables are
        // redone just below.
        m_ui->retranslateUi(this);
        m_conActions->retranslate();
        // Every parameter table asks its headers and cells again.
        TableViewSettings::instance()->retranslate();
    }
    // Every event, including LanguageChange, still reaches the base class.
    QMainWindow::changeEvent(event);
}

void MainWindow::commitOpenEdits()
{
    // Covers the parameter tables below this window.
    TableParamsView::commitOpenEditors(this);
}

void MainWindow::newConfig()
{
    commitOpenEdits();
    m_storage->createNew();
    // The history's steps name the devices of the document they were made
    // on; applied to another document they would change the wrong modules.
    HLConfigModificationTracker::instance()->attach(m_storage->config());
}

void MainWindow::loadConfig()
{
    commitOpenEdits();
    // The tracker is attached again only after a successful load; after a failed or cancelled one
    // the old document and its history stay.
    if (m_storage->loadFromFile())
        HLConfigModificationTracker::instance()->attach(m_storage->config());
}

void MainWindow::saveConfig()
{
    commitOpenEdits();
    if (m_storage->saveToFile())
        HLConfigModificationTracker::instance()->saveDone();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Committed first, so the save in shutDown includes what was being typed.
    commitOpenEdits();
    // The operation's wait runs inside this window's event loop; closing
    // now would pull the document from under it.
    if (m_conCtrl->isBusy()) {
        // onBusyChanged closes the window once the controller reports it is no longer busy.
        m_closePending = true;
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
}

void MainWindow::shutDown()
{
    // Runs once: the helpers it stops are process-wide.
    if (m_shutDown)
        return;
    m_shutDown = true;

    // The document and window state are saved before any helper stops, while all of them still
    // work.
    m_storage->saveLast();
    saveWindowState();
    XwMeas::NetAutodiscoveryServerList::instance()->stop();
    m_conCtrl->allDevsCloseConnection();
    // Tasks are told to stop, the monitor stops, and only then does waitAll block until the tasks
    // have finished.
    HLBgTaskLauncher::instance()->stopAll();
    HLDevicesMonitor::instance()->stop();
    HLBgTaskLauncher::instance()->waitAll();
    // Queued behind the discovery stop, so the server sees that first. It
    // runs in the worker, so it needs to carry nothing from this thread.
    QMetaObject::invokeMethod(m_discovery.data(), [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    // Once this returns the worker has ended, so the destructor finds it no longer running.
    m_worker.wait();
}
