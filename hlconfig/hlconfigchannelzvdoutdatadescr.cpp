/*
 * Describes a relay's value as the fixed range 0 to 1 with no unit, whatever the relay's kind or
 * settings.
 */
#include "hlconfig/hlconfigchannelzvdoutdatadescr.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchannelzvdout.h"


HLConfigChannelZvDoutDataDescr::HLConfigChannelZvDoutDataDescr(HLConfigChannelZvDout *channel)
    : HLConfigDeviceChannelDataDescr(channel)
    , m_ch(channel)
{
    // Called in this constructor so virtual calls refresh() makes reach these overrides.
    refresh();
}

const HLChannelDataType *HLConfigChannelZvDoutDataDescr::dataType() const
{
    return HLChannelDataType::discrete();
}

double HLConfigChannelZvDoutDataDescr::minValue() const
{
    return 0.0;
}

double HLConfigChannelZvDoutDataDescr::maxValue() const
{
    return 1.0;
}

const XwMeas::Unit *HLConfigChannelZvDoutDataDescr::valueUnit() const
{
    return nullptr;
}
