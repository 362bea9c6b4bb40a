/*
 * Shows detected device states as flat rows with a name column and a state column; each row is
 * judged against the configuration's devices as present, mismatched or absent. setDevStateList()
 * rebuilds the rows and setDevicesCtl() chooses the configuration. Each of these calls, and every
 * device added, changed or removed, runs configChanged(), which subclasses extend and which
 * refreshes every row.
 */
#include "editors/hldeviceconbasemodel.h"

#include "editors/hldeviceconitem.h"
#include "editors/hldeviceconmodelparam.h"
#include "editors/hldevicestatematch.h"
#include "hlconfig/hlconfigdevice.h"

HLDeviceConBaseModel::HLDeviceConBaseModel(QObject *parent)
    : TreeParamsBaseModel(parent)
{
    addParameter(new HLDeviceConModelParam(this, HLDeviceConModelParam::Name));
    addParameter(new HLDeviceConModelParam(this, HLDeviceConModelParam::State));
}

void HLDeviceConBaseModel::setDevicesCtl(HLConfigDevicesCtl *devicesCtl)
{
    // Dropping every connection from the old controller keeps its later signals from refreshing
    // this model.
    if (m_devicesCtl)
        disconnect(m_devicesCtl, nullptr, this, nullptr);
    m_devicesCtl = devicesCtl;
    if (m_devicesCtl) {
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAppend, this, &HLDeviceConBaseModel::addConfig);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceRefChanged, this, &HLDeviceConBaseModel::addConfig);
        // Sent once the entry has left the list, so the rows see it gone.
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceRemoved, this, &HLDeviceConBaseModel::removeConfig);
    }
    // Presence depends on the controller, so every row is judged again at once.
    configChanged();
}

void HLDeviceConBaseModel::setDevStateList(const QList<QSharedPointer<HLConfigDeviceStateRef>> &states)
{
    clear();
    for (const QSharedPointer<HLConfigDeviceStateRef> &state : states) {
        // A state that is null or has no reference gets no row.
        if (state && state->ref())
            appendItem(rootItem(), new HLDeviceConItem(state));
    }
    configChanged();
}

HLDeviceConItem *HLDeviceConBaseModel::conItem(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return dynamic_cast<HLDeviceConItem *>(itemFromIndex(index));
}

QSharedPointer<HLConfigDeviceStateRef> HLDeviceConBaseModel::state(const QModelIndex &index) const
{
    const HLDeviceConItem *item = conItem(index);
    return item ? item->state() : nullptr;
}

QList<HLDeviceConItem *> HLDeviceConBaseModel::conItems() const
{
    QList<HLDeviceConItem *> items;
    // The static cast relies on every child of the root being a HLDeviceConItem; setDevStateList()
    // appends only those.
    for (TreeParamsBaseItem *item : rootItem()->children())
        items.append(static_cast<HLDeviceConItem *>(item));
    return items;
}

HLDeviceConBaseModel::Presence HLDeviceConBaseModel::presence(const HLConfigDeviceStateRef &state) const
{
    // Configured wins over a mismatch; only a state that neither check matches is Absent.
    if (HLDeviceStateMatch::configuredFor(m_devicesCtl, state))
        return Present;
    return HLDeviceStateMatch::mismatchedFor(m_devicesCtl, state) ? Mismatch : Absent;
}

bool HLDeviceConBaseModel::isCheckable(const HLDeviceConItem *item) const
{
    Q_UNUSED(item)
    return false;
}

void HLDeviceConBaseModel::addConfig(HLConfigDevice *device)
{
    Q_UNUSED(device)
    configChanged();
}

void HLDeviceConBaseModel::removeConfig(HLConfigDevice *device)
{
    Q_UNUSED(device)
    configChanged();
}

void HLDeviceConBaseModel::configChanged()
{
    for (TreeParamsBaseItem *item : rootItem()->children())
        itemChanged(item);
}
