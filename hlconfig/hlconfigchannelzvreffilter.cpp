/*
 * Implements the checks that every reference filter shares. They run in this order: the reference
 * exists and is valid, the channel is a device channel of a module, its device matches the
 * reference, and then the kind-specific acceptTarget decides.
 */
#include "hlconfig/hlconfigchannelzvreffilter.h"

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannel.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfigref.h"

HLConfigChannelZvRefFilter::HLConfigChannelZvRefFilter(const XwMeas::ZvConfigRef *ref, const HLConfigDevice *ownDevice,
                                                       QObject *parent)
    : HLConfigChannelsFilter(parent)
    , m_ref(ref)
    , m_ownDevice(ownDevice)
{
}

bool HLConfigChannelZvRefFilter::accept(const HLConfigChannel *channel) const
{
    // m_ref is a QPointer, so a deleted reference reads as null here and every channel is
    // rejected.
    if (!m_ref || !m_ref->isValid())
        return false;
    const auto *deviceChannel = qobject_cast<const HLConfigDeviceChannel *>(channel);
    if (!deviceChannel)
        return false;
    const HLConfigDevice *device = deviceChannel->device();
    const HLConfigDeviceZv *zv = device->zvObject();
    if (!zv)
        return false;
    const QString deviceId = m_ref->deviceId();
    // An empty device id means the reference points at its own device. Otherwise the module
    // configuration's device id must equal it.
    if (deviceId.isEmpty()) {
        if (device != m_ownDevice)
            return false;
    } else {
        const XwMeas::ZvConfig *zvConfig = zv->zvConfig();
        if (!zvConfig || zvConfig->deviceId() != deviceId)
            return false;
    }
    return acceptTarget(deviceChannel);
}
