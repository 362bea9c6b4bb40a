/*
 * Shows the type name from the entry's reference info. Reference, info and type are each checked,
 * and a missing one leaves the cell empty.
 */
#include "editors/zvdevicesconfigtreemodelparamtreedevtype.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigdevice.h"
#include "modlink/deviceref.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/devicetypeinfo.h"

QString ZvDevicesConfigTreeModelParamTreeDevType::name() const
{
    return QCoreApplication::translate("ZvDevicesConfigTreeModel", "Module type");
}

QString ZvDevicesConfigTreeModelParamTreeDevType::text(const HLConfigDevice *device) const
{
    const XwMeas::DeviceRef *ref = device->reference();
    const XwMeas::DeviceTypeInfo *type = ref && ref->info() ? ref->info()->type() : nullptr;
    return type ? type->typeName() : QString();
}
