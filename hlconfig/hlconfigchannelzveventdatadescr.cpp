/*
 * Describes an event's value as the fixed range 0 to 1 with no unit, whatever the event's
 * settings.
 */
#include "hlconfig/hlconfigchannelzveventdatadescr.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchannelzvevent.h"


HLConfigChannelZvEventDataDescr::HLConfigChannelZvEventDataDescr(HLConfigChannelZvEvent *channel)
    : HLConfigDeviceChannelDataDescr(channel)
    , m_ch(channel)
{
    // Called in this constructor so virtual calls refresh() makes reach these overrides.
    refresh();
}

const HLChannelDataType *HLConfigChannelZvEventDataDescr::dataType() const
{
    return HLChannelDataType::zvEvent();
}

double HLConfigChannelZvEventDataDescr::minValue() const
{
    return 0.0;
}

double HLConfigChannelZvEventDataDescr::maxValue() const
{
    return 1.0;
}

const XwMeas::Unit *HLConfigChannelZvEventDataDescr::valueUnit() const
{
    return nullptr;
}
