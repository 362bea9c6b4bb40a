/*
 * Accepts a channel whose typeId() string equals the stored one; QString comparison is exact and
 * case sensitive.
 */
#include "hlconfig/hlconfigchannelsfiltertypeid.h"

#include "hlconfig/hlconfigchannel.h"

HLConfigChannelsFilterTypeID::HLConfigChannelsFilterTypeID(const QString &typeId, QObject *parent)
    : HLConfigChannelsFilter(parent)
    , m_typeId(typeId)
{
}

bool HLConfigChannelsFilterTypeID::accept(const HLConfigChannel *channel) const
{
    return channel->typeId() == m_typeId;
}
