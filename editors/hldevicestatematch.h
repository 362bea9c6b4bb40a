#pragma once

#include <QList>
#include <QSharedPointer>

class HLConfigDevice;
class HLConfigDevicesCtl;
class HLConfigDeviceStateRef;

// Whether a device found on the network is the one a configuration entry
// names, as the synchronisation dialog compares them. Only the reference and
// the light-weight identity of the live device are read, never its link.
class HLDeviceStateMatch
{
public:
    // The entry's reference finds the device of `state`.
    static bool matches(const HLConfigDevice *device, const HLConfigDeviceStateRef &state);
    // How many of `states` were reached and are the entry's device.
    static int detectedCount(const HLConfigDevice *device, const QList<QSharedPointer<HLConfigDeviceStateRef>> &states);
    // The first entry (tree order) that is the device of `state`, or null.
    static HLConfigDevice *configuredFor(const HLConfigDevicesCtl *devicesCtl, const HLConfigDeviceStateRef &state);
    // An entry naming the same place or name without being that device
    // (another serial, another type), or null.
    static HLConfigDevice *mismatchedFor(const HLConfigDevicesCtl *devicesCtl, const HLConfigDeviceStateRef &state);
};
