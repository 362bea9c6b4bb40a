/*
 * Implements a measurement channel that lives in its acquisition channel's source, reports input
 * direction and measurement data, follows its measurement's number and takes its enabled state
 * from the acquisition channel.
 */
#include "hlconfig/hlconfigchannelzvmeas.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvmeasdatadescr.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "xwmeas/zvmeasconfig.h"

HLConfigChannelZvMeas::HLConfigChannelZvMeas(HLConfigChannelZvAcq *acqChannel, XwMeas::ZvMeasConfig *meas)
    : HLConfigDeviceChannel(static_cast<HLConfigDeviceChannelSource *>(acqChannel->source()), meas->number())
    , m_acqChannel(acqChannel)
    , m_meas(meas)
{
    followItem(meas);
    connect(meas, &XwMeas::ZvMeasConfig::measNumberChanged, this, &HLConfigDeviceChannel::setChannelNumber);
    // Forwards the acquisition channel's enable signal, since isEnabled() here reads that
    // channel's state.
    connect(acqChannel, &HLConfigChannel::enableStateChanged, this, &HLConfigChannel::enableStateChanged);
}

const HLConfigChannelDirection *HLConfigChannelZvMeas::direction() const
{
    return HLConfigChannelDirection::input();
}

HLConfigDeviceChannelDataDescr *HLConfigChannelZvMeas::createDataDescr()
{
    return new HLConfigChannelZvMeasDataDescr(this);
}

QString HLConfigChannelZvMeas::defaultName() const
{
    return channelNumberText();
}

bool HLConfigChannelZvMeas::isEnabled() const
{
    // Disabled once the acquisition channel is gone, because the guarded pointer then reads null.
    return m_acqChannel && m_acqChannel->enabledState();
}

const HLChannelDataType *HLConfigChannelZvMeas::dataType() const
{
    return HLChannelDataType::zvMeas();
}
