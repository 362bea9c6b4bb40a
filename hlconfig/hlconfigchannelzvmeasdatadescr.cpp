/*
 * Describes a measurement's values from its measurement configuration, read on every call: its
 * minimum, its maximum and its unit.
 */
#include "hlconfig/hlconfigchannelzvmeasdatadescr.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "xwmeas/zvmeasconfig.h"

HLConfigChannelZvMeasDataDescr::HLConfigChannelZvMeasDataDescr(HLConfigChannelZvMeas *channel)
    : HLConfigDeviceChannelDataDescr(channel)
    , m_ch(channel)
{
    // Called here so virtual calls made by refresh() reach these overrides with m_ch set.
    refresh();
}

const HLChannelDataType *HLConfigChannelZvMeasDataDescr::dataType() const
{
    return HLChannelDataType::zvMeas();
}

double HLConfigChannelZvMeasDataDescr::minValue() const
{
    return m_ch->measConfig()->minValue();
}

double HLConfigChannelZvMeasDataDescr::maxValue() const
{
    return m_ch->measConfig()->maxValue();
}

const XwMeas::Unit *HLConfigChannelZvMeasDataDescr::valueUnit() const
{
    return m_ch->measConfig()->unit();
}
