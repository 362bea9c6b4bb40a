#include "hlconfig/hldevicesconfigopsetconfigs.h"

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlerrors.h"
#include "xwmeas/deviceconfig.h"

HLDevicesConfigOpSetConfigs::HLDevicesConfigOpSetConfigs(const QString &text)
    : m_text(text)
{
}

void HLDevicesConfigOpSetConfigs::addDevice(const HLConfigDevice *device, const QJsonObject &newConfig)
{
    if (!device->deviceConfig())
        return;
    m_changes.append({device->instanceText(), device->deviceConfig()->toJson(), newConfig});
}

void HLDevicesConfigOpSetConfigs::load(HLConfig *config, bool after, XwError &err) const
{
    // Found by instance text: the entries themselves may have been replaced
    // by a removal and its undo since this operation was made.
    for (const Change &change : m_changes) {
        HLConfigDevice *device = config->devicesCtl()->findByInstanceText(change.instanceText);
        if (!device || !device->deviceConfig()) {
            err.add(HLErrors::error(HLErrors::DeviceNotFound));
            continue;
        }
        device->deviceConfig()->loadConfig(after ? change.after : change.before);
    }
}

void HLDevicesConfigOpSetConfigs::apply(HLConfig *config, XwError &err)
{
    load(config, true, err);
}

void HLDevicesConfigOpSetConfigs::revert(HLConfig *config, XwError &err)
{
    load(config, false, err);
}
