#include "hlconfig/hlconfigchannelzvevent.h"

#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelzveventdatadescr.h"
#include "xwmeas/zveventconfig.h"


HLConfigChannelZvEvent::HLConfigChannelZvEvent(HLConfigDeviceChannelSource *source, XwMeas::ZvEventConfig *item)
    : HLConfigDeviceChannel(source, item->number())
    , m_item(item)
{
    initItemEnabled(item->isEnabled());
    m_descr = new HLConfigChannelZvEventDataDescr(this);
    connect(item, &XwMeas::DeviceConfigItem::configChanged, this, &HLConfigChannelZvEvent::onConfigChanged);
    connect(item, &XwMeas::ZvEventConfig::eventNumberChanged, this, &HLConfigDeviceChannel::setChannelNumber);
}

const HLConfigChannelDirection *HLConfigChannelZvEvent::direction() const
{
    return HLConfigChannelDirection::input();
}

HLConfigChannelDataDescr *HLConfigChannelZvEvent::dataDescr() const
{
    return m_descr;
}

QString HLConfigChannelZvEvent::defaultName() const
{
    return channelNumberText();
}

void HLConfigChannelZvEvent::onConfigChanged()
{
    itemChanged(m_item->isEnabled());
}
