#include "hlconfig/hlconfigchannelzvreffilter.h"

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannel.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvconfig.h"

HLConfigChannelZvRefFilter::HLConfigChannelZvRefFilter(const XwMeas::ZvConfigRef *ref, const HLConfigDevice *ownDevice,
                                                       QObject *parent)
    : HLConfigChannelsFilter(parent)
    , m_ref(ref)
    , m_ownDevice(ownDevice)
{
    connect(ref, &XwMeas::DeviceConfigItem::configChanged, this, &HLConfigChannelsFilter::setModified);
}

const HLConfigDeviceChannel *HLConfigChannelZvRefFilter::onNamedDevice(const XwMeas::ZvConfigRef *ref,
                                                                       const HLConfigDevice *ownDevice,
                                                                       const HLConfigChannel *channel)
{
    if (!ref || !ref->isValid())
        return nullptr;
    const auto *deviceChannel = qobject_cast<const HLConfigDeviceChannel *>(channel);
    if (!deviceChannel)
        return nullptr;
    const HLConfigDevice *device = deviceChannel->device();
    const HLConfigDeviceZv *zv = device->zvObject();
    if (!zv)
        return nullptr;
    const QString deviceId = ref->deviceId();
    if (deviceId.isEmpty())
        return device == ownDevice ? deviceChannel : nullptr;
    const XwMeas::ZvConfig *zvConfig = zv->zvConfig();
    return zvConfig && zvConfig->deviceId() == deviceId ? deviceChannel : nullptr;
}

bool HLConfigChannelZvRefFilter::accept(const HLConfigChannel *channel) const
{
    const HLConfigDeviceChannel *deviceChannel = onNamedDevice(m_ref, m_ownDevice, channel);
    return deviceChannel && acceptTarget(deviceChannel);
}
