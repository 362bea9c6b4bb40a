#pragma once

#include <QPointer>

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "uikit/hldialog.h"
#include "uikit/tableparamsmodel.h"

class QDialogButtonBox;
class QModelIndex;
class TableParamsView;

// "Module Selection": one module of the configuration, for commands that
// act on a single module (adding an event or a measurement to it). A
// double click accepts the clicked module.
class ZvDeviceConfigSelectionDialog : public HLDialog
{
    Q_OBJECT
public:
    // `current` is selected at the start (none when null).
    ZvDeviceConfigSelectionDialog(QWidget *parent, HLConfigDevicesCtl *devicesCtl, HLConfigDevice *current = nullptr);
    ~ZvDeviceConfigSelectionDialog() override;

    // The selected entry, or null.
    HLConfigDevice *selectedDevice() const;

    TableParamsView *view() const { return m_view; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

public Q_SLOTS:
    // Refused while no module is selected.
    void accept() override;

private:
    void updateOkState();
    void onDoubleClicked(const QModelIndex &index);
    void onDeviceAboutToRemove(HLConfigDevice *device);

    QPointer<HLConfigDevicesCtl> m_devicesCtl;
    TableParamsModel<HLConfigDevice> *m_model;
    TableParamsView *m_view;
    QDialogButtonBox *m_buttons;
};
