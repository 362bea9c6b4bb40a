#pragma once

#include <QList>
#include <QPointer>

#include <memory>

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "uikit/hldialog.h"

class QAction;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QStackedWidget;
class HLDevicePlugin;
class ZvModuleManualAddWidget;

namespace XwMeas {
class DeviceRef;
}

// "Manual device addition": the device type and how to reach the device,
// for a new entry or for re-pointing an existing one (which it starts
// from). The reference can be tried first: "Check connection" opens the
// device once, "Interface Settings..." reads or writes its network
// settings. The chosen type is kept as "DeviceType" in the user-interface
// state under this class's name.
class HLDeviceManualAddDialog : public HLDialog
{
    Q_OBJECT
public:
    HLDeviceManualAddDialog(QWidget *parent, HLConfigDevicesCtl *devicesCtl, HLConfigDevice *device = nullptr);
    ~HLDeviceManualAddDialog() override;

    // A new reference for the chosen type and parameters (the caller owns
    // it), or null while they are not valid.
    std::unique_ptr<XwMeas::DeviceRef> reference() const;
    const HLDevicePlugin *plugin() const;
    bool isParamsValid() const;

    QComboBox *deviceTypeCombo() const { return m_type; }
    ZvModuleManualAddWidget *moduleWidget() const { return m_module; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }
    QAction *checkConnectionAction() const { return m_checkAction; }
    QAction *ifaceSettingsAction() const { return m_ifaceAction; }

public Q_SLOTS:
    void accept() override;
    void updateAcceptState();
    void checkConnection();
    void openIfaceSettings();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onTypeChanged(int index);
    void retranslateUi();

    // The devices the reference is made for; no page needs them yet.
    QPointer<HLConfigDevicesCtl> m_devicesCtl;
    // The entry being re-pointed, or null for a new one.
    QPointer<HLConfigDevice> m_device;
    QList<const HLDevicePlugin *> m_plugins;
    QLabel *m_typeLabel;
    QComboBox *m_type;
    QStackedWidget *m_stack;
    // Every module plugin shares one page: the family reaches all its
    // types the same way.
    ZvModuleManualAddWidget *m_module;
    QAction *m_checkAction;
    QAction *m_ifaceAction;
    QDialogButtonBox *m_buttons;
};
