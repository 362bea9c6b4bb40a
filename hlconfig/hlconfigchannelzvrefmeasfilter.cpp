/*
 * Matches a measurement reference to a measurement channel. isTarget is static, so the resolved
 * reference uses the same test without a filter object.
 */
#include "hlconfig/hlconfigchannelzvrefmeasfilter.h"

#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvmeasconfig.h"

HLConfigChannelZvRefMeasFilter::HLConfigChannelZvRefMeasFilter(const XwMeas::ZvConfigRefMeas *ref,
                                                               const HLConfigDevice *ownDevice, QObject *parent)
    : HLConfigChannelZvRefFilter(ref, ownDevice, parent)
    , m_measRef(ref)
{
}

bool HLConfigChannelZvRefMeasFilter::isTarget(const XwMeas::ZvConfigRefMeas *ref, const HLConfigDeviceChannel *channel)
{
    const auto *meas = qobject_cast<const HLConfigChannelZvMeas *>(channel);
    // The channel must be a measurement channel with an acquisition channel, and both the
    // acquisition channel number and the measurement number must equal the stored ones.
    if (!meas || !meas->acqChannel() || meas->acqChannel()->channelNumber() != ref->channel()
        || meas->channelNumber() != ref->measNum())
        return false;
    // A channel without a measurement configuration never matches; otherwise the reference's
    // matchesType decides on the type.
    return meas->measConfig() && ref->matchesType(meas->measConfig()->type());
}

bool HLConfigChannelZvRefMeasFilter::acceptTarget(const HLConfigDeviceChannel *channel) const
{
    return isTarget(m_measRef, channel);
}
