#pragma once

#include "hlconfig/hlconfigchanneldatadescr.h"

class HLConfigDeviceChannel;

// The description of a device channel: also carries the channel's number.
// Range and unit changes of the channel's item are announced when the
// owner calls refresh().
class HLConfigDeviceChannelDataDescr : public HLConfigChannelDataDescr
{
    Q_OBJECT
public:
    explicit HLConfigDeviceChannelDataDescr(HLConfigDeviceChannel *channel);

    HLConfigDeviceChannel *channel() const { return m_channel; }
    int channelNumber() const;

    // Compares range and unit with what was last announced and signals the
    // differences.
    void refresh();

Q_SIGNALS:
    void channelNumberChanged(int num);

private:
    HLConfigDeviceChannel *m_channel;
    bool m_known = false;
    double m_min = 0.0;
    double m_max = 0.0;
    const XwMeas::Unit *m_unit = nullptr;
};
