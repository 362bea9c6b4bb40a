/*
 * Builds the main window's widgets in code, as a designer-generated form would. setupUi creates
 * the actions, a tab widget holding one page per editor, the menu bar and the tool bar, and fills
 * the menus. It then calls retranslateUi, which only sets texts, shortcuts and tool tips. That is
 * why retranslateUi can run again on a language change without rebuilding anything. Every widget
 * and action ends up parented to the window or to one of its children, so the window owns them and
 * the form holds plain pointers.
 */
#include "app/mainwindowform.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "editors/zvacqchannelsconfigwidget.h"
#include "editors/zvdevicesconfigtreewidget.h"
#include "editors/zvdinchannelsconfigwidget.h"
#include "editors/zvdoutchannelsconfigwidget.h"
#include "editors/zveventsconfigwidget.h"
#include "editors/zvmeasconfigwidget.h"

// Each action is parented to the window; a null icon path leaves it without an icon.
static QAction *makeAction(QMainWindow *window, const char *name, const char *icon)
{
    auto *action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    if (icon)
        action->setIcon(QIcon(QLatin1String(icon)));
    return action;
}

// The page has no parent until addTab reparents it into the tab widget. With a null editor the
// page stays empty, as the Waveforms tab does. The layout is named after the page with "Layout"
// added; for example, "tabMeas" gives "tabMeasLayout".
QWidget *MainWindowForm::addPage(const char *name, QWidget *editor, const char *editorName)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(QLatin1String(name) + QLatin1String("Layout"));
    layout->setContentsMargins(4, 4, 4, 4);
    if (editor) {
        editor->setParent(page);
        editor->setObjectName(QLatin1String(editorName));
        layout->addWidget(editor);
    }
    // The tab starts with no text; retranslateUi sets it.
    tabs->addTab(page, QString());
    return page;
}

void MainWindowForm::setupUi(QMainWindow *window)
{
    // A name the caller already gave the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    // A starting size only; MainWindow's restoreWindowState resizes the window afterwards.
    window->resize(800, 600);
    window->setContextMenuPolicy(Qt::NoContextMenu);

    actionConfigNew = makeAction(window, "actionConfigNew", ":/icons/file_new.png");
    actionConfigLoad = makeAction(window, "actionConfigLoad", ":/icons/file_load.png");
    actionConfigSave = makeAction(window, "actionConfigSave", ":/icons/file_save.png");
    // Actions made with a null icon are those in the menus that the tool bar does not show.
    actionExportReport = makeAction(window, "actionExportReport", nullptr);
    actionReadAllDevsConfig = makeAction(window, "actionReadAllDevsConfig", ":/icons/devcfg_rd.png");
    actionWriteAllDevsConfig = makeAction(window, "actionWriteAllDevsConfig", ":/icons/devcfg_wr.png");
    actionReadModulesConfig = makeAction(window, "actionReadModulesConfig", nullptr);
    actionWriteModulesConfig = makeAction(window, "actionWriteModulesConfig", nullptr);
    actionResetModules = makeAction(window, "actionResetModules", nullptr);
    actionFirmwareUpdate = makeAction(window, "actionFirmwareUpdate", ":/icons/firm_update.png");
    actionWriteFirmwareFromFile = makeAction(window, "actionWriteFirmwareFromFile", nullptr);
    actionShowCommissioningLog = makeAction(window, "actionShowCommissioningLog", nullptr);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    auto *central = new QVBoxLayout(centralwidget);
    central->setObjectName(QStringLiteral("centralLayout"));
    central->setContentsMargins(4, 4, 4, 4);
    tabs = new QTabWidget(centralwidget);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setDocumentMode(true);
    central->addWidget(tabs);

    // Each line both stores the editor in its form pointer and stores the page that holds it.
    tebDevices = addPage("tebDevices", devices = new ZvDevicesConfigTreeWidget, "devices");
    tabChannels = addPage("tabChannels", channels = new ZvAcqChannelsConfigWidget, "channels");
    tabMeas = addPage("tabMeas", meas = new ZvMeasConfigWidget, "meas");
    tabDin = addPage("tabDin", din = new ZvDinChannelsConfigWidget, "din");
    tabEvents = addPage("tabEvents", events = new ZvEventsConfigWidget, "events");
    tabDout = addPage("tabDout", dout = new ZvDoutChannelsConfigWidget, "dout");
    // The Waveforms page has no editor and stays empty.
    tabWaves = addPage("tabWaves", nullptr, nullptr);
    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    menubar->setGeometry(QRect(0, 0, 800, 22));
    menuConfiguration = new QMenu(menubar);
    menuConfiguration->setObjectName(QStringLiteral("menuConfiguration"));
    menuEdit = new QMenu(menubar);
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuConnection = new QMenu(menubar);
    menuConnection->setObjectName(QStringLiteral("menuConnection"));
    menuAdditionalActions = new QMenu(menubar);
    menuAdditionalActions->setObjectName(QStringLiteral("menuAdditionalActions"));
    menuLanguage = new QMenu(menubar);
    menuLanguage->setObjectName(QStringLiteral("menuLanguage"));
    window->setMenuBar(menubar);

    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    // The icons are drawn for 32 px; at that size they stay crisp.
    toolBar->setIconSize(QSize(32, 32));
    // Its context menu lists the tool bar's own actions.
    toolBar->setContextMenuPolicy(Qt::ActionsContextMenu);
    window->addToolBar(Qt::TopToolBarArea, toolBar);

    // The menus appear in the bar in the order they are added here.
    menubar->addAction(menuConfiguration->menuAction());
    menubar->addAction(menuEdit->menuAction());
    menubar->addAction(menuConnection->menuAction());
    menubar->addAction(menuAdditionalActions->menuAction());
    menubar->addAction(menuLanguage->menuAction());
    menuConfiguration->addAction(actionConfigNew);
    menuConfiguration->addAction(actionConfigLoad);
    menuConfiguration->addAction(actionConfigSave);
    menuConfiguration->addAction(actionExportReport);
    menuConfiguration->addSeparator();
    menuConfiguration->addAction(actionReadAllDevsConfig);
    menuConfiguration->addAction(actionWriteAllDevsConfig);
    menuConfiguration->addAction(actionReadModulesConfig);
    menuConfiguration->addAction(actionWriteModulesConfig);
    menuAdditionalActions->addAction(actionFirmwareUpdate);
    menuAdditionalActions->addAction(actionWriteFirmwareFromFile);
    menuAdditionalActions->addAction(actionResetModules);
    menuAdditionalActions->addSeparator();
    menuAdditionalActions->addAction(actionShowCommissioningLog);

    // Runs last, because it sets texts on every action, tab and menu built above.
    retranslateUi(window);
    // Shows the first tab; restoreWindowState may choose another later.
    tabs->setCurrentIndex(0);
}

