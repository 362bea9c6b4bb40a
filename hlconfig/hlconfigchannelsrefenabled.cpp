/*
 * Dynamic list with one owned enabled-state filter, so it watches enable changes; clone() makes a
 * new one over the same base.
 */
#include "hlconfig/hlconfigchannelsrefenabled.h"

#include "hlconfig/hlconfigchannelsfilterenabled.h"

HLConfigChannelsRefEnabled::HLConfigChannelsRefEnabled(HLConfigChannelsRef *base, QObject *parent)
    : HLConfigChannelsRefDynamicList(base, {new HLConfigChannelsFilterEnabled(true)}, parent)
{
}

HLConfigChannelsRef *HLConfigChannelsRefEnabled::clone(QObject *parent) const
{
    return new HLConfigChannelsRefEnabled(baseRef(), parent);
}
