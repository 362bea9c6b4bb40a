/*
 * Implements the parts that all device channels share: the channel number and the texts built on
 * it, a data description made on first use, and following of the configuration item. Through that
 * following, item changes reach the description, the enabled signal and the modified flag.
 */
#include "hlconfig/hlconfigdevicechannel.h"

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechanneldatadescr.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "xwmeas/deviceconfigitem.h"

HLConfigDeviceChannel::HLConfigDeviceChannel(HLConfigDeviceChannelSource *source, int number)
    : HLConfigChannel(source)
    , m_device(source->device())
    , m_number(number)
{
}

QString HLConfigDeviceChannel::channelNumberText() const
{
    // Documents of version 1 count from 0; later versions, and channels without a document, count
    // from 1. For example, number 0 shows "1" in version 2 and "0" in version 1.
    const bool fromOne = !config() || config()->version() > 1;
    return QString::number(fromOne ? m_number + 1 : m_number);
}

QString HLConfigDeviceChannel::instanceName() const
{
    return typeId() + channelNumberText();
}

QString HLConfigDeviceChannel::pathName() const
{
    return m_device->customPath() + QStringLiteral(". ") + defaultName();
}

void HLConfigDeviceChannel::setChannelNumber(int num)
{
    if (num == m_number)
        return;
    m_number = num;
    Q_EMIT channelNumberChanged(num);
    notifyModified();
}

HLConfigChannelDataDescr *HLConfigDeviceChannel::dataDescr() const
{
    // The subclass makes the description through a const_cast from this const getter, and the
    // channel keeps the pointer for later calls.
    if (!m_descr)
        m_descr = const_cast<HLConfigDeviceChannel *>(this)->createDataDescr();
    return m_descr;
}

void HLConfigDeviceChannel::followItem(XwMeas::DeviceConfigItem *item)
{
    // Reads the enabled value once, so the first change is compared against it rather than the
    // false default.
    m_itemEnabled = readItemEnabled();
    connect(item, &XwMeas::DeviceConfigItem::configChanged, this, &HLConfigDeviceChannel::onItemChanged);
}

void HLConfigDeviceChannel::onItemChanged()
{
    if (m_descr)
        m_descr->refresh();
    const bool enabled = readItemEnabled();
    // The signal fires only on a real change of the enabled value, but the channel is marked
    // modified on every item change.
    if (enabled != m_itemEnabled) {
        m_itemEnabled = enabled;
        Q_EMIT enableStateChanged(enabledState());
    }
    notifyModified();
}
