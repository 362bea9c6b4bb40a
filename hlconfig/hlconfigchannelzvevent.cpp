#include "hlconfig/hlconfigchannelzvevent.h"

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelzveventdatadescr.h"
#include "xwmeas/zveventconfig.h"


HLConfigChannelZvEvent::HLConfigChannelZvEvent(HLConfigDeviceChannelSource *source, XwMeas::ZvEventConfig *item)
    : HLConfigDeviceChannel(source, item->number())
    , m_item(item)
{
    initItemEnabled(item->isEnabled());
    connect(item, &XwMeas::DeviceConfigItem::configChanged, this, &HLConfigChannelZvEvent::onConfigChanged);
    connect(item, &XwMeas::ZvEventConfig::eventNumberChanged, this, &HLConfigDeviceChannel::setChannelNumber);
}

const HLConfigChannelDirection *HLConfigChannelZvEvent::direction() const
{
    return HLConfigChannelDirection::input();
}

HLConfigChannelDataDescr *HLConfigChannelZvEvent::dataDescr() const
{
    if (!m_descr)
        m_descr = new HLConfigChannelZvEventDataDescr(const_cast<HLConfigChannelZvEvent *>(this));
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

const HLChannelDataType *HLConfigChannelZvEvent::dataType() const
{
    return HLChannelDataType::zvEvent();
}
