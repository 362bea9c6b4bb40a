#include "hlconfig/hlconfigchannelsfilterdatatype.h"

#include "hlconfig/hlconfigchannel.h"

HLConfigChannelsFilterDataType::HLConfigChannelsFilterDataType(const HLChannelDataType *type, QObject *parent)
    : HLConfigChannelsFilter(parent)
    , m_type(type)
{
}

bool HLConfigChannelsFilterDataType::accept(const HLConfigChannel *channel) const
{
    return channel->dataType() == m_type;
}
