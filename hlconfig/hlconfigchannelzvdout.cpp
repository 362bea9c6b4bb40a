/*
 * Implements the relay-output channel: numbered from its relay item once at construction,
 * reporting an output direction and discrete data, named after its relay kind, and taking its
 * enabled state from the item.
 */
#include "hlconfig/hlconfigchannelzvdout.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelzvdoutdatadescr.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"

HLConfigChannelZvDout::HLConfigChannelZvDout(HLConfigDeviceChannelSource *source, XwMeas::ZvDoutChannelConfig *item)
    : HLConfigDeviceChannel(source, item->number())
    , m_item(item)
{
    followItem(item);
}

const HLConfigChannelDirection *HLConfigChannelZvDout::direction() const
{
    return HLConfigChannelDirection::output();
}

HLConfigDeviceChannelDataDescr *HLConfigChannelZvDout::createDataDescr()
{
    return new HLConfigChannelZvDoutDataDescr(this);
}

QString HLConfigChannelZvDout::defaultName() const
{
    // The kind's name, then the number from one, with no translation here: kind "Relay" with
    // channel number 2 gives "Relay 3".
    return QStringLiteral("%1 %2").arg(m_item->kind()->displayName(), QString::number(channelNumber() + 1));
}

bool HLConfigChannelZvDout::readItemEnabled() const
{
    return m_item->isEnabled();
}

const HLChannelDataType *HLConfigChannelZvDout::dataType() const
{
    return HLChannelDataType::discrete();
}
