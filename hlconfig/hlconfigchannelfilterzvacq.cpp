/*
 * Binds the acquisition filter to the acquisition channel's type identifier.
 */
#include "hlconfig/hlconfigchannelfilterzvacq.h"

#include "hlconfig/hlconfigchannelzvacq.h"

HLConfigChannelFilterZvAcq::HLConfigChannelFilterZvAcq(QObject *parent)
    : HLConfigChannelsFilterTypeID(HLConfigChannelZvAcq::typeIdentifier(), parent)
{
}
