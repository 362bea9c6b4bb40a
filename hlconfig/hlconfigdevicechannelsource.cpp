/*
 * Presents one configured device as a source of channels. It takes the instance text, enabled
 * state and display text from the device, and relays the device's enable and custom-name signals
 * as the source's own change notifications.
 */
#include "hlconfig/hlconfigdevicechannelsource.h"

#include "hlconfig/hlconfigdevice.h"

HLConfigDeviceChannelSource::HLConfigDeviceChannelSource(HLConfigDevice *device)
    : HLConfigChannelsSource(device->config(), device)
    , m_device(device)
{
    connect(device, &HLConfigDevice::enableStateChanged, this, &HLConfigChannelsSource::notifyEnabledStateChanged);
    connect(device, &HLConfigDevice::customNameChanged, this, &HLConfigChannelsSource::notifyDisplayTextChanged);
}

QString HLConfigDeviceChannelSource::instanceText() const
{
    return m_device->instanceText();
}

QString HLConfigDeviceChannelSource::displayText() const
{
    const QString name = m_device->displayName();
    // Falls back to the location text whenever the device gives an empty display name.
    return name.isEmpty() ? m_device->locationText() : name;
}

bool HLConfigDeviceChannelSource::isEnabled() const
{
    return m_device->isEnabled();
}
