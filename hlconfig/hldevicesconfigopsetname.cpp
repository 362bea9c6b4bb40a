/*
 * Sets or clears a device's custom name, holding the name before and after and looking the device
 * up by instance text on each apply and revert.
 */
#include "hlconfig/hldevicesconfigopsetname.h"

#include <QCoreApplication>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlerrors.h"

HLDevicesConfigOpSetName::HLDevicesConfigOpSetName(const HLConfigDevice *device, const QString &name)
    : m_instanceText(device->instanceText())
    , m_before(device->customName())
    , m_after(name)
{
}

QString HLDevicesConfigOpSetName::text() const
{
    return QCoreApplication::translate("HLDevicesConfigOp", "Rename module %1").arg(m_instanceText);
}

void HLDevicesConfigOpSetName::set(HLConfig *config, const QString &name, XwError &err) const
{
    // Does nothing if err already holds an error, so a failure in an earlier step is not followed
    // by a rename.
    if (err.isError())
        return;
    HLConfigDevice *device = config->devicesCtl()->findByInstanceText(m_instanceText);
    if (!device) {
        err.add(HLErrors::error(HLErrors::DeviceNotFound));
        return;
    }
    device->setCustomName(name);
}

void HLDevicesConfigOpSetName::apply(HLConfig *config, XwError &err)
{
    set(config, m_after, err);
}

void HLDevicesConfigOpSetName::revert(HLConfig *config, XwError &err)
{
    set(config, m_before, err);
}
