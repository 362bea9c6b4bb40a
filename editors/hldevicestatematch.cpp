#include "editors/hldevicestatematch.h"

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/deviceref.h"

bool HLDeviceStateMatch::matches(const HLConfigDevice *device, const HLConfigDeviceStateRef &state)
{
    if (!device || !device->reference() || !state.ref())
        return false;
    const XwMeas::DeviceRef *configured = device->reference();
    // A module found by its announcement is also the one configured by its
    // address; the live module knows both.
    if (const QSharedPointer<XwMeas::Device> live = state.device())
        return configured->matchDevice(live.data()) == XwMeas::DeviceRef::Matches;
    return configured->sameRef(*state.ref());
}

int HLDeviceStateMatch::detectedCount(const HLConfigDevice *device,
                                      const QList<QSharedPointer<HLConfigDeviceStateRef>> &states)
{
    int count = 0;
    for (const QSharedPointer<HLConfigDeviceStateRef> &state : states) {
        // A configured module that could not be reached comes back with an
        // error: it was looked for, not detected.
        if (state && state->error().isSuccess() && matches(device, *state))
            ++count;
    }
    return count;
}

HLConfigDevice *HLDeviceStateMatch::configuredFor(const HLConfigDevicesCtl *devicesCtl,
                                                  const HLConfigDeviceStateRef &state)
{
    if (!devicesCtl)
        return nullptr;
    for (HLConfigDevice *device : devicesCtl->allDevices()) {
        if (matches(device, state))
            return device;
    }
    return nullptr;
}

HLConfigDevice *HLDeviceStateMatch::mismatchedFor(const HLConfigDevicesCtl *devicesCtl,
                                                  const HLConfigDeviceStateRef &state)
{
    if (!devicesCtl || !state.ref() || configuredFor(devicesCtl, state))
        return nullptr;
    return devicesCtl->findDevice(*state.ref());
}
