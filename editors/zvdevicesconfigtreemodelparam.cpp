#include "editors/zvdevicesconfigtreemodelparam.h"

#include <QGuiApplication>
#include <QPalette>

#include "editors/zvdevicesconfigtreemodelitem.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/device.h"

HLConfigDevice *ZvDevicesConfigTreeModelParam::deviceOf(const TreeParamsBaseItem *record)
{
    const auto *item = dynamic_cast<const ZvDevicesConfigTreeModelItem *>(record);
    return item ? item->device() : nullptr;
}

QSharedPointer<XwMeas::Device> ZvDevicesConfigTreeModelParam::openModule(const HLConfigDevice *device)
{
    const QSharedPointer<HLConfigDeviceStateRef> state = device ? device->stateRef() : nullptr;
    // The polling publishes "Connected" only while it holds the module open,
    // and a new state as soon as it lets go. The module itself is not asked:
    // its open flag waits for a transaction in progress, and painting must
    // never wait for a module.
    if (!state || state->conState() != HLConfigDeviceStateRef::Connected)
        return nullptr;
    return state->device();
}

QVariant ZvDevicesConfigTreeModelParam::displayData(TreeParamsBaseItem *record, int role) const
{
    const HLConfigDevice *device = deviceOf(record);
    if (!device)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return text(device);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole: {
        // A column's own colour (text on a coloured background) comes first.
        const QVariant own = otherData(device, role);
        if (own.isValid() || device->isEnabled())
            return own;
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    }
    default:
        break;
    }
    return otherData(device, role);
}

QVariant ZvDevicesConfigTreeModelParam::otherData(const HLConfigDevice *device, int role) const
{
    Q_UNUSED(device)
    Q_UNUSED(role)
    return QVariant();
}
