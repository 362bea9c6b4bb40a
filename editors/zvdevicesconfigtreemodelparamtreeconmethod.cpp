/*
 * Fills the Connection method column with the display name of the entry's reference method; a
 * missing reference or method leaves the cell empty.
 */
#include "editors/zvdevicesconfigtreemodelparamtreeconmethod.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigdevice.h"
#include "modlink/deviceref.h"
#include "modlink/devicerefmethods.h"

QString ZvDevicesConfigTreeModelParamTreeConMethod::name() const
{
    return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Connection method");
}

QString ZvDevicesConfigTreeModelParamTreeConMethod::text(const HLConfigDevice *device) const
{
    const XwMeas::DeviceRef *ref = device->reference();
    return ref && ref->method() ? ref->method()->displayName() : QString();
}
