/*
 * Binds the event filter to the event channel's type identifier, so only event channels pass.
 */
#include "hlconfig/hlconfigchannelfilterzvevent.h"

#include "hlconfig/hlconfigchannelzvevent.h"

HLConfigChannelFilterZvEvent::HLConfigChannelFilterZvEvent(QObject *parent)
    : HLConfigChannelsFilterTypeID(HLConfigChannelZvEvent::typeIdentifier(), parent)
{
}
