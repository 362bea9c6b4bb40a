/*
 * Accepts a channel only when it has a data description whose dataType() is the very type object
 * stored; channels without a description are rejected.
 */
#include "hlconfig/hlconfigchannelsfilterdatatype.h"

#include "hlconfig/hlconfigchannel.h"
#include "hlconfig/hlconfigchanneldatadescr.h"

HLConfigChannelsFilterDataType::HLConfigChannelsFilterDataType(const HLChannelDataType *type, QObject *parent)
    : HLConfigChannelsFilter(parent)
    , m_type(type)
{
}

bool HLConfigChannelsFilterDataType::accept(const HLConfigChannel *channel) const
{
    const HLConfigChannelDataDescr *descr = channel->dataDescr();
    return descr && descr->dataType() == m_type;
}
