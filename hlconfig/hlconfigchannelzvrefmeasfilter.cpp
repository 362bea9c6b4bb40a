#include "hlconfig/hlconfigchannelzvrefmeasfilter.h"

#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "xwmeas/zvconfigrefmeas.h"

HLConfigChannelZvRefMeasFilter::HLConfigChannelZvRefMeasFilter(const XwMeas::ZvConfigRefMeas *ref,
                                                               const HLConfigDevice *ownDevice, QObject *parent)
    : HLConfigChannelZvRefFilter(ref, ownDevice, parent)
    , m_measRef(ref)
{
}

bool HLConfigChannelZvRefMeasFilter::acceptTarget(const HLConfigDeviceChannel *channel) const
{
    const auto *meas = qobject_cast<const HLConfigChannelZvMeas *>(channel);
    return meas && meas->acqChannel() && meas->acqChannel()->channelNumber() == m_measRef->channel()
        && meas->channelNumber() == m_measRef->measNum();
}
