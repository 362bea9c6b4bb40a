/*
 * Binds the measurement filter to the measurement channel's type identifier, so only measurements
 * pass.
 */
#include "hlconfig/hlconfigchannelfilterzvmeas.h"

#include "hlconfig/hlconfigchannelzvmeas.h"

HLConfigChannelFilterZvMeas::HLConfigChannelFilterZvMeas(QObject *parent)
    : HLConfigChannelsFilterTypeID(HLConfigChannelZvMeas::typeIdentifier(), parent)
{
}
