/*
 * Narrows the shared reference filter to event channels. After the base has checked the reference
 * and the device, a channel passes only when it is an event channel.
 */
#include "hlconfig/hlconfigchannelzvrefeventfilter.h"

#include "hlconfig/hlconfigchannelzvevent.h"
#include "xwmeas/zvconfigrefevent.h"

HLConfigChannelZvRefEventFilter::HLConfigChannelZvRefEventFilter(const XwMeas::ZvConfigRefEvent *ref,
                                                                 const HLConfigDevice *ownDevice, QObject *parent)
    : HLConfigChannelZvRefFilter(ref, ownDevice, parent)
    , m_eventRef(ref)
{
}

bool HLConfigChannelZvRefEventFilter::acceptTarget(const HLConfigDeviceChannel *channel) const
{
    const auto *event = qobject_cast<const HLConfigChannelZvEvent *>(channel);
    // A channel of another kind fails the cast. An event channel passes only when its number
    // equals the stored event number.
    return event && event->channelNumber() == m_eventRef->eventNum();
}
