#pragma once

#include <QPointer>

#include "editors/hlbaseconfigwidget.h"
#include "hlconfig/hlconfigdevicesctl.h"

class QAction;
class QModelIndex;
class QTreeView;
class HLConfigDevice;
class HLConfigModificationOp;
class HLSideToolBarCtl;
class ZvDevicesConfigTreeModel;

// The Devices tab: the configured modules as a tree with their connection
// and live state, and the commands that add, re-point and remove modules.
// Every command is one undoable step of the document's history.
class ZvDevicesConfigTreeWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvDevicesConfigTreeWidget(QWidget *parent = nullptr);

    // The main window hands over the document's devices and whether the
    // tab may change them.
    void setDevicesCtl(HLConfigDevicesCtl *devicesCtl, bool editable = true);
    HLConfigDevicesCtl *devicesCtl() const { return m_devicesCtl; }
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }

    QTreeView *view() const { return m_view; }
    ZvDevicesConfigTreeModel *model() const { return m_model; }
    QAction *addDeviceAction() const { return m_addAction; }
    QAction *changeDeviceAction() const { return m_changeAction; }
    QAction *removeDeviceAction() const { return m_removeAction; }
    QAction *renameDeviceAction() const { return m_renameAction; }
    // The entry of the selected row, or null.
    HLConfigDevice *selectedDevice() const;
    void selectDevice(const HLConfigDevice *device);

public Q_SLOTS:
    void addDevice();
    void removeDevice();
    void changeDevice();
    // Opens the selected module's Name cell for editing (F2).
    void renameDevice();
    void updateActionsState();
    void onItemAppend(const QModelIndex &parent, int first, int last);

protected:
    void retranslateUi() override;

private:
    // Through the undo history when it follows this document.
    void execute(HLConfigModificationOp *op);

    QPointer<HLConfigDevicesCtl> m_devicesCtl;
    bool m_editable = true;
    // While the rows of a new controller are made: nothing is selected.
    bool m_populating = false;
    QTreeView *m_view;
    ZvDevicesConfigTreeModel *m_model;
    HLSideToolBarCtl *m_toolBar;
    QAction *m_addAction;
    QAction *m_changeAction;
    QAction *m_removeAction;
    QAction *m_renameAction;
};
