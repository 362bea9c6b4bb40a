/*
 * Answers an acquisition channel's range and unit from its sensor, read through the channel on
 * every call, so the answers follow later sensor changes.
 */
#include "hlconfig/hlconfigchannelzvacqdatadescr.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensortype.h"

HLConfigChannelZvAcqDataDescr::HLConfigChannelZvAcqDataDescr(HLConfigChannelZvAcq *channel)
    : HLConfigDeviceChannelDataDescr(channel)
    , m_ch(channel)
{
    // Run here rather than in the base constructor, so any virtual calls refresh() makes reach
    // these overrides with m_ch already set.
    refresh();
}

const HLChannelDataType *HLConfigChannelZvAcqDataDescr::dataType() const
{
    return HLChannelDataType::zvAcq();
}

double HLConfigChannelZvAcqDataDescr::minValue() const
{
    return m_ch->acqConfig()->sensor()->physicalMin();
}

double HLConfigChannelZvAcqDataDescr::maxValue() const
{
    return m_ch->acqConfig()->sensor()->physicalMax();
}

const XwMeas::Unit *HLConfigChannelZvAcqDataDescr::valueUnit() const
{
    return m_ch->acqConfig()->sensor()->sensorType()->physicalUnit();
}