void MainWindowForm::retranslateUi(QMainWindow *window)
{
    // One row per action; toolTip marks the actions whose tool tip is set explicitly to the
    // translated text.
    struct Texts
    {
        QAction *action;
        QString text;
        QString shortcut;
        bool toolTip;
    };
    // Shortcuts go through tr() too, so a translation can change the key as well as the text.
    const Texts texts[] = {
        {actionConfigNew, tr("New Configuration"), tr("Ctrl+N"), false},
        {actionConfigLoad, tr("Load Configuration from File..."), tr("Ctrl+O"), false},
        {actionConfigSave, tr("Save Configuration to File..."), tr("Ctrl+S"), false},
        {actionExportReport, tr("Export report..."), tr("Ctrl+Shift+E"), false},
        {actionReadAllDevsConfig, tr("Read All Modules Configuration"), tr("Ctrl+R"), true},
        {actionWriteAllDevsConfig, tr("Write All Modules Configuration"), tr("Ctrl+W"), true},
        {actionReadModulesConfig, tr("Read Selected Modules Configuration..."), tr("Ctrl+Shift+R"), true},
        {actionWriteModulesConfig, tr("Write Selected Modules Configuration..."), tr("Ctrl+Shift+W"), true},
        {actionResetModules, tr("Reset Selected Modules..."), tr("Ctrl+Shift+T"), true},
        {actionFirmwareUpdate, tr("Firmware Update..."), tr("Ctrl+P"), false},
        {actionWriteFirmwareFromFile, tr("Write firmware from file..."), tr("Ctrl+Shift+P"), false},
        {actionShowCommissioningLog, tr("Show commissioning log"), tr("Ctrl+L"), false},
    };
    for (const Texts &t : texts) {
        t.action->setText(t.text);
        // The string is parsed in QKeySequence's portable format, so "Ctrl+N" becomes Ctrl and N.
        t.action->setShortcut(QKeySequence(t.shortcut));
        // Without an explicit tool tip Qt derives one from the text anyway.
        if (t.toolTip)
            t.action->setToolTip(t.text);
    }

    // indexOf looks each page up, so every text reaches the right tab whatever its position.
    tabs->setTabText(tabs->indexOf(tebDevices), tr("Devices"));
    tabs->setTabText(tabs->indexOf(tabChannels), tr("Channels"));
    tabs->setTabText(tabs->indexOf(tabMeas), tr("Measurements"));
    tabs->setTabText(tabs->indexOf(tabDin), tr("Discrete Inputs"));
    tabs->setTabText(tabs->indexOf(tabEvents), tr("Events"));
    tabs->setTabText(tabs->indexOf(tabDout), tr("Discrete outputs"));
    tabs->setTabText(tabs->indexOf(tabWaves), tr("Waveforms"));

    menuConfiguration->setTitle(tr("Configuration"));
    menuEdit->setTitle(tr("Edit"));
    menuConnection->setTitle(tr("Connection"));
    menuAdditionalActions->setTitle(tr("Additional Actions"));
    menuLanguage->setTitle(tr("&Language"));
    // The tool bar is left without a title.
    toolBar->setWindowTitle(QString());
}
