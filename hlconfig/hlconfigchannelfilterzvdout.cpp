/*
 * Narrows the relay type filter to one relay kind.
 */
#include "hlconfig/hlconfigchannelfilterzvdout.h"

#include "hlconfig/hlconfigchannelzvdout.h"
#include "xwmeas/zvdoutchannelconfig.h"

HLConfigChannelFilterZvDout::HLConfigChannelFilterZvDout(const XwMeas::ZvDoutChannelType *kind, QObject *parent)
    : HLConfigChannelsFilterTypeID(HLConfigChannelZvDout::typeIdentifier(), parent)
    , m_kind(kind)
{
}

bool HLConfigChannelFilterZvDout::accept(const HLConfigChannel *channel) const
{
    if (!HLConfigChannelsFilterTypeID::accept(channel))
        return false;
    // Without a kind, every relay channel passes. With one, a channel that is not a relay object
    // is refused, and kinds are compared by address.
    if (!m_kind)
        return true;
    const auto *dout = qobject_cast<const HLConfigChannelZvDout *>(channel);
    return dout && dout->doutConfig()->kind() == m_kind;
}
