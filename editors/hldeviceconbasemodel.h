#pragma once

#include <QList>
#include <QPointer>
#include <QSharedPointer>

#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "uikit/treeparamsbasemodel.h"

class HLDeviceConItem;

// The devices found on the network, one row each, with whether the
// configuration already has them. Follows the devices controller, so that
// a device added or removed there shows at once.
class HLDeviceConBaseModel : public TreeParamsBaseModel
{
    Q_OBJECT
public:
    // How a detected device stands to the configuration.
    enum Presence { Absent, Present, Mismatch };

    explicit HLDeviceConBaseModel(QObject *parent = nullptr);

    void setDevicesCtl(HLConfigDevicesCtl *devicesCtl);
    HLConfigDevicesCtl *devicesCtl() const { return m_devicesCtl; }
    void setDevStateList(const QList<QSharedPointer<HLConfigDeviceStateRef>> &states);

    HLDeviceConItem *conItem(const QModelIndex &index) const;
    QSharedPointer<HLConfigDeviceStateRef> state(const QModelIndex &index) const;
    QList<HLDeviceConItem *> conItems() const;
    Presence presence(const HLConfigDeviceStateRef &state) const;

    // Whether rows carry a check box.
    virtual bool hasCheckBoxes() const { return false; }
    // Whether the row's check box may be ticked.
    virtual bool isCheckable(const HLDeviceConItem *item) const;

public Q_SLOTS:
    void addConfig(HLConfigDevice *device);
    void removeConfig(HLConfigDevice *device);

protected:
    // After the configuration changed: every row anew.
    virtual void configChanged();

private:
    QPointer<HLConfigDevicesCtl> m_devicesCtl;
};
