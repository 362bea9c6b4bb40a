/*
 * Accepts a channel whose enabledState() equals the stored flag, so constructing with false
 * selects the disabled channels.
 */
#include "hlconfig/hlconfigchannelsfilterenabled.h"

#include "hlconfig/hlconfigchannel.h"

HLConfigChannelsFilterEnabled::HLConfigChannelsFilterEnabled(bool enabled, QObject *parent)
    : HLConfigChannelsFilter(parent)
    , m_enabled(enabled)
{
}

bool HLConfigChannelsFilterEnabled::accept(const HLConfigChannel *channel) const
{
    return channel->enabledState() == m_enabled;
}
