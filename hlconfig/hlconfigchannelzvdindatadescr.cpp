/*
 * Describes a discrete input's value as the fixed range 0 to 1 with no unit, whatever the
 * channel's settings.
 */
#include "hlconfig/hlconfigchannelzvdindatadescr.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchannelzvdin.h"


HLConfigChannelZvDinDataDescr::HLConfigChannelZvDinDataDescr(HLConfigChannelZvDin *channel)
    : HLConfigDeviceChannelDataDescr(channel)
    , m_ch(channel)
{
    // Called in this constructor so virtual calls refresh() makes reach these overrides.
    refresh();
}

const HLChannelDataType *HLConfigChannelZvDinDataDescr::dataType() const
{
    return HLChannelDataType::discrete();
}

double HLConfigChannelZvDinDataDescr::minValue() const
{
    return 0.0;
}

double HLConfigChannelZvDinDataDescr::maxValue() const
{
    return 1.0;
}

const XwMeas::Unit *HLConfigChannelZvDinDataDescr::valueUnit() const
{
    return nullptr;
}
