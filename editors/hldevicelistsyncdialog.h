#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>

#include "hlconfig/hlconfigdevicestateref.h"
#include "uikit/hldialog.h"

class QAction;
class QSplitter;
class QStackedWidget;
class QTreeView;
class HLConfigDevice;
class HLConfigDevicesCtl;
class HLConfigModificationOp;
class HLDeviceConAppendModel;
class HLDeviceConfigStateModel;
class HLDeviceInfoWidget;
class HLDevicePlugin;
class ZvConfiguratorDevsync;

// "Device List Synchronization": the configured devices beside the devices
// found on the network, to add found ones, re-point or remove configured
// ones and reach a found device's interface settings. Every change of the
// document is one undoable step.
class HLDeviceListSyncDialog : public HLDialog
{
    Q_OBJECT
public:
    HLDeviceListSyncDialog(QWidget *parent, HLConfigDevicesCtl *devicesCtl);
    ~HLDeviceListSyncDialog() override;

    // Opens the dialog modally over `topWidget`, fed by `devsync`, unless
    // one is open already; closes the modules nobody uses when it ends.
    static void startDialog(QWidget *topWidget, HLConfigDevicesCtl *devicesCtl, ZvConfiguratorDevsync *devsync);
    static HLDeviceListSyncDialog *openDialog();

    // The driver's side: a refresh begins; its list has come.
    void beginRefresh();
    void setDevStateList(const QList<QSharedPointer<HLConfigDeviceStateRef>> &states);
    bool isRefreshed() const { return m_refreshed; }

    QTreeView *cfgDevTree() const { return m_cfgDevTree; }
    QTreeView *conDevTree() const { return m_conDevTree; }
    HLDeviceConfigStateModel *cfgModel() const { return m_cfgModel; }
    HLDeviceConAppendModel *conModel() const { return m_conModel; }
    QStackedWidget *infoWgtStack() const { return m_infoWgtStack; }
    QAction *addAction() const { return m_addAction; }
    QAction *changeAction() const { return m_changeAction; }
    QAction *removeAction() const { return m_removeAction; }
    QAction *refreshAction() const { return m_refreshAction; }
    QAction *removeUndetectedAction() const { return m_removeUndetectedAction; }
    QAction *ifaceSettingsAction() const { return m_ifaceSettingsAction; }
    QList<HLConfigDevice *> selectedCfgDevices() const;

Q_SIGNALS:
    void refreshDevicesReq();

public Q_SLOTS:
    void addCheckedConDevices();
    void updateActionsState();
    void removeDevices();
    void removaAllUndetectedDevices();
    void startDeviceIfaceSettings();
    void changeDeviceRef();
    void onCfgTreeItemAppend(const QModelIndex &parent, int first, int last);
    void onConDevSelectionChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    QSharedPointer<HLConfigDeviceStateRef> selectedConState() const;
    // Asks `question`, then removes every entry of `devices`; the entries are
    // all taken before the first goes, as removing shifts the rows.
    void removeAfterQuestion(const QList<HLConfigDevice *> &devices, const QString &question);
    void execute(HLConfigModificationOp *op);
    HLDeviceInfoWidget *infoWidget(const HLDevicePlugin *plugin);
    void retranslateUi();
    void restoreUiState();
    void storeUiState();

    QPointer<HLConfigDevicesCtl> m_devicesCtl;
    QList<QSharedPointer<HLConfigDeviceStateRef>> m_states;
    bool m_refreshed = false;
    QSplitter *m_splitter;
    QTreeView *m_cfgDevTree;
    QTreeView *m_conDevTree;
    HLDeviceConfigStateModel *m_cfgModel;
    HLDeviceConAppendModel *m_conModel;
    QStackedWidget *m_infoWgtStack;
    QHash<const HLDevicePlugin *, HLDeviceInfoWidget *> m_infoWidgets;
    QAction *m_addAction;
    QAction *m_changeAction;
    QAction *m_removeAction;
    QAction *m_refreshAction;
    QAction *m_removeUndetectedAction;
    QAction *m_ifaceSettingsAction;
};
