/*
 * Declares the plain form class that MainWindow owns and builds through setupUi. Every public
 * pointer stays null until setupUi has run, and retranslateUi may only be called after it. addPage
 * sets an editor pointer and its tab page in one step.
 */
#pragma once

#include <QCoreApplication>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QTabWidget;
class QToolBar;
class QWidget;
class ZvAcqChannelsConfigWidget;
class ZvDevicesConfigTreeWidget;
class ZvDinChannelsConfigWidget;
class ZvDoutChannelsConfigWidget;
class ZvEventsConfigWidget;
class ZvMeasConfigWidget;

// The main window's form: actions, menus, tool bar and the seven tabs with
// their editors, built the way a designer form would be and translated in
// the "MainWindow" context.
class MainWindowForm
{
    // Gives the class a static tr() without deriving from QObject.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

    QAction *actionConfigNew = nullptr;
    QAction *actionConfigLoad = nullptr;
    QAction *actionConfigSave = nullptr;
    QAction *actionExportReport = nullptr;
    QAction *actionReadAllDevsConfig = nullptr;
    QAction *actionWriteAllDevsConfig = nullptr;
    QAction *actionReadModulesConfig = nullptr;
    QAction *actionWriteModulesConfig = nullptr;
    QAction *actionResetModules = nullptr;
    QAction *actionFirmwareUpdate = nullptr;
    QAction *actionWriteFirmwareFromFile = nullptr;
    QAction *actionShowCommissioningLog = nullptr;

    QWidget *centralwidget = nullptr;
    QTabWidget *tabs = nullptr;
    // Holds the page of the devices tab, which contains the devices editor.
    QWidget *tebDevices = nullptr;
    QWidget *tabChannels = nullptr;
    QWidget *tabMeas = nullptr;
    QWidget *tabDin = nullptr;
    QWidget *tabEvents = nullptr;
    QWidget *tabDout = nullptr;
    QWidget *tabWaves = nullptr;
    // Each editor pointer is set together with its page pointer above.
    ZvDevicesConfigTreeWidget *devices = nullptr;
    ZvAcqChannelsConfigWidget *channels = nullptr;
    ZvMeasConfigWidget *meas = nullptr;
    ZvDinChannelsConfigWidget *din = nullptr;
    ZvEventsConfigWidget *events = nullptr;
    ZvDoutChannelsConfigWidget *dout = nullptr;

    QMenuBar *menubar = nullptr;
    QMenu *menuConfiguration = nullptr;
    QMenu *menuEdit = nullptr;
    QMenu *menuConnection = nullptr;
    QMenu *menuAdditionalActions = nullptr;
    QMenu *menuLanguage = nullptr;
    QToolBar *toolBar = nullptr;

private:
    // Used only by setupUi, after tabs exists.
    QWidget *addPage(const char *name, QWidget *editor, const char *editorName);
};
