#pragma once

#include <QList>
#include <QSharedPointer>

#include "hlconfig/hlconfigdevicestateref.h"
#include "uikit/hldialog.h"

class QDialogButtonBox;
class QTreeView;
class HLConfigDevicesCtl;
class HLDeviceConChangeRefModel;

// "Device reference change": picks the detected device a configuration entry
// is to name from now on.
class HLDeviceListSyncChangeRefDialog : public HLDialog
{
    Q_OBJECT
public:
    HLDeviceListSyncChangeRefDialog(QWidget *parent, HLConfigDevicesCtl *devicesCtl,
                                    const QList<QSharedPointer<HLConfigDeviceStateRef>> &states);

    QTreeView *view() const { return m_view; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }
    // The chosen device, or null.
    QSharedPointer<HLConfigDeviceStateRef> selectedState() const;

private:
    void updateButtons();

    QTreeView *m_view;
    HLDeviceConChangeRefModel *m_model;
    QDialogButtonBox *m_buttons;
};
