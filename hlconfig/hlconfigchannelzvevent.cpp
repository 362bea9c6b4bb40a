/*
 * Implements the event channel: it reports an input direction and the event data type, takes its
 * enabled state from the event item, and keeps its channel number equal to the event's number.
 */
#include "hlconfig/hlconfigchannelzvevent.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelzveventdatadescr.h"
#include "xwmeas/zveventconfig.h"

HLConfigChannelZvEvent::HLConfigChannelZvEvent(HLConfigDeviceChannelSource *source, XwMeas::ZvEventConfig *item)
    : HLConfigDeviceChannel(source, item->number())
    , m_item(item)
{
    followItem(item);
    // Unlike discrete inputs and relays, the number follows the event after construction: if the
    // event becomes number 2, so does the channel.
    connect(item, &XwMeas::ZvEventConfig::eventNumberChanged, this, &HLConfigDeviceChannel::setChannelNumber);
}

const HLConfigChannelDirection *HLConfigChannelZvEvent::direction() const
{
    return HLConfigChannelDirection::input();
}

HLConfigDeviceChannelDataDescr *HLConfigChannelZvEvent::createDataDescr()
{
    return new HLConfigChannelZvEventDataDescr(this);
}

QString HLConfigChannelZvEvent::defaultName() const
{
    return channelNumberText();
}

bool HLConfigChannelZvEvent::readItemEnabled() const
{
    return m_item->isEnabled();
}

const HLChannelDataType *HLConfigChannelZvEvent::dataType() const
{
    return HLChannelDataType::zvEvent();
}
