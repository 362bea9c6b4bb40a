#include "hlconfig/hlconfigchannelzvdout.h"

#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelzvdoutdatadescr.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"

HLConfigChannelZvDout::HLConfigChannelZvDout(HLConfigDeviceChannelSource *source, XwMeas::ZvDoutChannelConfig *item)
    : HLConfigDeviceChannel(source, item->number())
    , m_item(item)
{
    initItemEnabled(item->isEnabled());
    m_descr = new HLConfigChannelZvDoutDataDescr(this);
    connect(item, &XwMeas::DeviceConfigItem::configChanged, this, &HLConfigChannelZvDout::onConfigChanged);
}

const HLConfigChannelDirection *HLConfigChannelZvDout::direction() const
{
    return HLConfigChannelDirection::output();
}

HLConfigChannelDataDescr *HLConfigChannelZvDout::dataDescr() const
{
    return m_descr;
}

QString HLConfigChannelZvDout::defaultName() const
{
    return QStringLiteral("%1 %2").arg(m_item->kind()->displayName(), QString::number(channelNumber() + 1));
}

void HLConfigChannelZvDout::onConfigChanged()
{
    itemChanged(m_item->isEnabled());
}
