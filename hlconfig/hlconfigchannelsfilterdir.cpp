/*
 * Accepts a channel whose direction() is the very object passed to the constructor; pointers are
 * compared, not values.
 */
#include "hlconfig/hlconfigchannelsfilterdir.h"

#include "hlconfig/hlconfigchannel.h"

HLConfigChannelsFilterDir::HLConfigChannelsFilterDir(const HLConfigChannelDirection *dir, QObject *parent)
    : HLConfigChannelsFilter(parent)
    , m_dir(dir)
{
}

bool HLConfigChannelsFilterDir::accept(const HLConfigChannel *channel) const
{
    return channel->direction() == m_dir;
}
