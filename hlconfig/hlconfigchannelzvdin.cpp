/*
 * Implements the discrete-input channel: numbered from its item once at construction, reporting an
 * output direction and discrete data, and taking its enabled state from the item.
 */
#include "hlconfig/hlconfigchannelzvdin.h"

#include <QCoreApplication>

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelzvdindatadescr.h"
#include "xwmeas/zvdinchannelconfig.h"

HLConfigChannelZvDin::HLConfigChannelZvDin(HLConfigDeviceChannelSource *source, XwMeas::ZvDinChannelConfig *item)
    : HLConfigDeviceChannel(source, item->number())
    , m_item(item)
{
    followItem(item);
}

const HLConfigChannelDirection *HLConfigChannelZvDin::direction() const
{
    return HLConfigChannelDirection::output();
}

HLConfigDeviceChannelDataDescr *HLConfigChannelZvDin::createDataDescr()
{
    return new HLConfigChannelZvDinDataDescr(this);
}

QString HLConfigChannelZvDin::defaultName() const
{
    // Numbers are shown from one and the text is translatable: channel number 0 reads "DIN 1".
    return QCoreApplication::translate("HLConfigChannelZvDin", "DIN %1").arg(channelNumber() + 1);
}

bool HLConfigChannelZvDin::readItemEnabled() const
{
    // The enabled state comes from the input item's own flag.
    return m_item->isEnabled();
}

const HLChannelDataType *HLConfigChannelZvDin::dataType() const
{
    return HLChannelDataType::discrete();
}
