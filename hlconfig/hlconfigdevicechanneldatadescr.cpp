/*
 * Describes the data of one device channel, passes the channel's number changes on as its own
 * signal, and announces range and unit changes only when refresh() finds them different from the
 * values it last recorded.
 */
#include "hlconfig/hlconfigdevicechanneldatadescr.h"

#include "hlconfig/hlconfigdevicechannel.h"
#include "xwmeas/xwfuzzy.h"

HLConfigDeviceChannelDataDescr::HLConfigDeviceChannelDataDescr(HLConfigDeviceChannel *channel)
    : HLConfigChannelDataDescr(channel->config(), channel)
    , m_channel(channel)
{
    connect(channel, &HLConfigDeviceChannel::channelNumberChanged, this,
            &HLConfigDeviceChannelDataDescr::channelNumberChanged);
}

int HLConfigDeviceChannelDataDescr::channelNumber() const
{
    return m_channel->channelNumber();
}

void HLConfigDeviceChannelDataDescr::refresh()
{
    const double min = minValue();
    const double max = maxValue();
    const XwMeas::Unit *unit = valueUnit();
    // The first refresh only records a baseline and announces nothing, because there is no earlier
    // value to differ from.
    if (!m_known) {
        m_known = true;
        m_min = min;
        m_max = max;
        m_unit = unit;
        return;
    }
    if (unit != m_unit) {
        m_unit = unit;
        notifyValueUnitChange();
    }
    // The fuzzy compare keeps tiny floating-point differences in a recomputed range from being
    // announced as a change.
    if (!XwMeas::xwFuzzyEqual(min, m_min) || !XwMeas::xwFuzzyEqual(max, m_max)) {
        m_min = min;
        m_max = max;
        notifyValueRangeChange();
    }
}
