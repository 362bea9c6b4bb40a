#pragma once

#include <QMainWindow>
#include <QSharedPointer>
#include <QThread>
#include <memory>

class MainWindowForm;
class ZvConfigCheckAction;
class ZvConfigStorage;
class ZvDeviceFilterBox;
class ZvDevicesConCtrl;
class ZvDevicesConCtrlActions;
class ZvDevicesConStatusWidget;
namespace XwMeas {
class NetAutodiscoveryServer;
}

// The application's one window: the configuration's editor tabs, the module
// commands, and the start-up and shut-down of the background machinery.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    MainWindowForm *form() const { return m_ui.get(); }
    ZvConfigStorage *storage() const { return m_storage.get(); }
    ZvDevicesConCtrl *conCtrl() const { return m_conCtrl; }
    ZvDevicesConCtrlActions *conActions() const { return m_conActions; }
    ZvDeviceFilterBox *filterBox() const { return m_filterBox; }
    ZvDevicesConStatusWidget *statusWidget() const { return m_statusWidget; }
    ZvConfigCheckAction *checkAction() const { return m_checkAction; }

    // The seven actions that need a connected module.
    QList<QAction *> moduleActions() const;

public Q_SLOTS:
    void updateActionsState();
    void writeAllModulesCfg();
    void writeSelModulesCfg();
    void readAllModulesCfg();
    void readSelModulesCfg();
    void firmwareUpdate();
    void firmwareWriteFromFile();
    void resetModules();
    void newConfig();
    void loadConfig();
    void saveConfig();
    // Writes what is typed into an open table cell before anything reads
    // the document (an operation, a file action, closing).
    void commitOpenEdits();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupTranslations();
    void restoreWindowState();
    void saveWindowState();
    void fillToolBar();
    void shutDown();
    void onBusyChanged(bool busy);
    QList<class HLConfigDevice *> allDevices() const;
    QList<HLConfigDevice *> selectDevices();

    std::unique_ptr<MainWindowForm> m_ui;
    std::unique_ptr<ZvConfigStorage> m_storage;
    ZvDevicesConCtrl *m_conCtrl;
    ZvDevicesConCtrlActions *m_conActions;
    QThread m_worker;
    QSharedPointer<XwMeas::NetAutodiscoveryServer> m_discovery;
    class HLConfigModificationActions *m_editActions = nullptr;
    ZvDeviceFilterBox *m_filterBox = nullptr;
    ZvDevicesConStatusWidget *m_statusWidget = nullptr;
    ZvConfigCheckAction *m_checkAction = nullptr;
    bool m_shutDown = false;
    // A close asked for while an operation ran; done when it ends.
    bool m_closePending = false;
};
