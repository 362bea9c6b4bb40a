#include "hlconfig/hldevicesconfigopadddevice.h"

#include <QCoreApplication>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlerrors.h"
#include "modlink/deviceref.h"

QString HLDevicesConfigOpAddDevice::text() const
{
    return QCoreApplication::translate("HLDevicesConfigOp", "Add device '%1'").arg(m_desc.text());
}

void HLDevicesConfigOpAddDevice::apply(HLConfig *config, XwError &err)
{
    config->devicesCtl()->addDevice(m_desc.plugin, *m_desc.ref, err);
}

void HLDevicesConfigOpAddDevice::revert(HLConfig *config, XwError &err)
{
    HLConfigDevice *device = config->devicesCtl()->findDevice(*m_desc.ref);
    if (!device) {
        err.add(HLErrors::error(HLErrors::DeviceNotFound));
        return;
    }
    config->devicesCtl()->removeDevice(device);
}
