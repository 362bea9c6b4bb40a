/*
 * Fills the Connection parameters column by the concrete type of the entry's reference. A
 * network-service reference shows its instance name and an IP reference its address as text; any
 * other kind, or none, gives an empty cell.
 */
#include "editors/zvdevicesconfigtreemodelparamtreeconparam.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigdevice.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"

QString ZvDevicesConfigTreeModelParamTreeConParam::name() const
{
    return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Connection parameters");
}

QString ZvDevicesConfigTreeModelParamTreeConParam::text(const HLConfigDevice *device) const
{
    const XwMeas::DeviceRef *ref = device->reference();
    if (const auto *net = dynamic_cast<const XwMeas::ZvDeviceRefNetSvc *>(ref))
        return net->instanceName();
    if (const auto *ip = dynamic_cast<const XwMeas::ZvDeviceRefIpAddr *>(ref))
        return ip->address().toString();
    return QString();
}
