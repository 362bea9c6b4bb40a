/*
 * Binds the discrete-input filter to the discrete-input channel's type identifier.
 */
#include "hlconfig/hlconfigchannelfilterzvdin.h"

#include "hlconfig/hlconfigchannelzvdin.h"

HLConfigChannelFilterZvDin::HLConfigChannelFilterZvDin(QObject *parent)
    : HLConfigChannelsFilterTypeID(HLConfigChannelZvDin::typeIdentifier(), parent)
{
}
