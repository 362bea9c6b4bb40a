#include "hlconfig/hlconfigchannelzvrefeventfilter.h"

#include "hlconfig/hlconfigchannelzvevent.h"
#include "xwmeas/zvconfigrefevent.h"

HLConfigChannelZvRefEventFilter::HLConfigChannelZvRefEventFilter(const XwMeas::ZvConfigRefEvent *ref,
                                                                 const HLConfigDevice *ownDevice, QObject *parent)
    : HLConfigChannelZvRefFilter(ref, ownDevice, parent)
    , m_eventRef(ref)
{
}

bool HLConfigChannelZvRefEventFilter::isTarget(const XwMeas::ZvConfigRefEvent *ref, const HLConfigDeviceChannel *channel)
{
    const auto *event = qobject_cast<const HLConfigChannelZvEvent *>(channel);
    return event && event->channelNumber() == ref->eventNum();
}

bool HLConfigChannelZvRefEventFilter::acceptTarget(const HLConfigDeviceChannel *channel) const
{
    return isTarget(m_eventRef, channel);
}
