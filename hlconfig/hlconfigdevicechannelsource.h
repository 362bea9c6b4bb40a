#pragma once

#include "hlconfig/hlconfigchannelssource.h"

class HLConfigDevice;

// The channels of one configured device.
class HLConfigDeviceChannelSource : public HLConfigChannelsSource
{
    Q_OBJECT
public:
    explicit HLConfigDeviceChannelSource(HLConfigDevice *device);

    HLConfigDevice *device() const { return m_device; }

    QString typeKey() const override { return QStringLiteral("dev"); }
    QString instanceText() const override;
    // The device's display name, else its location text.
    QString displayText() const override;
    bool isEnabled() const override;

private:
    HLConfigDevice *m_device;
};
