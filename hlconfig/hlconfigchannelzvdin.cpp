#include "hlconfig/hlconfigchannelzvdin.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelzvdindatadescr.h"
#include "xwmeas/zvdinchannelconfig.h"


HLConfigChannelZvDin::HLConfigChannelZvDin(HLConfigDeviceChannelSource *source, XwMeas::ZvDinChannelConfig *item)
    : HLConfigDeviceChannel(source, item->number())
    , m_item(item)
{
    initItemEnabled(item->isEnabled());
    m_descr = new HLConfigChannelZvDinDataDescr(this);
    connect(item, &XwMeas::DeviceConfigItem::configChanged, this, &HLConfigChannelZvDin::onConfigChanged);
}

const HLConfigChannelDirection *HLConfigChannelZvDin::direction() const
{
    return HLConfigChannelDirection::output();
}

HLConfigChannelDataDescr *HLConfigChannelZvDin::dataDescr() const
{
    return m_descr;
}

QString HLConfigChannelZvDin::defaultName() const
{
    return QCoreApplication::translate("HLConfigChannelZvDin", "DIN %1").arg(channelNumber() + 1);
}

void HLConfigChannelZvDin::onConfigChanged()
{
    itemChanged(m_item->isEnabled());
}
